// "Configuração de perfis", "Aplicar a todos": the marked settings of the current well carried
// to the corresponding tracks of the other wells of a multi-well display.
#include "pdmvLogConfigDlg.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmSemantic.h"
#include "pdmStyleBaseDrawWidget.h"
#include "pdmWell.h"
#include "pdmvFillInfo.h"
#include "pdmvIhcTrack.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTrack.h"
#include "qtNumberText.h"
#include "sgAxe.h"
#include "sgSeries.h"
#include "sgLineSeries.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sglIhcArea.h"
#include "sglIhcSymbolSeries.h"
#include "sglLogAxeArea.h"

#include <cmath>

namespace {

// Prefers the extended name and falls back to the plain one when that is empty; series without a
// semantic are paired across wells by this text.
QString displayName(const SgObject *object)
{
    return QString::fromStdString(object->nameExt().empty() ? object->name() : object->nameExt());
}

// Walks from series to data source to curve to semantic and yields a null semantic as soon as one
// link is missing, including a null series or data that is not a PdmvLogDataSrc. Callers read null
// as "match by name instead".
PdmSharedSemantic seriesSemantic(SgSeries *series)
{
    auto *source = series ? dynamic_cast<PdmvLogDataSrc *>(series->data()) : nullptr;
    const PdmSharedCurve curve = source ? source->curve() : PdmSharedCurve();
    return curve ? curve->semantic() : PdmSharedSemantic();
}

// Text that qtReadNumber rejects becomes 0.0, so the caller cannot tell a typed zero from
// unreadable input.
double textNumber(const QString &text)
{
    double value = 0.0;
    return qtReadNumber(text, &value) ? value : 0.0;
}

// The curve of that well named like the given one (for a multiple numeric curve, one with as many
// dimensions); null when none.
PdmSharedCurve curveInWell(const PdmSharedWell &well, const PdmSharedCurve &curve)
{
    if (!well || !curve)
        return PdmSharedCurve();
    QList<PdmSharedCurve> candidates;
    well->curve(curve->name(), &candidates, false);
    // Stays null when the given curve is not a multiple numeric one; the loop then accepts the
    // first curve of that name, whatever its kind. With a given curve of 3 dimensions, a candidate
    // of 5 is passed over and the search goes on.
    const auto *multiple = qobject_cast<const PdmMultipleNumericCurve *>(curve.data());
    for (const PdmSharedCurve &candidate : candidates) {
        const auto *other = qobject_cast<const PdmMultipleNumericCurve *>(candidate.data());
        if (!multiple || (other && other->dimensions() == multiple->dimensions()))
            return candidate;
    }
    return PdmSharedCurve();
}

// The line series of the track with the display name and kind of the given one; null when none.
SgLineSeries *seriesByName(PdmvLogTrack *track, const SgSeries *series)
{
    // The test of series sits in the loop condition, so a null series ends the search before
    // displayName could dereference it.
    for (int a = 0; series && a < track->numYAxes(); ++a) {
        SgAxe *axe = track->yAxe(a);
        for (SgSeries *candidate : axe ? axe->series() : std::list<SgSeries *>()) {
            // Wrapping one side in std::string makes this compare the text of the class names
            // rather than pointers. The first match ends the search, and the cast gives null if
            // that match is not a line series.
            if (displayName(candidate) == displayName(series)
                && std::string(candidate->className()) == series->className())
                return dynamic_cast<SgLineSeries *>(candidate);
        }
    }
    return nullptr;
}

} // namespace

// Decides whether two series of different wells show the same thing. When the first has a
// semantic, the second must have one of the same name; display names count only when neither has
// one. A series with a semantic therefore never pairs with one lacking it, even if both are
// displayed as "GR".
bool PdmvLogConfigDlg::seriesCorrespond(SgSeries *a, SgSeries *b)
{
    if (!a || !b)
        return false;
    const PdmSharedSemantic semantic = seriesSemantic(a);
    const PdmSharedSemantic other = seriesSemantic(b);
    return semantic ? (other && other->name() == semantic->name()) : (!other && displayName(a) == displayName(b));
}

