// "Configuração de perfis", presentation tab: the display's background, the well's header and
// name and, per column, the header and background colours and the subtitle with its merge.
#include "pdmvLogConfigDlg.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmvCurveDim.h"
#include "pdmvDisplay.h"
#include "pdmvFontConfigDlg.h"
#include "pdmvGraphic.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "pdmvWellDisplayBase.h"
#include "platformUtils.h"
#include "qtColorPicker.h"
#include "qtNumberText.h"
#include "sgArea.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgGuideline.h"
#include "sgStyle.h"
#include "sgTextAreaColspan.h"

#include <QMessageBox>

#include <algorithm>
#include <memory>

namespace {

// Colour of the brush in the area's style. The area, its style and its brush may each be missing,
// and black is then the answer, so callers can pass a null area.
QColor brushColor(SgArea *area)
{
    SgStyle *style = area ? area->style() : nullptr;
    SgBrush *brush = style ? style->brush() : nullptr;
    return brush ? brush->fgColor().toQColor() : QColor(Qt::black);
}

// Walks from the display to the brush of its host's graphic. A gap at any step gives white, where
// brushColor gives black.
QColor graphicBackground(PdmvDisplay *display)
{
    PdmvGraphic *host = display ? display->host() : nullptr;
    SgGraphic *graphic = host ? host->graphic() : nullptr;
    SgStyle *style = graphic ? graphic->style() : nullptr;
    SgBrush *brush = style ? style->brush() : nullptr;
    return brush ? brush->fgColor().toQColor() : QColor(Qt::white);
}

// Compares the three colour channels and leaves alpha out, so a colour that differs in opacity
// alone does not count as a change when applying.
bool sameRgb(const QColor &a, const QColor &b)
{
    return a.red() == b.red() && a.green() == b.green() && a.blue() == b.blue();
}

SgColor toSgColor(const QColor &color)
{
    return SgColor(static_cast<unsigned char>(color.red()), static_cast<unsigned char>(color.green()),
                   static_cast<unsigned char>(color.blue()));
}

// Writes the height with a point as separator and at most six significant digits, so 12.5 gives
// "12.5" and 12.3456789 gives "12.3457". applyColors compares heights in this text form, so digits
// lost in the rounding do not look like an edit. The area must not be null.
QString subtitleHeightText(const SgTextArea *area)
{
    return QStringLiteral("%1").arg(area->height(), 0, 'g', -1);
}

// Null for a null track and for a subtitle area of another type. Callers take null to mean that
// the column has no subtitle settings to read or write.
SgTextAreaColspan *mergeable(const QSharedPointer<PdmvTrack> &track)
{
    return track ? dynamic_cast<SgTextAreaColspan *>(track->subtitleArea()) : nullptr;
}

// True when the subtitle has no owner or is its own owner. A subtitle covered by another column's
// merge gives false, and its visibility must then not be set from its text, or it would reappear
// under the merged one. The area must not be null.
bool ownsItself(SgTextAreaColspan *area)
{
    return !area->ownerColspan() || area->ownerColspan() == area;
}

// A subtitle's text and the row it takes: an empty text gives its row up.
void writeSubtitleText(SgTextAreaColspan *area, const QString &text)
{
    area->setText(text.toStdString());
    if (SgGuideline *bottom = area->bottomGuide())
        bottom->setIgnore(text.isEmpty());
}

// Recolours the existing brush in place. Without an area, style or brush nothing is written.
void setBrushColor(SgArea *area, const QColor &color)
{
    SgStyle *style = area ? area->style() : nullptr;
    if (SgBrush *brush = style ? style->brush() : nullptr)
        brush->setFgColor(toSgColor(color));
}

// The subtitle of column c spans count columns: its right edge becomes that of the last one,
// whose subtitles it covers (they are hidden and owned by it); columns it no longer covers get
// their own subtitle back.
void mergeSubtitles(const QList<QSharedPointer<PdmvTrack>> &tracks, int c, int count)
{
    // value() gives a null track for an index outside the list, so a bad c ends here. Past this
    // point c is a valid index, which the bounds given to qBound rely on.
    SgTextAreaColspan *owner = mergeable(tracks.value(c));
    if (!owner)
        return;
    // Keeps the span inside the list and never before c. With 5 columns, c = 1 and count = 3 give
    // last = 3, while count = 9 gives 4. A count of 1 or 0 gives last = c, which covers nothing
    // and so undoes an earlier merge.
    const int last = qBound(c, c + count - 1, int(tracks.size()) - 1);
    SgTextAreaColspan *end = mergeable(tracks.value(last));
    // Uses the right edge the last column had originally, not one that a merge may have moved. If
    // that column has no mergeable subtitle, the owner falls back to its own original edge.
    owner->setColspanGuide(end ? end->originalRight() : owner->originalRight());
    // Runs to the end of the list and not just to last, because a shorter span has to release
    // columns. Going from 3 to 2 at c = 1, column 2 stays covered and column 3, still owned by
    // column 1, is freed. Columns owned by another subtitle beyond the span are left alone.
    for (int k = c + 1; k < tracks.size(); ++k) {
        SgTextAreaColspan *area = mergeable(tracks.at(k));
        if (!area)
            continue;
        if (k <= last) {
            area->setOwnerColspan(owner);
            area->setVisible(false);
        } else if (area->ownerColspan() == owner) {
            area->setOwnerColspan(nullptr);
            // A freed subtitle shows again only if it has text, the same rule applyColors uses for
            // a subtitle that owns itself.
            area->setVisible(!area->text().empty());
        }
    }
}

// Reads the merge field as a decimal integer, ignoring spaces around it. Text that is no integer,
// such as "", "abc" or "2.5", gives 0, which validateColorsPage rejects together with negative
// counts.
int mergeCount(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok, 10);
    return ok ? n : 0;
}

} // namespace

