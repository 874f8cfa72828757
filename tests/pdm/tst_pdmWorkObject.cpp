/*
 * Tests views that show a stored depth index or curve in another unit, relative to another datum,
 * or as vertical depth, without changing the stored numbers. A test builds a well, group and index
 * through the shared helpers, opens one or more views on it, sets the work unit and work datum,
 * and compares what is read or written with hand-computed values. Reading converts the unit first
 * and adds the datum offset afterwards; writing undoes both. Later changes to the well, group,
 * unit, semantic or survey must reach views that are already open. The data manager and semantics
 * are rebuilt for each test row.
 */
#include "zornaTestUnits.h"
#include "fakePersistence.h"
#include "pdm.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmVectorValueIterator.h"
#include "pdmWell.h"
#include "pdmWorkObject.h"
#include "unit.h"
#include "unitManager.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Metres in one foot: multiply feet by it to get metres, divide metres by it to get feet. For
// example, 1000 ft is 304.8 m.
constexpr double tstFt = 0.3048;
// Stands for "not given" or "cannot be computed" in the data tables. NaN compares unequal even to
// itself, so the tests look for it with std::isnan and not with a comparison.
const double tstNoValue = std::numeric_limits<double>::quiet_NaN();

// The tolerance is absolute, not relative to the size of the values. A NaN on either side makes
// the comparison false, so a result that turned into NaN fails the check instead of slipping
// through.
bool tstNear(double a, double b, double tolerance = 1e-9)
{
    return std::fabs(a - b) <= tolerance;
}

// A land well (RT 30 m, GE 10 m) or an offshore one (RT 25 m, bathymetry 100 m).
PdmSharedWell tstWorkWell(bool land)
{
    // The heights are chosen so that each pair of datums lies a different distance apart. On land
    // the ground is 30 - 10 = 20 m below the rotary table; offshore the sea bed is 25 + 100 = 125
    // m below it.
    PdmSharedWell well(new PdmWell(QStringLiteral("P-1"), PdmId(1)));
    const Unit m(QStringLiteral("m"));
    if (land) {
        well->setIsLand(true);
        well->setRotaryTable(30.0, m);
        well->setGroundElevation(10.0, m);
    } else {
        well->setRotaryTable(25.0, m);
        well->setBathymetry(100.0, m);
    }
    return well;
}

// Which concrete view a factory made.
QString tstViewKind(const PdmConstWorkNumericObject *view)
{
    // Null is answered first because the factory tests expect the word "null" when a factory
    // refuses an object. The texts returned here must match the columns of factories_data() letter
    // for letter.
    if (!view)
        return QStringLiteral("null");
    if (dynamic_cast<const PdmWorkNumericIndex *>(view))
        return QStringLiteral("numeric index");
    if (dynamic_cast<const PdmWorkIntervalIndex *>(view))
        return QStringLiteral("interval index");
    if (dynamic_cast<const PdmWorkNumericCurve *>(view))
        return QStringLiteral("numeric curve");
    if (dynamic_cast<const PdmWorkMultipleNumericCurve *>(view))
        return QStringLiteral("multiple curve");
    if (dynamic_cast<const PdmWorkScriptedCurve *>(view))
        return QStringLiteral("scripted curve");
    // Reached by a view of none of the classes above. No row of factories_data() expects this
    // text, so such a view makes the factory test fail.
    return QStringLiteral("other");
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name plus
// _data, which supplies its rows. Renaming one of a pair without the other leaves the test without
// its data.
class tst_PdmWorkObject : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, whereas init() and cleanup() run around every test function
    // and, for the table-driven ones, around every row.
    void initTestCase();
    void init();
    void cleanup();

    void datumOffset_data();
    void datumOffset();
    void viewWithoutWorkUnitOrDatum();
    void curveUnitRoundTrip();
    void setWorkDatumFailures();
    void updatesFollowSignals();
    void curveFollowsItsGroup();
    void writesThroughView();
    void intervalIndexVectors();
    void curveViewKeepsSharedVectorUntouched();
    void multipleCurveDimensionView();
    void scriptedCurveView();
    void factories_data();
    void factories();
    void loadOnDemand();
    void minWithoutLimits_data();
    void minWithoutLimits();
    void isNaAndSetNa_data();
    void isNaAndSetNa();
    void findModes_data();
    void findModes();
    void valueIterator_data();
    void valueIterator();
    void verticalisation_data();
    void verticalisation();
    void verticalisationFollowsSurvey();
    void verticalWithoutGeometry();

private:
    // A group in well holding a numeric index DEPT in unit, with values, and the semantic of
    // tag ("depth", "verticaldepth" or none).
    PdmSharedNumericIndex makeIndex(const QString &unit, const QVector<double> &values,
                                    const PdmSharedWell &well,
                                    const QString &tag = QStringLiteral("depth"));
    // A well whose geometry is a measured-depth and a vertical-depth curve (kind 2):
    // MD 0, 1000, 2000 m at TVD 0, 800, 1500 m.
    PdmSharedWell makeGeometryWell(PdmSharedNumericCurve *tvd = nullptr);

    // Curves and indexes are built with the raw pointer from this owner, so it has to outlive
    // them. It is declared before the groups and semantics, hence destroyed after them.
    std::unique_ptr<PdmDataManager> m_dm;
    // Keeps a shared reference to the groups the tests build, so that a group made inside a helper
    // survives the helper's return. Emptied in cleanup().
    QList<PdmSharedCurveGroup> m_groups;
    // Semantics that mark an index as measured depth or vertical depth. The tag decides whether a
    // datum offset applies and in which direction the trajectory is used.
    PdmSharedSemantic m_depth;
    PdmSharedSemantic m_verticalDepth;
};

