/*
 * Builds a copy of a curve with its values laid out on the rows of another curve group, then
 * creates undo commands for the change under the caller's parent. Both copy functions check their
 * arguments, make a row map, build the copy through it and create the commands; one map goes by
 * row number, the other by depth. The copy is complete before the first command is created, so a
 * refused copy leaves parent as it was. Scripted curves carry a script and symbols instead of
 * values, and relinkScriptedCurve can redirect those symbols once the copy belongs to its group.
 */
#include "pdmxuCurveCopy.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmWorkObject.h"
#include "pdmuAddCommands.h"
#include "pdmuCurveCommands.h"
#include "pdmuDeleteCommands.h"
#include "pdmuOriginControl.h"
#include "pdmxuIndexCompatibility.h"

#include <QBitArray>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {
// Where each target row takes its value: source rows lower and upper with the weight of
// upper; lower -1 for a row without a value.
struct CurveCopyRowMap
{
    // The three vectors have one element per target row. Where upper equals lower the sample is
    // taken unchanged and weight is not read; otherwise weight lies between 0 and 1.
    QVector<int> lower;
    QVector<int> upper;
    QVector<double> weight;
};

// Pairs rows by number, without looking at depths. With 4 target rows and 3 source rows, lower
// becomes 0, 1, 2, -1; source rows beyond the target's last row are dropped.
CurveCopyRowMap curveCopyRowByRow(int targetRows, int sourceRows)
{
    CurveCopyRowMap map;
    map.lower.resize(targetRows);
    map.upper.resize(targetRows);
    map.weight.fill(0.0, targetRows);
    for (int row = 0; row < targetRows; ++row) {
        map.lower[row] = row < sourceRows ? row : -1;
        map.upper[row] = map.lower[row];
    }
    return map;
}

// The values, then the invalid marks, in one update of the vector.
template <class T>
void curveCopyWrite(PdmVector<T> *to, const QVector<T> &values, const QBitArray &invalid)
{
    // invalid needs at least as many bits as there are values. The values go in first so that the
    // row numbers marked afterwards exist in the vector.
    to->beginUpdate();
    to->setData(values);
    for (int row = 0; row < int(values.size()); ++row) {
        if (invalid.testBit(row))
            to->setValid(row, false);
    }
    to->endUpdate();
}

// Copies one numeric vector through the map; true when rows without a source value were met.
bool curveCopyNumbers(const PdmNumericVector *from, PdmNumericVector *to, const CurveCopyRowMap &map, double na)
{
    const int rows = int(map.lower.size());
    // Rows start out as NA, so the branches below that find no usable source just skip the row.
    QVector<double> values(rows, na);
    QBitArray invalid(rows);
    bool padded = false;
    for (int row = 0; row < rows; ++row) {
        const int lower = map.lower.at(row);
        const int upper = map.upper.at(row);
        // The map is sized from the group's index, so its row numbers are checked against this
        // vector's own length before they are used.
        if (!from || lower < 0 || lower >= from->size() || upper >= from->size()) {
            padded = true;
            continue;
        }
        // An unblended sample keeps its exact value, NA included, and its invalid mark.
        if (lower == upper) {
            values[row] = from->value(lower);
            invalid.setBit(row, !from->isValid(lower));
            continue;
        }
        // An NA value must not enter the interpolation: halfway between -99999 and 10 it would
        // give -49994.5, which no longer compares as NA. One NA neighbour therefore makes the
        // whole row NA.
        if (from->isNa(lower) || from->isNa(upper)) {
            padded = true;
            continue;
        }
        const double a = from->value(lower);
        values[row] = a + (from->value(upper) - a) * map.weight.at(row);
        // A blended value is as good as its worse neighbour: one invalid sample marks the result
        // invalid.
        invalid.setBit(row, !from->isValid(lower) || !from->isValid(upper));
    }
    curveCopyWrite(to, values, invalid);
    return padded;
}

