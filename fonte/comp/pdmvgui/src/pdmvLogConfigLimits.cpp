// The limits tab of the log configuration dialog: one record per axis of the current well.

#include "pdmvLogConfigDlg.h"

#include "callStack.h"
#include "pdmStyleScaleConfigDlg.h"
#include "pdmvAlignmentLogDlg.h"
#include "pdmvDataSrcInterface.h"
#include "pdmvFontConfigDlg.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleManager.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "platformUtils.h"
#include "qtNumberText.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgFont.h"
#include "sgLabelFormat.h"
#include "sgPointDataSrc.h"
#include "sgScale.h"
#include "sgSeries.h"
#include "sgStyle.h"
#include "sglLogAxeArea.h"
#include "unit.h"
#include "unitMenu.h"

#include <QMessageBox>
#include <QRegularExpression>

#include <cmath>

namespace {

// The curve style value that holds a series' tip format.
const int kTipFormatAttribute = 21;

// Formats a value the way the axis's scale does, or with fifteen significant digits when there is
// no scale. The records hold such texts, so a live value must go through here too before it is
// compared with one; comparing with the raw double could report a change nobody made.
QString scaleText(SgAxe *axe, double value)
{
    if (!axe || !axe->scale())
        return QString::number(value, 'g', 15);
    // The records keep the point, as the numbers typed are kept; the page shows the interface's
    // separator (shownNumber), before and after "Aplicar" alike.
    const SgPointNumbersScope point;
    return QString::fromStdString(axe->scale()->formatNumber(value));
}

// The label without a trailing " (unit)", sought in place: "Aplicar" compares every axis's title.
QString titleWithoutUnit(SgAxe *axe, const QString &unit)
{
    QString title = QString::fromStdString(axe->nameExt());
    // The three extra characters are the space and the two brackets. For "GR (API)" with unit
    // "API", n is 8 and u is 3: the space is at 2, the opening bracket at 3, the unit at 4 to 6,
    // and cutting at 2 leaves "GR".
    const qsizetype n = title.size(), u = unit.size();
    if (u > 0 && n >= u + 3 && title.at(n - 1) == QLatin1Char(')') && title.at(n - u - 3) == QLatin1Char(' ')
        && title.at(n - u - 2) == QLatin1Char('(') && QStringView(title).sliced(n - u - 1, u) == unit)
        title.truncate(n - u - 3);
    // An axis with no label, or with one made of the bracketed unit alone, falls back to its name.
    return title.isEmpty() ? QString::fromStdString(axe->name()) : title;
}

// Null for no series and for one whose data does not come from the model, so callers need a single
// test.
PdmvDataSrcInterface *modelSource(SgSeries *series)
{
    return series ? dynamic_cast<PdmvDataSrcInterface *>(series->data()) : nullptr;
}

// The unit symbol of the axis' first model series: its index unit on the vertical axis.
QString seriesUnit(SgAxe *axe)
{
    for (SgSeries *series : axe->series()) {
        if (PdmvDataSrcInterface *source = modelSource(series))
            return axe->type() == SgAxe::X_AXE ? source->unitX().symbol() : source->unitY().symbol();
    }
    // Empty when no series of the axis comes from the model.
    return QString();
}

// Counts the marks between two major ones: steps of 10 and 2 give int(5 + 0.5) - 1 = 4. Adding the
// half keeps a quotient such as 4.9999 from losing a mark. Signs are dropped because descending
// axes have negative steps. applyLimitsRecord goes the other way, dividing the step by the count
// plus one.
int subdivisionsOf(SgAxe *axe)
{
    SgScale *scale = axe->scale();
    if (!scale || scale->minorStep() == 0.0 || axe->log())
        return 0;
    return int(std::fabs(scale->majorStep()) / std::fabs(scale->minorStep()) + 0.5) - 1;
}

// Text that is no number counts as 0, as in RecordNumber; for a number needed once.
double recordNumber(const QString &text)
{
    double value = 0.0;
    return qtReadNumber(text, &value) ? value : 0.0;
}

// A record's number text read once for all the comparisons and commands of an apply: its value,
// 0 when it is no number.
struct RecordNumber
{
    explicit RecordNumber(const QString &text) : text(text) { number = qtReadNumber(text, &value); }
    // The other text names the same value (the scales may write a decimal comma where the page
    // keeps a point); texts that are no numbers compare as texts.
    bool same(const QString &other) const
    {
        double y = 0.0;
        // Both sides must be numbers to be compared by value, as with "1,50" and "1.5". If one is
        // not, the texts decide, so an emptied field still differs from "0" although both would
        // have the value 0.
        if (number && qtReadNumber(other, &y))
            return value == y;
        return text.trimmed() == other.trimmed();
    }
    QString text;
    double value = 0.0;
    bool number = false;
};

// For single comparisons; where one text is compared several times, a RecordNumber spares reading
// it again.
bool sameNumber(const QString &a, const QString &b)
{
    return RecordNumber(a).same(b);
}

// Stores a value and adds its mark only if it differs. Marks accumulate and are not taken back
// when the former value returns. For a QString field this overload wins over the template and
// avoids copying the value.
void setChanged(QString *field, const QString &value, unsigned mark, unsigned *changes)
{
    if (*field != value) {
        *field = value;
        *changes |= mark;
    }
}

// Field and value must have exactly the same type, as T is deduced from both.
template <typename T> void setChanged(T *field, T value, unsigned mark, unsigned *changes)
{
    if (*field != value) {
        *field = value;
        *changes |= mark;
    }
}

} // namespace

// Takes the value unit from the axis's first series: the model's symbol, or the data's own unit
// text when that is empty. readLimits picks a value axis's unit in the same order, so both trees
// show the same title.
QString PdmvLogConfigDlg::axisTitleWithoutUnit(SgAxe *axe)
{
    SgSeries *first = axe->series().empty() ? nullptr : axe->series().front();
    QString unit;
    if (PdmvDataSrcInterface *source = modelSource(first))
        unit = source->unitY().symbol();
    if (unit.isEmpty() && first && first->data())
        unit = QString::fromStdString(first->data()->unitY());
    return titleWithoutUnit(axe, unit);
}

int PdmvLogConfigDlg::formatDecimals(const QString &format, double value)
{
    // A format with 'M' fixes significant digits, so its decimals depend on the size of the value;
    // callers pass the major step. Other formats ignore the value.
    if (format.contains(QLatin1Char('M')))
        return sgValueDecimals(format.toStdString(), value);
    QString rest = format;
    rest.remove(QLatin1Char('%'));
    rest.remove(QLatin1Char('v'));
    // What is left between '%' and 'v' is the count: "%3v" gives 3 and "%v" gives 0. toInt() also
    // turns a remainder that is no integer into 0.
    return rest.isEmpty() ? 0 : rest.toInt();
}

// Inverse of formatDecimals for fixed decimals. In the pattern, "%1" is the part replaced and the
// first percent sign stays, so 2 gives "%2v".
QString PdmvLogConfigDlg::formatForDecimals(int decimals)
{
    return decimals == 0 ? QStringLiteral("%v") : QStringLiteral("%%1v").arg(decimals);
}

// The caller owns the copy. Its change marks are cleared so that hasChanges() later reports only
// what was edited on the copy, which is what applyLimitsRecord tests.
SgFont *PdmvLogConfigDlg::copyFont(const SgFont *font)
{
    if (!font)
        return nullptr;
    auto *copy = new SgFont(*font);
    copy->clearChanges();
    return copy;
}