// The last series of the first axis stands for the whole axis and may match any series of the
// second, so the test is not symmetric: swapping the arguments can change the answer. An axis
// without series corresponds to nothing, because the null last series is refused by
// seriesCorrespond.
bool PdmvLogConfigDlg::axesCorrespond(SgAxe *a, SgAxe *b)
{
    if (!a || !b)
        return false;
    SgSeries *last = a->series().empty() ? nullptr : a->series().back();
    for (SgSeries *series : b->series()) {
        if (seriesCorrespond(last, series))
            return true;
    }
    return false;
}

// Maps a column of the current well to a track of another well. The result is null without a
// multi-well display or when the table pairs the column with nothing in that well, so callers must
// test it.
QSharedPointer<PdmvTrack> PdmvLogConfigDlg::correspondingTrack(int well, int column)
{
    if (!multiWellDisplay)
        return QSharedPointer<PdmvTrack>();
    const PdmvMultiWellDisplay::Correspondence table = multiWellDisplay->trackCorrespondence();
    // With no correspondence table the columns are taken to line up: column 2 here is column 2
    // there.
    if (table.isEmpty())
        return multiWellDisplay->track(well, column);
    for (const PdmvMultiWellDisplay::TrackRef &pair : table.value({currentWellIndex, column})) {
        if (pair.first == well)
            return multiWellDisplay->track(well, pair.second);
    }
    return QSharedPointer<PdmvTrack>();
}

// Finds the track and axis that receive a limits record of the current well. Both are set together
// or both are null, so testing the returned track is enough before using the axis. The record
// index must be valid in the current well's list.
QSharedPointer<PdmvTrack> PdmvLogConfigDlg::findLimitsTarget(int well, int record, SgAxe **axe)
{
    *axe = nullptr;
    const LimitsRecord &own = limitsMap[currentWellIndex].at(record);
    const QSharedPointer<PdmvTrack> target = correspondingTrack(well, own.column);
    if (!target || target->type() != 1 || !own.track || target->headerType() != own.track->headerType())
        return QSharedPointer<PdmvTrack>();
    // The axis is looked up through the other well's own limits records, so a well that has no
    // records gets no target.
    for (const LimitsRecord &candidate : limitsMap.value(well)) {
        if (axesCorrespond(own.axe, candidate.axe)) {
            *axe = candidate.axe;
            return target;
        }
    }
    return QSharedPointer<PdmvTrack>();
}

// Vertical grids belong to the track as a whole, so matching track and header types suffice and no
// series are compared.
QSharedPointer<PdmvTrack> PdmvLogConfigDlg::findGridTarget(int well, int record, SgGrid **grid)
{
    *grid = nullptr;
    const GridRecord &own = gridsMap[currentWellIndex].at(record);
    const QSharedPointer<PdmvTrack> target = correspondingTrack(well, own.column);
    auto *log = qobject_cast<PdmvLogTrack *>(target.data());
    if (!log || log->type() != 1 || !own.track || target->headerType() != own.track->headerType())
        return QSharedPointer<PdmvTrack>();
    *grid = log->vGrid();
    // A track without a vertical grid counts as no target, which lets carryGrids use the grid
    // after testing just the track.
    return *grid ? target : QSharedPointer<PdmvTrack>();
}

