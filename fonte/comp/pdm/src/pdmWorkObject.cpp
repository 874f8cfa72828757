/*
 * Presents the stored values of indexes and curves in a chosen work unit and, for indexes, a
 * chosen depth datum, leaving the stored numbers as they are. A reading runs from the current
 * vector through trajectory conversion, unit conversion and datum offset in toWorkFrom();
 * fromWork() undoes those steps in reverse for the writers that take work values. Model signals
 * reach a view through its QObjectDelegate, whose slots call back to refresh group, well,
 * semantic, converters or offset. Converters have to be current before the offset, which is
 * expressed in the unit they produce. Constructors pick up data already loaded, and load() fetches
 * it otherwise.
 */
#include "pdmWorkObject.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmWellGeometry.h"

#include <QCoreApplication>

#include <limits>
#include <utility>

namespace {

// The markers of "no value" that conversions leave alone.
bool pdmWorkObjectIsMarker(double value)
{
    // Exact comparison is enough, because a marker is stored as is and never computed. Converting
    // one would lose it: the largest double times 3.28 overflows to infinity and no longer
    // compares equal.
    return value == std::numeric_limits<double>::max() ||
           value == -std::numeric_limits<double>::max();
}

// Set while a view converts along a trajectory. The survey is read through work views of its
// own curves and indexes; a vertical-depth index among them must not verticalise again while
// it is being read, or the conversion would call itself. GUI thread only.
int pdmWorkObjectConverting = 0;

// Holds the counter above zero for the lifetime of a local variable, so every return path restores
// it. A counter rather than a flag lets scopes nest: the inner one ending leaves the outer one in
// force.
struct PdmWorkObjectConversionScope
{
    PdmWorkObjectConversionScope() { ++pdmWorkObjectConverting; }
    ~PdmWorkObjectConversionScope() { --pdmWorkObjectConverting; }
    // A copy would decrement on destruction without having incremented, and the counter would drop
    // below zero.
    PdmWorkObjectConversionScope(const PdmWorkObjectConversionScope &) = delete;
    PdmWorkObjectConversionScope &operator=(const PdmWorkObjectConversionScope &) = delete;
};

// Starting depth of a conversion result, so that a trajectory that cannot be read yields NaN
// rather than a plausible number.
const double pdmWorkObjectNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// ---------------------------------------------------------------------------------------------
// QObjectDelegate

QObjectDelegate::QObjectDelegate(PdmConstWorkNumericObject *view) : m_view(view)
{
    CALL_STACK_SCOPE("QObjectDelegate::QObjectDelegate");
}

QObjectDelegate::~QObjectDelegate()
{
    CALL_STACK_SCOPE("QObjectDelegate::~QObjectDelegate");
}

// After this every slot finds a null view and returns, so a signal that still reaches the relay
// cannot touch a destroyed view.
void QObjectDelegate::detach()
{
    CALL_STACK_SCOPE("QObjectDelegate::detach");
    m_view = nullptr;
}

void QObjectDelegate::updateOffset()
{
    CALL_STACK_SCOPE("QObjectDelegate::updateOffset");
    if (m_view)
        m_view->updateOffset();
}

// Runs when the stored unit changes. Returns false when there is no view or when no two-way
// conversion to the work unit exists.
bool QObjectDelegate::updateUnit()
{
    CALL_STACK_SCOPE("QObjectDelegate::updateUnit");
    if (!m_view)
        return false;
    const bool ok = m_view->updateUnit();
    // The offset follows even when the converters failed: offsetUnit() then falls back to the
    // stored unit, and an offset left in the former unit would be added to values of another one.
    m_view->updateOffset();
    return ok;
}

void QObjectDelegate::updateGroup()
{
    CALL_STACK_SCOPE("QObjectDelegate::updateGroup");
    if (m_view)
        m_view->updateGroup();
}

// Passes true because the well changed on its own here. When the whole group changes,
// updateGroup() calls the view's updateWell(false) and computes the offset itself.
void QObjectDelegate::updateWell()
{
    CALL_STACK_SCOPE("QObjectDelegate::updateWell");
    if (m_view)
        m_view->updateWell(true);
}

void QObjectDelegate::updateSemantic()
{
    CALL_STACK_SCOPE("QObjectDelegate::updateSemantic");
    if (m_view)
        m_view->updateSemantic();
}

void QObjectDelegate::dropTrajectory()
{
    CALL_STACK_SCOPE("QObjectDelegate::dropTrajectory");
    if (m_view)
        m_view->dropTrajectory();
}

// ---------------------------------------------------------------------------------------------
// PdmConstWorkNumericObject

PdmConstWorkNumericObject::PdmConstWorkNumericObject(const PdmSharedObject &object,
                                                     int vectorCount, int vector)
    : m_object(object),
      m_relay(new QObjectDelegate(this)),
      m_vectorNumber(vector),
      m_viewsIndex(!pdmCast<PdmIndex>(object).isNull())
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::PdmConstWorkNumericObject");
    // At least one slot exists even for a count of 0, so code that reads entry 0 stays in range.
    // Entries start null and are filled by setVectorEntry(). The number of slots is fixed from
    // here on; later entries outside it are ignored.
    for (int i = 0; i < qMax(vectorCount, 1); ++i) {
        m_vectors.append(nullptr);
        m_carriers.append(PdmSharedNumericData());
    }
}

PdmConstWorkNumericObject::~PdmConstWorkNumericObject()
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::~PdmConstWorkNumericObject");
    // These connections are kept one by one because they lead to the well and to the survey's
    // source objects, which can outlive this view.
    for (const QMetaObject::Connection &connection : std::as_const(m_trajectoryConnections))
        QObject::disconnect(connection);
    // From here the relay no longer leads back to this object, whatever still holds or calls it.
    m_relay->detach();
}

// Fetches the data through the concrete view's loadData(), which installs the vectors and selects
// the current one. A false result means the load failed; the reason is whatever loadData() wrote
// to error.
bool PdmConstWorkNumericObject::load(QString *error)
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::load");
    const bool ok = loadData(error);
    // Done after a failure as well, so the offset matches whatever vector is current now.
    updateOffset();
    return ok;
}

// Moves the view to the group its object belongs to now. It leaves the old group's signal before
// replacing m_group, since afterwards the old sender is no longer at hand. Calling it repeatedly
// is fine: each run disconnects before it connects, so one connection remains.
void PdmConstWorkNumericObject::updateGroup()
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::updateGroup");
    if (m_group)
        QObject::disconnect(m_group.data(), &PdmCurveGroup::wellChanged, m_relay.data(),
                            &QObjectDelegate::updateWell);
    m_group = viewedGroup();
    // False, because the offset is computed once at the end, when group and well are both in
    // place.
    updateWell(false);
    if (m_group)
        QObject::connect(m_group.data(), &PdmCurveGroup::wellChanged, m_relay.data(),
                         &QObjectDelegate::updateWell);
    updateOffset();
}

// Takes the well from the current group, or none without a group, and moves the datumChanged
// connection along with it. With recompute false the caller has to call updateOffset() afterwards,
// or values keep the offset of the previous well.
void PdmConstWorkNumericObject::updateWell(bool recompute)
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::updateWell");
    if (m_well)
        QObject::disconnect(m_well.data(), &PdmWell::datumChanged, m_relay.data(),
                            &QObjectDelegate::updateOffset);
    // Holding the old well keeps it alive until the comparison, so a new well cannot appear equal
    // by reusing a freed address.
    const PdmSharedWell previous = m_well;
    m_well = m_group ? m_group->well() : PdmSharedWell();
    // The cached survey belongs to one well. When the well is the same it is kept, which spares
    // another read.
    if (m_well != previous)
        dropTrajectory();
    if (m_well)
        QObject::connect(m_well.data(), &PdmWell::datumChanged, m_relay.data(),
                         &QObjectDelegate::updateOffset, Qt::UniqueConnection);
    if (recompute)
        updateOffset();
}

// Number of the vector being read. Before one is selected it answers with the number asked for at
// construction, and a negative request counts as 0: a view built with 2 says 2, one built with -1
// says 0.
int PdmConstWorkNumericObject::currentVector() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::currentVector");
    if (m_currentIndex >= 0)
        return m_currentIndex;
    return m_vectorNumber > 0 ? m_vectorNumber : 0;
}