// 0 without an axis or a scale.
double PdmvLogConfigDlg::majorStep(const LimitsRecord &record) const
{
    return record.axe && record.axe->scale() ? record.axe->scale()->majorStep() : 0.0;
}

// Reads the tip format now in force: a value axis has it in its series' style, the vertical axis
// in the multi-well display. On false, format is left untouched. A caller that already holds the
// track's style key passes it, which saves asking the track for its id.
bool PdmvLogConfigDlg::presentTipFormat(const LimitsRecord &record, QString *format, const QString *styleKey) const
{
    if (record.axe && record.axe->type() == SgAxe::Y_AXE && record.track && record.series) {
        PdmvStyleManager *styles = display() ? display()->styleManager() : nullptr;
        const QVariant value = styles ? styles->seriesStyleValue(kTipFormatAttribute,
                                                                 styleKey ? *styleKey : record.track->id(), record.series)
                                      : QVariant();
        if (!value.isValid())
            return false;
        *format = value.toString();
        return true;
    }
    if (record.vertical && multiWellDisplay) {
        *format = multiWellDisplay->currentWellTipText();
        return true;
    }
    return false;
}

// Works in two passes: the first decides which axes get a record and finds their units, the second
// reads titles, limits, steps, alignment and header data from the live axes. Titles need the unit
// from the first pass to drop it from the label.
QList<LimitsRecord> PdmvLogConfigDlg::readLimits(int well)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::readLimits");
    QList<LimitsRecord> records;
    const QList<PdmvWellDisplay::SharedTrack> tracks = wellTracks(well);
    PdmvStyleManager *styles = display() ? display()->styleManager() : nullptr;
    for (int column = 0; column < tracks.size(); ++column) {
        const QSharedPointer<PdmvTrack> &track = tracks.at(column);
        if (!track)
            continue;
        // The vertical axis is tried until a record exists, so when found on the first track it
        // takes position 0, the place fillLimitsTree shows under its own heading.
        if (records.isEmpty()) {
            LimitsRecord vertical;
            vertical.axe = multiWellDisplay ? multiWellDisplay->masterAxe() : track->xAxe();
            vertical.track = track;
            vertical.column = column;
            if (vertical.axe) {
                for (SgSeries *series : vertical.axe->series()) {
                    PdmvDataSrcInterface *source = modelSource(series);
                    if (!source)
                        continue;
                    // MeasuredData stands for "nothing else found yet", so the search goes on past
                    // it. With a first series in measured depth and a second with another datum,
                    // the unit comes from the first and the datum from the second.
                    if (vertical.workDatum.datum() == PdmDepthVisualizationMode::MeasuredData)
                        vertical.workDatum = source->workDatum();
                    if (vertical.unit.isEmpty())
                        vertical.unit = source->unitX().symbol();
                    if (!vertical.unit.isEmpty()
                        && vertical.workDatum.datum() != PdmDepthVisualizationMode::MeasuredData)
                        break;
                }
                if (multiWellDisplay)
                    vertical.tipFormat = multiWellDisplay->currentWellTipText();
                if (vertical.axe->scale())
                    vertical.numericFormat = QString::fromStdString(vertical.axe->scale()->format());
                // The record is moved from here; vertical must not be read afterwards.
                records.append(std::move(vertical));
            }
        }
        const int type = trackType(track.data());
        // A depth track in a later column takes over the vertical record, whose commands then go
        // to that track. With several, the last one wins.
        if (type == PdmvTrack::DepthType && column != 0 && !records.isEmpty()) {
            records.first().track = track;
            records.first().column = column;
        }
        const QSharedPointer<PdmvLogTrack> log = track.objectCast<PdmvLogTrack>();
        if (type != PdmvTrack::LogType || !log)
            continue;
        const QList<SgAxe *> axes = trackAxes(log.data());
        const int n = int(axes.size());
        const QString key = n > 0 && styles ? track->id() : QString();
        for (int i = 0; i < n; ++i) {
            SgAxe *axe = axes.at(i);
            // An axis without series gets no record, so the front() below is valid.
            if (!axe || axe->series().empty())
                continue;
            LimitsRecord record;
            record.axe = axe;
            record.track = track;
            record.column = column;
            record.series = axe->series().front();
            SgPointDataSrc *data = record.series->data();
            if (PdmvDataSrcInterface *source = modelSource(record.series)) {
                record.unit = source->unitY().symbol();
                record.workDatum = source->workDatum();
            }
            // The data's own unit text stands in when the model gives none.
            if (record.unit.isEmpty() && data)
                record.unit = QString::fromStdString(data->unitY());
            if (axe->scale())
                record.numericFormat = QString::fromStdString(axe->scale()->format());
            const QVariant tip =
                styles ? styles->seriesStyleValue(kTipFormatAttribute, key, record.series) : QVariant();
            // An invalid value leaves tipFormat empty, which storeLimitsPage treats as a format
            // not yet known.
            if (tip.isValid())
                record.tipFormat = tip.toString();
            records.append(std::move(record));
        }
    }
    // The header of the track last looked at: the axes of one track come together.
    PdmvTrack *headerOf = nullptr;
    SgArea *header = nullptr;
    bool logHeader = false;
    for (int k = 0; k < records.size(); ++k) {
        LimitsRecord &record = records[k];
        // Not null for any record: the first pass appended the vertical record only with an axis
        // and skipped null value axes.
        SgAxe *axe = record.axe;
        SgScale *scale = axe->scale();
        record.title = titleWithoutUnit(axe, record.unit);
        record.titleAsRead = record.title;
        record.vertical = axe->direction() == SgAxe::VERTICAL;
        record.autoLimits = axe->autoMode();
        record.inverted = axe->inv();
        record.logarithmic = axe->log();
        double first = 0.0, second = 0.0;
        axe->limits(&first, &second);
        record.firstLimit = scaleText(axe, first);
        record.secondLimit = scaleText(axe, second);
        // A descending axis has a negative step. The record keeps the size alone, and
        // applyLimitsRecord works out the sign again from the order of the limits.
        record.interval = scale ? scaleText(axe, std::fabs(scale->majorStep())) : QString();
        record.showSubdivisions = axe->showMinor();
        record.subdivisions = subdivisionsOf(axe);
        record.autoStep = scale ? scale->autoMode() : true;
        const QSharedPointer<PdmvLogTrack> log = record.track.objectCast<PdmvLogTrack>();
        double ref1 = 0, ref2 = 0, own1 = 0, own2 = 0;
        SgAxe *master = axe->adjustReference(&ref1, &ref2, &own1, &own2);
        // Masters are recorded by their position in the same log track. One not found there gives
        // -1, and the record is left as not aligned.
        const int masterIndex = master && log ? log->yAxeIndex(master) : -1;
        if (masterIndex >= 0) {
            record.masterIndex = masterIndex;
            record.masterLeft = scaleText(master, ref1);
            record.masterRight = scaleText(master, ref2);
            record.secondaryLeft = scaleText(axe, own1);
            record.secondaryRight = scaleText(axe, own2);
        }
        // Adjacent records mostly share a track, so its header is asked for again only when the
        // track changes.
        if (headerOf != record.track.data()) {
            headerOf = record.track.data();
            logHeader = record.track->headerType(&header) == PdmvTrack::LogHeader;
        }
        record.logHeader = logHeader;
        if (auto *logArea = dynamic_cast<SglLogAxeArea *>(header)) {
            if (SgAxe *backup = logArea->backupAxe(axe)) {
                record.backupAxe = backup;
                double b1 = 0.0, b2 = 0.0;
                backup->limits(&b1, &b2);
                record.backupFirst = scaleText(backup, b1);
                record.backupSecond = scaleText(backup, b2);
            }
        }
        // The title font belongs to the track's header, so the first of its axes carries it and
        // the others keep none. Starting at k > 1 lets record 1 have it even when it shares its
        // track with the vertical record at 0; record 2 on the same track is then skipped.
        if (k > 1 && records.at(k - 1).track == record.track)
            continue;
        if (!header)
            continue;
        auto *axeArea = dynamic_cast<SgAxeArea *>(header);
        // An axis header has a separate style for its titles; other headers use their general one.
        SgStyle *style = axeArea ? axeArea->titleStyle() : header->style();
        record.titleFont.reset(copyFont(style ? style->font() : nullptr));
        record.titleSize = header->desiredTextSize();
        record.titleMinSize = header->minimumTextSize();
    }
    return records;
}