void tst_PdmWorkObject::initTestCase()
{
    // Later tests build units from symbols such as "m" and "ft", so a failure here stops the run
    // and prints the reason returned in error.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmWorkObject::init()
{
    // The counter is shared state outside this object, so it is reset before the new manager is
    // made and a row does not depend on the rows run before it.
    PdmResetTemporaryIdCounter();
    m_dm.reset(new PdmDataManager);
    m_depth.reset(new PdmSemantic(QStringLiteral("Profundidade"), PdmSemantic::Number,
                                  QStringLiteral("depth"), false, false, 1, PdmId()));
    m_verticalDepth.reset(new PdmSemantic(QStringLiteral("Profundidade vertical"),
                                          PdmSemantic::Number, QStringLiteral("verticaldepth"),
                                          false, false, 1, PdmId()));
}

void tst_PdmWorkObject::cleanup()
{
    // Groups go first because they refer to curves and indexes that were built with a pointer to
    // the manager, which is destroyed on the next step.
    m_groups.clear();
    m_dm.reset();
}

// Builds the index completely before it joins the group. A tag that matches neither semantic, such
// as an empty string, leaves the index without one, which the tests use for data that is not a
// depth. Returns a null index if the group refuses it.
PdmSharedNumericIndex tst_PdmWorkObject::makeIndex(const QString &unit,
                                                   const QVector<double> &values,
                                                   const PdmSharedWell &well, const QString &tag)
{
    PdmSharedCurveGroup group(new PdmCurveGroup(QStringLiteral("G")));
    m_groups.append(group);
    // A null well is allowed and gives a group without one; setWorkDatumFailures() relies on this.
    if (well)
        group->setWell(well);
    PdmSharedNumericIndex index(new PdmNumericIndex(QStringLiteral("DEPT"), m_dm.get()));
    index->loadData();
    index->setUnit(Unit(unit));
    // Declares the default NA value, so a sample equal to it in values counts as missing and must
    // be left out of unit conversion, datum shifts and limits.
    index->setNaValue(true, PdmDefaultNaValue);
    index->setData(values);
    if (tag == m_depth->tag())
        index->setSemantic(m_depth);
    else if (tag == m_verticalDepth->tag())
        index->setSemantic(m_verticalDepth);
    if (!group->setIndex(index, group))
        return PdmSharedNumericIndex();
    return index;
}

// The survey has two straight segments with different slopes: 0.8 m of vertical depth per metre
// down to 1000 m, then 0.7. A lookup that used the wrong segment therefore gives a different
// number. The tvd argument hands out the vertical curve so that a test can edit the survey while a
// view is open.
PdmSharedWell tst_PdmWorkObject::makeGeometryWell(PdmSharedNumericCurve *tvd)
{
    PdmSharedWell well = tstWorkWell(true);
    const PdmSharedCurveGroup group =
        m_dm->createShared(new PdmCurveGroup(QStringLiteral("GEO")));
    m_groups.append(group);
    group->setWell(well);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    // Makes one survey curve in metres and adds it to the GEO group. The curves must have equal
    // length, since row n of one belongs to row n of the other.
    auto curve = [this, &group](const QString &name, const QVector<double> &values) {
        const PdmSharedNumericCurve made =
            m_dm->createShared(new PdmNumericCurve(name, m_dm.get()));
        made->loadData();
        made->setUnit(Unit(QStringLiteral("m")));
        made->setNaValue(true, PdmDefaultNaValue);
        made->setData(values);
        group->addCurve(made, group);
        return made;
    };
    PdmWell::GeometryCurves trajectory;
    // Measured depth and vertical depth reach the well through two separate calls. A test can thus
    // replace or drop the vertical part later and keep this trajectory.
    trajectory.measuredDepth = curve(QStringLiteral("MD"), {0.0, 1000.0, 2000.0});
    well->setTrajectoryData(trajectory);
    PdmWell::GeometryCurvesNamed vertical;
    vertical.verticalDepth = curve(QStringLiteral("TVD"), {0.0, 800.0, 1500.0});
    well->setVerticalGeometry(vertical);
    if (tvd)
        *tvd = vertical.verticalDepth;
    return well;
}

// The offset is what gets added to a depth to show it from the target datum, in the work unit,
// here metres. The row names tell which number stands for which datum. Going from a higher datum
// to a lower one gives a negative offset, because the depth below the new datum is smaller.
void tst_PdmWorkObject::datumOffset_data()
{
    QTest::addColumn<bool>("land");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("measured");
    QTest::addColumn<double>("userOffsetFt");
    QTest::addColumn<int>("target");
    QTest::addColumn<double>("offset");

    // As userOffsetFt, NaN means that the user offset is not set at all, which is a different case
    // from an offset of zero.
    const double none = tstNoValue;
    // Stored in ft, shown in m. Measured from the rotary table unless said otherwise.
    QTest::newRow("land, sea level") << true << "depth" << 8 << none << 4 << -30.0;
    // Ground lies 30 - 10 = 20 m below the rotary table, so 1000 ft, which is 304.8 m, is shown as
    // 284.8 m of burial.
    QTest::newRow("land, burial") << true << "depth" << 8 << none << 2 << -20.0;
    QTest::newRow("land, rotary table") << true << "depth" << 8 << none << 8 << 0.0;
    QTest::newRow("offshore, sea level") << false << "depth" << 8 << none << 4 << -25.0;
    // The sea bed is 25 m of air gap plus 100 m of water below the rotary table, so burial takes
    // off 125 m.
    QTest::newRow("offshore, burial") << false << "depth" << 8 << none << 2 << -125.0;
    // Target 1 asks for the depths as they were measured, so the offset is zero although the well
    // has a complete datum.
    QTest::newRow("as measured") << false << "depth" << 8 << none << 1 << 0.0;
    QTest::newRow("vertical depth tag") << true << "verticaldepth" << 8 << none << 4 << -30.0;
    // Without a depth tag the values are not depths, and moving them by a datum distance would
    // corrupt them. The request still succeeds, with a zero offset.
    QTest::newRow("no depth semantic") << true << "" << 8 << none << 4 << 0.0;
    // Only the user-defined datum takes the user offset.
    QTest::newRow("user offset of another datum") << true << "depth" << 8 << 10.0 << 4 << -30.0;
    // A user datum without an offset coincides with sea level: 0 m to sea level, 30 m up to the
    // rotary table on land, and 100 m down to the sea bed offshore.
    QTest::newRow("user datum, no offset, sea level") << true << "depth" << 256 << none << 4
                                                      << 0.0;
    QTest::newRow("user datum, no offset, rotary table") << true << "depth" << 256 << none << 8
                                                         << 30.0;
    QTest::newRow("user datum, no offset, burial") << false << "depth" << 256 << none << 2
                                                   << -100.0;
    // The user offset is given in feet and must be converted to the work unit before it is used:
    // 10 ft is 3.048 m. Towards the rotary table the 30 m come on top, which makes 33.048 m.
    QTest::newRow("user datum, ft offset, sea level") << true << "depth" << 256 << 10.0 << 4
                                                      << 10.0 * tstFt;
    QTest::newRow("user datum, ft offset, rotary table")
        << true << "depth" << 256 << 10.0 << 8 << 10.0 * tstFt + 30.0;
}

void tst_PdmWorkObject::datumOffset()
{
    QFETCH(bool, land);
    QFETCH(QString, tag);
    QFETCH(int, measured);
    QFETCH(double, userOffsetFt);
    QFETCH(int, target);
    QFETCH(double, offset);

    const PdmSharedWell well = tstWorkWell(land);
    // The NA sample sits between two real ones, so the first, last, lowest and highest values are
    // unaffected by it while value(1) still exposes a conversion applied by mistake.
    const PdmSharedNumericIndex index =
        makeIndex(QStringLiteral("ft"), {1000.0, PdmDefaultNaValue, 3000.0}, well, tag);
    QVERIFY(index);
    index->setMeasureDatum(measured);
    // The offset is set just for the rows that give one, so the others test an index on which it
    // was never touched.
    if (!std::isnan(userOffsetFt))
        index->setUserOffset(userOffsetFt, Unit(QStringLiteral("ft")));

    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    QVERIFY(view);
    QString error;
    QVERIFY2(view->load(&error), qPrintable(error));
    QVERIFY(view->isIndex());
    QCOMPARE(view->well(), well);
    QVERIFY(view->setWorkUnit(Unit(QStringLiteral("m"))));
    QVERIFY(view->setWorkDatum(PdmDepthVisualizationMode(target, false)));

    // The offset itself is checked before the values, so a failure shows whether the datum or the
    // unit conversion went wrong.
    QVERIFY2(tstNear(view->datumOffset(), offset), qPrintable(QString::number(view->datumOffset())));
    // For "land, sea level" this is 1000 ft = 304.8 m, then 304.8 - 30 = 274.8 m. Adding the
    // offset before the conversion would mix metres with feet.
    QVERIFY(tstNear(view->value(0), 1000.0 * tstFt + offset));
    QVERIFY(tstNear(view->last(), 3000.0 * tstFt + offset));
    QVERIFY(tstNear(view->first(), 1000.0 * tstFt + offset));
    QVERIFY(tstNear(view->workMin(), 1000.0 * tstFt + offset));
    QVERIFY(tstNear(view->workMax(), 3000.0 * tstFt + offset));
    // NA stays NA: neither converted nor shifted, both ways.
    QCOMPARE(view->value(1), PdmDefaultNaValue);
    QCOMPARE(view->fromWork(PdmDefaultNaValue), PdmDefaultNaValue);
    // The inverse brings the stored value back.
    QVERIFY(tstNear(view->fromWork(view->value(2)), 3000.0));

    // Back to the measured data: no offset.
    QVERIFY(view->setWorkDatum(PdmDepthVisualizationMode(1)));
    QCOMPARE(view->datumOffset(), 0.0);

    // The index itself is untouched.
    QCOMPARE(index->value(0), 1000.0);
    // The work unit belongs to the view. The index keeps reporting its own, so other readers of
    // the same index are not affected.
    QCOMPARE(index->workUnit().symbol(), QStringLiteral("ft"));
}

// Starts from a view with no settings and adds them one at a time, so that the plain path, the
// converted path and the refused path are told apart.
void tst_PdmWorkObject::viewWithoutWorkUnitOrDatum()
{
    const PdmSharedWell well = tstWorkWell(true);
    const PdmSharedNumericIndex index = makeIndex(QStringLiteral("m"), {5.0, 7.5}, well);
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    QVERIFY(view);
    // The data is already loaded: the view reads at once.
    QCOMPARE(view->value(0), 5.0);
    // Readers may skip a conversion only while it keeps every value.
    QVERIFY(view->toWorkKeepsValues());
    // With no work unit set, both directions of the conversion return their argument unchanged.
    QCOMPARE(view->toWorkUnit(7.5), 7.5);
    QCOMPARE(view->fromWorkUnit(7.5), 7.5);
    QCOMPARE(view->datumOffset(), 0.0);
    QCOMPARE(view->currentVector(), 0);
    QCOMPARE(view->vectorCount(), 1);
    QCOMPARE(view->name(), QStringLiteral("DEPT"));
    QCOMPARE(view->groupIndex(), PdmSharedIndex(index));
    QCOMPARE(view->dataUnit().symbol(), QStringLiteral("m"));
    QVERIFY(view->isIncreasing());

    // The stored unit as work unit: no converters, and true.
    QVERIFY(view->setWorkUnit(Unit(QStringLiteral("m"))));
    QCOMPARE(view->value(1), 7.5);
    QVERIFY(view->toWorkKeepsValues());
    // The same work unit again: nothing to do, and it converts.
    QVERIFY(view->setWorkUnit(Unit(QStringLiteral("ft"))));
    QVERIFY(view->setWorkUnit(Unit(QStringLiteral("ft"))));
    // 5 m is about 16.404 ft. From here on a reader may no longer take the stored values directly,
    // which the next check confirms.
    QVERIFY(tstNear(view->value(0), 5.0 / tstFt));
    QVERIFY(!view->toWorkKeepsValues());
    // A unit that does not convert leaves the values as stored, and says so again.
    QVERIFY(!view->setWorkUnit(Unit(QStringLiteral("s"))));
    QVERIFY(!view->setWorkUnit(Unit(QStringLiteral("s"))));
    QCOMPARE(view->value(0), 5.0);
    QVERIFY(view->toWorkKeepsValues());
    // ... still with the datum offset, in the stored unit.
    index->setMeasureDatum(PdmIndex::RotaryTableDatum);
    // The work unit is still the refused one, so the offset is expressed in the stored metres: 5 -
    // 30 = -25. An offset alone is enough for toWorkKeepsValues() to turn false.
    QVERIFY(view->setWorkDatum(PdmDepthVisualizationMode(4)));
    QCOMPARE(view->value(0), 5.0 - 30.0);
    QVERIFY(!view->toWorkKeepsValues());

    // Two views of the same index refer to the same thing.
    const PdmSharedWorkIndex second = PdmWorkIndex::create(index);
    // Has the same name, unit and well as the first index, so the comparison below proves that
    // sameness goes by the index object and not by its description. A null view compares as
    // different.
    const PdmSharedNumericIndex other = makeIndex(QStringLiteral("m"), {1.0}, well);
    QVERIFY(view->isSameAs(second));
    QVERIFY(!view->isSameAs(PdmWorkIndex::create(other)));
    QVERIFY(!view->isSameAs(PdmSharedConstWorkNumericObject()));
}

// The Work variants take values in the work unit and store them in the curve's unit. Appending 1 m
// stores about 3.2808 ft, and reading through the view gives 1 m again.
void tst_PdmWorkObject::curveUnitRoundTrip()
{
    const PdmSharedNumericCurve curve(new PdmNumericCurve(QStringLiteral("DT"), m_dm.get()));
    QVERIFY(curve->loadData());
    curve->setUnit(Unit(QStringLiteral("ft")));
    const PdmSharedWorkCurve view = PdmWorkCurve::create(curve);
    QVERIFY(view && view->load());
    QVERIFY(view->setWorkUnit(Unit(QStringLiteral("m"))));
    view->appendWork(1.0);
    QVERIFY(tstNear(curve->value(0), 1.0 / tstFt, 1e-12));
    QVERIFY(tstNear(view->value(0), 1.0, 1e-12));
    // Arguments are position, count and value. In metres the curve goes from 1 to 2, 2, 1, then to
    // 3, 2, 2, 1 after the next insertion, and to 3, 2, 2, 4 after the replacement.
    view->insertWork(0, 2, 2.0);
    view->insertWork(0, 3.0);
    view->replaceWork(3, 4.0);
    QCOMPARE(curve->size(), 4);
    QVERIFY(tstNear(view->value(0), 3.0, 1e-12));
    QVERIFY(tstNear(view->value(2), 2.0, 1e-12));
    QVERIFY(tstNear(curve->value(3), 4.0 / tstFt, 1e-12));
    // Counts that are not positive change nothing.
    view->insert(0, 0, 9.0);
    view->remove(0, -1);
    QCOMPARE(curve->size(), 4);
}

// Separates two ways to fail. Without a well the requested mode is refused outright and the old
// one stays. With a well that lacks data the mode is stored, but the offset cannot be computed, so
// callers must look at the result and not at workDatum().
void tst_PdmWorkObject::setWorkDatumFailures()
{
    // No well.
    const PdmSharedNumericIndex orphan = makeIndex(QStringLiteral("m"), {1.0}, PdmSharedWell());
    const PdmSharedWorkIndex orphanView = PdmWorkIndex::create(orphan);
    QVERIFY(orphanView);
    QVERIFY(!orphanView->setWorkDatum(PdmDepthVisualizationMode(4)));
    // Still 1, the mode as measured: the failed request left no trace.
    QCOMPARE(orphanView->workDatum().datum(), 1);

    // Incomplete datum: the mode is taken, the offset is 0, the answer false, the signal sent.
    const PdmSharedWell well(new PdmWell(QStringLiteral("P-2"), PdmId(2)));
    // Just the rotary table is given; neither ground elevation nor bathymetry is known yet, which
    // is what makes the datum incomplete.
    well->setRotaryTable(30.0, Unit(QStringLiteral("m")));
    const PdmSharedNumericIndex index = makeIndex(QStringLiteral("m"), {100.0}, well);
    index->setMeasureDatum(PdmIndex::RotaryTableDatum);
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    QSignalSpy datumSpy(view->relay(), &QObjectDelegate::workDatumChanged);
    QVERIFY(!view->setWorkDatum(PdmDepthVisualizationMode(4)));
    QCOMPARE(view->datumOffset(), 0.0);
    QCOMPARE(view->workDatum().datum(), 4);
    QCOMPARE(datumSpy.count(), 1);

    // The same mode again without force: no signal.
    well->setBathymetry(50.0, Unit(QStringLiteral("m")));
    // The result is ignored here on purpose of the count below: repeating an unchanged mode must
    // not send the signal a second time.
    view->setWorkDatum(PdmDepthVisualizationMode(4));
    QCOMPARE(datumSpy.count(), 1);
    // This true lies outside the mode's parentheses, so it is the force flag and not the request
    // for vertical depth. It makes the view recompute the offset and send the signal although the
    // mode is unchanged.
    QVERIFY(view->setWorkDatum(PdmDepthVisualizationMode(4), true));
    QCOMPARE(datumSpy.count(), 2);
    QCOMPARE(view->datumOffset(), -30.0);

    // Vertical depths cannot be shown without a trajectory.
    QVERIFY(!view->canVerticalize());
    // Here true belongs to the mode and asks for vertical depth. The answer is false, yet the mode
    // is kept, as the next check shows.
    QVERIFY(!view->setWorkDatum(PdmDepthVisualizationMode(4, true)));
    QVERIFY(view->workDatum().isVertical());

    // A curve view never takes a datum.
    const PdmSharedNumericCurve curve(new PdmNumericCurve(QStringLiteral("GR"), m_dm.get()));
    QVERIFY(index->group()->addCurve(curve, index->group()));
    const PdmSharedWorkCurve curveView = PdmWorkCurve::create(curve);
    QVERIFY(!curveView->setWorkDatum(PdmDepthVisualizationMode(4)));
    // A curve has no measure datum of its own; the view reports that of the index in the curve's
    // group.
    QCOMPARE(curveView->measureDatum(), int(PdmIndex::RotaryTableDatum));
}

// Nothing is set on the views again after the first block. The later changes are made on the well,
// index and group, and the views have to pick them up by themselves.
void tst_PdmWorkObject::updatesFollowSignals()
{
    const PdmSharedWell well = tstWorkWell(true);
    const PdmSharedNumericIndex index = makeIndex(QStringLiteral("ft"), {1000.0}, well);
    index->setMeasureDatum(PdmIndex::RotaryTableDatum);
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    const PdmSharedWorkIndex asStored = PdmWorkIndex::create(index);
    QVERIFY(view->setWorkUnit(Unit(QStringLiteral("m"))));
    QVERIFY(view->setWorkDatum(PdmDepthVisualizationMode(4)));
    QVERIFY(asStored->setWorkDatum(PdmDepthVisualizationMode(4)));
    QCOMPARE(view->datumOffset(), -30.0);
    // This view has no work unit, so its offset is in the stored feet: -30 m is about -98.425 ft.
    // Both views share one index and still keep separate offsets.
    QVERIFY(tstNear(asStored->datumOffset(), -30.0 / tstFt));

    // The well's datum moves: every open view follows.
    well->setRotaryTable(40.0);
    QCOMPARE(view->datumOffset(), -40.0);
    QVERIFY(tstNear(asStored->datumOffset(), -40.0 / tstFt));

    // The index's measure datum changes.
    index->setMeasureDatum(PdmIndex::MeanSeaLevelDatum);
    // Measured from sea level and shown from sea level: the two datums coincide and nothing is
    // added.
    QCOMPARE(view->datumOffset(), 0.0);
    index->setMeasureDatum(PdmIndex::RotaryTableDatum);

    // The index's unit changes: converters rebuilt, and the offset of the view without a
    // work unit is now in the new stored unit.
    index->setUnit(Unit(QStringLiteral("m")));
    // Changing the unit relabels the stored 1000 and does not rescale it. It now means 1000 m,
    // needs no conversion, and becomes 960 m below sea level.
    QCOMPARE(view->value(0), 1000.0 - 40.0);
    QCOMPARE(asStored->datumOffset(), -40.0);

    // The semantic goes: no depth, no offset; and back, with the signal.
    QSignalSpy datumSpy(view->relay(), &QObjectDelegate::workDatumChanged);
    index->setSemantic(PdmSharedSemantic());
    QCOMPARE(view->datumOffset(), 0.0);
    index->setSemantic(m_depth);
    QCOMPARE(view->datumOffset(), -40.0);
    QCOMPARE(datumSpy.count(), 2);

    // The group moves to another well.
    const PdmSharedWell offshore = tstWorkWell(false);
    index->group()->setWell(offshore);
    QCOMPARE(view->well(), offshore);
    // The offshore well has its rotary table at 25 m. A view that kept the old well would still
    // answer -40.
    QCOMPARE(view->datumOffset(), -25.0);
    // The old well no longer reaches the view.
    well->setRotaryTable(99.0);
    QCOMPARE(view->datumOffset(), -25.0);
}

// The two groups belong to different wells, so one move of the curve must update both the group
// and the well that the view reports.
void tst_PdmWorkObject::curveFollowsItsGroup()
{
    const PdmSharedWell first = tstWorkWell(true);
    const PdmSharedWell second = tstWorkWell(false);
    const PdmSharedNumericIndex a = makeIndex(QStringLiteral("m"), {1.0}, first);
    const PdmSharedNumericIndex b = makeIndex(QStringLiteral("m"), {1.0}, second);
    const PdmSharedNumericCurve curve(new PdmNumericCurve(QStringLiteral("GR"), m_dm.get()));
    QVERIFY(curve->loadData());
    curve->setData({1.0});
    QVERIFY(a->group()->addCurve(curve, a->group()));
    const PdmSharedWorkCurve view = PdmWorkCurve::create(curve);
    QCOMPARE(view->well(), first);
    QCOMPARE(view->group(), a->group());

    // Moved by the model or through the view: the kept group and well follow.
    QVERIFY(curve->setGroup(b->group()));
    QCOMPARE(view->group(), b->group());
    QCOMPARE(view->well(), second);
    // The same move, this time requested through the view. It must end in the same state as the
    // move made on the curve itself.
    QVERIFY(view->setGroup(a->group()));
    QCOMPARE(view->well(), first);

    // The semantic is followed as well.
    curve->setSemantic(m_depth);
    QCOMPARE(view->semantic(), m_depth);
}

// The index is stored in feet from the rotary table and the view shows metres from sea level, so a
// write has to undo both the offset and the unit conversion.
void tst_PdmWorkObject::writesThroughView()
{
    const PdmSharedWell well = tstWorkWell(true);
    const PdmSharedNumericIndex index = makeIndex(QStringLiteral("ft"), {1000.0}, well);
    index->setMeasureDatum(PdmIndex::RotaryTableDatum);
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    view->setWorkUnit(Unit(QStringLiteral("m")));
    view->setWorkDatum(PdmDepthVisualizationMode(4));

    // 970 m below sea level is 1000 m below the rotary table.
    QSignalSpy dataSpy(index->dataVector(), &PdmVectorBase::dataChanged);
    view->beginUpdate();
    view->appendWork(970.0);
    QCOMPARE(dataSpy.count(), 0);
    view->endUpdate();
    QCOMPARE(dataSpy.count(), 1);
    QCOMPARE(index->numValues(), 2);
    // 970 + 30 = 1000 m below the rotary table, stored as about 3280.84 ft. The tolerance is wider
    // than the default because the value is large and has passed through several operations.
    QVERIFY(tstNear(index->value(1), 1000.0 / tstFt, 1e-6));
    // A point 30 m above sea level is the rotary table itself, so the stored depth becomes 0.
    view->replaceWork(0, -30.0);
    QVERIFY(tstNear(index->value(0), 0.0));
    // Shifting or converting the NA value would turn a missing sample into an ordinary depth, so
    // it must be stored exactly as given.
    view->appendWork(PdmDefaultNaValue);
    QCOMPARE(index->value(2), PdmDefaultNaValue);
    view->setValid(2, false);
    QVERIFY(!index->isValid(2));
    view->remove(2, 1);
    QCOMPARE(index->numValues(), 2);

    // Renames and the like reach the index.
    view->setName(QStringLiteral("MD"));
    QCOMPARE(index->name(), QStringLiteral("MD"));
    // Unlike setWorkUnit(), this changes the unit of the index itself, and with it what every
    // other reader of the index gets.
    view->setUnit(Unit(QStringLiteral("m")));
    QCOMPARE(index->unit().symbol(), QStringLiteral("m"));
    view->clear();
    QCOMPARE(index->numValues(), 0);
}

// An interval index has two data vectors: 0 holds the tops and 1 the bases. A view selects one of
// them, and the selection belongs to the view.
void tst_PdmWorkObject::intervalIndexVectors()
{
    const PdmSharedWell well = tstWorkWell(false);
    PdmSharedCurveGroup group(new PdmCurveGroup(QStringLiteral("Z")));
    m_groups.append(group);
    group->setWell(well);
    PdmSharedIntervalIndex index(new PdmIntervalIndex(QStringLiteral("zones"), m_dm.get()));
    index->loadData();
    index->setUnit(Unit(QStringLiteral("m")));
    index->topVector()->setData({100.0, 200.0});
    index->baseVector()->setData({150.0, 260.0});
    index->setSemantic(m_depth);
    QVERIFY(group->setIndex(index, group));
    index->setMeasureDatum(PdmIndex::RotaryTableDatum);

    const PdmSharedWorkIndex tops = PdmWorkIndex::create(index, 0);
    const PdmSharedWorkIndex bases = PdmWorkIndex::create(index, 1);
    QVERIFY(tops && bases);
    // The methods that name a vector explicitly are called through the concrete type. This pointer
    // and bases refer to the same view, so the datum set through it applies to bases and not to
    // tops.
    auto *interval = dynamic_cast<PdmWorkIntervalIndex *>(bases.data());
    QVERIFY(interval);
    QCOMPARE(interval->vectorCount(), 2);
    QCOMPARE(bases->currentVector(), 1);
    QCOMPARE(tops->currentVector(), 0);
    QCOMPARE(bases->value(0), 150.0);
    QCOMPARE(tops->value(0), 100.0);
    QCOMPARE(bases->type(), int(PdmIndex::IntervalKind));

    QVERIFY(interval->setWorkDatum(PdmDepthVisualizationMode(4)));
    // Stored values ignore the datum: the second base stays 260 while the view shows it as 260 -
    // 25 = 235.
    QCOMPARE(interval->storedValueOf(1, 1), 260.0);
    // A top value, read while the view stays on the bases.
    QCOMPARE(interval->valueOf(0, 0), 100.0 - 25.0);
    QCOMPARE(bases->currentVector(), 1);
    // The limits and the first and last values are shifted as well: 260 - 25 = 235 for the bases
    // and 100 - 25 = 75 for the tops. The request for another vector must not change the
    // selection, which is checked again afterwards.
    QCOMPARE(interval->workMaxOf(1), 260.0 - 25.0);
    QCOMPARE(interval->workMinOf(0), 100.0 - 25.0);
    QCOMPARE(interval->firstOf(0), 100.0 - 25.0);
    QCOMPARE(interval->lastOf(1), 260.0 - 25.0);
    QCOMPARE(bases->currentVector(), 1);
    // Neither the index's own selection changes.
    QCOMPARE(index->currentVectorIndex(), int(PdmIntervalIndex::TopSlot));
    // Top and base views of one index are different views.
    QVERIFY(!tops->isSameAs(bases));
    // After the switch both views show the tops and count as the same, although just one of them
    // has a work datum. Sameness depends on the index and the selected vector, not on display
    // settings.
    interval->setCurrentVector(0);
    QVERIFY(tops->isSameAs(bases));
}

// Two views and the curve share one data vector. A conversion must take place on reading and must
// not be written into that vector, or the other readers would get metres labelled as feet.
void tst_PdmWorkObject::curveViewKeepsSharedVectorUntouched()
{
    const PdmSharedWell well = tstWorkWell(true);
    const PdmSharedNumericIndex index = makeIndex(QStringLiteral("m"), {1.0, 2.0}, well);
    PdmSharedCurveGroup group = index->group();
    PdmSharedNumericCurve curve(new PdmNumericCurve(QStringLiteral("DT"), m_dm.get()));
    curve->setUnit(Unit(QStringLiteral("ft")));
    curve->setNaValue(true, PdmDefaultNaValue);
    QVERIFY(curve->loadData());
    curve->setData({10.0, PdmDefaultNaValue});
    QVERIFY(group->addCurve(curve, group));
    curve->setSemantic(m_depth);

    const PdmSharedWorkCurve inMetres = PdmWorkCurve::create(curve);
    const PdmSharedWorkCurve asStored = PdmWorkCurve::create(curve);
    QVERIFY(inMetres && asStored);
    QVERIFY(inMetres->setWorkUnit(Unit(QStringLiteral("m"))));
    QVERIFY(tstNear(inMetres->value(0), 10.0 * tstFt, 1e-12));
    QCOMPARE(inMetres->value(1), PdmDefaultNaValue);

    // The other reader and the curve itself still see feet.
    QCOMPARE(asStored->value(0), 10.0);
    // Without a work unit a view reports an empty symbol, while the curve answers with the unit it
    // is stored in.
    QCOMPARE(asStored->workUnit().symbol(), QString());
    QCOMPARE(curve->workUnit().symbol(), QStringLiteral("ft"));
    QCOMPARE(curve->workValue(0), 10.0);

    // Curves have no datum: even with a depth semantic there is no offset.
    QVERIFY(!inMetres->isIndex());
    // The group's index now has a measure datum and its well is complete, so the refusal below
    // comes from the view being one of a curve and not from missing data.
    index->setMeasureDatum(PdmIndex::RotaryTableDatum);
    QVERIFY(!inMetres->setWorkDatum(PdmDepthVisualizationMode(4)));
    QCOMPARE(inMetres->datumOffset(), 0.0);
    QCOMPARE(inMetres->groupIndex(), PdmSharedIndex(index));
    QCOMPARE(inMetres->group(), group);
    QCOMPARE(inMetres->name(), QStringLiteral("DT"));
    QVERIFY(inMetres->hasNaValue());
    QCOMPARE(inMetres->naValue(), PdmDefaultNaValue);

    // A unit change of the curve rebuilds the view's converters.
    curve->setUnit(Unit(QStringLiteral("m")));
    // The stored 10 now counts as 10 m, equal to the work unit, so it is read unchanged. Outdated
    // converters would still give 3.048.
    QCOMPARE(inMetres->value(0), 10.0);
}

// Every dimension gets its own values, name and NA value, so a check that read the wrong dimension
// fails. Dimension 2 holds 3 and 4, has NA value -1002 and is the one stored in feet.
void tst_PdmWorkObject::multipleCurveDimensionView()
{
    PdmSharedMultipleNumericCurve curve(
        new PdmMultipleNumericCurve(5, QStringLiteral("IMG"), m_dm.get()));
    QVERIFY(curve->loadData());
    for (int d = 0; d < 5; ++d) {
        curve->setUnit(d, Unit(d == 2 ? QStringLiteral("ft") : QStringLiteral("m")));
        curve->setNaValue(d, true, -1000.0 - d);
        curve->setDimName(d, QStringLiteral("D%1").arg(d));
        // The data calls on the curve act on its current dimension, so the selection must come
        // before setData().
        curve->setCurrentDimension(d);
        curve->setData({1.0 + d, 2.0 + d});
    }
    // Left on a dimension that neither view uses. If a view moved the curve's selection to reach
    // its data, the check on currentDimension() would catch it.
    curve->setCurrentDimension(4);

    // Another reader has dimension 4 selected; building and loading views leaves it.
    const PdmSharedWorkCurve first = PdmWorkCurve::create(curve, 0);
    const PdmSharedWorkCurve third = PdmWorkCurve::create(curve, 2);
    QVERIFY(first && third);
    QVERIFY(third->load());
    QCOMPARE(curve->currentDimension(), 4);

    auto *multiple = dynamic_cast<PdmWorkMultipleNumericCurve *>(third.data());
    QVERIFY(multiple);
    QCOMPARE(third->vectorCount(), 5);
    QCOMPARE(third->currentVector(), 2);
    QCOMPARE(multiple->dimName(), QStringLiteral("D2"));
    QCOMPARE(third->dataUnit().symbol(), QStringLiteral("ft"));
    QCOMPARE(third->naValue(), -1002.0);
    QCOMPARE(third->value(1), 4.0);
    QCOMPARE(first->value(1), 2.0);
    QVERIFY(third->setWorkUnit(Unit(QStringLiteral("m"))));
    // 3 ft is 0.9144 m. The first view, on dimension 0, is not affected by this work unit.
    QVERIFY(tstNear(third->value(0), 3.0 * tstFt, 1e-12));
    QVERIFY(!first->isSameAs(third));

    // A unit change of another dimension leaves the view's converters alone.
    curve->setUnit(0, Unit(QStringLiteral("ft")));
    QVERIFY(tstNear(third->value(0), 3.0 * tstFt, 1e-12));
    curve->setUnit(2, Unit(QStringLiteral("m")));
    QCOMPARE(third->value(0), 3.0);

    // Writes go to the viewed dimension only.
    third->append(300.0);
    // Removes the NA value of dimension 2 alone; dimension 1 still has its own.
    third->setNaValue(false, 0.0);
    QVERIFY(!curve->hasNa(2));
    QVERIFY(curve->hasNa(1));
    curve->setCurrentDimension(2);
    // The dimensions may differ in length: the append gave dimension 2 a third sample, while
    // dimension 0 still has two.
    QCOMPARE(curve->size(), 3);
    curve->setCurrentDimension(0);
    QCOMPARE(curve->size(), 2);
}

// The curve stores a formula instead of samples. Its length comes from the group's index and its
// inputs from the group's attributes, so the group must have both before the view is loaded.
void tst_PdmWorkObject::scriptedCurveView()
{
    PdmSharedCurveGroup group(new PdmCurveGroup(QStringLiteral("run1"), PdmId(100)));
    m_groups.append(group);
    const PdmSharedSequentialIndex rows(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId(101)));
    // Gives the group three rows, and thereby the scripted curve three values, without storing any
    // depths.
    rows->setNumPoints(3);
    QVERIFY(group->setIndex(rows, group));
    const PdmSharedAttributeGroup attributes(
        new PdmAttributeGroup(QStringLiteral("attrs"), PdmId(103)));
    attributes->addAttribute(PdmSharedAttribute(
        new PdmAttribute(QStringLiteral("K"), QVariant(1.0), Unit(), PdmId(104))));
    group->setAttributeGroup(PdmAttributeGroupHandle(attributes));
    PdmSharedScriptedNumericCurve curve(
        new PdmScriptedNumericCurve(QStringLiteral("S"), PdmId(102)));
    curve->setUnit(Unit(QStringLiteral("m")));
    curve->setNaValue(true, -1.0);
    curve->setScript(QStringLiteral("K*2"));
    // Ties the name used in the script to an attribute by its id. Id 104 is the attribute K with
    // value 1, so K*2 gives 2 in each of the three rows.
    PdmScriptSymbolMap symbols;
    symbols.insert(QStringLiteral("K"), PdmScriptSymbol{PdmId(104), Unit()});
    curve->setSymbols(symbols);
    QVERIFY(group->addCurve(curve, group));

    // Made through the const factory, because a scripted curve has no samples that could be
    // written.
    const PdmSharedConstWorkCurve view = PdmConstWorkCurve::create(curve);
    auto *scripted = dynamic_cast<PdmWorkScriptedCurve *>(view.data());
    QVERIFY(scripted);
    QString error;
    QVERIFY2(view->load(&error), qPrintable(error));
    QCOMPARE(view->size(), 3);
    QCOMPARE(view->value(2), 2.0);
    QCOMPARE(view->group(), group);
    QVERIFY(view->setWorkUnit(Unit(QStringLiteral("ft"))));
    // The script result 2 counts as metres, the curve's unit, and is shown as about 6.562 ft.
    QVERIFY(tstNear(view->value(0), 2.0 / tstFt));
    QCOMPARE(scripted->script(), QStringLiteral("K*2"));
    // Unit and NA value are the only settings the view may change; the unit is followed.
    scripted->setUnit(Unit(QStringLiteral("ft")));
    // Once the curve's unit equals the work unit the script result is read as it is. The formula
    // itself was not converted.
    QCOMPARE(view->value(0), 2.0);
    scripted->setNaValue(true, -2.0);
    QCOMPARE(view->naValue(), -2.0);
    QVERIFY(view->hasNaValue());
}

