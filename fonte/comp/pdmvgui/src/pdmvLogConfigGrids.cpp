// "Configuração de perfis", grids tab: the horizontal grid of the well's log tracks and the
// vertical grid of each, their visibility, line styles and divisions.
#include "pdmvLogConfigDlg.h"

#include "callStack.h"
#include "pdmvGraphic.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "qtLineComponent.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgGrid.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgScale.h"
#include "sgStyle.h"

#include <cmath>

namespace {

// Counts the inner lines that a step draws in a range: the rounded number of intervals minus one.
// A range of 100 with step 20 gives 5 intervals and so 4 lines. Adding 0.5 absorbs floating-point
// error (0.3 / 0.1 falls just under 3 but still counts as 3), and fabs lets reversed axes work.
// The step must not be zero; presentDivisions checks that.
int roundedRatio(double value, double step)
{
    return int(std::fabs(value / step) + 0.5) - 1;
}

// Tells whether the grid hangs on the plot area's regular axis, the condition for showing division
// counts. A track that is not a log track, or a missing grid, axis or plot area, gives false, so a
// true result also means that record.grid and its axis can be used.
bool onRegularAxe(const GridRecord &record)
{
    auto *log = qobject_cast<PdmvLogTrack *>(record.track.data());
    SgPlotArea *area = log ? log->plotArea() : nullptr;
    return record.grid && area && record.grid->axe() && record.grid->axe() == area->yRegularAxe();
}

} // namespace

// Compares pens as the page can show them, with widths cut to whole numbers and held between 1 and
// 20. Widths 2.6 and 2 count as equal, as do 30 and 20. An exact comparison would mark a pen as
// edited merely because its fraction was lost in the spin box.
bool PdmvLogConfigDlg::samePagePen(const SgPen &a, const SgPen &b)
{
    const auto shown = [](const SgPen &pen) { return qBound(1, int(pen.width()), 20); };
    return a.color() == b.color() && a.lineStyle() == b.lineStyle() && shown(a) == shown(b);
}

// Returns a new pen that the caller owns, or null for null; readGrids hands it straight to a
// shared pointer. Without a painter to convert with, the copy keeps its original width and unit.
SgPen *PdmvLogConfigDlg::penInPixels(const SgPen *pen) const
{
    if (!pen)
        return nullptr;
    auto *copy = new SgPen(*pen);
    PdmvGraphic *host = display() ? display()->host() : nullptr;
    SgGraphic *graphic = host ? host->graphic() : nullptr;
    if (SgPainter *painter = graphic ? graphic->painter() : nullptr)
        copy->setWidth(painter->sizeToPixelsX(copy->width(), copy->widthUnit() == MM), PIXELS);
    // applyGridRecord asks hasChanges() before writing a pen, so the copy starts with a clean
    // state and the conversion above does not count as an edit.
    copy->clearChanges();
    return copy;
}

// Expresses the axis steps as the counts shown on the page. With limits 0 to 100, a major step of
// 20 and a minor step of 5, it gives 4 divisions and 3 subdivisions. A missing axis or scale, or a
// zero step, leaves the count at 0.
void PdmvLogConfigDlg::presentDivisions(SgAxe *axe, int *divisions, int *subdivisions)
{
    *divisions = 0;
    *subdivisions = 0;
    SgScale *scale = axe ? axe->scale() : nullptr;
    if (!scale)
        return;
    double first = 0.0, second = 0.0;
    axe->limits(&first, &second);
    const double major = scale->majorStep();
    const double minor = scale->minorStep();
    if (major != 0.0)
        *divisions = roundedRatio(second - first, major);
    if (minor != 0.0)
        *subdivisions = roundedRatio(major, minor);
}