// Finds the track and series that receive a style record. As with the limits, a non-null track
// guarantees a non-null series, and carryStyle dereferences the series on that basis.
QSharedPointer<PdmvTrack> PdmvLogConfigDlg::findStyleTarget(int well, int record, SgSeries **series)
{
    *series = nullptr;
    const StyleRecord &own = styleMap[currentWellIndex].at(record);
    const QSharedPointer<PdmvTrack> target = correspondingTrack(well, own.column);
    if (!target || !own.track || target->type() != own.track->type())
        return QSharedPointer<PdmvTrack>();
    // This kind of track has a single data series, so it is taken directly, without comparing
    // semantics or names.
    if (auto *ihc = qobject_cast<PdmvIhcTrack *>(target.data())) {
        SglIhcArea *area = ihc->ihcArea();
        *series = area ? area->dataSeries() : nullptr;
        return *series ? target : QSharedPointer<PdmvTrack>();
    }
    if (target->type() != 1 || target->headerType() != own.track->headerType())
        return QSharedPointer<PdmvTrack>();
    // The target's own curves, in the order of the well's records.
    auto *log = qobject_cast<PdmvLogTrack *>(target.data());
    for (int a = 0; log && a < log->numYAxes(); ++a) {
        SgAxe *axe = log->yAxe(a);
        for (SgSeries *candidate : axe ? axe->series() : std::list<SgSeries *>()) {
            if (seriesCorrespond(own.series, candidate)) {
                *series = candidate;
                return target;
            }
        }
    }
    return QSharedPointer<PdmvTrack>();
}

// Applies the marked style changes of the current well to one other well and returns true once a
// record has found a target. Records without marks are skipped, and within a record just the
// marked properties are written, so the other well keeps its remaining settings.
bool PdmvLogConfigDlg::carryStyle(int well)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::carryStyle");
    bool carried = false;
    const QList<StyleRecord> &records = styleMap[currentWellIndex];
    for (int i = 0; i < records.size(); ++i) {
        const StyleRecord &r = records.at(i);
        const unsigned marks = r.changes;
        if (!marks)
            continue;
        SgSeries *series = nullptr;
        const QSharedPointer<PdmvTrack> target = findStyleTarget(well, i, &series);
        if (const QSharedPointer<PdmvIhcTrack> ihc = target.objectCast<PdmvIhcTrack>()) {
            carried = true;
            // The combo index and the draw mode are numbered differently: index 1 gives mode 2,
            // and any other index gives mode 1.
            if (marks & StyleRecord::PlotTypeChanged)
                ihc->setIhcDrawMode(r.plotType == 1 ? 2 : 1);
            if ((marks & StyleRecord::LinePenChanged) && r.linePen)
                ihc->setIhcLineStyle(r.linePen.data(), false);
            SgMarkStyle *mark = series->markerStyle();
            if ((marks & StyleRecord::MarkerChanged) && r.markPen && mark) {
                // The setter takes a pointer to the colour, hence the local copy. The symbol type
                // is passed back from the target's own marker, so only colour and size are
                // carried, the size converted from pixels to millimetres.
                SgColor color = r.markPen->color();
                ihc->setIhcMarkerStyle(&color, mark->type(), pixelsToMillimetres(r.markSize));
            }
            continue;
        }
        const QSharedPointer<PdmvLogTrack> log = target.objectCast<PdmvLogTrack>();
        if (!log)
            continue;
        carried = true;
        // Done before the test of the record's kind, because markers are carried to series other
        // than line series too; everything after that test is for line series alone.
        if ((marks & StyleRecord::MarkerChanged) && r.markPen && r.markBrush)
            log->setLogMarkerStyle(series, r.markPen.data(), r.markBrush.data(), r.markStyle, double(r.markSize), 0,
                                   false);
        if (r.kind != StyleRecord::LineSeries)
            continue;
        if (marks & StyleRecord::PlotTypeChanged)
            log->setLogDisplayType(series, indexToPlotType(r.plotType));
        if ((marks & StyleRecord::LinePenChanged) && r.linePen)
            log->setLogLineStyle(series, r.linePen.data(), false);
        if (marks & StyleRecord::InterpolateChanged)
            log->setLogInterpMode(series, r.interpolate);
        if (marks & StyleRecord::ClassifyChanged)
            log->setLogClassifyMode(series, r.classify);
        if (marks & StyleRecord::FilterChanged)
            log->setLogClassifyFilter(series, r.filter);
        if ((marks & StyleRecord::FillChanged) && r.fillInfo) {
            // The fill's curves become the target well's; the record then gets its own back.
            PdmvFillInfo &fill = *r.fillInfo;
            const int mode = fill.mode;
            SgLineSeries *cur = fill.cur;
            const PdmSharedCurve filterCurve = fill.filterCurve, stylerCurve = fill.stylerCurve;
            if (cur) {
                // The fill refers to another series of the same track, so its counterpart is
                // sought by name in the target track. Without one, the mode falls back to
                // FILL_LEFT, which is passed on with a null series.
                fill.cur = seriesByName(log.data(), cur);
                if (!fill.cur)
                    fill.mode = SgLineSeries::FILL_LEFT;
            }
            const PdmSharedWell target = multiWellDisplay->well(well);
            // The curve is looked up in the target well and becomes null when that well has none
            // of that name; the current well's curve is never handed over.
            if (filterCurve)
                fill.filterCurve = curveInWell(target, filterCurve);
            if (stylerCurve)
                fill.stylerCurve = curveInWell(target, stylerCurve);
            log->setLogFillStyle(series, fill, false);
            // Undoes the substitution once the target has been given its fill, including the mode
            // that may have been replaced by FILL_LEFT.
            fill.mode = mode;
            fill.cur = cur;
            fill.filterCurve = filterCurve;
            fill.stylerCurve = stylerCurve;
        }
    }
    return carried;
}