// The last three columns give the kind of view expected from the plain, the const and the writable
// factory, in the words of tstViewKind(). A refused object is expected as "null", not as an error.
void tst_PdmWorkObject::factories_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("vector");
    QTest::addColumn<QString>("create");
    QTest::addColumn<QString>("createConst");
    QTest::addColumn<QString>("createWritable");

    const QString null = QStringLiteral("null");
    QTest::newRow("numeric index") << "numeric index" << 0 << "numeric index" << "numeric index"
                                   << "numeric index";
    QTest::newRow("interval index") << "interval index" << 1 << "interval index"
                                    << "interval index" << "interval index";
    QTest::newRow("sequential index") << "sequential index" << 0 << null << null << null;
    QTest::newRow("no index") << "no index" << 0 << null << null << null;
    QTest::newRow("numeric curve") << "numeric curve" << 0 << "numeric curve"
                                   << "numeric curve" << "numeric curve";
    QTest::newRow("multiple curve") << "multiple curve" << 2 << "multiple curve"
                                    << "multiple curve" << "multiple curve";
    // The curve is built with five dimensions, numbered 0 to 4, so 5 is the first number outside.
    QTest::newRow("multiple curve, dimension outside")
        << "multiple curve" << 5 << null << null << null;
    // Scripted curves are read-only: only the const factories build them.
    QTest::newRow("scripted curve") << "scripted curve" << 0 << "scripted curve"
                                    << "scripted curve" << null;
    QTest::newRow("text curve") << "text curve" << 0 << null << null << null;
    QTest::newRow("no curve") << "no curve" << 0 << null << null << null;
}