// The multi-well display takes precedence when there is one. With a single well display the index
// is not used, and with neither the result is null, which brushColor accepts.
SgArea *PdmvLogConfigDlg::wellHeaderArea(int well) const
{
    if (multiWellDisplay)
        return multiWellDisplay->wellHeaderArea(well);
    return wellDisplay ? wellDisplay->headerArea() : nullptr;
}

// Takes a snapshot of the well's live presentation with no changes marked. The dialog edits this
// record, and the tracks are written later by applyColors and carryColors.
PdmvLogConfigDlg::ColorsRecord PdmvLogConfigDlg::readColors(int well)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::readColors");
    ColorsRecord record;
    const QList<QSharedPointer<PdmvTrack>> tracks = wellTracks(well);
    record.columnCount = int(tracks.size());
    record.showWellName = multiWellDisplay ? multiWellDisplay->showWellName(well)
                                           : (wellDisplay && wellDisplay->showWellName());
    record.displayBackground = graphicBackground(display());
    // QColor's == compares alpha as well. Making the colour opaque keeps a difference in alpha
    // from being taken for a user's edit when storeColorsPage compares it with the picker.
    record.displayBackground.setAlpha(255);
    record.wellHeaderColor = brushColor(wellHeaderArea(well));
    record.wellHeaderColor.setAlpha(255);
    // The per-column lists run in parallel: index i means the same column in each of them. Both
    // branches below must therefore append one entry to the same lists, and a new per-column field
    // needs a value in both.
    for (const QSharedPointer<PdmvTrack> &track : tracks) {
        record.headerColors << brushColor(track->headerArea());
        record.backgroundColors << brushColor(track->plotArea());
        record.tracks << track;
        record.columnChanges << 0;
        if (SgTextAreaColspan *area = mergeable(track)) {
            record.subTitleTexts << QString::fromStdString(area->text());
            record.colspans << area->colspan();
            record.subTitleColors << brushColor(area);
            // Any angle other than zero counts as vertical, so the record holds a yes or no and
            // not the angle itself.
            record.subTitleVertical << (area->angle() != 0.0);
            SgStyle *style = area->style();
            // The record owns a copy of the font, so edits in the dialog do not reach the live
            // style before they are applied.
            record.subTitleFonts << std::shared_ptr<SgFont>(copyFont(style ? style->font() : nullptr));
            record.subTitleTextSizes << area->desiredTextSize();
            record.subTitleMinTextSizes << area->minimumTextSize();
            record.subTitleHeights << subtitleHeightText(area);
        } else {
            // Placeholders for a column without a mergeable subtitle. The null font keeps the font
            // button disabled, and the merge count of 0 is not checked, since validateColorsPage
            // skips such columns.
            record.subTitleTexts << QString();
            record.colspans << 0;
            record.subTitleColors << QColor(Qt::black);
            record.subTitleVertical << false;
            record.subTitleFonts << std::shared_ptr<SgFont>();
            record.subTitleTextSizes << 0;
            record.subTitleMinTextSizes << 0;
            record.subTitleHeights << QString();
        }
    }
    return record;
}