// Text cannot be blended, so upper and weight are ignored and a row between two source depths
// takes the text of the lower row number. Rows without a source keep a default string and are not
// marked invalid.
void curveCopyTexts(const PdmVector<QString> *from, PdmVector<QString> *to, const CurveCopyRowMap &map)
{
    const int rows = int(map.lower.size());
    QVector<QString> values(rows);
    QBitArray invalid(rows);
    for (int row = 0; row < rows; ++row) {
        const int lower = map.lower.at(row);
        if (from && lower >= 0 && lower < from->size()) {
            values[row] = from->value(lower);
            invalid.setBit(row, !from->isValid(lower));
        }
    }
    curveCopyWrite(to, values, invalid);
}

// The pointer belongs to the data object, not to the caller; it stays usable as long as the curve
// behind the handle keeps that data.
PdmNumericVector *curveCopyVector(const PdmNumericDataHandle &handle)
{
    const PdmSharedNumericData data = handle.data();
    return data ? data->vector() : nullptr;
}

// The copy of source with its values placed by map; null for a curve of no known kind.
PdmSharedCurve curveCopyBuild(PdmDataManager *dm, const PdmSharedCurve &source, const QString &name,
                              const CurveCopyRowMap &map)
{
    const double na = pdmxu::copyNaValue();
    PdmSharedCurve copy;
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(source.data())) {
        auto *curve = new PdmNumericCurve(name, dm);
        copy = dm->createShared<PdmCurve>(curve);
        curve->loadData();
        // The same number fills the rows without a source and becomes the copy's NA setting; two
        // different numbers would turn the filler into ordinary samples.
        const double sourceNa = numeric->hasNa() ? numeric->naValue() : na;
        const bool padded = curveCopyNumbers(curveCopyVector(numeric->dataHandle()),
                                             curveCopyVector(curve->dataHandle()), map, sourceNa);
        curve->setUnit(numeric->unit());
        // Padding switches NA on even if the source had none. A 5-row source without NA copied to
        // 8 rows gets -99999 in rows 5 to 7 and hasNa set.
        curve->setNaValue(numeric->hasNa() || padded, sourceNa);
    } else if (auto *text = qobject_cast<PdmTextCurve *>(source.data())) {
        auto *curve = new PdmTextCurve(name, dm);
        copy = dm->createShared<PdmCurve>(curve);
        curve->loadData();
        const PdmSharedTextData from = text->dataHandle().data();
        const PdmSharedTextData to = curve->dataHandle().data();
        if (to)
            curveCopyTexts(from ? from->vector() : nullptr, to->vector(), map);
        curve->setNaValue(text->hasNa(), text->naValue());
    } else if (auto *scripted = qobject_cast<PdmScriptedNumericCurve *>(source.data())) {
        // The map plays no part here, as there are no stored values to place. The symbols still
        // hold the ids of the source's inputs.
        auto *curve = new PdmScriptedNumericCurve(name);
        copy = dm->createShared<PdmCurve>(curve);
        curve->setScript(scripted->script());
        curve->setUnit(scripted->unit());
        curve->setNaValue(scripted->hasNa(), scripted->naValue());
        curve->setSymbols(scripted->symbols(), dm);
    } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(source.data())) {
        auto *curve = new PdmMultipleNumericCurve(multiple->dimensions(), name, dm);
        copy = dm->createShared<PdmCurve>(curve);
        curve->loadData();
        // NA is settled per dimension, so padding in one does not switch it on in another.
        for (int d = 0; d < multiple->dimensions(); ++d) {
            const double sourceNa = multiple->hasNa(d) ? multiple->naValue(d) : na;
            const bool padded = curveCopyNumbers(curveCopyVector(multiple->dataHandle(d)),
                                                 curveCopyVector(curve->dataHandle(d)), map, sourceNa);
            curve->setDimName(d, multiple->dimName(d));
            curve->setUnit(d, multiple->unit(d));
            curve->setNaValue(d, multiple->hasNa(d) || padded, sourceNa);
        }
    } else {
        return PdmSharedCurve();
    }
    copy->setDescription(source->description());
    copy->setSemantic(source->semantic());
    return copy;
}

// Refuses a name already taken in the target group. On success the source and the target index are
// loaded, which the callers rely on when they ask for the number of rows.
bool curveCopyArgumentsUsable(PdmDataManager *dm, const PdmSharedCurve &source, const PdmSharedCurveGroup &target,
                              const QString &name, PdmuUndoCommand *parent)
{
    if (!dm || !parent || !source || !target || !target->index() || target->curve(name))
        return false;
    return source->loadData() && target->index()->loadData();
}