void PdmvLogConfigDlg::clearLimitsPage()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::clearLimitsPage");
    // The former value is put back at the end instead of false, so a call made while another load
    // is running does not end that load's guard.
    const bool loading = loadingPage;
    loadingPage = true;
    limitsTree->clear();
    currentLimitsRecord = -1;
    for (QLineEdit *edit : {limitsTitleLed, limitsFirstLed, limitsLastLed, limitsLeftBackupLed, limitsRightBackupLed,
                            limitsIntervalLed, limitsUnitLed})
        edit->clear();
    limitsAutoRdb->setChecked(true);
    limitsInvChk->setChecked(false);
    limitsLogChk->setChecked(false);
    limitsShowSubdivsChk->setChecked(false);
    limitsSubdivSpb->setValue(0);
    numericFormatSpb->setValue(0);
    tipNumericFormatSpb->setValue(0);
    loadingPage = loading;
}

void PdmvLogConfigDlg::fillLimitsTree()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::fillLimitsTree");
    QList<LimitsRecord> &records = limitsMap[currentWellIndex];
    // Clearing the tree deletes its items, so the old pointer must go first. The item pointers in
    // the records are likewise valid only until the next clear.
    selectedLimitsItem = nullptr;
    if (records.isEmpty()) {
        clearLimitsPage();
        limitsTab->setEnabled(false);
        return;
    }
    limitsTab->setEnabled(true);
    {
        // The tree is rebuilt without the page storing into records that are being replaced; the
        // items are made apart and added at once.
        const QSignalBlocker blocker(limitsTree->selectionModel());
        limitsTree->clear();
        QList<QTreeWidgetItem *> tops;
        // Record 0 stands apart from the column groups, so the loop below starts at 1.
        auto *vertical = new QTreeWidgetItem(QStringList{tr("Eixo vertical")});
        tops << vertical;
        auto *first = new QTreeWidgetItem(vertical, QStringList{records.first().title});
        // The position in the record list, by which a selected item leads back to its record.
        first->setData(0, Qt::UserRole, 0);
        records.first().item = first;
        QTreeWidgetItem *columnItem = nullptr;
        int lastColumn = -1;
        for (int k = 1; k < records.size(); ++k) {
            LimitsRecord &record = records[k];
            // Records come in column order, so a new heading is needed only when the column
            // changes. Columns without a value axis get none, and the headings may run "Coluna 2",
            // "Coluna 4".
            if (!columnItem || record.column != lastColumn) {
                columnItem = new QTreeWidgetItem(
                    QStringList{tr("Coluna %1").arg(record.column + 1, 1, 10, QLatin1Char(' '))});
                tops << columnItem;
                lastColumn = record.column;
            }
            auto *child = new QTreeWidgetItem(columnItem, QStringList{record.title});
            child->setData(0, Qt::UserRole, k);
            record.item = child;
            if (record.column == selectedColumn)
                selectedLimitsItem = child;
        }
        limitsTree->addTopLevelItems(tops);
        // An item can be expanded only once it belongs to a tree, so this follows the insertion.
        for (QTreeWidgetItem *top : tops)
            top->setExpanded(true);
        // With the selection signals blocked, limitsAxeSelectionChanged does not run; the current
        // record is set here and the page is loaded after the block.
        currentLimitsRecord = 0;
        limitsTree->setCurrentItem(first);
    }
    reloadLimitsPage();
}

// The fields are filled with loadingPage raised. Enabling and visibility come afterwards, since
// updateLimitsPage reads the radio buttons just set.
void PdmvLogConfigDlg::reloadLimitsPage()
{
    const bool loading = loadingPage;
    loadingPage = true;
    loadLimitsPage();
    loadingPage = loading;
    updateLimitsPage();
}

void PdmvLogConfigDlg::limitsAxeSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::limitsAxeSelectionChanged");
    QItemSelectionModel *model = limitsTree->selectionModel();
    // Neither a record position nor the -1 that stands for no current record, so an unset position
    // cannot pass for the current one.
    int position = -2;
    QTreeWidgetItem *item = selectedTreeItem(limitsTree, selected, deselected, &position);
    if (!item || position == currentLimitsRecord)
        return;
    if (currentLimitsRecord != -1) {
        // The page left behind has to be valid before anything moves. If it is not, the former
        // item is selected again and currentLimitsRecord stays, so page, tree and record still
        // agree.
        if (!validateLimitsPage()) {
            if (!deselected.indexes().isEmpty()) {
                // Without the block, putting the selection back would enter this slot again and
                // could repeat the message.
                const QSignalBlocker blocker(model);
                model->select(selected, QItemSelectionModel::Deselect);
                model->select(deselected, QItemSelectionModel::Select);
                // Moves the keyboard position back as well; NoUpdate keeps it from touching the
                // selection restored just above.
                model->setCurrentIndex(deselected.indexes().first(), QItemSelectionModel::NoUpdate);
            }
            return;
        }
        // Has to come before currentLimitsRecord changes, because the page is written to the
        // record it names.
        storeLimitsPage();
    }
    if (item->parent()) {
        currentLimitsRecord = position;
        reloadLimitsPage();
    } else if (item->childCount() > 0) {
        // A heading has no record. Moving on to its first child changes the selection again, and
        // that second run loads the page, or returns early if the child is already current.
        limitsTree->setCurrentItem(item->child(0));
    }
}