int PdmConstWorkNumericObject::vectorCount() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::vectorCount");
    return 1;
}

PdmSharedObject PdmConstWorkNumericObject::object() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::object");
    return m_object;
}

PdmSharedSemantic PdmConstWorkNumericObject::semantic() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::semantic");
    return m_semantic;
}

PdmSharedCurveGroup PdmConstWorkNumericObject::group() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::group");
    return m_group;
}

// Index that decides how depths of this object are measured. Here it is the group's index, null
// without a group; an index view overrides this to answer with the index it wraps.
PdmSharedIndex PdmConstWorkNumericObject::groupIndex() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::groupIndex");
    return m_group ? m_group->index() : PdmSharedIndex();
}

// A vector without limits reports the largest double as its minimum, so testing the minimum alone
// tells whether both limits can be used.
bool PdmConstWorkNumericObject::hasLimits() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::hasLimits");
    return m_current && m_current->min() != std::numeric_limits<double>::max();
}

bool PdmConstWorkNumericObject::isIncreasing() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::isIncreasing");
    return m_current && m_current->isSorted();
}

// Stands in for a value that cannot be read. The vector's own NA value passes through toWorkFrom()
// unchanged, so it is still recognised as NA. The 0.0 used otherwise is an ordinary number and is
// converted: with only an offset of 10 in force it reads as 10.
double PdmConstWorkNumericObject::fallbackOf(const PdmNumericVector *vector)
{
    return vector && vector->hasNa() ? vector->naValue() : 0.0;
}

double PdmConstWorkNumericObject::min() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::min");
    return hasLimits() ? m_current->min() : fallbackOf(m_current);
}

double PdmConstWorkNumericObject::max() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::max");
    return hasLimits() ? m_current->max() : fallbackOf(m_current);
}

// Takes the unit from the current vector, and is an empty Unit without one. The concrete views
// below override this with the unit of the wrapped object, which is available before any vector is
// loaded.
Unit PdmConstWorkNumericObject::dataUnit() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::dataUnit");
    return m_current ? m_current->unit() : Unit();
}

bool PdmConstWorkNumericObject::canVerticalize() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::canVerticalize");
    return m_well && m_well->geometryType() != PdmWell::NoGeometry;
}

// Selects the datum in which depths are shown. Returns false for anything but an index with a
// well, and then the mode is not even stored. Otherwise false means the well's datum is incomplete
// or a vertical mode was asked for where there is no way to get vertical depths; the mode has been
// stored all the same.
bool PdmConstWorkNumericObject::setWorkDatum(const PdmDepthVisualizationMode &mode, bool force)
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::setWorkDatum");
    if (!isIndex() || !m_well)
        return false;
    bool incomplete = false;
    // force is for callers whose mode is the same but whose other inputs to the offset changed,
    // such as updateSemantic(), where a different tag can switch the offset on or off.
    if (mode != m_workDatum || force) {
        m_workDatum = mode;
        if (m_well->isDatumComplete()) {
            updateOffset();
        } else {
            // With an incomplete datum there is nothing to compute the shift from, so values are
            // shown unshifted rather than with the offset of the former mode.
            setDatumOffset(0.0);
            incomplete = true;
        }
        // Emitted after the offset is set, so a listener that reads values at once gets them in
        // the new datum.
        emit m_relay->workDatumChanged();
    }
    if (incomplete)
        return false;
    return mode.isVertical() ? canVerticalize() : true;
}

PdmDepthVisualizationMode PdmConstWorkNumericObject::workDatum() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::workDatum");
    return m_workDatum;
}

// Sets the unit for reading and for the work-value writers. Returns whether that unit is in
// effect; on false the unit is remembered but values are read as stored, and a later change of the
// stored unit makes updateUnit() try again.
bool PdmConstWorkNumericObject::setWorkUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::setWorkUnit");
    // Nothing is rebuilt for the same unit, but the answer still has to be right: it holds when no
    // conversion is needed (same unit, or none chosen) or when a converter exists. A unit refused
    // before is therefore refused again.
    if (unit == m_workUnit)
        return m_workUnit == dataUnit() || m_workUnit.symbol().isEmpty() || m_toWork.isValid();
    m_workUnit = unit;
    // The offset is expressed in the unit the converters produce: build them first.
    const bool ok = updateUnit();
    updateOffset();
    return ok;
}

Unit PdmConstWorkNumericObject::workUnit() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::workUnit");
    return m_workUnit;
}

// Null vector, negative row and row past the end all give the fallback, so callers can pass a
// computed row such as size - 1 without checking for an empty vector first.
double PdmConstWorkNumericObject::storedValueIn(const PdmNumericVector *vector, int row)
{
    return vector && row >= 0 && row < vector->size() ? vector->value(row) : fallbackOf(vector);
}

// Row value in work terms. A row out of range gives the converted fallback, so the caller has to
// know the row count to tell a missing row from a real value.
double PdmConstWorkNumericObject::value(int row) const
{
    return toWork(storedValueIn(m_current, row));
}

// Converts the stored minimum. The same value is found as if every row were converted only while
// the conversion keeps the order of values.
double PdmConstWorkNumericObject::workMin() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::workMin");
    return toWork(min());
}

double PdmConstWorkNumericObject::workMax() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::workMax");
    return toWork(max());
}

double PdmConstWorkNumericObject::first() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::first");
    return toWork(storedValueIn(m_current, 0));
}

double PdmConstWorkNumericObject::last() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::last");
    // On an empty vector the row becomes -1, which storedValueIn() turns into the fallback.
    return toWork(storedValueIn(m_current, m_current ? int(m_current->size()) - 1 : 0));
}

// Returns the value as it is when no converter is in force, which covers both equal units and
// units that cannot be converted.
double PdmConstWorkNumericObject::fromWorkUnit(double value) const
{
    return m_fromWork.isValid() ? m_fromWork.convert(value) : value;
}

double PdmConstWorkNumericObject::toWorkUnit(double value) const
{
    return m_toWork.isValid() ? m_toWork.convert(value) : value;
}

// Reads the well's survey at the first call and keeps it, together with its error, until
// dropTrajectory(). Returns null when there is no well or the survey cannot be read, and only then
// writes error. The pointer stays owned by the view and is valid until the next dropTrajectory(),
// so it is to be used at once and not stored.
const PdmWellTrajectory *PdmConstWorkNumericObject::trajectory(QString *error) const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::trajectory");
    if (!m_trajectoryRead) {
        // Marked before the outcome is known, so a failure is remembered too. Without this,
        // converting 10000 rows on a well with an unreadable survey would try to read it 10000
        // times.
        m_trajectoryRead = true;
        m_trajectoryError.clear();
        if (!m_well) {
            m_trajectory.reset();
            m_trajectoryError = QCoreApplication::translate(
                "PdmConstWorkNumericObject", "Pdm: o dado não pertence a um poço.");
        } else {
            // Kept in a local pointer because sources() is asked further down even when the load
            // failed and m_trajectory is null.
            auto loaded = std::make_shared<PdmWellTrajectory>();
            QString message;
            const bool ok = loaded->load(m_well, &message);
            m_trajectory = ok ? loaded : std::shared_ptr<PdmWellTrajectory>();
            m_trajectoryError = message;
            // Follow what was read, so that the next conversion reads it again after a change.
            QObjectDelegate *relay = m_relay.data();
            // Connected after a failed read too: a change to the well may be just what makes the
            // next read succeed.
            m_trajectoryConnections.append(QObject::connect(
                m_well.data(), &PdmBaseObject::objectChanged, relay,
                &QObjectDelegate::dropTrajectory));
            // The objects the survey was read from. Following them is what keeps the cache true,
            // as an edit to one of their values need not pass through the well.
            const QList<PdmSharedObject> sources = loaded->sources();
            for (const PdmSharedObject &source : sources) {
                if (!source)
                    continue;
                m_trajectoryConnections.append(QObject::connect(
                    source.data(), &PdmBaseObject::objectChanged, relay,
                    &QObjectDelegate::dropTrajectory));
                // A change of values has its own signal on curves and on indexes, besides the
                // general objectChanged connected above.
                if (auto *curve = qobject_cast<PdmCurve *>(source.data()))
                    m_trajectoryConnections.append(QObject::connect(
                        curve, &PdmCurve::curveDataChanged, relay,
                        &QObjectDelegate::dropTrajectory));
                else if (auto *index = qobject_cast<PdmIndex *>(source.data()))
                    m_trajectoryConnections.append(QObject::connect(
                        index, &PdmIndex::indexDataChanged, relay,
                        &QObjectDelegate::dropTrajectory));
                // Unit and NA value alter what the stored numbers mean without altering the
                // numbers, so these signals also have to discard the survey.
                if (auto *curve = qobject_cast<PdmNumericCurve *>(source.data())) {
                    m_trajectoryConnections.append(QObject::connect(
                        curve, &PdmNumericCurve::unitChanged, relay,
                        &QObjectDelegate::dropTrajectory));
                    m_trajectoryConnections.append(QObject::connect(
                        curve, &PdmNumericCurve::naValueChanged, relay,
                        &QObjectDelegate::dropTrajectory));
                } else if (auto *index = qobject_cast<PdmNumericIndex *>(source.data())) {
                    m_trajectoryConnections.append(QObject::connect(
                        index, &PdmNumericIndex::unitChanged, relay,
                        &QObjectDelegate::dropTrajectory));
                }
            }
        }
    }
    // The remembered message is given on every failing call, not just on the one that tried to
    // read.
    if (!m_trajectory && error)
        *error = m_trajectoryError;
    return m_trajectory.get();
}