// The "no index" and "no curve" rows match none of the branches below, so their pointer stays null
// and the factories are called with null.
void tst_PdmWorkObject::factories()
{
    QFETCH(QString, object);
    QFETCH(int, vector);
    QFETCH(QString, create);
    QFETCH(QString, createConst);
    QFETCH(QString, createWritable);

    PdmSharedIndex index;
    PdmSharedCurve curve;
    // Decides which family of factories is tested by the end of the row's object text, so a new
    // row for an index must end in "index".
    const bool isIndex = object.endsWith(QStringLiteral("index"));
    if (object == QStringLiteral("numeric index"))
        index.reset(new PdmNumericIndex(QStringLiteral("I"), m_dm.get()));
    else if (object == QStringLiteral("interval index"))
        index.reset(new PdmIntervalIndex(QStringLiteral("I"), m_dm.get()));
    else if (object == QStringLiteral("sequential index"))
        index.reset(new PdmSequentialIndex(QStringLiteral("I"), PdmId()));
    else if (object == QStringLiteral("numeric curve"))
        curve.reset(new PdmNumericCurve(QStringLiteral("C"), m_dm.get()));
    else if (object == QStringLiteral("multiple curve"))
        curve.reset(new PdmMultipleNumericCurve(5, QStringLiteral("C"), m_dm.get()));
    else if (object == QStringLiteral("scripted curve"))
        curve.reset(new PdmScriptedNumericCurve(QStringLiteral("C"), PdmId()));
    else if (object == QStringLiteral("text curve"))
        curve.reset(new PdmTextCurve(QStringLiteral("C"), m_dm.get()));

    if (isIndex) {
        QCOMPARE(tstViewKind(PdmWorkIndex::create(index, vector).data()), create);
        QCOMPARE(tstViewKind(PdmWorkIndex::createConst(index, vector).data()), createConst);
        QCOMPARE(tstViewKind(PdmWorkIndex::createWritable(index, vector).data()),
                 createWritable);
        if (const PdmSharedWorkIndex view = PdmWorkIndex::create(index, vector))
            QCOMPARE(view->currentVector(), vector);
    } else {
        QCOMPARE(tstViewKind(PdmConstWorkCurve::create(curve, vector).data()), create);
        QCOMPARE(tstViewKind(PdmConstWorkCurve::createConst(curve, vector).data()),
                 createConst);
        QCOMPARE(tstViewKind(PdmWorkCurve::createWritable(curve, vector).data()),
                 createWritable);
        // The create() of the writable view class is compared with the writable column, not with
        // the plain one: for a scripted curve it gives null, where the const class's create()
        // gives a view.
        QCOMPARE(tstViewKind(PdmWorkCurve::create(curve, vector).data()), createWritable);
        // A refused object gives a null view, which skips these checks. Otherwise the view must
        // have kept the requested vector.
        if (const PdmSharedConstWorkCurve view = PdmConstWorkCurve::create(curve, vector)) {
            QCOMPARE(view->currentVector(), vector);
            QVERIFY(!view->isIndex());
        }
    }
}