void PdmvLogConfigDlg::loadLimitsPage()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::loadLimitsPage");
    const QList<LimitsRecord> &records = limitsMap[currentWellIndex];
    if (currentLimitsRecord < 0 || currentLimitsRecord >= records.size())
        return;
    const LimitsRecord &record = records.at(currentLimitsRecord);
    limitsFirstLbl->setText(record.vertical ? tr("Topo:") : tr("Esquerda:"));
    limitsLastLbl->setText(record.vertical ? tr("Base:") : tr("Direita:"));
    limitsTitleLed->setText(record.title);
    // Alignment is tested first, so an aligned axis shows as aligned whatever its autoLimits says.
    if (record.masterIndex != -1)
        limitsAlinhadoRdb->setChecked(true);
    else if (record.autoLimits)
        limitsAutoRdb->setChecked(true);
    else
        limitsManualRdb->setChecked(true);
    limitsInvChk->setChecked(record.inverted);
    // On the vertical axis the first limit is the base. With limits 2000 and 1000 the top field
    // shows 1000 and the base field 2000. storeLimitsPage swaps them back, and the two must stay
    // in step.
    limitsFirstLed->setText(shownNumber(record.vertical ? record.secondLimit : record.firstLimit));
    limitsLastLed->setText(shownNumber(record.vertical ? record.firstLimit : record.secondLimit));
    limitsLeftBackupLed->setText(shownNumber(record.backupFirst));
    limitsRightBackupLed->setText(shownNumber(record.backupSecond));
    limitsLogChk->setChecked(record.logarithmic);
    limitsShowSubdivsChk->setChecked(record.showSubdivisions);
    limitsIntervalLed->setText(shownNumber(record.interval));
    limitsSubdivSpb->setValue(record.subdivisions);
    limitsUnitLed->setText(record.unit);
    // Gives formats of significant digits a magnitude from which to derive their decimals.
    const double step = majorStep(record);
    numericFormatSpb->setValue(formatDecimals(record.numericFormat, step));
    tipNumericFormatSpb->setValue(formatDecimals(record.tipFormat, step));
    if (record.autoStep)
        _scaleAutoRdb->setChecked(true);
    else
        _scaleManualRdb->setChecked(true);
    // The units of the same category, offered when the menu opens.
    if (m_unitMenuUnit != record.unit || m_unitMenuStale) {
        // Only noted here. A menu already stale stays so, even if the unit is the same again.
        m_unitMenuUnit = record.unit;
        m_unitMenuStale = true;
    }
}

// Sets what is visible and enabled from the current record and from the radio buttons as they
// stand. It stores nothing, so the mode slots can call it at any time.
void PdmvLogConfigDlg::updateLimitsPage()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::updateLimitsPage");
    // The aligned mode cannot be clicked; it results from the alignment dialog, which sets the
    // record's masterIndex.
    limitsAlinhadoRdb->setEnabled(false);
    const QList<LimitsRecord> &records = limitsMap[currentWellIndex];
    if (currentLimitsRecord < 0 || currentLimitsRecord >= records.size())
        return;
    const LimitsRecord &record = records.at(currentLimitsRecord);
    const bool valueAxe = record.axe && record.axe->type() == SgAxe::Y_AXE;
    // The backup fields and the step fields exclude each other: a value axis under a header that
    // is no log header shows the backup, all other axes show the steps.
    backupGrp->setVisible(valueAxe && !record.logHeader);
    const bool steps = !valueAxe || record.logHeader;
    for (QWidget *w : std::initializer_list<QWidget *>{limitsIntervalLed, limitsIntervalLbl, limitsSubdivSpb,
                                                       limitsSubdivLbl, limitsShowSubdivsChk, modeSpacerLbl,
                                                       _scaleManualRdb, _scaleAutoRdb})
        w->setVisible(steps);
    limitsLogChk->setVisible(valueAxe);
    scaleHeaderConfigBtn->setVisible(valueAxe);
    limitsGrp->setEnabled(true);
    scaleGrp->setEnabled(true);
    alinhadoBtn->setEnabled(valueAxe);
    // An aligned axis gets its limits from its master, so mode, direction and limits are locked.
    // The backup has limits of its own and stays editable.
    if (record.masterIndex != -1) {
        for (QWidget *w : std::initializer_list<QWidget *>{limitsManualRdb, limitsAutoRdb, limitsInvChk,
                                                           limitsFirstLed, limitsLastLed})
            w->setEnabled(false);
        limitsLeftBackupLed->setEnabled(true);
        limitsRightBackupLed->setEnabled(true);
    } else {
        limitsManualRdb->setEnabled(true);
        limitsAutoRdb->setEnabled(true);
        // Read from the button and not from the record, which does not yet know of a click made
        // since the last store.
        const bool automatic = limitsAutoRdb->isChecked();
        // Direction can be chosen only in automatic mode; otherwise the order of the two limits
        // expresses it.
        limitsInvChk->setEnabled(automatic);
        for (QWidget *w : std::initializer_list<QWidget *>{limitsFirstLed, limitsLastLed, limitsLeftBackupLed,
                                                           limitsRightBackupLed})
            w->setEnabled(!automatic);
    }
    limitsFontBtn->setEnabled(record.titleFont != nullptr);
    scaleHeaderConfigBtn->setEnabled(true);
    depthWarningLbl->hide();
    // Conversion needs a known unit. For an unknown one the field is emptied and locked, and
    // validateLimitsPage accepts that empty text.
    const bool knownUnit = Unit(record.unit).isKnown();
    limitsUnitLed->setEnabled(knownUnit);
    limitsUnitBtn->setEnabled(knownUnit);
    if (!knownUnit) {
        const bool loading = loadingPage;
        loadingPage = true;
        limitsUnitLed->clear();
        loadingPage = loading;
    }
    updateScaleFieldsState();
}

// The argument is not needed: updateLimitsPage reads the buttons itself. The same holds for the
// next two slots.
void PdmvLogConfigDlg::limitsAutoModeChanged(bool)
{
    updateLimitsPage();
}

void PdmvLogConfigDlg::limitsLogModeChanged(bool)
{
    updateLimitsPage();
}

void PdmvLogConfigDlg::limitsShowSubdivsModeChanged(bool)
{
    updateLimitsPage();
}

// Checks the page before it is stored, stopping with a message at the first failure. Without a
// current record there is nothing to refuse, so the result is true.
bool PdmvLogConfigDlg::validateLimitsPage()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::validateLimitsPage");
    const QList<LimitsRecord> &records = limitsMap[currentWellIndex];
    if (currentLimitsRecord < 0 || currentLimitsRecord >= records.size())
        return true;
    const LimitsRecord &record = records.at(currentLimitsRecord);
    auto fail = [](const QString &text) {
        QMessageBox::warning(nullptr, tr("Erro..."), text, QMessageBox::Ok);
        return false;
    };
    const Unit newUnit(limitsUnitLed->text().trimmed());
    const Unit oldUnit(record.unit);
    // A known unit may be replaced by one it converts to or from. An unknown one allows no
    // conversion, so only the same symbol or an empty field passes.
    const bool unitOk = oldUnit.isKnown() ? newUnit.canConvertTo(oldUnit) || oldUnit.canConvertTo(newUnit)
                                          : (newUnit.symbol() == oldUnit.symbol() || newUnit.symbol().isEmpty());
    if (!unitOk)
        return fail(tr("Não existe conversão para a unidade de visualização escolhida."));
    // In automatic mode the limit fields are locked, so they and the checks that follow do not
    // apply.
    if (limitsAutoRdb->isChecked())
        return true;
    const QString firstText = limitsFirstLed->text().trimmed();
    const QString lastText = limitsLastLed->text().trimmed();
    if (firstText.isEmpty())
        return fail(tr("Campo \"Limite: Esquerda / Topo\" não preenchido."));
    if (lastText.isEmpty())
        return fail(tr("Campo \"Limite: Direita / Base\" não preenchido."));
    double first = 0.0, last = 0.0;
    if (!qtReadNumber(firstText, &first))
        return fail(tr("Campo \"Limite: Esquerda / Topo\" inválido."));
    if (!qtReadNumber(lastText, &last))
        return fail(tr("Campo \"Limite: Direita / Base\" inválido."));
    // Compared as numbers, so "10" and "10,0" count as equal limits.
    if (first == last)
        return fail(tr("Campo \"Limite: Esquerda / Topo\" deve ser diferente do campo \"Limite: Direita / Base\""));
    const QString intervalText = limitsIntervalLed->text().trimmed();
    if (intervalText.isEmpty())
        return fail(tr("Campo \"Intervalo\" não preenchido."));
    // A zero or unreadable step would leave the scale without marks to stop at.
    double interval = 0.0;
    // Checked in manual step mode only. Written as a negated comparison, the test also turns down
    // a NaN, for which every ordering is false.
    if (_scaleManualRdb->isChecked() && (!qtReadNumber(intervalText, &interval) || !(interval > 0.0)))
        return fail(tr("Campo \"Intervalo\" inválido."));
    // isHidden() asks whether the group itself was hidden by updateLimitsPage; isVisible() would
    // also be false while its tab or window is not on screen.
    if (!backupGrp->isHidden()) {
        double left = 0.0, right = 0.0;
        const bool hasLeft = qtReadNumber(limitsLeftBackupLed->text(), &left);
        const bool hasRight = qtReadNumber(limitsRightBackupLed->text(), &right);
        // Both fields without a number mean no backup; a single number is refused. After this test
        // hasLeft speaks for both, which is why the next one asks only for it.
        if (hasLeft != hasRight)
            return fail(tr("Para incluir um backup no eixo, ambos os limites devem estar preenchidos com valores "
                           "numéricos."));
        if (hasLeft && left == right)
            return fail(tr("Campo \"Backup: Esquerda\" deve ser diferente do campo \"Backup: Direita\""));
    }
    return true;
}