// Starts from the name of the track's type and, for a log track of type 1, adds its curves in
// brackets. Two curves A and B, with B at dimension 2, give " [A, B (2)]" after the name; no
// curves give no brackets. A dim without a curve leaves an empty label.
QString PdmvLogConfigDlg::colorsColumnName(const QSharedPointer<PdmvTrack> &track) const
{
    const int type = trackType(track.data());
    QString name = trackTypeNames.value(type);
    auto *log = qobject_cast<PdmvLogTrack *>(track.data());
    if (!log || type != 1)
        return name;
    const QList<PdmvCurveDim> curves = trackCurves(log);
    for (int i = 0; i < curves.size(); ++i) {
        name += i == 0 ? QStringLiteral(" [") : QStringLiteral(", ");
        const PdmvCurveDim &dim = curves.at(i);
        name += dim.curve ? dim.curve->name() : QString();
        if (dim.dimension != 0)
            name += QStringLiteral(" (%1)").arg(dim.dimension);
        // Three labels at most, and then the list is marked as cut whatever follows.
        if (i == 2)
            return name + QStringLiteral(", ...]");
    }
    if (!curves.isEmpty())
        name += QLatin1Char(']');
    return name;
}

void PdmvLogConfigDlg::fillColorsTree()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::fillColorsTree");
    ColorsRecord &record = colorsMap[currentWellIndex];
    showWellNameChk->setChecked(record.showWellName);
    colorsDisplayBackgroundPkr->setCurrentColor(record.displayBackground);
    colorsWellHeaderPkr->setCurrentColor(record.wellHeaderColor);
    // Clearing the tree and choosing its first item change the selection. With the signals
    // blocked, that does not run the selection slot, which would store the old page's fields into
    // the record. The page is loaded explicitly at the end instead.
    const QSignalBlocker blocker(colorsTree->selectionModel());
    colorsTree->clear();
    // clear() has deleted the items, so the pointers kept in the record have to go with them.
    record.treeItems.clear();
    currentColorsColumn = -1;
    // A well without columns has no page to load: the column pickers go black and the column
    // fields are disabled. currentColorsColumn stays at -1, so storeColorsPage keeps just the
    // display and well values.
    if (record.columnCount == 0) {
        for (QtColorPicker *picker : {colorsColumnHeaderPkr, colorsColumnBackgroundPkr, colorsColumnSubTitlePkr}) {
            picker->setCurrentColor(Qt::black);
            picker->setEnabled(false);
        }
        for (QWidget *w : std::initializer_list<QWidget *>{colorsTree, headerSubtitleLed, subTitleHeightLed,
                                                           subTitleColspanLed, subTitleFontBtn})
            w->setEnabled(false);
        return;
    }
    // Undoes the disabling done for a well without columns. The font button is left out because
    // updateSubTitleFontButton decides it from the column's font.
    for (QWidget *w : std::initializer_list<QWidget *>{colorsTab, colorsTree, colorsColumnHeaderPkr,
                                                       colorsColumnBackgroundPkr, colorsColumnSubTitlePkr,
                                                       headerSubtitleLed, subTitleHeightLed, subTitleColspanLed})
        w->setEnabled(true);
    for (int i = 0; i < record.columnCount; ++i) {
        const QSharedPointer<PdmvTrack> &track = record.tracks.at(i);
        auto *item = new QTreeWidgetItem(QStringList{tr("Coluna %1:\t%2").arg(i + 1).arg(colorsColumnName(track))});
        // The label counts from 1, while the stored index counts from 0 like the record's lists.
        item->setData(0, Qt::UserRole, i);
        // The depth track at either end has nothing of its own to present.
        if (trackType(track.data()) == 0 && (i == 0 || i == record.columnCount - 1))
            item->setDisabled(true);
        colorsTree->addTopLevelItem(item);
        record.treeItems << item;
    }
    currentColorsColumn = 0;
    // The first item becomes current even when it is disabled. loadColorsPage then shows its
    // values with the group boxes disabled.
    colorsTree->setCurrentItem(record.treeItems.first());
    reloadRecordPage([this]() { loadColorsPage(); }, [this]() { updateSubTitleFontButton(); });
}

