/*
 * Finds model objects by name or id and works out the datum and shift that a well's measured
 * depths need. A name search hands the question to the data manager's query executor when it
 * supports that kind of query, and otherwise walks the owner's handles. The depth functions build
 * on each other: an index's datum and user offset give the well's measured depth datum, which
 * gives the shift used to enter and leave the trajectory. Depths passed to the catalogue functions
 * are metres below sea level, both in and out.
 */
#include "pdmQuery.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmMarkerManager.h"
#include "pdmMath.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmWellGeometry.h"
#include "unit.h"

#include <QVariant>
#include <QVariantList>

#include <cmath>
#include <limits>

namespace {

// Shared by the name searches. The error is cleared first, so after a walk of the handles a null
// result with an empty error means that no object bears the name, while a text belongs to the
// first handle that did not load, where the walk stops.
template <class Result, class Owner>
QSharedPointer<Result> pdmQueryFind(int kind, const QSharedPointer<Owner> &owner,
                                    const QList<PdmHandle<Result>> &handles,
                                    PdmDataManager *manager, const QString &name,
                                    QString *error)
{
    CALL_STACK_SCOPE("pdmQueryFind");
    if (error)
        error->clear();
    PdmQueryExecutor *executor = manager ? manager->queryExecutor() : nullptr;
    if (executor && executor->supportsQuery(kind)) {
        // The arguments are read by position: the owner first, then the name.
        QVariantList results;
        if (executor->executeQuery(kind, manager,
                                   QVariantList() << QVariant::fromValue(owner) << name, results,
                                   error)
            && !results.isEmpty())
            return results.first().value<QSharedPointer<Result>>();
        // A supporting executor has the last word: a failed or empty query is not followed by a
        // walk, which could load every handle up to the match.
        return QSharedPointer<Result>();
    }
    // A const list shares the owner's handles: what loads here stays loaded in the owner.
    for (const PdmHandle<Result> &handle : handles) {
        const QSharedPointer<Result> object = handle.data();
        if (!object) {
            if (error)
                *error = handle.loadError();
            return QSharedPointer<Result>();
        }
        if (object->name() == name)
            return object;
    }
    return QSharedPointer<Result>();
}

}

// A null project returns before the search starts, so *error is then not cleared.
PdmSharedCurveGroup PdmQuery::findProjectCurveGroup(const PdmSharedProject &project,
                                                    PdmDataManager *manager,
                                                    const QString &name, QString *error)
{
    CALL_STACK_SCOPE("PdmQuery::findProjectCurveGroup");
    if (!project)
        return PdmSharedCurveGroup();
    const QList<PdmCurveGroupHandle> handles = project->curveGroups();
    return pdmQueryFind(PdmQueryExecutor::ProjectCurveGroupQuery, project, handles, manager,
                        name, error);
}

PdmSharedCurveGroup PdmQuery::findWellCurveGroup(const PdmSharedWell &well,
                                                 PdmDataManager *manager, const QString &name,
                                                 QString *error)
{
    CALL_STACK_SCOPE("PdmQuery::findWellCurveGroup");
    if (!well)
        return PdmSharedCurveGroup();
    const QList<PdmCurveGroupHandle> handles = well->curveGroups();
    return pdmQueryFind(PdmQueryExecutor::WellCurveGroupQuery, well, handles, manager, name,
                        error);
}

PdmSharedAttributeGroup PdmQuery::findWellAttributeGroup(const PdmSharedWell &well,
                                                         PdmDataManager *manager,
                                                         const QString &name, QString *error)
{
    CALL_STACK_SCOPE("PdmQuery::findWellAttributeGroup");
    if (!well)
        return PdmSharedAttributeGroup();
    const QList<PdmAttributeGroupHandle> handles = well->attributeGroups();
    return pdmQueryFind(PdmQueryExecutor::WellAttributeGroupQuery, well, handles, manager, name,
                        error);
}