// Copies the page into the current record and marks what differs; the axes are not touched until
// applyLimits. The unit and the numbers are not checked here, so validateLimitsPage has to run
// first.
void PdmvLogConfigDlg::storeLimitsPage()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::storeLimitsPage");
    QList<LimitsRecord> &records = limitsMap[currentWellIndex];
    if (currentLimitsRecord < 0 || currentLimitsRecord >= records.size())
        return;
    LimitsRecord &record = records[currentLimitsRecord];
    unsigned *marks = &record.changes;
    // Numbers are kept as C-locale text, whichever decimal separator was typed.
    auto number = [](QLineEdit *edit) { return qtNumberText(edit->text().trimmed()); };
    setChanged(&record.title, limitsTitleLed->text().trimmed(), LimitsRecord::TitleChanged, marks);
    setChanged(&record.autoLimits, limitsAutoRdb->isChecked(), LimitsRecord::AutoLimitsChanged, marks);
    setChanged(&record.inverted, limitsInvChk->isChecked(), LimitsRecord::InvertedChanged, marks);
    setChanged(&record.logarithmic, limitsLogChk->isChecked(), LimitsRecord::LogarithmicChanged, marks);
    // The vertical axis's swap from loadLimitsPage is undone here: its base field holds the first
    // limit.
    setChanged(&record.firstLimit, number(record.vertical ? limitsLastLed : limitsFirstLed),
               LimitsRecord::FirstLimitChanged, marks);
    setChanged(&record.secondLimit, number(record.vertical ? limitsFirstLed : limitsLastLed),
               LimitsRecord::SecondLimitChanged, marks);
    setChanged(&record.backupFirst, number(limitsLeftBackupLed), LimitsRecord::BackupFirstChanged, marks);
    setChanged(&record.backupSecond, number(limitsRightBackupLed), LimitsRecord::BackupSecondChanged, marks);
    setChanged(&record.interval, number(limitsIntervalLed), LimitsRecord::IntervalChanged, marks);
    setChanged(&record.unit, limitsUnitLed->text().trimmed(), LimitsRecord::UnitChanged, marks);
    setChanged(&record.showSubdivisions, limitsShowSubdivsChk->isChecked(), LimitsRecord::ShowSubdivisionsChanged,
               marks);
    setChanged(&record.autoStep, _scaleAutoRdb->isChecked(), LimitsRecord::AutoStepChanged, marks);
    setChanged(&record.subdivisions, limitsSubdivSpb->value(), LimitsRecord::SubdivisionsChanged, marks);

    const double step = majorStep(record);
    const int decimals = numericFormatSpb->text().toInt();
    // The spin box cannot show a format of significant digits, only the decimals it gives for the
    // present step. It is replaced by fixed decimals only if the user chose another count;
    // otherwise just visiting the page would lose it.
    if (record.numericFormat.contains(QLatin1Char('M'))) {
        const QString present =
            record.axe && record.axe->scale() ? QString::fromStdString(record.axe->scale()->format()) : QString();
        if (decimals != formatDecimals(present, step)) {
            record.numericFormat = formatForDecimals(decimals);
            record.changes |= LimitsRecord::NumericFormatChanged;
        }
    } else {
        // Rewritten and marked at every store, changed or not. A mark thus says the record should
        // be looked at; applyLimitsRecord still compares decimals before it sends a format.
        record.numericFormat = formatForDecimals(decimals);
        record.changes |= LimitsRecord::NumericFormatChanged;
    }
    const int tipDecimals = tipNumericFormatSpb->text().toInt();
    if (record.tipFormat.contains(QLatin1Char('M')) || record.tipFormat.isEmpty()) {
        QString present;
        // -1 cannot equal a count of decimals read from the page, so an axis whose tip format
        // cannot be read takes the one shown.
        const int presentDecimals = presentTipFormat(record, &present) ? formatDecimals(present, step) : -1;
        if (presentDecimals != tipDecimals) {
            record.tipFormat = formatForDecimals(tipDecimals);
            record.changes |= LimitsRecord::TipFormatChanged;
        }
    } else {
        record.tipFormat = formatForDecimals(tipDecimals);
        record.changes |= LimitsRecord::TipFormatChanged;
    }
}

// The track's style key and header area, asked of its script once for all of its axes; no
// limits command replaces the header area (a log added or removed does).
struct PdmvLogConfigDlg::LimitsTrackLookups
{
    // Must be called before any other method, as they use the track. A new track drops all cached
    // answers; the same track keeps them.
    void follow(PdmvTrack *other)
    {
        if (other == track)
            return;
        *this = LimitsTrackLookups();
        track = other;
    }
    // The reference is to the cached key, so it holds only until follow() moves to another track.
    const QString &styleKey()
    {
        if (!keyRead) {
            key = track->id();
            keyRead = true;
        }
        return key;
    }
    SgArea *headerArea()
    {
        // A flag records that the header was read, since null is a possible answer and would
        // otherwise be asked for again for each axis.
        if (!headerRead) {
            header = track->headerArea();
            logHeader = dynamic_cast<SglLogAxeArea *>(header);
            headerRead = true;
        }
        return header;
    }
    SglLogAxeArea *logHeaderArea()
    {
        // Called for its side effect: it fills logHeader along with the header.
        headerArea();
        return logHeader;
    }

private:
    PdmvTrack *track = nullptr;
    QString key;
    SgArea *header = nullptr;
    SglLogAxeArea *logHeader = nullptr;
    bool keyRead = false;
    bool headerRead = false;
};

// Sends the marked records of the current well to their axes, sharing one set of track lookups.
// The marks are left as they are, so a later call compares those records again.
bool PdmvLogConfigDlg::applyLimits()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::applyLimits");
    bool changed = false;
    QList<LimitsRecord> &records = limitsMap[currentWellIndex];
    {
        // Renamed items are repainted once at the end, not one by one.
        const QSignalBlocker blocker(limitsTree->model());
        LimitsTrackLookups lookups;
        for (int k = 0; k < records.size(); ++k) {
            // The call stands to the left of ||, so it runs for each marked record even after an
            // earlier one has reported a change.
            if (records.at(k).changes != 0)
                changed = applyLimitsRecord(records[k], k == currentLimitsRecord, &lookups) || changed;
        }
    }
    // The view received no change signals while its model was blocked, so the new titles need this
    // repaint.
    limitsTree->viewport()->update();
    return changed;
}