// Fills the column fields from the record and does nothing when no valid column is current. It
// reads the tree items for their disabled state, so fillColorsTree must have built them before.
void PdmvLogConfigDlg::loadColorsPage()
{
    const ColorsRecord &record = colorsMap[currentWellIndex];
    const int i = currentColorsColumn;
    if (i < 0 || i >= record.columnCount)
        return;
    colorsColumnHeaderPkr->setCurrentColor(record.headerColors.at(i));
    colorsColumnBackgroundPkr->setCurrentColor(record.backgroundColors.at(i));
    const bool enabled = i < record.treeItems.size() && !record.treeItems.at(i)->isDisabled();
    colorsColumnGbx->setEnabled(enabled);
    subTitleGbx->setEnabled(enabled);
    headerSubtitleLed->setText(record.subTitleTexts.at(i));
    colorsColumnSubTitlePkr->setCurrentColor(record.subTitleColors.at(i));
    subTitleVerticalChk->setChecked(record.subTitleVertical.at(i));
    // The record keeps the point; the field shows the interface's separator.
    subTitleHeightLed->setText(shownNumber(record.subTitleHeights.at(i)));
    subTitleColspanLed->setText(QString::number(record.colspans.at(i)));
}

// A column has a font to edit only if readColors stored a copy for it, so a null entry or an index
// outside the list disables the button.
void PdmvLogConfigDlg::updateSubTitleFontButton()
{
    const ColorsRecord &record = colorsMap[currentWellIndex];
    const int i = currentColorsColumn;
    subTitleFontBtn->setEnabled(i >= 0 && i < record.subTitleFonts.size() && record.subTitleFonts.at(i));
}

// Moves the fields into the record of the current well and marks what differs. The display and
// well values are stored first, so they are kept even when no column is current. No check is made
// here; for a column, validateColorsPage has to come before.
void PdmvLogConfigDlg::storeColorsPage()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::storeColorsPage");
    ColorsRecord &record = colorsMap[currentWellIndex];
    // Marks are added and not taken away: a value changed and later typed back keeps its mark.
    // applyColors therefore compares with the live value again before it writes.
    const auto store = [](auto *field, const auto &value, int mark, int *changes) {
        if (*field == value)
            return;
        *field = value;
        *changes |= mark;
    };
    store(&record.showWellName, showWellNameChk->isChecked(), ColorsRecord::WellNameChanged, &record.displayChanges);
    store(&record.displayBackground, colorsDisplayBackgroundPkr->currentColor(),
          ColorsRecord::DisplayBackgroundChanged, &record.displayChanges);
    store(&record.wellHeaderColor, colorsWellHeaderPkr->currentColor(), ColorsRecord::WellHeaderChanged,
          &record.displayChanges);
    const int i = currentColorsColumn;
    if (i < 0 || i >= record.columnCount)
        return;
    int *changes = &record.columnChanges[i];
    store(&record.headerColors[i], colorsColumnHeaderPkr->currentColor(), ColorsRecord::HeaderColorChanged, changes);
    store(&record.backgroundColors[i], colorsColumnBackgroundPkr->currentColor(),
          ColorsRecord::BackgroundColorChanged, changes);
    store(&record.subTitleTexts[i], headerSubtitleLed->text(), ColorsRecord::SubTitleTextChanged, changes);
    store(&record.subTitleColors[i], colorsColumnSubTitlePkr->currentColor(), ColorsRecord::SubTitleColorChanged,
          changes);
    store(&record.subTitleVertical[i], subTitleVerticalChk->isChecked(), ColorsRecord::SubTitleVerticalChanged,
          changes);
    store(&record.subTitleHeights[i], qtNumberText(subTitleHeightLed->text()), ColorsRecord::SubTitleHeightChanged,
          changes);
    store(&record.colspans[i], mergeCount(subTitleColspanLed->text()), ColorsRecord::ColspanChanged, changes);
}