// Forgets the survey and its error, so the next conversion reads again. The connections go with it
// because the next read makes its own set; left in place they would pile up with each reload. It
// reads nothing itself, so a burst of change signals costs little.
void PdmConstWorkNumericObject::dropTrajectory()
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::dropTrajectory");
    for (const QMetaObject::Connection &connection : std::as_const(m_trajectoryConnections))
        QObject::disconnect(connection);
    m_trajectoryConnections.clear();
    m_trajectory.reset();
    m_trajectoryError.clear();
    m_trajectoryRead = false;
}

// Finds the measured depth for a vertical one, both in the stored unit. Returns NaN with the
// reason in error when there is no trajectory. When error is given it is always written, so it
// also receives the text that comes with a result.
double PdmConstWorkNumericObject::toMeasuredDepth(double value, QString *error) const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::toMeasuredDepth");
    // Has to stand before trajectory(), since reading the survey is what may come back into
    // toWorkFrom() through other views.
    PdmWorkObjectConversionScope converting;
    QString message;
    const PdmWellTrajectory *kept = trajectory(&message);
    // Only z and the text are used below. They hold NaN and the read error unless a trajectory
    // replaces them.
    WellGeometryPoint result(0.0, 0.0, pdmWorkObjectNaN, message);
    if (kept)
        result = kept->measuredDepthAtVerticalDepth(value, dataUnit());
    if (error)
        *error = result.text;
    return result.z;
}

// The opposite direction: z of the position at a measured depth is taken as the vertical depth.
// The converting scope, the NaN on failure and the use of error are the same as in
// toMeasuredDepth().
double PdmConstWorkNumericObject::toVerticalDepth(double value, QString *error) const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::toVerticalDepth");
    PdmWorkObjectConversionScope converting;
    QString message;
    const PdmWellTrajectory *kept = trajectory(&message);
    WellGeometryPoint result(pdmWorkObjectNaN, pdmWorkObjectNaN, pdmWorkObjectNaN, message);
    if (kept)
        result = kept->positionAtMeasuredDepth(value, dataUnit());
    if (error)
        *error = result.text;
    return result.z;
}

// True for values that mean "no value" and so must not be shifted or scaled. With an NA value of
// -999, a stored -999 reads as -999 in any unit, and writing -999 as a work value stores -999. The
// vector is a parameter because each one can have its own NA value.
bool PdmConstWorkNumericObject::passesUnchanged(const PdmNumericVector *vector,
                                                double value) const
{
    return pdmWorkObjectIsMarker(value) || (vector && vector->hasNa() && value == vector->naValue());
}

// Sorts the semantic's tag into 1 for the depth tag, 2 for the vertical depth tag and 0 for the
// rest or for no semantic. Kind 1 is treated as depth along the well, kind 2 as vertical; kind 0
// gets neither trajectory conversion nor datum offset.
int PdmConstWorkNumericObject::depthTagKind() const
{
    if (!m_semantic)
        return 0;
    const QString tag = m_semantic->tag();
    if (tag == depthTag())
        return 1;
    if (tag == verticalDepthTag())
        return 2;
    return 0;
}

// The single path from a stored value to a work value. The order matters: the trajectory works in
// the stored unit, then the unit is converted, then the offset is added in the unit reached. For
// example, a stored 100 m with work unit ft and an offset of 10 ft becomes 328.084 and then
// 338.084.
double PdmConstWorkNumericObject::toWorkFrom(const PdmNumericVector *vector, double value) const
{
    if (passesUnchanged(vector, value))
        return value;
    double v = value;
    // The trajectory step is for index views on a well with a geometry, and is skipped while a
    // survey is being read. m_viewsIndex was settled at construction, which saves a cast for each
    // value.
    if (pdmWorkObjectConverting == 0 && m_viewsIndex && m_well &&
        m_well->geometryType() != PdmWell::NoGeometry) {
        const int kind = depthTagKind();
        // A depth that the trajectory does not cover has no vertical position: NaN, never a
        // made-up depth.
        if (kind == 1 && m_workDatum.isVertical())
            v = toVerticalDepth(v, nullptr);
        else if (kind == 2 && !m_workDatum.isVertical())
            v = toMeasuredDepth(v, nullptr);
    }
    // A NaN from the trajectory stays NaN when the offset is added, so an uncovered depth is still
    // recognisable to the caller.
    return toWorkUnit(v) + m_datumOffset;
}

double PdmConstWorkNumericObject::toWork(double value) const
{
    return toWorkFrom(m_current, value);
}

// True when stored values can be used directly in place of converted ones. It errs on the side of
// false: an index on a well with a geometry answers false even if the current tag and mode would
// leave its depths alone.
bool PdmConstWorkNumericObject::toWorkKeepsValues() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::toWorkKeepsValues");
    // What toWorkFrom applies besides the pass-through.
    const bool trajectory = m_viewsIndex && m_well && m_well->geometryType() != PdmWell::NoGeometry;
    return !m_toWork.isValid() && m_datumOffset == 0.0 && !trajectory;
}

// Turns a work value into the one to store, undoing toWorkFrom() step by step from the end. With
// the same example, 338.084 ft minus 10 is 328.084, which converts back to 100 m.
double PdmConstWorkNumericObject::fromWork(double value) const
{
    if (passesUnchanged(m_current, value))
        return value;
    // The offset is in the work unit, so it has to come off before the unit is converted. In the
    // other order 10 ft would be subtracted as 10 m.
    double v = fromWorkUnit(value - m_datumOffset);
    if (pdmWorkObjectConverting == 0 && m_viewsIndex && m_well &&
        m_well->geometryType() != PdmWell::NoGeometry) {
        const PdmSharedIndex index = groupIndex();
        // Whether the stored depths are vertical is asked of the index itself, and only numeric
        // and interval indexes take part. For any other kind the value is kept as it is after the
        // unit step.
        if (index && (index->kind() == PdmIndex::NumericKind ||
                      index->kind() == PdmIndex::IntervalKind)) {
            const int kind = depthTagKind();
            const bool vertical = index->isVerticalDepth();
            // Work values are vertical but the index stores depth along the well, so the survey is
            // searched backwards. The next branch is the mirror case: measured work values for an
            // index that stores vertical depth.
            if (kind == 1 && m_workDatum.isVertical() && !vertical)
                v = toMeasuredDepth(v, nullptr);
            else if (kind == 2 && !m_workDatum.isVertical() && vertical)
                v = toVerticalDepth(v, nullptr);
        }
    }
    return v;
}

// Reference from which the stored depths were measured, taken from the group's index. Without a
// numeric or interval index the answer is NoDatum.
int PdmConstWorkNumericObject::measureDatum() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::measureDatum");
    const PdmSharedIndex index = groupIndex();
    if (index && (index->kind() == PdmIndex::NumericKind ||
                  index->kind() == PdmIndex::IntervalKind))
        return index->measureDatum();
    return PdmIndex::NoDatum;
}

// Unit of the values just before the offset is added. It goes by the converter and not by
// m_workUnit, because a work unit that could not be converted leaves the values in the stored
// unit.
Unit PdmConstWorkNumericObject::offsetUnit() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::offsetUnit");
    return m_toWork.isValid() ? m_workUnit : dataUnit();
}

