// "Configuração de perfis", header tab: one header height for the well's log tracks and, per
// header entry, its presentation and whether its title is written vertically.
#include "pdmvLogConfigDlg.h"

#include "callStack.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "platformUtils.h"
#include "qtNumberText.h"
#include "sgAxe.h"
#include "sgTextArea.h"
#include "sglLogAxeArea.h"

#include <QMessageBox>

#include <cmath>

namespace {

// Writes up to fifteen significant digits with a decimal point, whatever the interface language.
// readHeader and applyHeader both go through here, so equal heights give equal strings and can be
// compared as text: 40.0 becomes "40", 32.5 becomes "32.5".
QString heightText(double height)
{
    return QString::number(height, 'g', 15);
}

// Finds the entry's axis again from its position in the track, since the record keeps an index and
// no axis pointer. A negative index means an entry without an axis; that and a track that is no
// log track give null, which sends applyHeader to its text-area branch.
SgAxe *entryAxe(const PdmvLogConfigDlg::HeaderRecord &record)
{
    auto *log = qobject_cast<PdmvLogTrack *>(record.track.data());
    return log && record.axisIndex >= 0 ? log->yAxe(record.axisIndex) : nullptr;
}

} // namespace

// Builds the entries in column order, which fillHeaderTree needs to group them: a log track gives
// one per axis, another track a single one. heightRecord is filled on the way with the log tracks
// that share the height field.
QList<PdmvLogConfigDlg::HeaderRecord> PdmvLogConfigDlg::readHeader(int well, HeaderHeightRecord &heightRecord)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::readHeader");
    QList<HeaderRecord> records;
    const QList<QSharedPointer<PdmvTrack>> tracks = wellTracks(well);
    for (int column = 0; column < tracks.size(); ++column) {
        const QSharedPointer<PdmvTrack> &track = tracks.at(column);
        auto *log = qobject_cast<PdmvLogTrack *>(track.data());
        if (log && trackType(log) == 1) {
            auto *area = dynamic_cast<SglLogAxeArea *>(track->headerArea());
            // Without a log axis header there are no axes to list, so such a log track adds
            // neither entries nor a height.
            const QList<SgAxe *> axes = area ? trackAxes(log) : QList<SgAxe *>();
            const int n = int(axes.size());
            for (int i = 0; i < n; ++i) {
                SgAxe *axe = axes.at(i);
                HeaderRecord record;
                record.presentation = area->headerPresentation(axe);
                record.track = track;
                record.column = column;
                record.axisIndex = i;
                record.titleVertical = area->titleVertical(axe);
                records << record;
            }
            // The first log track with a header supplies the height shown for all of them. The
            // test has to come before the track is appended below, or the list would no longer be
            // empty and the height would stay unset.
            if (area && heightRecord.logTracks.isEmpty())
                heightRecord.height = heightText(area->height());
            if (area)
                heightRecord.logTracks << track;
            continue;
        }
        HeaderRecord record;
        record.track = track;
        record.column = column;
        auto *text = dynamic_cast<SgTextArea *>(track->headerArea());
        // Any angle other than zero counts as vertical; the exact angle is not kept.
        record.titleVertical = text && text->angle() != 0.0;
        records << record;
    }
    return records;
}