// Checks the current column's merge count and height before the page is left, and shows the
// message itself. On false the caller must neither store the page nor change column.
bool PdmvLogConfigDlg::validateColorsPage()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::validateColorsPage");
    const ColorsRecord &record = colorsMap[currentWellIndex];
    const int c = currentColorsColumn;
    // A column without a mergeable subtitle has no merge count to check.
    if (c < 0 || c >= record.columnCount || !mergeable(record.tracks.at(c)))
        return true;
    const QString text = subTitleColspanLed->text().trimmed();
    if (text.isEmpty()) {
        QMessageBox::warning(nullptr, tr("Erro..."), tr("Campo \"Mesclar\" não preenchido."), QMessageBox::Ok);
        return false;
    }
    const int n = mergeCount(text);
    if (n < 1) {
        QMessageBox::warning(nullptr, tr("Erro..."), tr("Campo \"Mesclar\" deve conter valor igual ou maior que 1."),
                             QMessageBox::Ok);
        return false;
    }
    // A subtitle's height is a length: a text that is no positive number would be written as 0.
    if (record.subTitleFonts.at(c) && subTitleHeightLed->text() != record.subTitleHeights.at(c)) {
        // Written as a negated comparison so that a NaN is refused as well as zero and negative
        // numbers.
        double height = 0.0;
        if (!qtReadNumber(subTitleHeightLed->text(), &height) || !(height > 0.0)) {
            QMessageBox::warning(nullptr, tr("Erro..."),
                                 tr("Campo \"Altura (mm)\" deve conter um número maior que 0."), QMessageBox::Ok);
            return false;
        }
    }
    // With c = 2 and n = 3, columns 2, 3 and 4 are checked. A count of 1 covers no other column
    // and skips the loop. Indexes past the last column are accepted, as mergeSubtitles shortens
    // the span.
    for (int k = c; n > 1 && k < c + n; ++k) {
        if (columnAlreadyMerged(k, c))
            return false;
    }
    return true;
}

// True means that the column belongs to another column's merge and that the user has been told, so
// the caller needs no message of its own. If column 1 already covers 2 and 3, asking column 0 to
// span 3 is refused, while column 1 may change its own span.
bool PdmvLogConfigDlg::columnAlreadyMerged(int column, int firstColumn)
{
    const ColorsRecord &record = colorsMap[currentWellIndex];
    if (column >= record.tracks.size())
        return false;
    // A first column whose recorded count is above 1 already leads a merge, so it may be given a
    // new count.
    if (column == firstColumn && record.colspans.at(firstColumn) > 1)
        return false;
    SgTextAreaColspan *area = mergeable(record.tracks.at(column));
    SgTextAreaColspan *first = mergeable(record.tracks.at(firstColumn));
    if (!area || !first || !area->ownerColspan() || area->ownerColspan() == first)
        return false;
    // The tree label holds a tab between the column number and its name, which becomes a space in
    // the message.
    QTreeWidgetItem *item = colorsTree->topLevelItem(column);
    const QString name = item ? item->text(0).replace(QLatin1Char('\t'), QLatin1Char(' ')) : QString();
    QMessageBox::warning(nullptr, tr("Erro..."), tr("%1 já se encontra mesclada.").arg(name), QMessageBox::Ok);
    return true;
}