// Recomputes the amount that toWorkFrom() adds and fromWork() subtracts. It reads the work datum,
// semantic, current vector, well, converters and the index's own datum, so it has to run again
// after a change to any of them. Nothing accumulates: the sum starts from 0 each time.
void PdmConstWorkNumericObject::updateOffset()
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::updateOffset");
    // A curve keeps the offset it has, since a datum shift applies to depths of an index and not
    // to the values measured along it.
    if (!isIndex())
        return;
    double offset = 0.0;
    // Whenever one of these conditions fails the offset becomes 0, which also clears one left from
    // an earlier mode, semantic or well.
    if (m_workDatum.datum() != PdmDepthVisualizationMode::MeasuredData && depthTagKind() != 0 &&
        m_current && m_well) {
        const Unit unit = offsetUnit();
        const int measured = measureDatum();
        // The user-defined datum: the user offset places it against sea level.
        if (measured == 256) {
            double user = 0.0;
            Unit userUnit;
            // A user offset that is not available, or whose unit cannot be converted, counts as 0
            // and only the well's part remains. An empty unit symbol means the number is taken to
            // be in the offset unit already.
            if (userOffset(user, userUnit)) {
                bool ok = true;
                if (!userUnit.symbol().isEmpty() && userUnit != unit)
                    user = userUnit.convertTo(user, unit, &ok);
                if (ok)
                    offset = user;
            }
            // Two shifts add up: from the user datum to sea level, then from sea level to the work
            // datum. A user offset of 5 and a well shift of 25 give 30.
            offset += m_well->toDatum(m_workDatum, PdmDepthVisualizationMode(
                                                       PdmDepthVisualizationMode::SeaLevel),
                                      unit);
        } else {
            offset = m_well->toDatum(m_workDatum, PdmDepthVisualizationMode(measured), unit);
        }
    }
    setDatumOffset(offset);
}

// Brings both converters in line with the stored unit and the work unit. Returns false when the
// units cannot be converted; both converters are then cleared and values are read as stored.
// Callers follow it with updateOffset(), because the unit of the offset may have changed.
bool PdmConstWorkNumericObject::updateUnit()
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::updateUnit");
    const Unit stored = dataUnit();
    // No work unit: values read as stored.
    if (m_workUnit.symbol().isEmpty()) {
        m_toWork = UnitConverter();
        m_fromWork = UnitConverter();
        return true;
    }
    // Both ends are compared, as either the work unit or the stored unit may be the one that
    // changed since the converter was built.
    if (m_toWork.isValid() && m_workUnit == m_toWork.toUnit() && stored == m_toWork.fromUnit())
        return true;
    // Clears converters that an earlier unit may have left behind; keeping them would scale values
    // that already are in the right unit.
    if (m_workUnit == stored) {
        m_toWork = UnitConverter();
        m_fromWork = UnitConverter();
        return true;
    }
    UnitConverter to(stored, m_workUnit);
    UnitConverter from(m_workUnit, stored);
    // Both or neither: a one-way converter would store values in the wrong unit.
    if (!to.isValid() || !from.isValid()) {
        m_toWork = UnitConverter();
        m_fromWork = UnitConverter();
        return false;
    }
    m_toWork = to;
    m_fromWork = from;
    return true;
}

// Rows are never NA at this level. Curve views override this and ask their vector; the index views
// do not.
bool PdmConstWorkNumericObject::isNa(int row) const
{
    Q_UNUSED(row);
    return false;
}

// Two views are the same when they show the same object and the same vector. Views of one curve on
// dimensions 0 and 1 therefore differ, as do the views of an index's tops and bases. A view
// without an object equals nothing, not even itself.
bool PdmConstWorkNumericObject::isSameAs(const PdmSharedConstWorkNumericObject &other) const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::isSameAs");
    if (!other)
        return false;
    const PdmSharedObject mine = object();
    const PdmSharedObject theirs = other->object();
    if (!mine || !theirs)
        return false;
    // New objects all carry id 0: only the object itself tells them apart.
    const bool same = mine == theirs || (!mine->id().isNull() && mine->id() == theirs->id());
    return same && currentVector() == other->currentVector();
}

bool PdmConstWorkNumericObject::isIndex() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::isIndex");
    return !pdmCast<PdmIndex>(m_object).isNull();
}

// Amount added after unit conversion, in the unit given by offsetUnit(). It is 0 when no datum
// shift applies.
double PdmConstWorkNumericObject::datumOffset() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::datumOffset");
    return m_datumOffset;
}

void PdmConstWorkNumericObject::setDatumOffset(double offset)
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::setDatumOffset");
    m_datumOffset = offset;
}

PdmSharedWell PdmConstWorkNumericObject::well() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::well");
    return m_well;
}

QObjectDelegate *PdmConstWorkNumericObject::relay() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::relay");
    return m_relay.data();
}

// Chooses the vector that readers and writers use. A number out of range is ignored and the former
// choice stays, which is how an interval view built with -1 ends up with no current vector.
void PdmConstWorkNumericObject::setCurrentVector(int number)
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::setCurrentVector");
    if (number < 0 || number >= m_vectors.size())
        return;
    m_currentIndex = number;
    // Copies the pointer, so the entry has to be filled first. Later changes to that entry are
    // carried over by setVectorEntry().
    m_current = m_vectors.at(number);
    // updateOffset() gives 0 as long as there is no current vector, so the real offset can appear
    // only now.
    updateOffset();
}

// Installs a vector together with the object that owns it. A null carrier empties the entry.
void PdmConstWorkNumericObject::setVectorEntry(int number, const PdmSharedNumericData &carrier)
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::setVectorEntry");
    if (number < 0 || number >= m_vectors.size())
        return;
    // The carrier stays alive with the view, so the entry never points at a freed vector.
    m_carriers[number] = carrier;
    // Has to follow at once: replacing the carrier may have released the old vector, and both the
    // entry and m_current can still point at it until this call.
    setVectorEntry(number, carrier ? carrier->vector() : nullptr);
}

// Changes only the pointer. Ownership is settled by the overload that takes a carrier; a caller
// that comes here directly has to keep the vector alive itself.
void PdmConstWorkNumericObject::setVectorEntry(int number, PdmNumericVector *vector)
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::setVectorEntry");
    if (number < 0 || number >= m_vectors.size())
        return;
    m_vectors[number] = vector;
    // Keeps readers on the new vector after a reload. Without it m_current would go on pointing at
    // the replaced one.
    if (number == m_currentIndex)
        m_current = vector;
}

// ---------------------------------------------------------------------------------------------
// PdmWorkNumericObject

PdmWorkNumericObject::PdmWorkNumericObject()
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::PdmWorkNumericObject");
}

PdmWorkNumericObject::~PdmWorkNumericObject()
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::~PdmWorkNumericObject");
}

// Opens a group of changes on the current vector. endUpdate() looks up the current vector anew, so
// the selection must not change in between, or the two calls would reach different vectors.
void PdmWorkNumericObject::beginUpdate()
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::beginUpdate");
    if (m_current)
        m_current->beginUpdate();
}

void PdmWorkNumericObject::endUpdate()
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::endUpdate");
    if (m_current)
        m_current->endUpdate();
}

// Takes a value as stored, without conversion; appendWork() is the one for work values. Without a
// current vector the value is dropped silently, and the other writers here do the same.
void PdmWorkNumericObject::append(double value)
{
    if (m_current)
        m_current->append(value);
}

// A count of 0 or less does nothing. The row is handed on as given, so its range is the vector's
// concern.
void PdmWorkNumericObject::insert(int row, int count, double value)
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::insert");
    if (m_current && count > 0)
        m_current->insert(row, count, value);
}

void PdmWorkNumericObject::insert(int row, double value)
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::insert");
    if (m_current)
        m_current->insert(row, value);
}

void PdmWorkNumericObject::replace(int row, double value)
{
    if (m_current)
        m_current->replace(row, value);
}

// As with insert(), a count of 0 or less is ignored and the row is not checked here.
void PdmWorkNumericObject::remove(int row, int count)
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::remove");
    if (m_current && count > 0)
        m_current->remove(row, count);
}

void PdmWorkNumericObject::clear()
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::clear");
    if (m_current)
        m_current->clear();
}