// Only the executor can answer this one: with no manager, no executor or no support for CurveQuery
// the result is null and *error is left alone. The arguments go as project, then curve id.
PdmSharedCurve PdmQuery::findCurve(PdmId curve, const PdmSharedProject &project,
                                   PdmDataManager *manager, QString *error)
{
    CALL_STACK_SCOPE("PdmQuery::findCurve");
    PdmQueryExecutor *executor = manager ? manager->queryExecutor() : nullptr;
    if (!executor || !executor->supportsQuery(PdmQueryExecutor::CurveQuery))
        return PdmSharedCurve();
    QVariantList results;
    if (executor->executeQuery(PdmQueryExecutor::CurveQuery, manager,
                               QVariantList() << QVariant::fromValue(project)
                                              << QVariant::fromValue(curve),
                               results, error)
        && !results.isEmpty())
        return results.first().value<PdmSharedCurve>();
    return PdmSharedCurve();
}

// The static casts rely on type() naming the real class, so a new curve type needs its own case
// here or it reports false. The dimension counts for multiple curves only, from 0: with three
// dimensions 2 is the last, and 3 or -1 gives false.
bool curveHasNaValue(const PdmSharedCurve &curve, int dimension)
{
    CALL_STACK_SCOPE("curveHasNaValue");
    if (!curve)
        return false;
    switch (curve->type()) {
    case PdmCurve::NumericCurveType:
        return static_cast<const PdmNumericCurve *>(curve.data())->hasNa();
    case PdmCurve::TextCurveType:
        return static_cast<const PdmTextCurve *>(curve.data())->hasNa();
    case PdmCurve::ScriptedNumericCurveType:
        return static_cast<const PdmScriptedNumericCurve *>(curve.data())->hasNa();
    case PdmCurve::MultipleNumericCurveType: {
        const auto *multiple = static_cast<const PdmMultipleNumericCurve *>(curve.data());
        return dimension >= 0 && dimension < multiple->dimensions() && multiple->hasNa(dimension);
    }
    default:
        return false;
    }
}

namespace {

// The null test comes first, so callers may pass an index that was never set and use it only after
// true.
bool pdmQueryHasDatumKind(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("pdmQueryHasDatumKind");
    return index && (qobject_cast<const PdmNumericIndex *>(index.data())
                     || qobject_cast<const PdmIntervalIndex *>(index.data()));
}

}

// A null index, or one neither numeric nor interval, gives 1 without being asked.
int indexMeasureDatum(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("indexMeasureDatum");
    return pdmQueryHasDatumKind(index) ? index->measureDatum() : 1;
}

// For a null index or another kind, value and unit are not written, so callers set them
// beforehand.
bool indexUserOffset(const PdmSharedIndex &index, double &value, Unit &unit)
{
    CALL_STACK_SCOPE("indexUserOffset");
    return pdmQueryHasDatumKind(index) && index->userOffset(&value, &unit);
}

// The no-depth marker passes unshifted; adding to it would make it look like a real depth. With a
// shift of -25, a read 1000 is shown as 975, and toSet turns 975 back into 1000.
double PdmMeasuredDepth::shown(double read) const
{
    return read == PdmMarkerManager::noDepth() ? read : read + shift;
}

double PdmMeasuredDepth::toSet(double shown) const
{
    return shown == PdmMarkerManager::noDepth() ? shown : shown - shift;
}