void PdmvLogConfigDlg::fillHeaderTree()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::fillHeaderTree");
    const QList<HeaderRecord> &records = headerMap[currentWellIndex];
    // Clearing the tree and choosing an item change the selection. With the signals blocked,
    // headerSelectionChanged cannot store the old page into the records of the well now being
    // shown.
    const QSignalBlocker blocker(headerTree->selectionModel());
    headerTree->clear();
    if (records.isEmpty()) {
        currentHeaderRecord = -1;
        headerPresentationCmb->setCurrentIndex(0);
        headerTitleVerticalChk->setChecked(false);
        for (QWidget *w : std::initializer_list<QWidget *>{headerPresentationCmb, headerTitleVerticalChk, headerTree,
                                                           headerHeightLed})
            w->setEnabled(false);
        return;
    }
    // Undoes the disabling above, which a previously shown well without entries may have left
    // behind.
    for (QWidget *w : std::initializer_list<QWidget *>{headerTab, headerPresentationCmb, headerTitleVerticalChk,
                                                       headerTree, headerHeightLed})
        w->setEnabled(true);
    QTreeWidgetItem *top = nullptr;
    QTreeWidgetItem *first = nullptr;
    for (int i = 0; i < records.size(); ++i) {
        const HeaderRecord &record = records.at(i);
        // Entries of one column are adjacent, so a change of column starts a new heading. The
        // previous record is read only once a heading exists, hence not for i = 0.
        if (!top || record.column != records.at(i - 1).column) {
            top = new QTreeWidgetItem(QStringList{tr("Coluna %1").arg(record.column + 1)});
            headerTree->addTopLevelItem(top);
        }
        QString text;
        auto *log = qobject_cast<PdmvLogTrack *>(record.track.data());
        const QList<SgAxe *> axes = log && record.axisIndex >= 0 ? trackAxes(log) : QList<SgAxe *>();
        // value() gives null for an index outside the list, so the -1 of an entry without axis
        // needs no test of its own and falls to the track type's name.
        if (SgAxe *axe = axes.value(record.axisIndex))
            text = axisTitleWithoutUnit(axe);
        else
            text = trackTypeNames.value(trackType(record.track.data()));
        auto *child = new QTreeWidgetItem(top, QStringList{text});
        // The item carries its position in the well's record list, which ties the selection back
        // to the record.
        child->setData(0, Qt::UserRole, i);
        if (!first)
            first = child;
    }
    headerTree->expandAll();
    currentHeaderRecord = 0;
    headerTree->setCurrentItem(first);
    // The blocked selection signal did not load the page, so it is loaded here by hand.
    reloadRecordPage([this]() { loadHeaderPage(); }, [this]() { updateHeaderFieldsState(); });
}

void PdmvLogConfigDlg::headerSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::headerSelectionChanged");
    // The store step writes to the entry that currentHeaderRecord names, so it has to run while
    // that is still the entry being left; the reload step needs the new index.
    followRecordSelection(headerTree, selected, deselected, &currentHeaderRecord, [this]() { storeHeaderPage(); },
                          [this]() {
                              reloadRecordPage([this]() { loadHeaderPage(); },
                                               [this]() { updateHeaderFieldsState(); });
                          });
}

void PdmvLogConfigDlg::loadHeaderPage()
{
    const HeaderHeightRecord &height = headerHeightMap[currentWellIndex];
    // The height belongs to the well and not to the entry, so it is loaded before the check of the
    // current entry.
    if (!height.logTracks.isEmpty())
        headerHeightLed->setText(shownNumber(height.height));
    const QList<HeaderRecord> &records = headerMap[currentWellIndex];
    if (currentHeaderRecord < 0 || currentHeaderRecord >= records.size())
        return;
    // The presentation value serves directly as the combo box index, so the order of the combo's
    // items must match the presentation values.
    headerPresentationCmb->setCurrentIndex(records.at(currentHeaderRecord).presentation);
    headerTitleVerticalChk->setChecked(records.at(currentHeaderRecord).titleVertical);
}

void PdmvLogConfigDlg::updateHeaderFieldsState()
{
    // Disabled first, so that the early return below leaves both off when no entry is current.
    headerPresentationCmb->setEnabled(false);
    headerTitleVerticalChk->setEnabled(false);
    headerHeightLed->setEnabled(!headerHeightMap[currentWellIndex].logTracks.isEmpty());
    const QList<HeaderRecord> &records = headerMap[currentWellIndex];
    if (currentHeaderRecord < 0 || currentHeaderRecord >= records.size())
        return;
    // An entry without axis has no presentation to choose, but its title can still be turned.
    headerPresentationCmb->setEnabled(records.at(currentHeaderRecord).axisIndex >= 0);
    headerTitleVerticalChk->setEnabled(true);
}