void PdmWorkNumericObject::setValid(int row, bool valid)
{
    if (m_current)
        m_current->setValid(row, valid);
}

// Converts first and then writes as stored. An NA value or a marker passes through fromWork()
// unchanged, so appending NA works the same in any unit.
void PdmWorkNumericObject::appendWork(double value)
{
    append(fromWork(value));
}

void PdmWorkNumericObject::insertWork(int row, int count, double value)
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::insertWork");
    // The value is converted once and the same stored number goes into all the new rows.
    insert(row, count, fromWork(value));
}

void PdmWorkNumericObject::insertWork(int row, double value)
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::insertWork");
    insert(row, fromWork(value));
}

void PdmWorkNumericObject::replaceWork(int row, double value)
{
    replace(row, fromWork(value));
}

// ---------------------------------------------------------------------------------------------
// PdmWorkIndex

PdmSharedWorkIndex PdmWorkIndex::create(const PdmSharedIndex &index, int vector)
{
    CALL_STACK_SCOPE("PdmWorkIndex::create");
    if (!index)
        return PdmSharedWorkIndex();
    // The kind decides the concrete view, and the vector number matters only to intervals, where 0
    // is tops and 1 is bases. A kind without numeric values gives a null view, so callers have to
    // check the result.
    switch (index->kind()) {
    case PdmIndex::NumericKind:
        return PdmWorkNumericIndex::create(pdmCast<PdmNumericIndex>(index));
    case PdmIndex::IntervalKind:
        return PdmWorkIntervalIndex::create(pdmCast<PdmIntervalIndex>(index), vector);
    default:
        return PdmSharedWorkIndex();
    }
}

// Same view as create(), handed out through its read-only base. Null comes back under the same
// conditions.
PdmSharedConstWorkNumericObject PdmWorkIndex::createConst(const PdmSharedIndex &index,
                                                          int vector)
{
    CALL_STACK_SCOPE("PdmWorkIndex::createConst");
    return create(index, vector);
}

PdmSharedWorkNumericObject PdmWorkIndex::createWritable(const PdmSharedIndex &index, int vector)
{
    CALL_STACK_SCOPE("PdmWorkIndex::createWritable");
    return create(index, vector);
}

// The unnamed number is not used here: the vector choice reaches PdmConstWorkNumericObject from
// the initialiser list of the concrete view.
PdmWorkIndex::PdmWorkIndex(const PdmSharedIndex &index, int)
    : m_index(index)
{
    CALL_STACK_SCOPE("PdmWorkIndex::PdmWorkIndex");
}

PdmWorkIndex::~PdmWorkIndex()
{
    CALL_STACK_SCOPE("PdmWorkIndex::~PdmWorkIndex");
}

// Called from the constructors of the concrete views and not from this class's own, because the
// offset work it starts uses the unit of the typed index, which is set only there. It reads the
// current state first and then connects, so later changes arrive through the relay.
void PdmWorkIndex::followIndex()
{
    CALL_STACK_SCOPE("PdmWorkIndex::followIndex");
    updateGroup();
    updateSemantic();
    QObject::connect(m_index.data(), &PdmIndex::groupChanged, m_relay.data(),
                     &QObjectDelegate::updateGroup);
    QObject::connect(m_index.data(), &PdmIndex::semanticChanged, m_relay.data(),
                     &QObjectDelegate::updateSemantic);
}

int PdmWorkIndex::type() const
{
    CALL_STACK_SCOPE("PdmWorkIndex::type");
    return m_index->kind();
}

// Forces the same work datum again, because the tag decides whether a depth offset applies.
// Changing from a depth tag to an untagged semantic brings the offset back to 0.
void PdmWorkIndex::updateSemantic()
{
    CALL_STACK_SCOPE("PdmWorkIndex::updateSemantic");
    m_semantic = m_index->semantic();
    setWorkDatum(m_workDatum, true);
}

QString PdmWorkIndex::name() const
{
    CALL_STACK_SCOPE("PdmWorkIndex::name");
    return m_index->name();
}

QString PdmWorkIndex::description() const
{
    CALL_STACK_SCOPE("PdmWorkIndex::description");
    return m_index->description();
}

// Answers with the wrapped index even when it belongs to no group, so the base class judges this
// view's depths by its own index.
PdmSharedIndex PdmWorkIndex::groupIndex() const
{
    CALL_STACK_SCOPE("PdmWorkIndex::groupIndex");
    return m_index;
}

// An index that already stores vertical depth can be shown vertically without any survey, so the
// well's geometry is asked only for the others.
bool PdmWorkIndex::canVerticalize() const
{
    CALL_STACK_SCOPE("PdmWorkIndex::canVerticalize");
    return isVerticalDepth() || PdmConstWorkNumericObject::canVerticalize();
}

bool PdmWorkIndex::userOffset(double &value, Unit &unit) const
{
    CALL_STACK_SCOPE("PdmWorkIndex::userOffset");
    return m_index->userOffset(&value, &unit);
}

int PdmWorkIndex::measureDatum() const
{
    CALL_STACK_SCOPE("PdmWorkIndex::measureDatum");
    return m_index->measureDatum();
}

bool PdmWorkIndex::isIndex() const
{
    CALL_STACK_SCOPE("PdmWorkIndex::isIndex");
    return true;
}

void PdmWorkIndex::setName(const QString &name)
{
    CALL_STACK_SCOPE("PdmWorkIndex::setName");
    m_index->setName(name);
}

void PdmWorkIndex::setDescription(const QString &description)
{
    CALL_STACK_SCOPE("PdmWorkIndex::setDescription");
    m_index->setDescription(description);
}

// Changes the index alone. The view's own copy of the semantic follows through the semanticChanged
// connection made in followIndex().
void PdmWorkIndex::setSemantic(const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("PdmWorkIndex::setSemantic");
    m_index->setSemantic(semantic);
}

// On refusal the view stays with its old group, and error is whatever the index wrote. On success
// the view is updated directly; if groupChanged has already done so, the second run ends in the
// same state.
bool PdmWorkIndex::setGroup(const PdmSharedCurveGroup &group, QString *error)
{
    CALL_STACK_SCOPE("PdmWorkIndex::setGroup");
    if (!m_index->setGroup(group, error))
        return false;
    updateGroup();
    return true;
}

PdmSharedCurveGroup PdmWorkIndex::viewedGroup() const
{
    CALL_STACK_SCOPE("PdmWorkIndex::viewedGroup");
    return m_index->group();
}

// ---------------------------------------------------------------------------------------------
// PdmWorkNumericIndex

PdmSharedWorkNumericIndex PdmWorkNumericIndex::create(const PdmSharedNumericIndex &index)
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::create");
    if (!index)
        return PdmSharedWorkNumericIndex();
    return PdmSharedWorkNumericIndex(new PdmWorkNumericIndex(index));
}

PdmWorkNumericIndex::PdmWorkNumericIndex(const PdmSharedNumericIndex &index)
    : PdmConstWorkNumericObject(index, 1, -1), PdmWorkIndex(index, -1), m_numericIndex(index)
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::PdmWorkNumericIndex");
    followIndex();
    // Uses data only if it is already loaded and starts no load. Otherwise there is no current
    // vector, and values read as the fallback until load() is called.
    if (const PdmSharedNumericData data = m_numericIndex->dataHandle().loadedObject()) {
        setVectorEntry(0, data);
        setCurrentVector(0);
    }
    connectSignals();
}

PdmWorkNumericIndex::~PdmWorkNumericIndex()
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::~PdmWorkNumericIndex");
}

int PdmWorkNumericIndex::numValues() const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::numValues");
    return m_numericIndex->numValues();
}

// Asks the index directly, with no work unit or datum applied. Use first() for the converted
// value.
double PdmWorkNumericIndex::firstValue() const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::firstValue");
    return m_numericIndex->firstValue();
}

double PdmWorkNumericIndex::lastValue() const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::lastValue");
    return m_numericIndex->lastValue();
}

bool PdmWorkNumericIndex::hasMeasureDatum() const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::hasMeasureDatum");
    return m_numericIndex->hasMeasureDatum();
}

// The offset depends on this datum. It is brought up to date through measureDatumChanged, which
// connectSignals() ties to updateOffset().
bool PdmWorkNumericIndex::setMeasureDatum(int kind, bool force)
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::setMeasureDatum");
    return m_numericIndex->setMeasureDatum(kind, force);
}