// The delete command comes last, after the origin command has been given the source's origin.
void curveCopyCommands(PdmDataManager *dm, const PdmSharedCurve &source, const PdmSharedCurve &copy,
                       const PdmSharedCurveGroup &target, int operation, bool move, PdmuUndoCommand *parent)
{
    new PdmuAddCurveCommand(dm, target, copy, parent);
    PdmuOriginControl::makeOriginCommand(dm, copy, 3, operation, parent, source->origin().data());
    if (move)
        new PdmuDelCurveCommand(dm, source, parent);
}

// The bracketing source rows of every target depth, both views made comparable first; false
// when they cannot be, or when the source depths do not ascend.
bool curveCopyResampleMap(const PdmSharedNumericIndex &sourceIndex, const PdmSharedNumericIndex &targetIndex,
                          CurveCopyRowMap *map)
{
    const PdmSharedWorkIndex sourceView(new PdmWorkNumericIndex(sourceIndex));
    const PdmSharedWorkIndex targetView(new PdmWorkNumericIndex(targetIndex));
    // This has to precede the reading of depths, which come from the two views and not from the
    // indexes themselves.
    if (pdmxu::checkIndexCompatibility(sourceView, targetView) != 0)
        return false;
    const int sourceRows = sourceIndex->numValues();
    const int targetRows = targetIndex->numValues();
    QVector<double> depths(sourceRows);
    for (int row = 0; row < sourceRows; ++row) {
        depths[row] = sourceView->value(row);
        // Strict ascent is needed by the binary search, and it keeps the divisor of the weight
        // above zero: two equal neighbouring depths would make it 0.
        if (!std::isfinite(depths.at(row)) || (row > 0 && depths.at(row) <= depths.at(row - 1)))
            return false;
    }
    map->lower.fill(-1, targetRows);
    map->upper.fill(-1, targetRows);
    map->weight.fill(0.0, targetRows);
    for (int row = 0; row < targetRows; ++row) {
        const double depth = targetView->value(row);
        // There is no extrapolation: target depths outside the source's range keep -1 and end up
        // without a value. The empty source is tested before first() and last(), which need an
        // element.
        if (!std::isfinite(depth) || sourceRows == 0 || depth < depths.first() || depth > depths.last())
            continue;
        // Finds the last source row not deeper than the target. For depths 10, 20, 30 and a target
        // of 25, upper_bound gives 2, so above is 1, upper becomes 2 and the weight (25 - 20) /
        // (30 - 20) = 0.5.
        const int above = int(std::upper_bound(depths.cbegin(), depths.cend(), depth) - depths.cbegin()) - 1;
        map->lower[row] = above;
        // An exact hit needs no second row. This also covers the last depth, where above + 1 would
        // lie past the end.
        if (depths.at(above) == depth) {
            map->upper[row] = above;
        } else {
            map->upper[row] = above + 1;
            map->weight[row] = (depth - depths.at(above)) / (depths.at(above + 1) - depths.at(above));
        }
    }
    return true;
}
}

namespace pdmxu {

// Decided by the semantic's tag alone, compared exactly; a null curve or one without a semantic
// gives false.
bool isLithologyCodeCurve(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("pdmxu::isLithologyCodeCurve");
    const PdmSharedSemantic semantic = curve ? curve->semantic() : PdmSharedSemantic();
    if (!semantic)
        return false;
    return semantic->tag() == QLatin1String("lithologyinternalcode")
        || semantic->tag() == QLatin1String("lithologyexternaldata");
}

// dimension matters for a multiple curve only. A null curve, or one of neither kind, gives null.
PdmNumericVector *numericValues(const PdmSharedCurve &curve, int dimension)
{
    CALL_STACK_SCOPE("pdmxu::numericValues");
    PdmSharedNumericData data;
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data()))
        data = numeric->dataHandle().data();
    else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data()))
        data = multiple->dataHandle(dimension).data();
    return data ? data->vector() : nullptr;
}