void PdmvLogConfigDlg::colorsColumnSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::colorsColumnSelectionChanged");
    int column = -2;
    QTreeWidgetItem *item = selectedTreeItem(colorsTree, selected, deselected, &column);
    if (!item || column == currentColorsColumn)
        return;
    // -1 means that no page is loaded, so there is nothing to check or store.
    if (currentColorsColumn != -1) {
        if (!validateColorsPage()) {
            // The page keeps what the user typed; the tree goes back to its column.
            const QSignalBlocker blocker(colorsTree->selectionModel());
            const ColorsRecord &record = colorsMap[currentWellIndex];
            if (currentColorsColumn < record.treeItems.size())
                colorsTree->setCurrentItem(record.treeItems.at(currentColorsColumn));
            return;
        }
        // Must run before currentColorsColumn changes, since it writes the fields into the column
        // which that member names.
        storeColorsPage();
    }
    currentColorsColumn = column;
    reloadRecordPage([this]() { loadColorsPage(); }, [this]() { updateSubTitleFontButton(); });
}

void PdmvLogConfigDlg::subTitleFontChangeRequested()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::subTitleFontChangeRequested");
    ColorsRecord &record = colorsMap[currentWellIndex];
    const int i = currentColorsColumn;
    if (i < 0 || i >= record.columnCount || !record.subTitleFonts.at(i))
        return;
    // The dialog edits a copy of the font and local sizes, so cancelling leaves the record as it
    // was.
    std::unique_ptr<SgFont> copy(copyFont(record.subTitleFonts.at(i).get()));
    int size = record.subTitleTextSizes.at(i);
    int minimum = record.subTitleMinTextSizes.at(i);
    PdmvFontConfigDlg dialog(copy.get(), &size, &minimum, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    record.subTitleFonts[i].reset(copy.release());
    record.columnChanges[i] |= ColorsRecord::SubTitleFontChanged;
    if (size != record.subTitleTextSizes.at(i)) {
        record.subTitleTextSizes[i] = size;
        record.columnChanges[i] |= ColorsRecord::SubTitleTextSizeChanged;
    }
    if (minimum != record.subTitleMinTextSizes.at(i)) {
        record.subTitleMinTextSizes[i] = minimum;
        record.columnChanges[i] |= ColorsRecord::SubTitleMinTextSizeChanged;
    }
    setDataChanged();
}