// The order of the records carries meaning: fillGridsTree and applyGrids take position 0 for the
// horizontal grid and the positions after it for the vertical ones. The grid tree items store
// these positions too.
QList<GridRecord> PdmvLogConfigDlg::readGrids(int well)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::readGrids");
    QList<GridRecord> records;
    const QList<QSharedPointer<PdmvTrack>> tracks = wellTracks(well);
    for (int column = 0; column < tracks.size(); ++column) {
        auto *log = qobject_cast<PdmvLogTrack *>(tracks.at(column).data());
        if (!log || trackType(log) != 1)
            continue;
        // The first log track gives the horizontal grid first, then its vertical grid.
        for (bool horizontal : {true, false}) {
            if (horizontal && !records.isEmpty())
                continue;
            GridRecord record;
            record.track = tracks.at(column);
            record.column = column;
            record.grid = horizontal ? log->hGrid() : log->vGrid();
            if (!record.grid)
                continue;
            if (horizontal) {
                SgAxe *axe = record.grid->axe();
                record.name = axe ? QString::fromStdString(axe->nameExt().empty() ? axe->name() : axe->nameExt())
                                  : QString();
            } else {
                // The number counts the well's tracks of every kind, not just log tracks: with a
                // depth track in column 0, the log track beside it is "Coluna 2". tabChanged finds
                // the item by this text, so it has to match the titles in the other trees.
                record.name = tr("Coluna %1").arg(column + 1, 1, 10, QLatin1Char(' '));
                record.hasDivisions = onRegularAxe(record);
            }
            record.visible = record.grid->visible();
            SgStyle *major = record.grid->style();
            SgStyle *minor = record.grid->minorStyle();
            record.majorPen.reset(penInPixels(major ? major->pen() : nullptr));
            record.minorPen.reset(penInPixels(minor ? minor->pen() : nullptr));
            if (record.hasDivisions)
                presentDivisions(record.grid->axe(), &record.divisions, &record.subdivisions);
            records << record;
        }
    }
    return records;
}

void PdmvLogConfigDlg::clearGridsPage()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::clearGridsPage");
    {
        const QSignalBlocker blocker(gridsTree->selectionModel());
        gridsTree->clear();
    }
    // With -1 here, storeGridsPage and updateGridsPage return at once, so the neutral values set
    // below cannot end up in a record.
    currentGridsRecord = -1;
    gridsVisibleChk->setChecked(false);
    gridsMajorLineStyleCmb->setCurrentIndex(0);
    gridsMinorLineStyleCmb->setCurrentIndex(0);
    gridsMajorLineWidthSpb->setValue(1);
    gridsMinorLineWidthSpb->setValue(1);
    gridsMajorLineColorPicker->setCurrentColor(Qt::black);
    gridsMinorLineColorPicker->setCurrentColor(Qt::black);
    gridsMajorDivisionsSpb->setValue(0);
    gridsMinorSubdivisionsSpb->setValue(0);
}

void PdmvLogConfigDlg::fillGridsTree()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::fillGridsTree");
    const QList<GridRecord> &records = gridsMap[currentWellIndex];
    if (records.isEmpty()) {
        clearGridsPage();
        gridsTab->setEnabled(false);
        return;
    }
    gridsTab->setEnabled(true);
    QTreeWidgetItem *first = nullptr;
    {
        // Clearing and refilling the tree would otherwise call the selection handler halfway, with
        // positions that no longer fit. As the selection made here is silent too, the page is
        // loaded explicitly after the block.
        const QSignalBlocker blocker(gridsTree->selectionModel());
        gridsTree->clear();
        auto *horizontal = new QTreeWidgetItem(QStringList{tr("Grids horizontais")});
        auto *vertical = new QTreeWidgetItem(QStringList{tr("Grids verticais")});
        for (int k = 0; k < records.size(); ++k) {
            auto *child = new QTreeWidgetItem(k == 0 ? horizontal : vertical, QStringList{records.at(k).name});
            // Only the children get a position. The two headings have none, which is how
            // selectedTreeItem tells them from records.
            child->setData(0, Qt::UserRole, k);
            if (k == 0)
                first = child;
        }
        gridsTree->addTopLevelItems({horizontal, vertical});
        horizontal->setExpanded(true);
        vertical->setExpanded(true);
        currentGridsRecord = 0;
        gridsTree->setCurrentItem(first);
    }
    reloadGridsPage();
}

void PdmvLogConfigDlg::reloadGridsPage()
{
    reloadRecordPage([this]() { loadGridsPage(); }, [this]() { updateGridsPage(); });
}

void PdmvLogConfigDlg::gridsGridSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::gridsGridSelectionChanged");
    followRecordSelection(gridsTree, selected, deselected, &currentGridsRecord, [this]() { storeGridsPage(); },
                          [this]() { reloadGridsPage(); });
}