// Compares the record with the live axis step by step and sends a command only where they differ,
// apart from the header scale at the end. The order matters: the later steps read what the earlier
// ones left on the axis. shown tells that the record is on the page, so a refused setting must be
// undone there too.
bool PdmvLogConfigDlg::applyLimitsRecord(LimitsRecord &record, bool shown, LimitsTrackLookups *lookups)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::applyLimitsRecord");
    SgAxe *axe = record.axe;
    PdmvTrack *track = record.track.data();
    if (!axe || !track)
        return false;
    lookups->follow(track);
    SgScale *scale = axe->scale();
    const QSharedPointer<PdmvLogTrack> log = record.track.objectCast<PdmvLogTrack>();
    const bool valueAxe = axe->type() == SgAxe::Y_AXE;
    bool marked = false;
    // Only the unit command (7) changes it.
    const QString presentUnit = seriesUnit(axe);

    // 1. Title.
    if (record.title != titleWithoutUnit(axe, presentUnit)) {
        // The title goes out without its unit, as the record holds it; the comparison above strips
        // the present unit for the same reason.
        track->setLogAxeTitle(axe, record.title);
        if (record.item)
            record.item->setText(0, record.title);
        marked = true;
    }
    // 2. Alignment state.
    double ref1 = 0, ref2 = 0, own1 = 0, own2 = 0;
    SgAxe *presentMaster = axe->adjustReference(&ref1, &ref2, &own1, &own2);
    const int presentIndex = presentMaster && log ? log->yAxeIndex(presentMaster) : -1;
    // A different master is enough. The four reference numbers are compared only if the axis is
    // aligned now, since otherwise there are none to compare with.
    bool alignmentChanged = presentIndex != record.masterIndex;
    if (presentMaster && presentIndex >= 0) {
        alignmentChanged = alignmentChanged || !sameNumber(scaleText(presentMaster, ref1), record.masterLeft)
            || !sameNumber(scaleText(presentMaster, ref2), record.masterRight)
            || !sameNumber(scaleText(axe, own1), record.secondaryLeft)
            || !sameNumber(scaleText(axe, own2), record.secondaryRight);
    }
    // The alignment's numbers are read where an alignment is set or cleared, not for every axis.
    const auto adjust = [&](SgAxe *master) {
        axe->adjustAxe(master, recordNumber(record.masterLeft), recordNumber(record.masterRight),
                       recordNumber(record.secondaryLeft), recordNumber(record.secondaryRight));
    };
    // Each of the record's numbers read once (the alignment's above, only where they are written).
    const RecordNumber firstLimit(record.firstLimit), secondLimit(record.secondLimit), interval(record.interval);
    // The alignment must be set first, because it determines the axis's limits. They are then read
    // back, fixed as manual limits and copied to the record, replacing the typed ones.
    auto align = [&]() {
        SgAxe *master = log ? log->yAxe(record.masterIndex) : nullptr;
        adjust(master);
        double a = 0.0, b = 0.0;
        axe->limits(&a, &b);
        track->setLogAxeManualLimits(axe, a, b);
        record.firstLimit = scaleText(axe, a);
        record.secondLimit = scaleText(axe, b);
    };
    const double first = firstLimit.value;
    const double second = secondLimit.value;
    double step = std::fabs(interval.value);
    // The step takes the direction of the limits: from 100 to 0 with interval 20 it is -20.
    if (first > second)
        step = -step;
    // Three subdivisions split a major step into four parts, so a step of -20 gives -5. No
    // subdivisions means a minor step of 0, which subdivisionsOf reads back as none.
    const double minorStep = record.subdivisions == 0 ? 0.0 : step / (record.subdivisions + 1);
    double presentFirst = 0.0, presentSecond = 0.0;
    axe->limits(&presentFirst, &presentSecond);

    // 3. Limits in an unchanged mode.
    if (axe->autoMode() == record.autoLimits) {
        if (record.autoLimits) {
            // In automatic mode the axis finds its own limits, so only the direction is left to
            // compare.
            if (record.inverted != axe->inv()) {
                track->setLogAxeInv(axe, record.inverted);
                marked = true;
            }
        } else {
            bool limitsChanged = false;
            if (record.masterIndex == -1) {
                // Both sides are read as numbers, so a different decimal separator alone does not
                // send the limits again.
                if (!firstLimit.same(scaleText(axe, presentFirst))
                    || !secondLimit.same(scaleText(axe, presentSecond))) {
                    track->setLogAxeLimits(axe, first, second);
                    limitsChanged = true;
                    marked = true;
                }
                // The record is no longer aligned but the axis still is, so its tie to the master
                // is removed.
                if (presentMaster)
                    adjust(nullptr);
            } else if (alignmentChanged) {
                align();
            }
            // 3.4 Step: a manual one only; an automatic step follows the limits by itself (set
            // here, 6 would switch it back to automatic at once).
            const bool stepChanged = !record.autoStep
                && (limitsChanged
                    || (scale && !interval.same(scaleText(axe, std::fabs(scale->majorStep()))))
                    || record.subdivisions != subdivisionsOf(axe));
            if (stepChanged && step != 0.0) {
                track->setLogAxeStep(axe, step, minorStep);
                marked = true;
            }
            // 3.5 Backup.
            if (log && valueAxe) {
                // The backup axis is looked up only if the record holds none, which is the case
                // after each backup command.
                if (!record.backupAxe) {
                    if (SglLogAxeArea *logArea = lookups->logHeaderArea())
                        record.backupAxe = logArea->backupAxe(axe);
                }
                // Both stay empty without a backup axis, so they match a record whose backup
                // fields are empty and no command is sent.
                QString presentBackupFirst, presentBackupSecond;
                if (record.backupAxe) {
                    double b1 = 0.0, b2 = 0.0;
                    record.backupAxe->limits(&b1, &b2);
                    presentBackupFirst = scaleText(record.backupAxe, b1);
                    presentBackupSecond = scaleText(record.backupAxe, b2);
                }
                const RecordNumber backupFirst(record.backupFirst), backupSecond(record.backupSecond);
                if (!backupFirst.same(presentBackupFirst) || !backupSecond.same(presentBackupSecond)) {
                    // The first text decides whether a backup is wanted; emptying the fields
                    // therefore removes it.
                    log->setLogAxeBackup(axe, !record.backupFirst.isEmpty(), backupFirst.value, backupSecond.value);
                    // The header may have made or dropped the backup axis.
                    record.backupAxe = nullptr;
                    marked = true;
                }
            }
        }
    } else if (record.autoLimits) {
        // 4. Switched to automatic.
        // The track's command takes the mode; the direction follows with its own.
        track->setLogAxeAutoLimits(axe, true);
        if (record.inverted != axe->inv())
            track->setLogAxeInv(axe, record.inverted);
        // Matches the page, where the backup fields are locked in automatic mode: the backup does
        // not outlive the switch.
        if (valueAxe && !record.logHeader && log) {
            log->setLogAxeBackup(axe, false, 0, 0);
            record.backupAxe = nullptr;
        }
        adjust(nullptr);
        marked = true;
    } else {
        // 5. Switched away from automatic.
        if (record.masterIndex == -1) {
            track->setLogAxeManualLimits(axe, first, second);
            adjust(nullptr);
        } else {
            align();
        }
        // Here a filled backup is sent without comparing, as part of the change of mode.
        if (!record.backupFirst.isEmpty() && log) {
            log->setLogAxeBackup(axe, true, recordNumber(record.backupFirst), recordNumber(record.backupSecond));
            record.backupAxe = nullptr;
        }
        marked = true;
    }
    // 6. Step mode.
    if (scale) {
        // Compared with the scale as step 3 left it: a step already set there matches and is not
        // sent twice.
        if (record.autoStep != scale->autoMode())
            track->setLogAxeManualSpacerLimits(axe, record.autoStep, step, minorStep);
        else if (!record.autoStep
                 && (!interval.same(scaleText(axe, std::fabs(scale->majorStep())))
                     || std::fabs(scale->minorStep()) != std::fabs(minorStep)))
            track->setLogAxeManualSpacerLimits(axe, false, step, minorStep);
    }
    // 7. Unit.
    if (valueAxe) {
        if (record.unit != presentUnit) {
            track->setLogAxeUnit(axe, record.unit);
            marked = true;
        }
    } else if (record.changes & LimitsRecord::UnitChanged) {
        // Iterates over a copy, so the loop does not depend on the axis's own list while the units
        // of its series change.
        const QList<SgSeries *> seriesList(axe->series().begin(), axe->series().end());
        for (SgSeries *series : seriesList) {
            if (PdmvDataSrcInterface *source = modelSource(series))
                source->setUnitX(Unit(record.unit));
        }
        track->setLogAxeUnit(axe, record.unit);
        marked = true;
    }
    // 8. Number format.
    // Equal formats give equal decimals; the step only matters to a format of significant digits
    // ('M') and is asked of the scale only then: an automatic scale computes its steps again.
    const QString presentFormat = scale ? QString::fromStdString(scale->format()) : QString();
    QString presentTip;
    // The key is passed for value axes only, since the vertical axis takes its tip format from the
    // display.
    const bool hasTip = presentTipFormat(record, &presentTip, valueAxe ? &lookups->styleKey() : nullptr);
    const bool formatSame = presentFormat == record.numericFormat;
    // Without a readable present format the tip counts as unchanged and step 9 sends nothing.
    const bool tipSame = !hasTip || presentTip == record.tipFormat;
    const auto significant = [](const QString &a, const QString &b) {
        return a.contains(QLatin1Char('M')) || b.contains(QLatin1Char('M'));
    };
    const bool needStep = (!formatSame && significant(presentFormat, record.numericFormat))
        || (!tipSame && significant(presentTip, record.tipFormat));
    const double presentStep = scale && needStep ? scale->majorStep() : 0.0;
    // Different texts can mean the same thing: a format of significant digits that gives two
    // decimals at this step equals "%2v", and no command is sent.
    if (scale && !formatSame
        && formatDecimals(presentFormat, presentStep) != formatDecimals(record.numericFormat, presentStep)) {
        track->setLogAxeFormat(axe, record.numericFormat);
        marked = true;
    }
    // 9. Tip format.
    if (!tipSame
        && formatDecimals(presentTip, presentStep) != formatDecimals(record.tipFormat, presentStep)) {
        // A value axis keeps the format with its series; for the vertical axis it is the current
        // well's text in the multi-well display.
        if (valueAxe)
            track->setLogAxeTipFormat(axe, record.tipFormat);
        else if (multiWellDisplay)
            multiWellDisplay->setCurrentWellTipText(record.tipFormat);
        marked = true;
    }
    // 10. Minor marks.
    if (record.showSubdivisions != axe->showMinor()) {
        track->setLogAxeShowMinor(axe, record.showSubdivisions);
        marked = true;
    }
    // 11. Logarithmic scale: the track may refuse it.
    if (record.logarithmic != axe->log()) {
        if (track->setLogAxeLogMode(axe, record.logarithmic)) {
            marked = true;
        } else {
            QMessageBox::warning(nullptr, tr("Aviso..."),
                                 tr("Eixo \"%1\" não pode ser marcado como logarítmico.\nVerifique os limites da "
                                    "escala / backup e os valores da série.")
                                     .arg(record.title, 1, QLatin1Char(' ')));
            // The record goes back to linear so that it agrees with the axis and the next apply
            // does not ask for the same again.
            record.logarithmic = false;
            if (shown) {
                const bool loading = loadingPage;
                loadingPage = true;
                // The box has to follow, or the next store of the page would set the refused mode
                // again.
                limitsLogChk->setChecked(false);
                loadingPage = loading;
            }
        }
    }
    // 12. Title font.
    if (record.titleFont) {
        if (record.titleFont->hasChanges()) {
            track->setHeaderTitleFont(record.titleFont.get(), true);
            // The marks are cleared once sent, so the next apply does not send the same font
            // again.
            record.titleFont->clearChanges();
            marked = true;
        }
        // Reached only through the record that carries the title font, so the sizes are not
        // compared once more for each axis of the track.
        SgArea *header = lookups->headerArea();
        if (header && (header->desiredTextSize() != record.titleSize || header->minimumTextSize() != record.titleMinSize)) {
            track->setHeaderTitleSize(record.titleSize, record.titleMinSize);
            marked = true;
        }
    }
    // 13. Header scale, written straight to the axes at every apply.
    if (record.scaleHeader) {
        applyScaleHeader(*record.scaleHeader, axe, track);
        marked = true;
    }
    return marked;
}