void PdmvLogConfigDlg::storeHeaderPage()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::storeHeaderPage");
    HeaderHeightRecord &height = headerHeightMap[currentWellIndex];
    // Kept as typed, without a range check; applyHeader judges the value.
    if (!height.logTracks.isEmpty())
        height.height = qtNumberText(headerHeightLed->text());
    QList<HeaderRecord> &records = headerMap[currentWellIndex];
    if (currentHeaderRecord < 0 || currentHeaderRecord >= records.size())
        return;
    HeaderRecord &record = records[currentHeaderRecord];
    if (record.axisIndex >= 0 && headerPresentationCmb->currentIndex() != record.presentation) {
        record.presentation = headerPresentationCmb->currentIndex();
        // Marks are only added here. Choosing another presentation and then the first one again
        // leaves the mark set, and applyHeader finds nothing to write because it compares with the
        // header itself.
        record.changes |= HeaderRecord::PresentationChanged;
    }
    if (headerTitleVerticalChk->isChecked() != record.titleVertical) {
        record.titleVertical = headerTitleVerticalChk->isChecked();
        record.changes |= HeaderRecord::TitleVerticalChanged;
    }
}

// Writes the well's height and its marked entries to the headers. relayout is only ever raised,
// and only by a new height, so the caller must have initialised it.
bool PdmvLogConfigDlg::applyHeader(bool *relayout)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::applyHeader");
    bool changed = false;
    const HeaderHeightRecord &height = headerHeightMap[currentWellIndex];
    // The tracks' headers mostly share one height: its text is written once.
    double shownHeight = std::nan("");
    QString shownText;
    for (const QSharedPointer<PdmvTrack> &track : height.logTracks) {
        auto *area = dynamic_cast<SglLogAxeArea *>(track->headerArea());
        if (!area)
            continue;
        // No number equals NaN, so the first header is sure to have its text made; later ones
        // reuse it while their height is the same.
        if (!(area->height() == shownHeight)) {
            shownHeight = area->height();
            shownText = heightText(shownHeight);
        }
        if (shownText == height.height)
            continue;
        double value = 0.0;
        // The field takes 25 to 120 mm; anything else is refused like a height the header refuses.
        if (!qtReadNumber(height.height, &value) || value < 25.0 || value > 120.0 || !area->setHeight(value)) {
            QMessageBox::warning(nullptr, tr("Erro..."),
                                 tr("Não foi possível definir o valor da altura do cabeçalho. (Valor inaceitável)"),
                                 QMessageBox::Ok);
            // One refusal ends the loop, so the message appears once. Tracks handled before it
            // keep their new height, and the entries below are still applied.
            break;
        }
        changed = true;
        *relayout = true;
    }
    for (const HeaderRecord &record : headerMap[currentWellIndex]) {
        // Entries the page did not alter are skipped without asking their header anything.
        if (!record.changes || !record.track)
            continue;
        if (SgAxe *axe = entryAxe(record)) {
            auto *area = dynamic_cast<SglLogAxeArea *>(record.track->headerArea());
            if (!area)
                continue;
            if ((record.changes & HeaderRecord::PresentationChanged)
                && area->headerPresentation(axe) != record.presentation) {
                area->setHeaderPresentation(axe, record.presentation);
                changed = true;
            }
            if (area->titleVertical(axe) != record.titleVertical) {
                area->setTitleVertical(axe, record.titleVertical);
                changed = true;
            }
        } else if (auto *text = dynamic_cast<SgTextArea *>(record.track->headerArea())) {
            // Compared as vertical or not: a text at 45 degrees whose box stays checked keeps its
            // 45, while unchecking it writes 0.
            if ((record.changes & HeaderRecord::TitleVerticalChanged) && (text->angle() != 0.0) != record.titleVertical) {
                text->setAngle(record.titleVertical ? 90.0 : 0.0);
                changed = true;
            }
        }
    }
    return changed;
}