// The index holds just a handle with the id of its data. Creating a view must not fetch that data;
// load() does, through the bridge, which counts the fetches.
void tst_PdmWorkObject::loadOnDemand()
{
    // Declared before the indexes, so it is destroyed after them; their handles keep its address.
    FakeFactoryBridge<PdmNumericData> bridge(m_dm.get(), [](PdmId id) {
        return new PdmNumericData({10.0, 20.0}, true, PdmDefaultNaValue, id);
    });
    // Id 77 is the one row that exists. Id 78, used further down, is left out so that loading it
    // fails.
    bridge.stored.insert(PdmId(77));

    PdmSharedNumericIndex stored(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId(50)));
    stored->setUnit(Unit(QStringLiteral("m")));
    stored->setData(PdmNumericDataHandle(PdmId(77), &bridge));
    const PdmSharedWorkIndex view = PdmWorkIndex::create(stored);
    QVERIFY(view);
    // Nothing loaded yet: nothing to read.
    QCOMPARE(bridge.loadCount, 0);
    QCOMPARE(view->size(), 0);
    QVERIFY(!view->hasLimits());
    // With neither data nor an NA value the minimum falls back to 0, so hasLimits() is what tells
    // a real 0 from no answer.
    QCOMPARE(view->min(), 0.0);
    QString error;
    QVERIFY2(view->load(&error), qPrintable(error));
    QCOMPARE(bridge.loadCount, 1);
    QCOMPARE(view->size(), 2);
    QCOMPARE(view->value(1), 20.0);
    QCOMPARE(view->currentVector(), 0);

    // A carrier that cannot be loaded: false with the loader's text.
    PdmSharedNumericIndex missing(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId(51)));
    missing->setData(PdmNumericDataHandle(PdmId(78), &bridge));
    const PdmSharedWorkIndex broken = PdmWorkIndex::create(missing);
    QVERIFY(!broken->load(&error));
    QVERIFY2(error.contains(QStringLiteral("no row 78")), qPrintable(error));
    QCOMPARE(broken->size(), 0);
}