// Fallback for sources without an NA value of their own; a source's own value takes precedence.
double copyNaValue()
{
    CALL_STACK_SCOPE("pdmxu::copyNaValue");
    return -99999.0;
}

bool copyCurveToGroup(PdmDataManager *dataManager, const PdmSharedCurve &source, const PdmSharedCurveGroup &target,
                      const QString &newName, int operation, bool move, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("pdmxu::copyCurveToGroup");
    if (!curveCopyArgumentsUsable(dataManager, source, target, newName, parent))
        return false;
    const PdmSharedCurveGroup sourceGroup = source->group();
    // Stays 0 when the source has no group or its index does not load. The copy is then still
    // made, with every row treated as having no source.
    int sourceRows = 0;
    if (sourceGroup && sourceGroup->index() && sourceGroup->index()->loadData())
        sourceRows = sourceGroup->index()->numValues();
    const PdmSharedCurve copy =
        curveCopyBuild(dataManager, source, newName, curveCopyRowByRow(target->index()->numValues(), sourceRows));
    if (!copy)
        return false;
    curveCopyCommands(dataManager, source, copy, target, operation, move, parent);
    return true;
}

// Places values by depth, so both groups need a numeric index; unlike the row-by-row copy, it
// gives up when the source index is missing or does not load.
bool copyNumericCurveToGroup(PdmDataManager *dataManager, const PdmSharedCurve &source,
                             const PdmSharedCurveGroup &target, const QString &newName, int operation, bool move,
                             PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("pdmxu::copyNumericCurveToGroup");
    if (!curveCopyArgumentsUsable(dataManager, source, target, newName, parent))
        return false;
    const PdmSharedCurveGroup sourceGroup = source->group();
    const PdmSharedNumericIndex sourceIndex = sourceGroup ? pdmCast<PdmNumericIndex>(sourceGroup->index()) : PdmSharedNumericIndex();
    const PdmSharedNumericIndex targetIndex = pdmCast<PdmNumericIndex>(target->index());
    if (!sourceIndex || !targetIndex || !sourceIndex->loadData())
        return false;
    CurveCopyRowMap map;
    if (!curveCopyResampleMap(sourceIndex, targetIndex, &map))
        return false;
    if (isLithologyCodeCurve(source)) {
        // Codes step: the sample at or above the depth, never a blend of two codes.
        map.upper = map.lower;
        // With both rows equal, curveCopyNumbers copies the sample as it is: between depths 20 and
        // 30, a target at 25 gets the code stored at 20.
        map.weight.fill(0.0);
    }
    const PdmSharedCurve copy = curveCopyBuild(dataManager, source, newName, map);
    if (!copy)
        return false;
    curveCopyCommands(dataManager, source, copy, target, operation, move, parent);
    return true;
}

// Does nothing until both curves belong to a group, so the command that adds the copy must have
// taken effect first.
void relinkScriptedCurve(const PdmSharedScriptedNumericCurve &source, const PdmSharedScriptedNumericCurve &copy,
                         PdmDataManager *dataManager, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("pdmxu::relinkScriptedCurve");
    if (!source || !copy || !parent)
        return;
    const PdmSharedCurveGroup sourceGroup = source->group();
    const PdmSharedCurveGroup copyGroup = copy->group();
    if (!sourceGroup || !copyGroup)
        return;
    // Works on a local map; the curve itself changes through the command below.
    PdmScriptSymbolMap symbols = copy->symbols();
    bool changed = false;
    for (auto it = symbols.begin(); it != symbols.end(); ++it) {
        // Symbols are matched by id in the source group, then by name in the copy's group. Inputs
        // from elsewhere, or without a namesake there, keep their id.
        const PdmSharedCurve input = sourceGroup->curveById(it.value().id);
        if (!input)
            continue;
        const PdmSharedCurve counterpart = copyGroup->curve(input->name());
        if (counterpart && counterpart->id() != it.value().id) {
            it.value().id = counterpart->id();
            changed = true;
        }
    }
    // One command carries the whole map, and none is created when no id differs.
    if (changed)
        new PdmuUpdCurvePropertiesCommand::SetScrCurveSymbols(copy, dataManager, symbols, parent);
}

} // namespace pdmxu