bool PdmWorkNumericIndex::isVerticalDepth() const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::isVerticalDepth");
    return m_numericIndex->isVerticalDepth();
}

bool PdmWorkNumericIndex::setUserOffset(double value, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::setUserOffset");
    return m_numericIndex->setUserOffset(value, unit);
}

int PdmWorkNumericIndex::currentVector() const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::currentVector");
    return 0;
}

Unit PdmWorkNumericIndex::dataUnit() const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::dataUnit");
    return m_numericIndex->unit();
}

bool PdmWorkNumericIndex::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::loadData");
    QString message;
    const bool ok = m_numericIndex->loadData(&message);
    if (error)
        *error = message;
    // A message counts as failure even when the index reports success, so a load that ends with a
    // text leaves the former vector in place.
    if (!ok || !message.isEmpty())
        return false;
    // The entry is set before it is selected; here this also replaces the pointer of a vector
    // already current from an earlier load.
    setVectorEntry(0, m_numericIndex->dataHandle().loadedObject());
    setCurrentVector(0);
    return true;
}

// Unique connections, so a second call would not make each change run its slot twice. The
// unitChanged slot rebuilds the converters and then the offset.
void PdmWorkNumericIndex::connectSignals()
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::connectSignals");
    QObject::connect(m_numericIndex.data(), &PdmNumericIndex::measureDatumChanged,
                     m_relay.data(), &QObjectDelegate::updateOffset, Qt::UniqueConnection);
    QObject::connect(m_numericIndex.data(), &PdmNumericIndex::unitChanged, m_relay.data(),
                     &QObjectDelegate::updateUnit, Qt::UniqueConnection);
}

// Changes the stored unit and not the work unit. The converters follow through unitChanged.
void PdmWorkNumericIndex::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::setUnit");
    m_numericIndex->setUnit(unit);
}

// The value is handed on without conversion, so it has to be in stored terms; a work value needs
// fromWork() first.
int PdmWorkNumericIndex::find(double value, int mode, bool validOnly) const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::find");
    return m_numericIndex->find(value, mode, validOnly);
}

PdmVectorValueIterator PdmWorkNumericIndex::valuesBegin(int strategy) const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::valuesBegin");
    // Starts one position before the first row, at -1, and the call to next() then moves to the
    // first position the strategy accepts. Row 0 can therefore be skipped when it does not
    // qualify.
    PdmVectorValueIterator it(m_vectors.at(0), strategy, -1, this);
    it.next();
    return it;
}

PdmVectorValueIterator PdmWorkNumericIndex::valuesEnd(int strategy) const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::valuesEnd");
    const PdmNumericVector *vector = m_vectors.at(0);
    // One past the last row, or 0 when nothing is loaded.
    return PdmVectorValueIterator(vector, strategy, vector ? int(vector->size()) : 0, this);
}

// ---------------------------------------------------------------------------------------------
// PdmWorkIntervalIndex

PdmSharedWorkIntervalIndex PdmWorkIntervalIndex::create(const PdmSharedIntervalIndex &index,
                                                        int vector)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::create");
    if (!index)
        return PdmSharedWorkIntervalIndex();
    return PdmSharedWorkIntervalIndex(new PdmWorkIntervalIndex(index, vector));
}

// Reserves two slots, 0 for tops and 1 for bases, whichever one is asked for as current.
PdmWorkIntervalIndex::PdmWorkIntervalIndex(const PdmSharedIntervalIndex &index, int vector)
    : PdmConstWorkNumericObject(index, 2, vector), PdmWorkIndex(index, vector),
      m_intervalIndex(index)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::PdmWorkIntervalIndex");
    followIndex();
    const PdmSharedNumericData tops = m_intervalIndex->topsHandle().loadedObject();
    const PdmSharedNumericData bases = m_intervalIndex->basesHandle().loadedObject();
    // Both or neither: with one side missing no entry is filled, so tops are never shown without
    // their bases. With vector -1 the entries are filled but none becomes current, and reading
    // goes through valueOf() and the other methods that name a vector.
    if (tops && bases) {
        setVectorEntry(0, tops);
        setVectorEntry(1, bases);
        setCurrentVector(vector);
    }
    connectSignals();
}

PdmWorkIntervalIndex::~PdmWorkIntervalIndex()
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::~PdmWorkIntervalIndex");
}

int PdmWorkIntervalIndex::numValues() const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::numValues");
    return m_intervalIndex->numValues();
}

double PdmWorkIntervalIndex::firstValue() const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::firstValue");
    return m_intervalIndex->firstValue();
}

double PdmWorkIntervalIndex::lastValue() const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::lastValue");
    return m_intervalIndex->lastValue();
}

bool PdmWorkIntervalIndex::hasMeasureDatum() const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::hasMeasureDatum");
    return m_intervalIndex->hasMeasureDatum();
}

bool PdmWorkIntervalIndex::setMeasureDatum(int kind, bool force)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::setMeasureDatum");
    return m_intervalIndex->setMeasureDatum(kind, force);
}

bool PdmWorkIntervalIndex::isVerticalDepth() const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::isVerticalDepth");
    return m_intervalIndex->isVerticalDepth();
}

double PdmWorkIntervalIndex::storedValueOf(int vector, int row) const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::storedValueOf");
    return storedValueIn(vectorAt(vector), row);
}

// Reads one side without changing the current vector. The value is judged by the NA value of its
// own vector, while converters and offset are those of the view and hold for both sides.
double PdmWorkIntervalIndex::valueOf(int vector, int row) const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::valueOf");
    const PdmNumericVector *data = vectorAt(vector);
    return toWorkFrom(data, storedValueIn(data, row));
}

// Same result as workMin(), but for the side named. A vector without limits gives its converted
// fallback.
double PdmWorkIntervalIndex::workMinOf(int vector) const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::workMinOf");
    const PdmNumericVector *data = vectorAt(vector);
    const bool limits = data && data->min() != std::numeric_limits<double>::max();
    return toWorkFrom(data, limits ? data->min() : fallbackOf(data));
}

double PdmWorkIntervalIndex::workMaxOf(int vector) const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::workMaxOf");
    const PdmNumericVector *data = vectorAt(vector);
    // The minimum is tested although the maximum is wanted, since the minimum is what marks a
    // vector without limits.
    const bool limits = data && data->min() != std::numeric_limits<double>::max();
    return toWorkFrom(data, limits ? data->max() : fallbackOf(data));
}

double PdmWorkIntervalIndex::firstOf(int vector) const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::firstOf");
    const PdmNumericVector *data = vectorAt(vector);
    return toWorkFrom(data, storedValueIn(data, 0));
}

double PdmWorkIntervalIndex::lastOf(int vector) const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::lastOf");
    const PdmNumericVector *data = vectorAt(vector);
    // For an empty side the row is -1, which storedValueIn() answers with the fallback.
    return toWorkFrom(data, storedValueIn(data, data ? int(data->size()) - 1 : 0));
}

bool PdmWorkIntervalIndex::setUserOffset(double value, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::setUserOffset");
    return m_intervalIndex->setUserOffset(value, unit);
}

int PdmWorkIntervalIndex::vectorCount() const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::vectorCount");
    return 2;
}

Unit PdmWorkIntervalIndex::dataUnit() const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::dataUnit");
    return m_intervalIndex->unit();
}

bool PdmWorkIntervalIndex::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::loadData");
    QString message;
    const bool ok = m_intervalIndex->loadData(&message);
    if (error)
        *error = message;
    // As for numeric indexes, any message means failure, and then both former entries stay.
    if (!ok || !message.isEmpty())
        return false;
    setVectorEntry(0, m_intervalIndex->topsHandle().loadedObject());
    setVectorEntry(1, m_intervalIndex->basesHandle().loadedObject());
    // Goes back to the side asked for at construction. With -1 this selects nothing and the
    // current vector remains as it was.
    setCurrentVector(m_vectorNumber);
    return true;
}

void PdmWorkIntervalIndex::connectSignals()
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::connectSignals");
    QObject::connect(m_intervalIndex.data(), &PdmIntervalIndex::measureDatumChanged,
                     m_relay.data(), &QObjectDelegate::updateOffset, Qt::UniqueConnection);
    QObject::connect(m_intervalIndex.data(), &PdmIntervalIndex::unitChanged, m_relay.data(),
                     &QObjectDelegate::updateUnit, Qt::UniqueConnection);
}