// Covers what min() and max() return when there is nothing to measure: the NA value if there is
// one, otherwise 0.
void tst_PdmWorkObject::minWithoutLimits_data()
{
    QTest::addColumn<bool>("hasNa");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("limits");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");

    // Three samples make the test use -1000 as the NA value, so -99 is an ordinary sample here and
    // becomes the minimum.
    QTest::newRow("values") << true << QVector<double>{3.0, -99.0, 7.0} << true << -99.0 << 7.0;
    // Two samples leave -99 as the NA value, so both are missing and there are no limits.
    QTest::newRow("NA only, with NA") << true << QVector<double>{-99.0, -99.0} << false << -99.0
                                      << -99.0;
    QTest::newRow("empty, with NA") << true << QVector<double>{} << false << -99.0 << -99.0;
    QTest::newRow("empty, without NA") << false << QVector<double>{} << false << 0.0 << 0.0;
}

void tst_PdmWorkObject::minWithoutLimits()
{
    QFETCH(bool, hasNa);
    QFETCH(QVector<double>, values);
    QFETCH(bool, limits);
    QFETCH(double, min);
    QFETCH(double, max);

    const PdmSharedNumericCurve curve(new PdmNumericCurve(QStringLiteral("C"), m_dm.get()));
    QVERIFY(curve->loadData());
    // With an NA value the first sample is -99 as NA; without, -99 is a value.
    curve->setNaValue(hasNa, hasNa && values.size() == 3 ? -1000.0 : -99.0);
    curve->setData(values);
    const PdmSharedWorkCurve view = PdmWorkCurve::create(curve);
    QCOMPARE(view->hasLimits(), limits);
    QCOMPARE(view->min(), min);
    QCOMPARE(view->max(), max);
    // No work unit was set, so the limit in the work unit has to equal the stored one, including
    // the fallback values.
    QCOMPARE(view->workMin(), min);
}