void PdmvLogConfigDlg::loadGridsPage()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::loadGridsPage");
    const QList<GridRecord> &records = gridsMap[currentWellIndex];
    if (currentGridsRecord < 0 || currentGridsRecord >= records.size())
        return;
    const GridRecord &record = records.at(currentGridsRecord);
    gridsVisibleChk->setChecked(record.visible);
    if (record.majorPen)
        gridsMajorLineComponent->setPen(*record.majorPen);
    if (record.minorPen)
        gridsMinorLineComponent->setPen(*record.minorPen);
    // For a grid without divisions the spin boxes keep the values of an earlier record. That does
    // no harm, as updateGridsPage hides them and storeGridsPage does not read them.
    if (record.hasDivisions) {
        gridsMajorDivisionsSpb->setValue(record.divisions);
        gridsMinorSubdivisionsSpb->setValue(record.subdivisions);
    }
}

void PdmvLogConfigDlg::updateGridsPage()
{
    const QList<GridRecord> &records = gridsMap[currentWellIndex];
    if (currentGridsRecord < 0 || currentGridsRecord >= records.size())
        return;
    const bool divisions = records.at(currentGridsRecord).hasDivisions;
    for (QWidget *w : std::initializer_list<QWidget *>{gridsMajorDivisionsSpb, gridsMajorDivisionsLbl,
                                                       gridsMinorSubdivisionsSpb, gridsMinorSubdivisionsLbl})
        w->setVisible(divisions);
    gridsMajorGrp->setEnabled(gridsVisibleChk->isChecked());
    gridsMinorGrp->setEnabled(gridsVisibleChk->isChecked());
}

void PdmvLogConfigDlg::gridsVisibleChanged(bool)
{
    updateGridsPage();
}

// Copies the page into the current record and sets a mark for each value that differs. Marks are
// only added here, so an edit stays marked when the page is stored again.
void PdmvLogConfigDlg::storeGridsPage()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::storeGridsPage");
    QList<GridRecord> &records = gridsMap[currentWellIndex];
    if (currentGridsRecord < 0 || currentGridsRecord >= records.size())
        return;
    // The non-const access is needed to edit the stored record itself; the reference then stays in
    // use by the lambda below.
    GridRecord &record = records[currentGridsRecord];
    if (record.visible != gridsVisibleChk->isChecked()) {
        record.visible = gridsVisibleChk->isChecked();
        record.changes |= GridRecord::VisibleChanged;
    }
    // A pen is replaced (and marked) only when the page shows another line: a page stored
    // again unchanged has nothing to write, here or in the other wells.
    const auto storePen = [&record](QtLineComponent *component, QSharedPointer<SgPen> *pen, unsigned mark) {
        auto *edited = new SgPen;
        component->applyToPen(edited);
        if (*pen && samePagePen(**pen, *edited)) {
            delete edited;
            return;
        }
        pen->reset(edited);
        record.changes |= mark;
    };
    storePen(gridsMajorLineComponent, &record.majorPen, GridRecord::MajorPenChanged);
    storePen(gridsMinorLineComponent, &record.minorPen, GridRecord::MinorPenChanged);
    if (record.hasDivisions) {
        if (record.divisions != gridsMajorDivisionsSpb->value()) {
            record.divisions = gridsMajorDivisionsSpb->value();
            record.changes |= GridRecord::DivisionsChanged;
        }
        if (record.subdivisions != gridsMinorSubdivisionsSpb->value()) {
            record.subdivisions = gridsMinorSubdivisionsSpb->value();
            record.changes |= GridRecord::SubdivisionsChanged;
        }
    }
}