void PdmWorkIntervalIndex::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::setUnit");
    m_intervalIndex->setUnit(unit);
}

// ---------------------------------------------------------------------------------------------
// PdmConstWorkCurve

PdmSharedConstWorkCurve PdmConstWorkCurve::create(const PdmSharedCurve &curve, int dimension)
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::create");
    if (!curve)
        return PdmSharedConstWorkCurve();
    // Scripted curves are handled here and not in PdmWorkCurve::create(), as their view is
    // read-only with respect to values. Other curve types give null.
    switch (curve->type()) {
    case PdmCurve::NumericCurveType:
    case PdmCurve::MultipleNumericCurveType:
        return PdmWorkCurve::create(curve, dimension);
    case PdmCurve::ScriptedNumericCurveType:
        return PdmWorkScriptedCurve::create(pdmCast<PdmScriptedNumericCurve>(curve));
    default:
        return PdmSharedConstWorkCurve();
    }
}

PdmSharedConstWorkNumericObject PdmConstWorkCurve::createConst(const PdmSharedCurve &curve,
                                                               int dimension)
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::createConst");
    return create(curve, dimension);
}

// The group can be read this early because m_curve is set in the initialiser list and
// viewedGroup() is defined in this class. The semantic is left to followCurve().
PdmConstWorkCurve::PdmConstWorkCurve(const PdmSharedCurve &curve) : m_curve(curve)
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::PdmConstWorkCurve");
    updateGroup();
}

PdmConstWorkCurve::~PdmConstWorkCurve()
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::~PdmConstWorkCurve");
}

PdmSharedCurve PdmConstWorkCurve::curve() const
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::curve");
    return m_curve;
}

void PdmConstWorkCurve::updateSemantic()
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::updateSemantic");
    m_semantic = m_curve->semantic();
    setWorkDatum(m_workDatum, true);
}

QString PdmConstWorkCurve::name() const
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::name");
    return m_curve->name();
}

QString PdmConstWorkCurve::description() const
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::description");
    return m_curve->description();
}

// Taken from the group's index, since a curve has no depth reference of its own. Returns false and
// leaves both arguments alone without a numeric or interval index.
bool PdmConstWorkCurve::userOffset(double &value, Unit &unit) const
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::userOffset");
    const PdmSharedIndex index = groupIndex();
    if (index && (index->kind() == PdmIndex::NumericKind ||
                  index->kind() == PdmIndex::IntervalKind))
        return index->userOffset(&value, &unit);
    return false;
}

int PdmConstWorkCurve::measureDatum() const
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::measureDatum");
    return PdmConstWorkNumericObject::measureDatum();
}

// A row out of range, or no loaded data, is reported as not NA, so false alone does not prove that
// the row holds a value.
bool PdmConstWorkCurve::isNa(int row) const
{
    return m_current && row >= 0 && row < m_current->size() && m_current->isNa(row);
}

bool PdmConstWorkCurve::isIndex() const
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::isIndex");
    return false;
}

PdmSharedCurveGroup PdmConstWorkCurve::viewedGroup() const
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::viewedGroup");
    return m_curve ? m_curve->group() : PdmSharedCurveGroup();
}

// ---------------------------------------------------------------------------------------------
// PdmWorkCurve

PdmSharedWorkCurve PdmWorkCurve::create(const PdmSharedCurve &curve, int dimension)
{
    CALL_STACK_SCOPE("PdmWorkCurve::create");
    if (!curve)
        return PdmSharedWorkCurve();
    // Only curve types whose values can be written get a view. For a scripted curve the result is
    // null, although PdmConstWorkCurve::create() has a view for it.
    switch (curve->type()) {
    case PdmCurve::NumericCurveType:
        return PdmWorkNumericCurve::create(pdmCast<PdmNumericCurve>(curve));
    case PdmCurve::MultipleNumericCurveType:
        return PdmWorkMultipleNumericCurve::create(pdmCast<PdmMultipleNumericCurve>(curve),
                                                   dimension);
    default:
        return PdmSharedWorkCurve();
    }
}

PdmSharedWorkNumericObject PdmWorkCurve::createWritable(const PdmSharedCurve &curve,
                                                        int dimension)
{
    CALL_STACK_SCOPE("PdmWorkCurve::createWritable");
    return create(curve, dimension);
}

PdmWorkCurve::PdmWorkCurve(const PdmSharedCurve &curve) : PdmConstWorkCurve(curve)
{
    CALL_STACK_SCOPE("PdmWorkCurve::PdmWorkCurve");
}

PdmWorkCurve::~PdmWorkCurve()
{
    CALL_STACK_SCOPE("PdmWorkCurve::~PdmWorkCurve");
}

// Completes what the base constructor began: the group is already known, so only the semantic is
// read before both are followed. As no unique connection is asked for, it should run once per
// view, from the constructor.
void PdmWorkCurve::followCurve()
{
    CALL_STACK_SCOPE("PdmWorkCurve::followCurve");
    updateSemantic();
    QObject::connect(m_curve.data(), &PdmCurve::groupChanged, m_relay.data(),
                     &QObjectDelegate::updateGroup);
    QObject::connect(m_curve.data(), &PdmCurve::semanticChanged, m_relay.data(),
                     &QObjectDelegate::updateSemantic);
}

// Marks the row through the vector, so no NA number has to be converted. Nothing happens without a
// current vector.
void PdmWorkCurve::setNa(int row)
{
    if (m_current)
        m_current->setNa(row);
}

void PdmWorkCurve::setName(const QString &name)
{
    CALL_STACK_SCOPE("PdmWorkCurve::setName");
    m_curve->setName(name);
}

void PdmWorkCurve::setDescription(const QString &description)
{
    CALL_STACK_SCOPE("PdmWorkCurve::setDescription");
    m_curve->setDescription(description);
}

void PdmWorkCurve::setSemantic(const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("PdmWorkCurve::setSemantic");
    m_curve->setSemantic(semantic);
}

// Works as for indexes: a refused group changes nothing in the view, and an accepted one is
// followed at once.
bool PdmWorkCurve::setGroup(const PdmSharedCurveGroup &group, QString *error)
{
    CALL_STACK_SCOPE("PdmWorkCurve::setGroup");
    if (!m_curve->setGroup(group, error))
        return false;
    updateGroup();
    return true;
}

// ---------------------------------------------------------------------------------------------
// PdmWorkNumericCurve

PdmSharedWorkNumericCurve PdmWorkNumericCurve::create(const PdmSharedNumericCurve &curve)
{
    CALL_STACK_SCOPE("PdmWorkNumericCurve::create");
    if (!curve)
        return PdmSharedWorkNumericCurve();
    return PdmSharedWorkNumericCurve(new PdmWorkNumericCurve(curve));
}

PdmWorkNumericCurve::PdmWorkNumericCurve(const PdmSharedNumericCurve &curve)
    : PdmConstWorkNumericObject(curve, 1, -1), PdmWorkCurve(curve), m_numericCurve(curve)
{
    CALL_STACK_SCOPE("PdmWorkNumericCurve::PdmWorkNumericCurve");
    followCurve();
    // A curve not yet loaded is accepted. Its name, unit and NA value can be read from the object,
    // while row values wait for load().
    if (const PdmSharedNumericData data = m_numericCurve->dataHandle().loadedObject()) {
        setVectorEntry(0, data);
        setCurrentVector(0);
    }
    connectSignals();
}

PdmWorkNumericCurve::~PdmWorkNumericCurve()
{
    CALL_STACK_SCOPE("PdmWorkNumericCurve::~PdmWorkNumericCurve");
}

bool PdmWorkNumericCurve::hasNaValue() const
{
    CALL_STACK_SCOPE("PdmWorkNumericCurve::hasNaValue");
    return m_numericCurve->hasNa();
}

double PdmWorkNumericCurve::naValue() const
{
    CALL_STACK_SCOPE("PdmWorkNumericCurve::naValue");
    return m_numericCurve->naValue();
}

void PdmWorkNumericCurve::setNaValue(bool hasNa, double naValue)
{
    CALL_STACK_SCOPE("PdmWorkNumericCurve::setNaValue");
    m_numericCurve->setNaValue(hasNa, naValue);
}