// Writes the current well's record to the live display and returns whether anything was written.
// relayout and clearSelection are set to true when needed and never to false, so the caller must
// initialise them. The marks are left set, because carryColors reads them to know what to pass on
// to other wells.
bool PdmvLogConfigDlg::applyColors(bool *relayout, bool *clearSelection)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::applyColors");
    ColorsRecord &record = colorsMap[currentWellIndex];
    // Nothing marked, nothing to compare: the tracks are not asked for.
    if (record.displayChanges == 0
        && std::all_of(record.columnChanges.cbegin(), record.columnChanges.cend(), [](int marks) { return marks == 0; }))
        return false;
    const QList<QSharedPointer<PdmvTrack>> tracks = wellTracks(currentWellIndex);
    SgArea *header = wellHeaderArea(currentWellIndex);
    bool changed = false;
    if (record.displayChanges != 0) {
        const bool shown = multiWellDisplay ? multiWellDisplay->showWellName(currentWellIndex)
                                            : (wellDisplay && wellDisplay->showWellName());
        if (shown != record.showWellName) {
            if (multiWellDisplay)
                multiWellDisplay->setShowWellName(currentWellIndex, record.showWellName);
            else if (wellDisplay)
                wellDisplay->setShowWellName(record.showWellName);
            changed = true;
        }
        if (!sameRgb(record.displayBackground, graphicBackground(display()))) {
            SgColor color = toSgColor(record.displayBackground);
            if (multiWellDisplay)
                multiWellDisplay->base()->setDisplayColor(&color);
            else if (wellDisplay)
                wellDisplay->setDisplayColor(&color);
            changed = true;
        }
        if (!sameRgb(record.wellHeaderColor, brushColor(header))) {
            SgColor color = toSgColor(record.wellHeaderColor);
            if (multiWellDisplay)
                multiWellDisplay->base()->setHeaderColor(currentWellIndex, &color);
            else if (wellDisplay)
                wellDisplay->setHeaderColor(&color);
            changed = true;
        }
    }
    // The tracks are asked for again here, so the second bound covers a display that now has fewer
    // of them than the record.
    for (int i = 0; i < record.columnCount && i < tracks.size(); ++i) {
        if (record.columnChanges.at(i) == 0)
            continue;
        const QSharedPointer<PdmvTrack> &track = tracks.at(i);
        if (!sameRgb(record.headerColors.at(i), brushColor(track->headerArea()))) {
            SgColor color = toSgColor(record.headerColors.at(i));
            track->setHeaderColor(&color);
            changed = true;
        }
        if (!sameRgb(record.backgroundColors.at(i), brushColor(track->plotArea()))) {
            SgColor color = toSgColor(record.backgroundColors.at(i));
            track->setBackgroundColor(&color);
            changed = true;
        }
        SgTextAreaColspan *area = mergeable(track);
        if (!area)
            continue;
        const QString text = record.subTitleTexts.at(i);
        if (QString::fromStdString(area->text()) != text) {
            writeSubtitleText(area, text);
            *relayout = true;
            changed = true;
        }
        if (record.colspans.at(i) != area->colspan()) {
            record.tracks.at(i)->adjustColspan(record.colspans.at(i));
            area->setColspan(record.colspans.at(i));
            // Updates the owners and visibility of the following columns. Any of them that are
            // marked come later in this loop, where ownsItself keeps a newly covered subtitle
            // hidden.
            mergeSubtitles(tracks, i, record.colspans.at(i));
            *relayout = true;
            *clearSelection = true;
            changed = true;
        }
        if (ownsItself(area))
            area->setVisible(!text.isEmpty());
        if (!sameRgb(record.subTitleColors.at(i), brushColor(area))) {
            setBrushColor(area, record.subTitleColors.at(i));
            changed = true;
        }
        // Compares the yes or no and not the angle: a subtitle at 270 degrees already counts as
        // vertical and keeps its angle, while one at 0 goes to 90.
        if ((area->angle() != 0.0) != record.subTitleVertical.at(i)) {
            area->setAngle(record.subTitleVertical.at(i) ? 90.0 : 0.0);
            changed = true;
        }
        double height = 0.0;
        // The conditions run in order: setHeight is called only for a text that differs and reads
        // as a number, and the change counts only if setHeight returns true.
        if (subtitleHeightText(area) != record.subTitleHeights.at(i) && qtReadNumber(record.subTitleHeights.at(i), &height)
            && area->setHeight(height)) {
            *relayout = true;
            changed = true;
        }
        if (SgFont *font = record.subTitleFonts.at(i).get()) {
            SgStyle *style = area->style();
            if (font->hasChanges() && style && style->font()) {
                style->font()->update(*font, false);
                // Clearing the font's changes keeps the next apply from copying the same font
                // again.
                font->clearChanges();
                changed = true;
            }
            if (area->desiredTextSize() != record.subTitleTextSizes.at(i)
                || area->minimumTextSize() != record.subTitleMinTextSizes.at(i)) {
                area->setTextSize(record.subTitleTextSizes.at(i), record.subTitleMinTextSizes.at(i));
                changed = true;
            }
        }
    }
    return changed;
}