// Applies the settings of the scale dialog to the axis and, if they include one, to its backup
// axis. The main axis's minor marks go through the track's command, the backup's straight to the
// axis.
void PdmvLogConfigDlg::applyScaleHeader(const ScaleHeaderSettings &settings, SgAxe *axe, PdmvTrack *track)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::applyScaleHeader");
    auto applyScale = [](SgAxe *target, bool showMinor, bool automatic, bool logarithmic,
                         const QByteArray &interval, int subdivisions, int margin, bool direct,
                         PdmvTrack *owner) {
        SgScale *targetScale = target->scale();
        if (showMinor != target->showMinor()) {
            if (direct || !owner)
                target->setShowMinor(showMinor);
            else
                owner->setLogAxeShowMinor(target, showMinor);
        }
        if (targetScale && automatic != targetScale->autoMode())
            targetScale->setAutoMode(automatic);
        if (logarithmic != target->log())
            target->setLog(logarithmic);
        // The mode is written once more after setLog, so the one requested is the last to be set.
        // A step is given only to a linear, manual scale.
        if (automatic || logarithmic) {
            if (targetScale)
                targetScale->setAutoMode(automatic);
        } else {
            double value = 0.0;
            qtReadNumber(QString::fromLatin1(interval), &value);
            double s = std::fabs(value);
            double a = 0.0, b = 0.0;
            target->limits(&a, &b);
            // The sign comes from the target's own limits, because a backup axis may run the other
            // way from its main axis. Limits 50 to 0 with interval 10 and one subdivision give
            // steps of -10 and -5.
            if (a > b)
                s = -s;
            // A zero interval is passed over and the axis keeps its present step.
            if (s != 0.0)
                target->setStep(s, subdivisions == 0 ? 0.0 : s / (subdivisions + 1));
        }
        if (int(target->textMargin()) != margin)
            target->setTextMargin(margin);
    };
    applyScale(axe, settings.showSubdivisions, settings.automatic, settings.logarithmic, settings.interval,
               settings.subdivisions, settings.textMargin, false, track);
    if (settings.hasBackup) {
        SgArea *header = nullptr;
        track->headerType(&header);
        auto *logArea = dynamic_cast<SglLogAxeArea *>(header);
        // The backup is looked up at this point, after applyLimitsRecord may have made or removed
        // it. If there is none, its settings have no effect.
        if (SgAxe *backup = logArea ? logArea->backupAxe(axe) : nullptr)
            applyScale(backup, settings.backupShowSubdivisions, settings.backupAutomatic,
                       settings.backupLogarithmic, settings.backupInterval, settings.backupSubdivisions,
                       settings.backupTextMargin, true, nullptr);
    }
}