// Carries header presentation and title direction. Axes are paired here by their index within the
// track, not by their series as in carryLimits; a target track with no axis at that index is
// skipped.
bool PdmvLogConfigDlg::carryHeader(int well)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::carryHeader");
    bool carried = false;
    for (const HeaderRecord &r : headerMap[currentWellIndex]) {
        // Other columns' entries and the height stay the current well's.
        if (!r.changes || !r.track || r.track->type() != 1 || r.axisIndex < 0)
            continue;
        const QSharedPointer<PdmvTrack> target = correspondingTrack(well, r.column);
        auto *log = qobject_cast<PdmvLogTrack *>(target.data());
        if (!log || log->type() != 1 || target->headerType() != r.track->headerType())
            continue;
        auto *area = dynamic_cast<SglLogAxeArea *>(target->headerArea());
        SgAxe *axe = log->yAxe(r.axisIndex);
        if (!area || !axe)
            continue;
        carried = true;
        // Only what was edited goes to the other wells.
        if (r.changes & HeaderRecord::PresentationChanged)
            area->setHeaderPresentation(axe, r.presentation);
        if (r.changes & HeaderRecord::TitleVerticalChanged)
            area->setTitleVertical(axe, r.titleVertical);
    }
    return carried;
}

// Carries the marked axis settings to one other well. Values are parsed from the record's texts,
// and several groups are sent whole when a single member is marked, since their setters take all
// the values at once.
bool PdmvLogConfigDlg::carryLimits(int well)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::carryLimits");
    bool carried = false;
    const QList<LimitsRecord> &records = limitsMap[currentWellIndex];
    // The vertical axis is the display's: it was written already.
    for (int i = 1; i < records.size(); ++i) {
        const LimitsRecord &r = records.at(i);
        const unsigned marks = r.changes;
        if (!marks)
            continue;
        SgAxe *axe = nullptr;
        const QSharedPointer<PdmvTrack> track = findLimitsTarget(well, i, &axe);
        if (!track)
            continue;
        carried = true;
        const QSharedPointer<PdmvLogTrack> log = track.objectCast<PdmvLogTrack>();
        const double first = textNumber(r.firstLimit);
        const double second = textNumber(r.secondLimit);
        if (marks & LimitsRecord::TitleChanged)
            track->setLogAxeTitle(axe, r.title);
        if ((marks & LimitsRecord::TitleFontChanged) && r.titleFont)
            track->setHeaderTitleFont(r.titleFont.get(), false);
        // Both sizes go together even if one was edited, and a zero in either holds back the pair.
        if ((marks & (LimitsRecord::TitleSizeChanged | LimitsRecord::TitleMinSizeChanged)) && r.titleSize != 0
            && r.titleMinSize != 0)
            track->setHeaderTitleSize(r.titleSize, r.titleMinSize);
        // Tells an edit of the automatic mode from a record that merely happens to be automatic.
        // If automatic is set and marked, it wins and the manual limits below are skipped; if it
        // is set but unmarked, edited limits are still carried as manual ones.
        const bool modeMarked = marks & (LimitsRecord::AutoLimitsChanged | LimitsRecord::InvertedChanged);
        if (modeMarked && r.autoLimits)
            track->setLogAxeAutoLimits(axe, r.inverted);
        if ((marks & (LimitsRecord::FirstLimitChanged | LimitsRecord::SecondLimitChanged))
            && (!r.autoLimits || !modeMarked))
            track->setLogAxeManualLimits(axe, first, second);
        if ((marks & LimitsRecord::AutoStepChanged) && r.autoStep) {
            // The step takes the direction of the axis, whatever sign was typed. For limits 100 to
            // 0, interval 20 and 3 subdivisions, the step is -20 and the minor step -20 / 4 = -5,
            // as 3 subdivisions cut the interval into 4 parts. Zero subdivisions send a minor step
            // of 0.
            double step = std::fabs(textNumber(r.interval));
            if (first > second)
                step = -step;
            track->setLogAxeManualSpacerLimits(axe, true, step, r.subdivisions == 0 ? 0.0 : step / (r.subdivisions + 1));
        }
        if ((marks & (LimitsRecord::BackupFirstChanged | LimitsRecord::BackupSecondChanged)) && log)
            log->setLogAxeBackup(axe, !r.autoLimits && !r.backupFirst.isEmpty(), textNumber(r.backupFirst),
                                 textNumber(r.backupSecond));
        const unsigned alignment = LimitsRecord::MasterIndexChanged | LimitsRecord::MasterLeftChanged
                                   | LimitsRecord::MasterRightChanged | LimitsRecord::SecondaryLeftChanged
                                   | LimitsRecord::SecondaryRightChanged;
        // One marked field of the alignment is enough to send all four values, because adjustAxe
        // needs them together.
        if (marks & alignment) {
            const double values[4] = {textNumber(r.masterLeft), textNumber(r.masterRight),
                                      textNumber(r.secondaryLeft), textNumber(r.secondaryRight)};
            // Index -1 means no master axis: the record's own limits are set first, then the axis
            // is adjusted with a null master.
            if (r.masterIndex == -1) {
                track->setLogAxeManualLimits(axe, first, second);
                axe->adjustAxe(nullptr, values[0], values[1], values[2], values[3]);
            } else if (log) {
                const QSharedPointer<PdmvLogTrack> ownLog = r.track.objectCast<PdmvLogTrack>();
                // The master index counts axes of the current well's track, so it is turned into
                // an axis there and then matched by series in the target track, where the position
                // may differ. If several match, the last one is used; if none does, the alignment
                // is left alone.
                SgAxe *ownMaster = ownLog ? ownLog->yAxe(r.masterIndex) : nullptr;
                SgAxe *master = nullptr;
                for (int k = 0; k < log->numYAxes(); ++k) {
                    if (axesCorrespond(ownMaster, log->yAxe(k)))
                        master = log->yAxe(k);
                }
                if (master) {
                    axe->adjustAxe(master, values[0], values[1], values[2], values[3]);
                    // Reads back the limits that the axis has after the adjustment and stores them
                    // through the track as manual limits.
                    double a = 0.0, b = 0.0;
                    axe->limits(&a, &b);
                    track->setLogAxeManualLimits(axe, a, b);
                }
            }
        }
        if ((marks & LimitsRecord::ScaleHeaderChanged) && r.scaleHeader)
            applyScaleHeader(*r.scaleHeader, axe, track.data());
        if (marks & LimitsRecord::ShowSubdivisionsChanged)
            track->setLogAxeShowMinor(axe, r.showSubdivisions);
        if (marks & LimitsRecord::LogarithmicChanged)
            track->setLogAxeLogMode(axe, r.logarithmic);
        if (marks & LimitsRecord::UnitChanged)
            track->setLogAxeUnit(axe, r.unit);
    }
    return carried;
}