void tst_PdmWorkObject::isNaAndSetNa_data()
{
    QTest::addColumn<bool>("hasNa");
    QTest::addColumn<bool>("na0");
    QTest::addColumn<bool>("na1");

    QTest::newRow("with NA value") << true << true << false;
    QTest::newRow("without NA value") << false << false << false;
}

// The sample -5 is written in both rows and counts as missing just where the curve declares an NA
// value.
void tst_PdmWorkObject::isNaAndSetNa()
{
    QFETCH(bool, hasNa);
    QFETCH(bool, na0);
    QFETCH(bool, na1);

    const PdmSharedNumericCurve curve(new PdmNumericCurve(QStringLiteral("C"), m_dm.get()));
    QVERIFY(curve->loadData());
    curve->setNaValue(hasNa, -5.0);
    curve->setData({-5.0, 1.0});
    const PdmSharedWorkCurve view = PdmWorkCurve::create(curve);
    QCOMPARE(view->isNa(0), na0);
    QCOMPARE(view->isNa(1), na1);
    // Row 2 lies past the end of the two samples. It is answered with false and is not treated as
    // missing.
    QCOMPARE(view->isNa(2), false);

    QSignalSpy dataSpy(curve->dataHandle().loadedObject()->vector(), &PdmVectorBase::dataChanged);
    // Writes the curve's NA number even when the curve does not use one. In that row the sample
    // becomes -5 but isNa() still says false, because -5 is then an ordinary value.
    view->setNa(1);
    QCOMPARE(dataSpy.count(), 1);
    QCOMPARE(curve->value(1), -5.0);
    QCOMPARE(view->isNa(1), hasNa);
}

// The row names explain the mode numbers: 0 exact, 1 next, 2 previous, 3 nearest. A search that
// finds nothing returns -1.
void tst_PdmWorkObject::findModes_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QList<int>>("invalid");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("validOnly");
    QTest::addColumn<int>("row");

    const QVector<double> v{100.0, 110.0, 120.0, 130.0};
    QTest::newRow("exact") << v << QList<int>() << 110.0 << 0 << false << 1;
    // The value sought is off by about 5.5e-7, which an exact search must still accept, so that
    // rounding in a unit conversion does not hide a match.
    QTest::newRow("exact within tolerance") << v << QList<int>() << 110.0 * (1 + 5e-9) << 0
                                            << false << 1;
    QTest::newRow("exact missing") << v << QList<int>() << 115.0 << 0 << false << -1;
    QTest::newRow("next") << v << QList<int>() << 111.0 << 1 << false << 2;
    QTest::newRow("previous") << v << QList<int>() << 111.0 << 2 << false << 1;
    QTest::newRow("nearest") << v << QList<int>() << 118.0 << 3 << false << 2;
    // 115 lies 5 away from both 110 and 120; the lower row wins.
    QTest::newRow("nearest tie goes low") << v << QList<int>() << 115.0 << 3 << false << 1;
    // Row 1 is the exact match but is invalid. Rows 0 and 2 are both 10 away from 110, so the tie
    // again goes to the lower row.
    QTest::newRow("valid only skips") << v << QList<int>{1} << 110.0 << 3 << true << 0;
    QTest::newRow("valid only, none valid") << v << QList<int>{0, 1, 2, 3} << 110.0 << 3 << true
                                            << -1;
    QTest::newRow("empty") << QVector<double>() << QList<int>() << 110.0 << 3 << false << -1;
}

void tst_PdmWorkObject::findModes()
{
    QFETCH(QVector<double>, values);
    QFETCH(QList<int>, invalid);
    QFETCH(double, value);
    QFETCH(int, mode);
    QFETCH(bool, validOnly);
    QFETCH(int, row);

    const PdmSharedNumericIndex index = makeIndex(QStringLiteral("ft"), values, tstWorkWell(true));
    for (int r : invalid)
        index->setValid(r, false);
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    auto *numeric = dynamic_cast<PdmWorkNumericIndex *>(view.data());
    QVERIFY(numeric);
    // The search takes stored values, whatever the view shows.
    view->setWorkUnit(Unit(QStringLiteral("m")));
    QCOMPARE(numeric->find(value, mode, validOnly), row);
}

// Validity and NA are independent of each other: strategy 1 drops invalid rows and keeps a valid
// NA, while strategy 2 drops both.
void tst_PdmWorkObject::valueIterator_data()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<QList<int>>("rows");

    // Rows: 0 value, 1 NA, 2 invalid, 3 value, 4 invalid NA.
    QTest::newRow("all") << 0 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("valid") << 1 << QList<int>{0, 1, 3};
    QTest::newRow("valid, not NA") << 2 << QList<int>{0, 3};
    QTest::newRow("unknown acts as all") << 7 << QList<int>{0, 1, 2, 3, 4};
}

void tst_PdmWorkObject::valueIterator()
{
    QFETCH(int, strategy);
    QFETCH(QList<int>, rows);

    const PdmSharedWell well = tstWorkWell(true);
    const PdmSharedNumericIndex index = makeIndex(
        QStringLiteral("ft"), {10.0, PdmDefaultNaValue, 30.0, 40.0, PdmDefaultNaValue}, well);
    index->setValid(2, false);
    index->setValid(4, false);
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    auto *numeric = dynamic_cast<PdmWorkNumericIndex *>(view.data());
    QVERIFY(numeric);
    view->setWorkUnit(Unit(QStringLiteral("m")));

    QList<int> seen;
    // Begin and end are made with the same strategy, as the loop compares the two iterators to
    // know when to stop.
    const PdmVectorValueIterator end = numeric->valuesEnd(strategy);
    for (PdmVectorValueIterator it = numeric->valuesBegin(strategy); it != end; ++it) {
        seen.append(it.row());
        QCOMPARE(it.workObject(), static_cast<const PdmConstWorkNumericObject *>(numeric));
        // The iterator offers both readings of a row: the converted one must agree with the view,
        // the stored one with the index.
        QCOMPARE(it.value(), view->value(it.row()));
        QCOMPARE(it.storedValue(), index->value(it.row()));
        // Stops the test if the iterator runs on without reaching the end, since there are five
        // rows at most.
        QVERIFY(seen.size() <= 5);
    }
    QCOMPARE(seen, rows);
    QVERIFY(end.atEnd());
    PdmVectorValueIterator past = end;
    // Advancing at the end is refused and leaves the iterator equal to the end, so it cannot run
    // past the data.
    QVERIFY(!past.next());
    QVERIFY(past == end);

    // A view that is not loaded walks nothing.
    QVERIFY(PdmVectorValueIterator() == PdmVectorValueIterator(nullptr, strategy));
    QVERIFY(PdmVectorValueIterator().atEnd());
}