// Limits of aligned axes follow their master, so those records are read again from the axes before
// the page is filled. Other records are left alone.
void PdmvLogConfigDlg::refreshLimitsPage()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::refreshLimitsPage");
    QList<LimitsRecord> &records = limitsMap[currentWellIndex];
    for (LimitsRecord &record : records) {
        if (!record.axe || !record.axe->adjustReference())
            continue;
        record.autoLimits = record.axe->autoMode();
        double a = 0.0, b = 0.0;
        record.axe->limits(&a, &b);
        record.firstLimit = scaleText(record.axe, a);
        record.secondLimit = scaleText(record.axe, b);
    }
    reloadLimitsPage();
}

// Edits the font on the record that carries the header's title font; the other records have none
// and return early.
void PdmvLogConfigDlg::limitsFontChangeRequested()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::limitsFontChangeRequested");
    QList<LimitsRecord> &records = limitsMap[currentWellIndex];
    if (currentLimitsRecord < 0 || currentLimitsRecord >= records.size())
        return;
    LimitsRecord &record = records[currentLimitsRecord];
    if (!record.titleFont)
        return;
    // The dialog works on copies of the font and both sizes, so cancelling leaves the record as it
    // was.
    std::unique_ptr<SgFont> copy(copyFont(record.titleFont.get()));
    int size = record.titleSize;
    int minimum = record.titleMinSize;
    PdmvFontConfigDlg dialog(copy.get(), &size, &minimum, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The record takes over ownership of the edited copy and its former font is deleted.
    record.titleFont.reset(copy.release());
    record.changes |= LimitsRecord::TitleFontChanged;
    setChanged(&record.titleSize, size, LimitsRecord::TitleSizeChanged, &record.changes);
    setChanged(&record.titleMinSize, minimum, LimitsRecord::TitleMinSizeChanged, &record.changes);
    setDataChanged();
}

void PdmvLogConfigDlg::alignmentLog()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::alignmentLog");
    QList<LimitsRecord> &records = limitsMap[currentWellIndex];
    if (currentLimitsRecord < 0 || currentLimitsRecord >= records.size())
        return;
    PdmvAlignmentLogDlg dialog(records.at(currentLimitsRecord), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    LimitsRecord &record = records[currentLimitsRecord];
    const LimitsRecord &edited = dialog.record();
    // Any change to the alignment's numbers also ends automatic limits, since aligned limits are
    // set as manual ones.
    auto take = [&record](QString *field, const QString &value, unsigned mark) {
        if (*field != value) {
            *field = value;
            record.changes |= mark;
            record.autoLimits = false;
        }
    };
    if (record.masterIndex != edited.masterIndex) {
        record.masterIndex = edited.masterIndex;
        record.changes |= LimitsRecord::MasterIndexChanged;
        record.autoLimits = false;
    }
    take(&record.masterLeft, edited.masterLeft, LimitsRecord::MasterLeftChanged);
    take(&record.masterRight, edited.masterRight, LimitsRecord::MasterRightChanged);
    take(&record.secondaryLeft, edited.secondaryLeft, LimitsRecord::SecondaryLeftChanged);
    take(&record.secondaryRight, edited.secondaryRight, LimitsRecord::SecondaryRightChanged);
    setDataChanged();
    // Loads the page again so that it shows the aligned mode and locks the limit fields.
    reloadLimitsPage();
}

// Opens the scale dialog with the settings accepted earlier for this record or, the first time,
// with those read from the live axis and its backup. The result is kept in the record until
// applyLimitsRecord writes it.
void PdmvLogConfigDlg::scaleHeaderConfig()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::scaleHeaderConfig");
    QList<LimitsRecord> &records = limitsMap[currentWellIndex];
    if (currentLimitsRecord < 0 || currentLimitsRecord >= records.size())
        return;
    LimitsRecord &record = records[currentLimitsRecord];
    SgAxe *axe = record.axe;
    if (!axe)
        return;
    ScaleHeaderSettings settings;
    if (record.scaleHeader) {
        settings = *record.scaleHeader;
    } else {
        SgScale *scale = axe->scale();
        settings.showSubdivisions = axe->showMinor();
        settings.automatic = scale ? scale->autoMode() : true;
        // Taken from the box, which may have been changed since the last store; the axis still has
        // the mode last applied.
        settings.logarithmic = limitsLogChk->isChecked();
        // Kept as Latin-1 bytes, the form applyScaleHeader reads back into a number.
        settings.interval = scale ? scaleText(axe, std::fabs(scale->majorStep())).toLatin1() : QByteArray();
        settings.subdivisions = limitsLogChk->isChecked() ? 0 : subdivisionsOf(axe);
        settings.textMargin = int(axe->textMargin());
        SgArea *header = nullptr;
        if (record.track)
            record.track->headerType(&header);
        auto *logArea = dynamic_cast<SglLogAxeArea *>(header);
        if (SgAxe *backup = logArea ? logArea->backupAxe(axe) : nullptr) {
            SgScale *backupScale = backup->scale();
            settings.hasBackup = true;
            settings.backupShowSubdivisions = backup->showMinor();
            settings.backupAutomatic = backupScale ? backupScale->autoMode() : true;
            settings.backupLogarithmic = backupScale && backupScale->log();
            settings.backupInterval =
                backupScale ? scaleText(backup, std::fabs(backupScale->majorStep())).toLatin1() : QByteArray();
            settings.backupSubdivisions = subdivisionsOf(backup);
            settings.backupTextMargin = int(backup->textMargin());
        }
    }
    // The page decides whether a backup exists: its left field must be filled and the mode not
    // automatic. This overrides both the saved settings and the axis.
    const bool backupWanted = !limitsLeftBackupLed->text().trimmed().isEmpty() && !limitsAutoRdb->isChecked();
    if (settings.hasBackup && !backupWanted) {
        settings.hasBackup = false;
    } else if (!settings.hasBackup && backupWanted) {
        // A backup typed but not yet applied has no axis to read, so it starts with an automatic
        // scale and these values.
        settings.hasBackup = true;
        settings.backupShowSubdivisions = false;
        settings.backupAutomatic = true;
        settings.backupLogarithmic = false;
        settings.backupInterval = "0.1";
        settings.backupSubdivisions = 1;
        settings.backupTextMargin = 1;
    }
    PdmStyleScaleConfigDlg dialog(settings, this);
    // Closing with OK is not enough; the dialog must also report accepted changes.
    if (dialog.exec() != QDialog::Accepted || !dialog.changesAccepted)
        return;
    // A new object replaces the earlier settings instead of altering them, so any other holder of
    // the old pointer keeps what it had.
    record.scaleHeader = std::make_shared<ScaleHeaderSettings>(dialog.scaleConfig);
    record.changes |= LimitsRecord::ScaleHeaderChanged;
    // Keeps the page in step with the dialog, as storeLimitsPage takes the record's logarithmic
    // flag from this box.
    limitsLogChk->setChecked(record.scaleHeader->logarithmic);
    setDataChanged();
}
