/*
 * Brings two index views to a common unit, depth type and datum, and compares interval indexes
 * value by value. The compatibility check needs both views to reach a well and load, then sets
 * units, then chooses a depth mode, and last applies it to both. Units and datums are written into
 * the views themselves, and a later failure does not undo them.
 */
#include "pdmxuIndexCompatibility.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmWell.h"

namespace {
// A refusal counts only where the datum could have been applied: measured depths on a well
// without a complete datum, and vertical depths of an index that holds them, need nothing.
bool indexCompatApplyDatum(const PdmSharedWorkIndex &view, const PdmDepthVisualizationMode &mode)
{
    if (view->setWorkDatum(mode))
        return true;
    const PdmSharedWell well = view->well();
    if (!well)
        return false;
    const bool verticalOk = !mode.isVertical() || view->isVerticalDepth() || view->canVerticalize();
    if (mode.datum() == PdmDepthVisualizationMode::MeasuredData)
        return verticalOk;
    return well->isDatumComplete() && verticalOk;
}

bool indexCompatSupportedDatum(qint32 datum)
{
    return datum == PdmDepthVisualizationMode::Burial || datum == PdmDepthVisualizationMode::SeaLevel ||
           datum == PdmDepthVisualizationMode::RotaryTable || datum == 256;
}
}

namespace pdmxu {

// Returns 0 when no step fails, 1 when a view, index, group or well is missing or a view does not
// load, 2 when the second view refuses the first one's unit, and 3 when a datum is refused.
// Warnings never change this result.
int checkIndexCompatibility(const PdmSharedWorkIndex &first, const PdmSharedWorkIndex &second, QSet<int> *warnings)
{
    CALL_STACK_SCOPE("pdmxu::checkIndexCompatibility");
    if (warnings)
        warnings->clear();
    if (!first || !second)
        return 1;
    const PdmSharedIndex firstIndex = first->groupIndex();
    const PdmSharedIndex secondIndex = second->groupIndex();
    if (!firstIndex || !secondIndex)
        return 1;
    const PdmSharedCurveGroup firstGroup = firstIndex->group();
    const PdmSharedCurveGroup secondGroup = secondIndex->group();
    if (!firstGroup || !secondGroup)
        return 1;
    const PdmSharedWell firstWell = firstGroup->well();
    const PdmSharedWell secondWell = secondGroup->well();
    if (!firstWell || !secondWell)
        return 1;
    if (!first->load() || !second->load())
        return 1;

    const Unit firstUnit = first->dataUnit();
    first->setWorkUnit(firstUnit);
    // The second view is converted only when both units have a symbol; if either lacks one, each
    // view keeps its own data unit and the check goes on.
    if (!firstUnit.symbol().isEmpty() && !second->dataUnit().symbol().isEmpty()) {
        if (!second->setWorkUnit(firstUnit))
            return 2;
    } else {
        second->setWorkUnit(second->dataUnit());
    }

    bool vertical = false;
    const bool firstVertical = first->isVerticalDepth();
    const bool secondVertical = second->isVerticalDepth();
    // One vertical view pulls the other along if that one can be converted; otherwise the common
    // mode is not vertical.
    if (firstVertical || secondVertical) {
        const bool firstCan = firstVertical || first->canVerticalize();
        const bool secondCan = secondVertical || second->canVerticalize();
        if (firstCan && secondCan)
            vertical = true;
        else if (warnings)
            warnings->insert(VerticalDepthWarning);
    }

    PdmDepthVisualizationMode firstMode(PdmDepthVisualizationMode::MeasuredData, false);
    PdmDepthVisualizationMode secondMode = firstMode;
    if (firstWell == secondWell) {
        const qint32 datum = first->workDatum().datum();
        if (datum == PdmDepthVisualizationMode::MeasuredData || !firstWell->isDatumComplete() ||
            !indexCompatSupportedDatum(datum)) {
            // measured data, no vertical depth
        } else if (datum == 256) {
            // Two views on 256 with equal offsets keep the measured data mode; with offsets 10 and
            // 12 both go to sea level instead.
            const bool same = second->workDatum().datum() == 256 && first->datumOffset() == second->datumOffset();
            if (!same)
                firstMode = PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, vertical);
        } else {
            firstMode = PdmDepthVisualizationMode(datum, vertical);
        }
        secondMode = firstMode;
    } else {
        const bool firstComplete = firstWell->isDatumComplete();
        const bool secondComplete = secondWell->isDatumComplete();
        // Different wells meet at sea level, which needs a complete datum on both. If just one is
        // complete, measured data stays and a warning is added; if neither is, there is no
        // warning.
        if (firstComplete && secondComplete) {
            firstMode = PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, vertical);
            secondMode = firstMode;
        } else if (firstComplete != secondComplete && warnings) {
            warnings->insert(DatumWarning);
        }
    }
    if (!indexCompatApplyDatum(first, firstMode) || !indexCompatApplyDatum(second, secondMode))
        return 3;
    return 0;
}

bool sameIntervalValues(const PdmSharedWorkIntervalIndex &source, const PdmSharedWorkIntervalIndex &target)
{
    CALL_STACK_SCOPE("pdmxu::sameIntervalValues");
    if (!source || !target || !source->load() || !target->load())
        return false;
    // Counts must match before rows are compared by number. Two loaded indexes without rows are
    // equal, and values are compared without tolerance.
    const int rows = source->numValues();
    if (rows != target->numValues())
        return false;
    for (int row = 0; row < rows; ++row) {
        if (source->valueOf(PdmIntervalIndex::TopSlot, row) != target->valueOf(PdmIntervalIndex::TopSlot, row) ||
            source->valueOf(PdmIntervalIndex::BaseSlot, row) != target->valueOf(PdmIntervalIndex::BaseSlot, row))
            return false;
    }
    return true;
}

} // namespace pdmxu