// Depths between two survey stations are interpolated along a straight line. 500 m is halfway to
// the station at 1000 m, so its vertical depth is half of 800 m, which is 400 m.
void tst_PdmWorkObject::verticalisation_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("shown");
    QTest::addColumn<bool>("error");

    // Survey: MD 0, 1000, 2000 m at TVD 0, 800, 1500 m.
    QTest::newRow("depth, verticalised") << "depth" << "m" << true << 500.0 << 400.0 << false;
    QTest::newRow("depth, at a station") << "depth" << "m" << true << 2000.0 << 1500.0 << false;
    // The depth is converted to the survey's unit before the lookup: it is 1500 m, halfway between
    // the stations at 1000 and 2000 m, so 800 + 0.5 * 700 = 1150 m.
    QTest::newRow("depth in ft, verticalised") << "depth" << "ft" << true << 1500.0 / tstFt
                                               << 1150.0 << false;
    QTest::newRow("depth, as measured") << "depth" << "m" << false << 500.0 << 500.0 << false;
    // The survey ends at 2000 m and is not extended, so the result is NaN and not a guess.
    QTest::newRow("depth beyond the survey")
        << "depth" << "m" << true << 2500.0 << tstNoValue << true;
    // The trajectory also works backwards: data stored as vertical depth but asked for as measured
    // depth goes from 400 m back to 500 m.
    QTest::newRow("vertical depth, as measured")
        << "verticaldepth" << "m" << false << 400.0 << 500.0 << false;
    QTest::newRow("vertical depth, verticalised")
        << "verticaldepth" << "m" << true << 400.0 << 400.0 << false;
    QTest::newRow("vertical depth beyond the survey")
        << "verticaldepth" << "m" << false << 1600.0 << tstNoValue << true;
    // Data without a depth tag passes through unchanged, even when vertical depth is requested.
    QTest::newRow("other data") << "" << "m" << true << 500.0 << 500.0 << false;
}

void tst_PdmWorkObject::verticalisation()
{
    QFETCH(QString, tag);
    QFETCH(QString, unit);
    QFETCH(bool, vertical);
    QFETCH(double, stored);
    QFETCH(double, shown);
    QFETCH(bool, error);

    const PdmSharedWell well = makeGeometryWell();
    QCOMPARE(well->geometryType(), int(PdmWell::VerticalDepthGeometry));
    const PdmSharedNumericIndex index = makeIndex(unit, {stored}, well, tag);
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    QVERIFY(view->canVerticalize());
    QVERIFY(view->setWorkUnit(Unit(QStringLiteral("m"))));
    // Mode 1 adds no datum offset, so a difference between stored and shown values comes from the
    // unit or the trajectory alone.
    QVERIFY(view->setWorkDatum(PdmDepthVisualizationMode(1, vertical)));

    // NaN is unequal to the stored value, so the rows beyond the survey go through the next check
    // as well.
    const double value = view->value(0);
    // A value the trajectory moves is never taken as kept.
    if (!(value == stored))
        QVERIFY(!view->toWorkKeepsValues());
    if (std::isnan(shown)) {
        QVERIFY2(std::isnan(value), qPrintable(QString::number(value)));
        // The reason stays available through the explicit conversion.
        QString message;
        // Reading through value() gives just NaN. The explicit conversion in the direction that
        // failed also fills in a message, and the tag tells which direction that is.
        const double converted = tag == QStringLiteral("depth")
                                     ? view->toVerticalDepth(stored, &message)
                                     : view->toMeasuredDepth(stored, &message);
        QVERIFY(std::isnan(converted));
        QVERIFY(message.startsWith(QStringLiteral("Profundidade maior que o valor final")));
        // Nor can such a depth be written back.
        QVERIFY(std::isnan(view->fromWork(5000.0)));
        // Ends the rows beyond the survey here, because the comparison that follows cannot succeed
        // with NaN.
        return;
    }
    QVERIFY2(tstNear(value, shown, 1e-6), qPrintable(QString::number(value, 'g', 17)));
    // Writing the shown value stores the value read.
    QVERIFY(tstNear(view->fromWork(value), stored, 1e-6));
    if (!error && tag == QStringLiteral("depth")) {
        // A successful conversion leaves the message empty, so a caller can tell by it whether
        // there was a problem.
        QString message;
        view->toVerticalDepth(stored, &message);
        QCOMPARE(message, QString());
    }
}

// Keeps one view open while the survey, the units and the well's geometry change in turn. A view
// that cached converted depths or an old survey would fail at one of these steps.
void tst_PdmWorkObject::verticalisationFollowsSurvey()
{
    PdmSharedNumericCurve tvd;
    const PdmSharedWell well = makeGeometryWell(&tvd);
    const PdmSharedNumericIndex index = makeIndex(QStringLiteral("m"), {500.0}, well);
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    QVERIFY(view->setWorkDatum(PdmDepthVisualizationMode(1, true)));
    QVERIFY(tstNear(view->value(0), 400.0, 1e-6));

    // The survey changes: the next read sees the new stations.
    tvd->replace(1, 900.0);
    QVERIFY(tstNear(view->value(0), 450.0, 1e-6));
    tvd->setUnit(Unit(QStringLiteral("ft")));
    // The stations now count as feet, so the interpolated 450 is 450 ft, shown in the index's
    // metres as 137.16.
    QVERIFY(tstNear(view->value(0), 450.0 * tstFt, 1e-6));

    // The index's unit changes: 500 ft is 152.4 m measured, 137.16 ft vertical.
    index->setUnit(Unit(QStringLiteral("ft")));
    // The same number for another reason: 152.4 m measured gives 0.1524 * 900 = 137.16 ft, and the
    // view now shows feet.
    QVERIFY(tstNear(view->value(0), 450.0 * tstFt, 1e-6));

    // The well takes another vertical-depth curve: the view reads the new survey.
    const PdmSharedCurveGroup geo = well->curveGroups().first().data();
    const PdmSharedNumericCurve other =
        m_dm->createShared(new PdmNumericCurve(QStringLiteral("TVD2"), m_dm.get()));
    QVERIFY(other->loadData());
    other->setUnit(Unit(QStringLiteral("ft")));
    other->setData({0.0, 1000.0, 1800.0});
    QVERIFY(geo->addCurve(other, geo));
    PdmWell::GeometryCurvesNamed replaced;
    // Just the vertical curve is named; the measured-depth trajectory set by makeGeometryWell()
    // stays in use.
    replaced.verticalDepth = other;
    well->setVerticalGeometry(replaced);
    // The new curve has 1000 ft at 1000 m, so 152.4 m measured gives 152.4 ft.
    QVERIFY(tstNear(view->value(0), 152.4, 1e-6));

    // The well loses its geometry: measured depths again.
    well->setVerticalGeometry(PdmWell::GeometryCurvesNamed());
    QCOMPARE(well->geometryType(), int(PdmWell::NoGeometry));
    QCOMPARE(view->value(0), 500.0);
}

// Checks the fallback on a well with a datum but no trajectory: the request may fail, yet reading
// and writing go on with the stored values and do not give NaN.
void tst_PdmWorkObject::verticalWithoutGeometry()
{
    const PdmSharedWell well = tstWorkWell(true);
    const PdmSharedNumericIndex depth = makeIndex(QStringLiteral("m"), {500.0}, well);
    const PdmSharedWorkIndex view = PdmWorkIndex::create(depth);
    QVERIFY(!view->canVerticalize());
    QVERIFY(!view->setWorkDatum(PdmDepthVisualizationMode(1, true)));
    QVERIFY(view->workDatum().isVertical());
    QCOMPARE(view->value(0), 500.0);
    // Writing has to fall back in the same way as reading, or a value read and written back would
    // change.
    QCOMPARE(view->fromWork(500.0), 500.0);

    // An index in vertical depth can always be shown vertically.
    const PdmSharedNumericIndex vertical =
        makeIndex(QStringLiteral("m"), {400.0}, well, QStringLiteral("verticaldepth"));
    const PdmSharedWorkIndex verticalView = PdmWorkIndex::create(vertical);
    // The well is the same one that refused above. This index already holds vertical depth, so no
    // trajectory is needed.
    QVERIFY(verticalView->canVerticalize());
    QVERIFY(verticalView->setWorkDatum(PdmDepthVisualizationMode(1, true)));
    QCOMPARE(verticalView->value(0), 400.0);
    // Shown as measured on a well without geometry: as stored.
    QVERIFY(verticalView->setWorkDatum(PdmDepthVisualizationMode(1, false)));
    QCOMPARE(verticalView->value(0), 400.0);
}

// The tests need no windows, so a main function without a GUI application is enough. The generated
// moc code has to be included after the class, because the class with Q_OBJECT is declared in this
// source file.
QTEST_GUILESS_MAIN(tst_PdmWorkObject)

#include "tst_pdmWorkObject.moc"