// The first curve group with a usable datum decides and later ones are not looked at. A mode other
// than MeasuredData, a null well or no such group gives the mode back with a shift of 0. The
// vertical flag of the mode is kept in each case.
PdmMeasuredDepth measuredDepthDatum(const PdmSharedWell &well, const PdmDepthVisualizationMode &mode,
                                    const Unit &unit)
{
    CALL_STACK_SCOPE("measuredDepthDatum");
    PdmMeasuredDepth result{mode, 0.0};
    if (mode.datum() != PdmDepthVisualizationMode::MeasuredData || !well)
        return result;
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
        const int datum = indexMeasureDatum(index);
        // The user's datum needs none of the well's elevations: its offset places it against sea
        // level, as for the logs (an offset whose unit does not convert counts as none).
        if (datum == 256) {
            result.datum = PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, mode.isVertical());
            double offset = 0.0;
            Unit offsetUnit;
            if (!indexUserOffset(index, offset, offsetUnit))
                return result;
            // An empty target unit counts as metres. An offset with no unit of its own is taken to
            // be in the target unit already, which is why ok starts as true.
            const Unit to = unit.symbol().isEmpty() ? Unit(QStringLiteral("m")) : unit;
            bool ok = true;
            if (!offsetUnit.symbol().isEmpty() && offsetUnit != to)
                offset = offsetUnit.convertTo(offset, to, &ok);
            // The offset is subtracted from what is read: 100 ft with metres asked for converts to
            // 30.48, so the shift is -30.48 and a read 1000 shows as 969.52.
            if (ok)
                result.shift = -offset;
            return result;
        }
        if (datum == PdmDepthVisualizationMode::Burial || datum == PdmDepthVisualizationMode::SeaLevel
            || datum == PdmDepthVisualizationMode::RotaryTable) {
            // Without the well's elevations no shift can be had: the depths pass as stored.
            if (well->isDatumComplete())
                result.datum = PdmDepthVisualizationMode(datum, mode.isVertical());
            return result;
        }
    }
    return result;
}

namespace {

// What to add to a depth below sea level (m) to have it where the well's logs, and so its
// trajectory, measure from; false when the well's datum cannot give it.
bool pdmQueryLogsShift(const PdmSharedWell &well, double *shift)
{
    const Unit metres(QStringLiteral("m"));
    const PdmMeasuredDepth logs =
        measuredDepthDatum(well, PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData), metres);
    bool ok = true;
    const double datum =
        well->toDatum(logs.datum, PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel), metres, &ok);
    *shift = datum + logs.shift;
    // Finiteness is tested besides ok, so that a NaN or infinite sum is refused here instead of
    // spreading into depths. *shift is written even on false, so the result must be tested before
    // using it.
    return ok && std::isfinite(*shift);
}

// The depth (m below sea level) along the trajectory, measured to vertical or back.
double pdmQueryAlongTrajectory(const PdmSharedWell &well, double depth, bool toVertical)
{
    // With no trajectory, measured and vertical depth are taken as equal.
    if (!well || well->geometryType() == PdmWell::NoGeometry)
        return depth;
    double shift = 0.0;
    // NaN, not the unchanged depth, keeps a failed conversion from passing for a real one.
    if (!pdmQueryLogsShift(well, &shift))
        return std::numeric_limits<double>::quiet_NaN();
    // A vertical shift between datums is the same for both depths.
    const Unit metres(QStringLiteral("m"));
    // The shift is added to enter the trajectory and taken off the result: with a shift of 25, a
    // measured 1000 is looked up at 1025, and a z of 980 there returns 955.
    return (toVertical ? positionAtMeasuredDepth(depth + shift, metres, well)
                       : measuredDepthAtVerticalDepth(depth + shift, metres, well))
               .z
           - shift;
}

} // namespace

// Callers must be ready for NaN, which comes back when the well's datum gives no shift.
double catalogueVerticalDepth(const PdmSharedWell &well, double measured)
{
    CALL_STACK_SCOPE("catalogueVerticalDepth");
    return pdmQueryAlongTrajectory(well, measured, true);
}

double catalogueMeasuredDepth(const PdmSharedWell &well, double vertical)
{
    CALL_STACK_SCOPE("catalogueMeasuredDepth");
    return pdmQueryAlongTrajectory(well, vertical, false);
}

// Two indexes without an offset count as the same, and one with against one without as different.
// Nothing is converted: 1 m and 100 cm differ.
bool sameUserOffset(const PdmSharedIndex &a, const PdmSharedIndex &b)
{
    CALL_STACK_SCOPE("sameUserOffset");
    double valueA = 0.0;
    double valueB = 0.0;
    Unit unitA;
    Unit unitB;
    const bool hasA = indexUserOffset(a, valueA, unitA);
    const bool hasB = indexUserOffset(b, valueB, unitB);
    if (hasA != hasB)
        return false;
    return !hasA || (isAlmostEqual(valueA, valueB) && unitA == unitB);
}