// Passes the current well's marked values on to another well and returns whether it did. Unmarked
// properties are not meant to travel, so the marks decide here and not a comparison of all values.
// It needs a multi-well display, which it uses without checking. The display's background is not
// carried, since it is set once for the whole display.
bool PdmvLogConfigDlg::carryColors(int well)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::carryColors");
    const ColorsRecord &record = colorsMap[currentWellIndex];
    bool carried = false;
    if ((record.displayChanges & ColorsRecord::WellNameChanged)
        && multiWellDisplay->showWellName(well) != record.showWellName) {
        multiWellDisplay->setShowWellName(well, record.showWellName);
        carried = true;
    }
    if ((record.displayChanges & ColorsRecord::WellHeaderChanged)
        && !sameRgb(brushColor(multiWellDisplay->wellHeaderArea(well)), record.wellHeaderColor)) {
        SgColor color = toSgColor(record.wellHeaderColor);
        multiWellDisplay->base()->setHeaderColor(well, &color);
        carried = true;
    }
    // Column values go only to the tracks the display pairs with them, never by position.
    const PdmvMultiWellDisplay::Correspondence table = multiWellDisplay->trackCorrespondence();
    if (table.isEmpty())
        return carried;
    const ColorsRecord &target = colorsMap[well];
    for (int c = 0; c < record.columnCount; ++c) {
        const int marks = record.columnChanges.at(c);
        if (marks == 0)
            continue;
        // With current well 0, the pair (1, 4) listed for column 2 sends that column's values to
        // column 4 of well 1. If several pairs name the same well, the last one counts.
        int position = -1;
        for (const PdmvMultiWellDisplay::TrackRef &pair : table.value({currentWellIndex, c})) {
            if (pair.first == well)
                position = pair.second;
        }
        // Covers a column with no partner in this well, where position stays -1, and a target
        // record that holds fewer tracks, or none.
        if (position < 0 || position >= target.tracks.size())
            continue;
        const QSharedPointer<PdmvTrack> &track = target.tracks.at(position);
        // From here the column counts as carried without comparing old and new values, unlike the
        // well's name and header colour above.
        carried = true;
        if (marks & ColorsRecord::HeaderColorChanged) {
            SgColor color = toSgColor(record.headerColors.at(c));
            track->setHeaderColor(&color);
        }
        if (marks & ColorsRecord::BackgroundColorChanged) {
            SgColor color = toSgColor(record.backgroundColors.at(c));
            track->setBackgroundColor(&color);
        }
        SgTextAreaColspan *area = mergeable(track);
        if (!area)
            continue;
        const QString text = record.subTitleTexts.at(c);
        if (marks & ColorsRecord::SubTitleTextChanged)
            writeSubtitleText(area, text);
        if (marks & ColorsRecord::ColspanChanged) {
            track->adjustColspan(record.colspans.at(c));
            area->setColspan(record.colspans.at(c));
            // The span is laid out over the target well's own tracks, starting at the paired
            // position, so it covers that well's neighbours and not those of the current well.
            mergeSubtitles(target.tracks, position, record.colspans.at(c));
        }
        if (ownsItself(area))
            area->setVisible(!text.isEmpty());
        if (marks & ColorsRecord::SubTitleColorChanged)
            setBrushColor(area, record.subTitleColors.at(c));
        if (marks & ColorsRecord::SubTitleVerticalChanged)
            area->setAngle(record.subTitleVertical.at(c) ? 90.0 : 0.0);
        double height = 0.0;
        if ((marks & ColorsRecord::SubTitleHeightChanged) && qtReadNumber(record.subTitleHeights.at(c), &height))
            area->setHeight(height);
        SgFont *font = record.subTitleFonts.at(c).get();
        SgStyle *style = area->style();
        if (!font)
            continue;
        if ((marks & ColorsRecord::SubTitleFontChanged) && style && style->font()) {
            style->font()->update(*font, true);
            font->clearChanges();
        }
        // Either mark writes both sizes, since setTextSize takes them as a pair.
        if (marks & (ColorsRecord::SubTitleTextSizeChanged | ColorsRecord::SubTitleMinTextSizeChanged))
            area->setTextSize(record.subTitleTextSizes.at(c), record.subTitleMinTextSizes.at(c));
    }
    return carried;
}