// Record 0 holds the horizontal grid and the records from 1 on the vertical ones, so the flag
// chooses which part of the list is carried. Two calls are needed to carry both.
bool PdmvLogConfigDlg::carryGrids(int well, bool horizontal)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::carryGrids");
    const QList<GridRecord> &records = gridsMap[currentWellIndex];
    if (records.isEmpty())
        return false;
    bool carried = false;
    if (horizontal) {
        if (!records.first().changes || !multiWellDisplay)
            return false;
        // One horizontal record goes to each log track in the list, with no pairing of columns;
        // vertical grids go through findGridTarget instead.
        for (const QSharedPointer<PdmvTrack> &track : multiWellDisplay->trackListByTemplate(well, QString())) {
            auto *log = qobject_cast<PdmvLogTrack *>(track.data());
            if (!log || log->type() != 1)
                continue;
            carried = true;
            applyGridRecord(track, log->hGrid(), records.first(), 255);
        }
        return carried;
    }
    for (int i = 1; i < records.size(); ++i) {
        if (!records.at(i).changes)
            continue;
        SgGrid *grid = nullptr;
        const QSharedPointer<PdmvTrack> track = findGridTarget(well, i, &grid);
        if (!track)
            continue;
        carried = true;
        applyGridRecord(track, grid, records.at(i), 255);
    }
    return carried;
}