// Writes the marked parts of a record to one grid and returns the marks it wrote. The caller
// passes that result as earlier for the next grid of the same record, so a part written to one
// grid is written to the next without comparing again.
unsigned PdmvLogConfigDlg::applyGridRecord(const QSharedPointer<PdmvTrack> &track, SgGrid *grid,
                                           const GridRecord &record, unsigned earlier)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::applyGridRecord");
    auto *log = qobject_cast<PdmvLogTrack *>(track.data());
    if (!log || !grid)
        return 0;
    // The track commands address their vertical grid with true: the one whose axis runs across.
    SgAxe *axe = grid->axe();
    const bool vertical = !axe || axe->direction() != SgAxe::VERTICAL;
    unsigned written = 0;
    const unsigned marks = record.changes;
    if ((marks & GridRecord::VisibleChanged)
        && ((earlier & GridRecord::VisibleChanged) || grid->visible() != record.visible)) {
        log->setGridVisible(vertical, record.visible);
        written |= GridRecord::VisibleChanged;
    }
    // A pen's change state is cleared after its first write, so hasChanges() would be false for
    // the second track sharing the record; the bit in earlier is what still gets it written there.
    // The last argument is true only when the preceding grid wrote nothing.
    if ((marks & GridRecord::MajorPenChanged) && record.majorPen
        && ((earlier & GridRecord::MajorPenChanged) || record.majorPen->hasChanges())) {
        log->setGridMajorLineStyle(vertical, record.majorPen.data(), earlier == 0);
        record.majorPen->clearChanges();
        written |= GridRecord::MajorPenChanged;
    }
    if ((marks & GridRecord::MinorPenChanged) && record.minorPen
        && ((earlier & GridRecord::MinorPenChanged) || record.minorPen->hasChanges())) {
        log->setGridMinorLineStyle(vertical, record.minorPen.data(), earlier == 0);
        record.minorPen->clearChanges();
        written |= GridRecord::MinorPenChanged;
    }
    // Divisions only on a linear axis: the grid's own, whatever the limits page shows.
    if (record.hasDivisions && axe && !axe->log()) {
        int divisions = 0, subdivisions = 0;
        // The counts are taken afresh from the axis because the limits tab is applied before this
        // one. If the limits went from 0-100 to 0-200 with step 20 kept, the axis now gives 9
        // divisions against the record's 4, and the step is rewritten even though no division was
        // edited.
        presentDivisions(axe, &divisions, &subdivisions);
        const bool forced = (marks & (GridRecord::DivisionsChanged | GridRecord::SubdivisionsChanged))
                            && (earlier & GridRecord::DivisionsChanged);
        if (forced || divisions != record.divisions
            || (divisions == record.divisions && subdivisions != record.subdivisions)) {
            double first = 0.0, second = 0.0;
            axe->limits(&first, &second);
            // The reverse of presentDivisions: over 0 to 100, 4 divisions give 100 / 5 = 20, and 3
            // subdivisions give 20 / 4 = 5. A count of 0 gives step 0, and without divisions the
            // minor step is 0 as well.
            const double step = record.divisions == 0 ? 0.0 : (second - first) / (record.divisions + 1);
            const double minor = record.subdivisions == 0 ? 0.0 : step / (record.subdivisions + 1);
            log->setGridStep(vertical, step, minor);
            // The same bit reports a change in either count, since setGridStep writes both steps
            // together.
            written |= GridRecord::DivisionsChanged;
        }
    }
    return written;
}

// Writes the horizontal record to the log tracks of the well first, then each vertical record to
// its own grid. Returns whether something was written, which applyAll uses to decide on a refresh.
bool PdmvLogConfigDlg::applyGrids()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::applyGrids");
    const QList<GridRecord> &records = gridsMap[currentWellIndex];
    if (records.isEmpty())
        return false;
    bool changed = false;
    const GridRecord &horizontal = records.first();
    if (horizontal.changes) {
        unsigned earlier = 0;
        // The tracks are reached through the vertical records, so the loop starts at 1; the track
        // that the horizontal record was read from comes up through its own vertical record.
        for (int k = 1; k < records.size(); ++k) {
            auto *log = qobject_cast<PdmvLogTrack *>(records.at(k).track.data());
            earlier = applyGridRecord(records.at(k).track, log ? log->hGrid() : nullptr, horizontal, earlier);
            changed = changed || earlier != 0;
        }
    }
    for (int k = 1; k < records.size(); ++k)
        changed = applyGridRecord(records.at(k).track, records.at(k).grid, records.at(k), 0) != 0 || changed;
    return changed;
}

// Runs after an apply, when a grid may have moved onto the regular axis or off it. Only records
// whose state flipped are touched: their counts are read again or set to 0, and the page is
// reloaded if it shows that record. The horizontal record at 0 is skipped, as divisions belong to
// vertical grids.
void PdmvLogConfigDlg::refreshGridsPage()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::refreshGridsPage");
    QList<GridRecord> &records = gridsMap[currentWellIndex];
    for (int k = 1; k < records.size(); ++k) {
        GridRecord &record = records[k];
        const bool divisions = onRegularAxe(record);
        if (divisions == record.hasDivisions)
            continue;
        record.hasDivisions = divisions;
        record.divisions = 0;
        record.subdivisions = 0;
        if (divisions)
            presentDivisions(record.grid->axe(), &record.divisions, &record.subdivisions);
        if (k == currentGridsRecord)
            reloadGridsPage();
    }
}