void PdmWorkNumericCurve::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWorkNumericCurve::setUnit");
    m_numericCurve->setUnit(unit);
}

Unit PdmWorkNumericCurve::dataUnit() const
{
    CALL_STACK_SCOPE("PdmWorkNumericCurve::dataUnit");
    return m_numericCurve->unit();
}

// Unlike the index views, this trusts the returned flag alone, so a message given with a
// successful load does not stop it. On failure the former vector stays in place.
bool PdmWorkNumericCurve::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmWorkNumericCurve::loadData");
    if (!m_numericCurve->loadData(error))
        return false;
    setVectorEntry(0, m_numericCurve->dataHandle().loadedObject());
    setCurrentVector(0);
    return true;
}

void PdmWorkNumericCurve::connectSignals()
{
    CALL_STACK_SCOPE("PdmWorkNumericCurve::connectSignals");
    QObject::connect(m_numericCurve.data(), &PdmNumericCurve::unitChanged, m_relay.data(),
                     &QObjectDelegate::updateUnit, Qt::UniqueConnection);
}

// ---------------------------------------------------------------------------------------------
// PdmWorkMultipleNumericCurve

PdmSharedWorkMultipleNumericCurve
PdmWorkMultipleNumericCurve::create(const PdmSharedMultipleNumericCurve &curve, int dimension)
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::create");
    // A dimension has to be named and has to exist: a curve with 3 dimensions accepts 0 to 2, and
    // -1 gives null instead of a default.
    if (!curve || dimension < 0 || dimension >= curve->dimensions())
        return PdmSharedWorkMultipleNumericCurve();
    return PdmSharedWorkMultipleNumericCurve(new PdmWorkMultipleNumericCurve(curve, dimension));
}

PdmWorkMultipleNumericCurve::PdmWorkMultipleNumericCurve(
    const PdmSharedMultipleNumericCurve &curve, int dimension)
    : PdmConstWorkNumericObject(curve, curve->dimensions(), dimension), PdmWorkCurve(curve),
      m_multipleCurve(curve)
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::PdmWorkMultipleNumericCurve");
    followCurve();
    // The requested dimension is selected only when all of them are loaded. Until then readers get
    // the fallback, though currentVector() already answers with the requested number.
    if (fillEntries())
        setCurrentVector(dimension);
    connectSignals();
}

PdmWorkMultipleNumericCurve::~PdmWorkMultipleNumericCurve()
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::~PdmWorkMultipleNumericCurve");
}

// Installs every dimension that is loaded and reports whether none was missing. An entry whose
// data is missing is left as it was, not cleared.
bool PdmWorkMultipleNumericCurve::fillEntries()
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::fillEntries");
    bool all = true;
    for (int d = 0; d < m_multipleCurve->dimensions(); ++d) {
        const PdmSharedNumericData data = m_multipleCurve->dataHandle(d).loadedObject();
        if (data)
            setVectorEntry(d, data);
        else
            all = false;
    }
    return all;
}

QString PdmWorkMultipleNumericCurve::dimName() const
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::dimName");
    // currentVector() falls back to the dimension given at construction, so this and the NA and
    // unit methods address the right dimension even before data is loaded.
    return m_multipleCurve->dimName(currentVector());
}

int PdmWorkMultipleNumericCurve::vectorCount() const
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::vectorCount");
    return m_multipleCurve->dimensions();
}

bool PdmWorkMultipleNumericCurve::hasNaValue() const
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::hasNaValue");
    return m_multipleCurve->hasNa(currentVector());
}

double PdmWorkMultipleNumericCurve::naValue() const
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::naValue");
    return m_multipleCurve->naValue(currentVector());
}

void PdmWorkMultipleNumericCurve::setNaValue(bool hasNa, double naValue)
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::setNaValue");
    m_multipleCurve->setNaValue(currentVector(), hasNa, naValue);
}

void PdmWorkMultipleNumericCurve::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::setUnit");
    m_multipleCurve->setUnit(currentVector(), unit);
}

Unit PdmWorkMultipleNumericCurve::dataUnit() const
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::dataUnit");
    return m_multipleCurve->unit(currentVector());
}

bool PdmWorkMultipleNumericCurve::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::loadData");
    // Loading makes dimension 0 current on the curve: put back what its other readers chose.
    const int before = m_multipleCurve->currentDimension();
    const bool ok = m_multipleCurve->loadData(error);
    // Restored before the result is looked at, so a failed load also leaves the curve's selection
    // as it was. A negative number means none was selected, and there is nothing to put back.
    if (before >= 0)
        m_multipleCurve->setCurrentDimension(before);
    if (!ok)
        return false;
    fillEntries();
    // Selects the view's own dimension, which is independent of the one current on the curve.
    setCurrentVector(m_vectorNumber);
    return true;
}

void PdmWorkMultipleNumericCurve::connectSignals()
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::connectSignals");
    // Any dimension: the rebuild finds nothing to do unless the current one changed.
    QObject::connect(m_multipleCurve.data(), &PdmMultipleNumericCurve::unitChanged,
                     m_relay.data(), &QObjectDelegate::updateUnit, Qt::UniqueConnection);
}

// ---------------------------------------------------------------------------------------------
// PdmWorkScriptedCurve

PdmSharedWorkScriptedCurve PdmWorkScriptedCurve::create(const PdmSharedScriptedNumericCurve &curve)
{
    CALL_STACK_SCOPE("PdmWorkScriptedCurve::create");
    if (!curve)
        return PdmSharedWorkScriptedCurve();
    return PdmSharedWorkScriptedCurve(new PdmWorkScriptedCurve(curve));
}

PdmWorkScriptedCurve::PdmWorkScriptedCurve(const PdmSharedScriptedNumericCurve &curve)
    : PdmConstWorkNumericObject(curve, 1, -1), PdmConstWorkCurve(curve), m_scriptedCurve(curve)
{
    CALL_STACK_SCOPE("PdmWorkScriptedCurve::PdmWorkScriptedCurve");
    // The values come from computedVector(), with no check for loaded data as in the other views.
    // The view offers no writers for them, only for unit and NA value.
    setVectorEntry(0, m_scriptedCurve->computedVector());
    setCurrentVector(0);
    connectSignals();
}

PdmWorkScriptedCurve::~PdmWorkScriptedCurve()
{
    CALL_STACK_SCOPE("PdmWorkScriptedCurve::~PdmWorkScriptedCurve");
}

bool PdmWorkScriptedCurve::hasNaValue() const
{
    CALL_STACK_SCOPE("PdmWorkScriptedCurve::hasNaValue");
    return m_scriptedCurve->hasNa();
}

double PdmWorkScriptedCurve::naValue() const
{
    CALL_STACK_SCOPE("PdmWorkScriptedCurve::naValue");
    return m_scriptedCurve->naValue();
}

void PdmWorkScriptedCurve::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWorkScriptedCurve::setUnit");
    m_scriptedCurve->setUnit(unit);
}

QString PdmWorkScriptedCurve::script() const
{
    CALL_STACK_SCOPE("PdmWorkScriptedCurve::script");
    return m_scriptedCurve->script();
}

void PdmWorkScriptedCurve::setNaValue(bool hasNa, double naValue)
{
    CALL_STACK_SCOPE("PdmWorkScriptedCurve::setNaValue");
    m_scriptedCurve->setNaValue(hasNa, naValue);
}

Unit PdmWorkScriptedCurve::dataUnit() const
{
    CALL_STACK_SCOPE("PdmWorkScriptedCurve::dataUnit");
    return m_scriptedCurve->unit();
}

bool PdmWorkScriptedCurve::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmWorkScriptedCurve::loadData");
    if (!m_scriptedCurve->loadData(error))
        return false;
    // Asked for again after loading, so that the entry does not keep the pointer taken at
    // construction.
    setVectorEntry(0, m_scriptedCurve->computedVector());
    setCurrentVector(0);
    return true;
}

void PdmWorkScriptedCurve::connectSignals()
{
    CALL_STACK_SCOPE("PdmWorkScriptedCurve::connectSignals");
    // Keeps the converters right when the curve's unit changes, the same way as for the other
    // views.
    QObject::connect(m_scriptedCurve.data(), &PdmScriptedNumericCurve::unitChanged,
                     m_relay.data(), &QObjectDelegate::updateUnit, Qt::UniqueConnection);
}