// Runs the carry steps for each well but the current one, whose records are the source. Returns
// true if at least one step found a target, and false when there is no multi-well display, as the
// well count is then 0.
bool PdmvLogConfigDlg::applyToAllWells()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::applyToAllWells");
    const int n = multiWellDisplay ? multiWellDisplay->numWells() : 0;
    bool carried = false;
    for (int w = 0; w < n; ++w) {
        if (w == currentWellIndex)
            continue;
        // The call stands to the left of || so that it runs in any case; with carried first, a
        // success would short-circuit the remaining steps and wells.
        carried = carryLimits(w) || carried;
        carried = carryStyle(w) || carried;
        carried = carryGrids(w, true) || carried;
        carried = carryHeader(w) || carried;
        carried = carryGrids(w, false) || carried;
        carried = carryColors(w) || carried;
    }
    return carried;
}

// Resets the marks of all wells, not just the current one, so that a later apply carries only what
// is edited from then on. The edited values in the records stay as they are.
void PdmvLogConfigDlg::clearChangeMarks()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::clearChangeMarks");
    for (auto it = limitsMap.begin(); it != limitsMap.end(); ++it) {
        for (LimitsRecord &r : *it)
            r.changes = 0;
    }
    for (auto it = gridsMap.begin(); it != gridsMap.end(); ++it) {
        for (GridRecord &r : *it)
            r.changes = 0;
    }
    for (auto it = styleMap.begin(); it != styleMap.end(); ++it) {
        for (StyleRecord &r : *it)
            r.changes = 0;
    }
    for (auto it = headerMap.begin(); it != headerMap.end(); ++it) {
        for (HeaderRecord &r : *it)
            r.changes = 0;
    }
    for (auto it = colorsMap.begin(); it != colorsMap.end(); ++it) {
        it->displayChanges = 0;
        // Iterating by reference is what makes the zero reach the stored marks; these are kept per
        // column, beside the display-wide mark cleared above.
        for (int &marks : it->columnChanges)
            marks = 0;
    }
}
