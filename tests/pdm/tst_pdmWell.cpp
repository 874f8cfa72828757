/*
 * Exercises the well model of the pdm library through its public interface: vertical datum
 * offsets, attribute-backed setters and getters, geometry references, child containers, lookups,
 * and the removal and return of a well in the object registry. Helpers build wells and curve
 * groups with fixed numbers, and a second, hand-written offset calculation supplies the expected
 * values. A signal recorder turns what a well emits into strings, so tests can compare the order
 * of signals as well as their number. Each test builds its own well and shares no objects with the
 * others, but the unit setup in initTestCase has to run first. Most numeric literals are object
 * ids, and names such as C12 or G10 are built from them.
 */
#include "zornaTestUnits.h"
#include "fakePersistence.h"
#include "pdm.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "unit.h"
#include "unitManager.h"

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <functional>

namespace {

// Holds non-ASCII text, so the comparisons below decode it with QString::fromUtf8. It is compared
// character by character with what the well reports, which means that a change of wording in the
// well has to be repeated here.
const char tstWellIncomplete[] = "Informações de datum vertical do poço P-1 incompletas.";

// A land well (RT 30, GE 10) or an offshore one (RT 25, bathymetry 100), in unit.
PdmSharedWell tstWellWithDatum(bool land, const QString &unit)
{
    PdmSharedWell well(new PdmWell(QStringLiteral("P-1"), PdmId(1)));
    const Unit u(unit);
    if (land) {
        well->setIsLand(true);
        well->setRotaryTable(30.0, u);
        well->setGroundElevation(10.0, u);
    } else {
        well->setRotaryTable(25.0, u);
        well->setBathymetry(100.0, u);
    }
    return well;
}

// The offset from source to target by hand, in the stored unit, for the two wells above.
double tstExpectedOffset(bool land, int target, int source)
{
    // These numbers have to stay equal to the ones stored by tstWellWithDatum. Example for land,
    // target 8 and source 2: 30 - 10 = 20. Offshore the same pair gives 25 - (-100) = 125.
    const double rt = land ? 30.0 : 25.0;
    const double ge = 10.0;
    const double bat = 100.0;
    // Height of each datum above mean sea level: a depth in datum A is (height A - height B)
    // more than the same point's depth in datum B.
    const auto height = [&](int datum) {
        switch (datum) {
        case 8:
            return rt;
        case 4:
            return 0.0;
        case 2:
            // Bathymetry is stored as a positive depth, so the seabed lies below sea level and its
            // height is -100. Without the sign the offshore offsets to and from kind 2 would be
            // wrong by 200.
            return land ? ge : -bat;
        default:
            return 0.0;
        }
    };
    // Kind 1 stands for data without a datum, so a pair that contains it has no shift. It must be
    // caught here, because height() would treat it as sea level and return a plausible but wrong
    // number.
    if (target == source || target == 1 || source == 1)
        return 0.0;
    return height(target) - height(source);
}

// Knows only "m" and "ft": a source other than "m" is taken as feet. One factor is enough because
// offsets are differences of heights, so 20 m becomes 20 / 0.3048 = 65.617 ft.
double tstFactor(const QString &from, const QString &to)
{
    if (from == to)
        return 1.0;
    return from == QLatin1String("m") ? 1.0 / 0.3048 : 0.3048;
}

// The tests construct it with a data manager and a function that makes the object for an id. Ids
// in its stored set can be loaded, and loadCount tells whether a handle triggered a load.
template <class T>
using TstWellBridge = FakeFactoryBridge<T>;

// A curve group with a numeric index and numeric curves named after their ids.
PdmSharedCurveGroup tstGroup(PdmId id, PdmId indexId, const QList<PdmId> &curveIds)
{
    PdmSharedCurveGroup group(new PdmCurveGroup(QStringLiteral("G%1").arg(id.value()), id));
    PdmSharedIndex index(new PdmNumericIndex(QStringLiteral("DEPT"), indexId));
    // The group's own shared pointer goes in with each child, just as the tests hand a well its
    // own shared pointer when they add curve groups and zones.
    group->setIndex(index, group);
    // Insertion order matters to lookups(), which expects matches inside one group in this order.
    // Id 12 gives the name C12, so a test can fetch a curve by name or by id.
    for (PdmId curveId : curveIds) {
        PdmSharedCurve curve(
            new PdmNumericCurve(QStringLiteral("C%1").arg(curveId.value()), curveId));
        group->addCurve(curve, group);
    }
    return group;
}

} // namespace

// Records signals of a well in emission order.
class TstWellLog : public QObject
{
    Q_OBJECT

public:
    // Connects to each signal the tests compare. The log is the context object of the connections,
    // so they end when it is destroyed. All objects live in one thread, so the slots run during
    // the emission and the order of entries is the order of the emit statements.
    explicit TstWellLog(PdmWell *well)
    {
        connect(well, &PdmBaseObject::objectChanged, this, [this] { entries << "objectChanged"; });
        // The attribute name goes into the text, so projection() can check which key was written
        // and not only that some attribute was.
        connect(well, &PdmBaseObject::objectAttributeAdded, this,
                [this](const QString &name) { entries << "attribute(" + name + ")"; });
        connect(well, &PdmWell::nameChanged, this,
                [this](const QString &old) { entries << "nameChanged(" + old + ")"; });
        connect(well, &PdmWell::positionChanged, this, [this](double x, double y) {
            entries << QStringLiteral("positionChanged(%1,%2)").arg(x).arg(y);
        });
        connect(well, &PdmWell::projectionChanged, this, [this] { entries << "projectionChanged"; });
        connect(well, &PdmWell::reclassificationChanged, this,
                [this](const QString &old) { entries << "reclassificationChanged(" + old + ")"; });
        connect(well, &PdmWell::datumChanged, this, [this] { entries << "datumChanged"; });
        connect(well, &PdmWell::curveGroupAdded, this, [this](const PdmCurveGroupHandle &h) {
            entries << "curveGroupAdded(" + h.id().toString() + ")";
        });
        // Also records whether the emitted handle carries a change tracker. The container test
        // expects "plain" in both removals, so a handle sent out with its tracker would fail
        // there.
        connect(well, &PdmWell::curveGroupRemoved, this, [this](const PdmCurveGroupHandle &h) {
            entries << QStringLiteral("curveGroupRemoved(%1,%2)")
                           .arg(h.id().toString())
                           .arg(h.hasChangeTracker() ? "tracker" : "plain");
        });
        connect(well, &PdmWell::zoneAdded, this, [this](const PdmZoneHandle &h) {
            entries << "zoneAdded(" + h.id().toString() + ")";
        });
        connect(well, &PdmWell::zoneRemoved, this, [this](const PdmZoneHandle &h) {
            entries << "zoneRemoved(" + h.id().toString() + ")";
        });
        connect(well, &PdmWell::attributeGroupAdded, this,
                [this](const PdmAttributeGroupHandle &h) {
                    entries << "attributeGroupAdded(" + h.id().toString() + ")";
                });
        connect(well, &PdmWell::attributeGroupRemoved, this,
                [this](const PdmAttributeGroupHandle &h) {
                    entries << "attributeGroupRemoved(" + h.id().toString() + ")";
                });
    }

    // Returns what was recorded since the last call and empties the log, so each comparison covers
    // only the steps between two calls. A step whose entries are not taken shows up in the next
    // comparison.
    QStringList take()
    {
        const QStringList result = entries;
        entries.clear();
        return result;
    }

    QStringList entries;
};

// Qt Test runs the private slots in the order of declaration. A slot with the suffix _data runs
// before its namesake and fills the table whose rows the namesake then fetches, one call per row.
class TestPdmWell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void datumOffsets_data();
    void datumOffsets();
    void datumOffsetsAreConsistent();
    void datumCheck_data();
    void datumCheck();
    void offsetConversionFailures_data();
    void offsetConversionFailures();
    void datumSetters();
    void datumGetters();
    void workDatum();
    void depthModeStream();

    void identitySetters();
    void projection();

    void geometryType_data();
    void geometryType();
    void geometryResolution();

    void curveGroupContainer();
    void zoneAndAttributeGroupContainers();
    void lookups();
    void registrySubtree();

    void zone();
};

// Qt Test calls this once before the test functions and skips them if it fails. Units come first
// because nearly every test builds a Unit from its symbol. The meta type registration is needed by
// depthModeStream(), which looks up a type by its name.
void TestPdmWell::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
    PdmRegisterWellMetaTypes();
}

// Builds the full product of 2 well kinds, 4 unit pairs, 4 targets and 4 sources, which makes 128
// rows. The pairs with equal target and source, and the ones with kind 1, are kept in on purpose
// as zero cases.
void TestPdmWell::datumOffsets_data()
{
    QTest::addColumn<bool>("land");
    QTest::addColumn<QString>("storedUnit");
    QTest::addColumn<QString>("askedUnit");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("source");
    QTest::addColumn<double>("expected");

    const QList<QPair<QString, QString>> units = {
        {"m", "m"}, {"m", "ft"}, {"ft", "m"}, {"ft", "ft"}};
    const QList<int> kinds = {1, 2, 4, 8};
    for (bool land : {true, false}) {
        for (const auto &unit : units) {
            for (int target : kinds) {
                for (int source : kinds) {
                    // The offset is computed in the unit the well stores and then scaled to the
                    // unit asked for. Land, m to ft, target 8 from source 2: 20 * (1 / 0.3048) =
                    // 65.617.
                    const double expected = tstExpectedOffset(land, target, source)
                                            * tstFactor(unit.first, unit.second);
                    // The row name is formatted like printf, for example "land m->ft to 8 from 2",
                    // so a failure names its case without a look at the table.
                    QTest::addRow("%s %s->%s to %d from %d", land ? "land" : "offshore",
                                  qPrintable(unit.first), qPrintable(unit.second), target,
                                  source)
                        << land << unit.first << unit.second << target << source << expected;
                }
            }
        }
    }
}

void TestPdmWell::datumOffsets()
{
    QFETCH(bool, land);
    QFETCH(QString, storedUnit);
    QFETCH(QString, askedUnit);
    QFETCH(int, target);
    QFETCH(int, source);
    QFETCH(double, expected);

    const PdmSharedWell well = tstWellWithDatum(land, storedUnit);
    // Starts as false, so a true value after the call can only have been written by toDatum.
    bool ok = false;
    QString error;
    const double offset = well->toDatum(PdmDepthVisualizationMode(target),
                                        PdmDepthVisualizationMode(source), Unit(askedUnit), &ok,
                                        &error);
    QVERIFY2(ok, qPrintable(error));
    QVERIFY(error.isEmpty());
    // A tolerance is needed because the well may convert each quantity before subtracting, while
    // the expected value is converted after it. The two orders can differ in the last digits of a
    // double.
    QVERIFY2(qAbs(offset - expected) < 1e-9,
             qPrintable(QStringLiteral("%1 != %2").arg(offset, 0, 'g', 17).arg(expected)));

    // The vertical flags take no part.
    QCOMPARE(well->toDatum(PdmDepthVisualizationMode(target, true),
                           PdmDepthVisualizationMode(source, false), Unit(askedUnit)),
             offset);

    // The three offset functions agree with the dispatch.
    QString scratch;
    // The source may be kind 1 here, so the direct functions are also checked to return 0 for data
    // without a datum.
    const PdmDepthVisualizationMode from(source);
    double direct = 0.0;
    // Kind 2 maps to toBurial, 4 to toSeaLevel and 8 to toRotaryTable. Kind 1 has no function of
    // its own, so direct stays 0 and the comparison below is left out for it.
    if (target == 2)
        direct = well->toBurial(from, Unit(askedUnit), &scratch);
    else if (target == 4)
        direct = well->toSeaLevel(from, Unit(askedUnit), &scratch);
    else if (target == 8)
        direct = well->toRotaryTable(from, Unit(askedUnit), &scratch);
    if (target != 1)
        QVERIFY(qAbs(direct - expected) < 1e-9);
    // The direct functions report failed conversions by appending to this string, so an empty
    // string means that no conversion failed.
    QVERIFY(scratch.isEmpty());
}

// Checks the offsets against each other without the hand-written expectation, so an error shared
// by tstExpectedOffset and the well can still show. Land example in metres with a = 2, b = 8, c =
// 4: 20 + (0 - 30) = -10, which equals the direct 0 - 10.
void TestPdmWell::datumOffsetsAreConsistent()
{
    // Going A -> B -> C is going A -> C, and B -> A undoes A -> B.
    const QList<int> kinds = {2, 4, 8};
    for (bool land : {true, false}) {
        const PdmSharedWell well = tstWellWithDatum(land, QStringLiteral("m"));
        const Unit ft(QStringLiteral("ft"));
        for (int a : kinds) {
            for (int b : kinds) {
                const double ab = well->toDatum(PdmDepthVisualizationMode(b),
                                                PdmDepthVisualizationMode(a), ft);
                const double ba = well->toDatum(PdmDepthVisualizationMode(a),
                                                PdmDepthVisualizationMode(b), ft);
                QVERIFY(qAbs(ab + ba) < 1e-9);
                for (int c : kinds) {
                    const double bc = well->toDatum(PdmDepthVisualizationMode(c),
                                                    PdmDepthVisualizationMode(b), ft);
                    const double ac = well->toDatum(PdmDepthVisualizationMode(c),
                                                    PdmDepthVisualizationMode(a), ft);
                    QVERIFY(qAbs(ab + bc - ac) < 1e-9);
                }
            }
        }
    }
}

// Each row describes the attributes of one well and whether they suffice. Completeness needs the
// rotary table plus one more quantity, ground elevation on land or bathymetry offshore, each with
// a numeric value and a unit of length.
void TestPdmWell::datumCheck_data()
{
    // isLand: -1 absent, 0 false, 1 true. An invalid value or an empty unit means absent.
    QTest::addColumn<int>("isLand");
    // The values are QVariant so that one column can hold a number, a text such as "abc", or
    // nothing at all.
    QTest::addColumn<QVariant>("rt");
    QTest::addColumn<QString>("rtUnit");
    QTest::addColumn<QVariant>("ge");
    QTest::addColumn<QString>("geUnit");
    QTest::addColumn<QVariant>("bat");
    QTest::addColumn<QString>("batUnit");
    QTest::addColumn<bool>("complete");

    const QVariant none;
    QTest::newRow("land complete") << 1 << QVariant(30.0) << "m" << QVariant(10.0) << "m" << none
                                   << "" << true;
    QTest::newRow("land in feet") << 1 << QVariant(100.0) << "ft" << QVariant(30.0) << "ft"
                                  << none << "" << true;
    QTest::newRow("offshore complete") << 0 << QVariant(25.0) << "m" << none << "" << QVariant(100.0)
                                       << "m" << true;
    QTest::newRow("isLand absent is offshore") << -1 << QVariant(25.0) << "m" << none << ""
                                               << QVariant(100.0) << "m" << true;
    // Without the land attribute the well counts as offshore, so the stored ground elevation does
    // not stand in for the missing bathymetry.
    QTest::newRow("isLand absent needs bathymetry") << -1 << QVariant(30.0) << "m" << QVariant(10.0)
                                                    << "m" << none << "" << false;
    // The reverse case: a land well has a valid bathymetry, which is not accepted in place of the
    // ground elevation.
    QTest::newRow("land needs ground elevation") << 1 << QVariant(30.0) << "m" << none << ""
                                                 << QVariant(100.0) << "m" << false;
    QTest::newRow("no rotary table") << 1 << none << "" << QVariant(10.0) << "m" << none << ""
                                     << false;
    // Seconds are a known unit that cannot be converted to a length, whereas "xyz" further down is
    // not a unit at all. Both make the datum incomplete.
    QTest::newRow("rotary table in seconds") << 1 << QVariant(30.0) << "s" << QVariant(10.0) << "m"
                                             << none << "" << false;
    QTest::newRow("ground elevation in seconds") << 1 << QVariant(30.0) << "m" << QVariant(10.0)
                                                 << "s" << none << "" << false;
    QTest::newRow("bathymetry unknown unit") << 0 << QVariant(25.0) << "m" << none << ""
                                             << QVariant(100.0) << "xyz" << false;
    // This row and the last one each store only half of the pair. A unit without a value and a
    // value without a unit are both incomplete; no default fills the gap.
    QTest::newRow("rotary table unit without value") << 1 << none << "m" << QVariant(10.0) << "m"
                                                     << none << "" << false;
    QTest::newRow("rotary table value not a number") << 1 << QVariant("abc") << "m" << QVariant(10.0)
                                                     << "m" << none << "" << false;
    QTest::newRow("rotary table value without unit") << 1 << QVariant(30.0) << "" << QVariant(10.0)
                                                     << "m" << none << "" << false;
}

// Runs one row through checkVerticalDatum, isDatumComplete and toDatum, which must all agree on
// whether the information suffices.
void TestPdmWell::datumCheck()
{
    QFETCH(int, isLand);
    QFETCH(QVariant, rt);
    QFETCH(QString, rtUnit);
    QFETCH(QVariant, ge);
    QFETCH(QString, geUnit);
    QFETCH(QVariant, bat);
    QFETCH(QString, batUnit);
    QFETCH(bool, complete);

    PdmWell well(QStringLiteral("P-1"), PdmId(1));
    if (isLand >= 0)
        well.setIsLand(isLand == 1);
    // Writes the attributes directly rather than through the setters, because those take a double
    // and could not store a text such as "abc". An invalid QVariant is skipped, so its key stays
    // absent.
    const auto store = [&well](const QString &key, const QVariant &value) {
        if (value.isValid())
            well.addObjectAttribute(key, value);
    };
    store(PdmWell::rotaryTableKey(), rt);
    store(PdmWell::groundElevationKey(), ge);
    store(PdmWell::bathymetryKey(), bat);
    if (!rtUnit.isEmpty())
        well.addObjectAttribute(PdmWell::rotaryTableUnitKey(), rtUnit);
    if (!geUnit.isEmpty())
        well.addObjectAttribute(PdmWell::groundElevationUnitKey(), geUnit);
    if (!batUnit.isEmpty())
        well.addObjectAttribute(PdmWell::bathymetryUnitKey(), batUnit);

    // Appended without a separator.
    QString message = QStringLiteral("x");
    // The message starts as "x" to show that the check appends: a complete datum leaves "x" alone,
    // and an incomplete one gives "x" followed directly by the text.
    QCOMPARE(well.checkVerticalDatum(&message), complete);
    QCOMPARE(message, complete ? QStringLiteral("x")
                               : QStringLiteral("x") + QString::fromUtf8(tstWellIncomplete));
    QCOMPARE(well.isDatumComplete(), complete);

    // Incomplete information is a failure of every offset that needs it, never a shift by 0.
    bool ok = !complete;
    QString error;
    // Going from kind 2 to kind 8 needs the rotary table as well as the ground elevation or
    // bathymetry, so a gap in either one has to surface here.
    const double offset = well.toDatum(PdmDepthVisualizationMode(8), PdmDepthVisualizationMode(2),
                                       Unit(QStringLiteral("m")), &ok, &error);
    // ok was preset to the opposite of the expected result, so equality proves that toDatum wrote
    // it in both cases.
    QCOMPARE(ok, complete);
    // The returned 0 looks the same as a real offset of 0, so callers have to rely on ok to tell a
    // failure from no shift.
    if (!complete) {
        QCOMPARE(offset, 0.0);
        QCOMPARE(error, QString::fromUtf8(tstWellIncomplete));
    }

    // Staying in one datum, or data without datum, needs no datum information.
    for (int kind : {1, 2, 4, 8}) {
        // Reset on every turn, since a true left over from the turn before would hide a call that
        // does not set it.
        ok = false;
        QCOMPARE(well.toDatum(PdmDepthVisualizationMode(kind), PdmDepthVisualizationMode(kind),
                              Unit(QStringLiteral("m")), &ok),
                 0.0);
        QVERIFY(ok);
    }
    ok = false;
    QCOMPARE(well.toDatum(PdmDepthVisualizationMode(1), PdmDepthVisualizationMode(8),
                          Unit(QStringLiteral("m")), &ok),
             0.0);
    QVERIFY(ok);
}

// Each row stores one or both quantities in seconds and gives the sum that remains and the exact
// report. The sums follow the height rule at the top of the file with the unconvertible quantity
// set to 0.
void TestPdmWell::offsetConversionFailures_data()
{
    QTest::addColumn<bool>("land");
    QTest::addColumn<QString>("rtUnit");
    QTest::addColumn<QString>("otherUnit");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("source");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("error");

    // Land: RT 30, GE 10; offshore: RT 25, BAT 100. A quantity in seconds counts as 0 and is
    // reported.
    const QString rt = QStringLiteral("Error in conversion of _rt in PdmWell::%1.\n");
    // Each text ends with a newline, so reports of several failures can be joined. The argument is
    // the name of the function that failed, not of its caller.
    const QString ge = QStringLiteral("Error in conversion of _ge in PdmWell::%1.\n");
    const QString bat = QStringLiteral("Error in conversion of _bat in PdmWell::%1.\n");
    // Rotary table 30 s counts as 0 and the ground elevation is 10 m, so the result is 0 - 10 =
    // -10.
    QTest::newRow("rt in toRotaryTable") << true << "s" << "m" << 8 << 2 << -10.0
                                         << rt.arg("toRotaryTable");
    QTest::newRow("rt in toSeaLevel") << true << "s" << "m" << 4 << 8 << 0.0
                                      << rt.arg("toSeaLevel");
    // The same failure in the other direction changes the sign: 10 - 0 = 10.
    QTest::newRow("rt in toBurial") << true << "s" << "m" << 2 << 8 << 10.0 << rt.arg("toBurial");
    QTest::newRow("ge in toRotaryTable") << true << "m" << "s" << 8 << 2 << 30.0
                                         << ge.arg("toRotaryTable");
    QTest::newRow("ge in toSeaLevel") << true << "m" << "s" << 4 << 2 << 0.0
                                      << ge.arg("toSeaLevel");
    QTest::newRow("ge in toBurial from sea level") << true << "m" << "s" << 2 << 4 << 0.0
                                                   << ge.arg("toBurial");
    // The ground elevation drops out and the rotary table stays: 0 - 30 = -30. The row before
    // starts at sea level and therefore has nothing left but 0.
    QTest::newRow("ge in toBurial from rotary table") << true << "m" << "s" << 2 << 8 << -30.0
                                                      << ge.arg("toBurial");
    QTest::newRow("bat in toRotaryTable") << false << "m" << "s" << 8 << 2 << 25.0
                                          << bat.arg("toRotaryTable");
    QTest::newRow("bat in toSeaLevel") << false << "m" << "s" << 4 << 2 << 0.0
                                       << bat.arg("toSeaLevel");
    QTest::newRow("bat in toBurial") << false << "m" << "s" << 2 << 8 << -25.0
                                     << bat.arg("toBurial");
    // With both quantities failing, two reports are expected, and the one for the rotary table
    // comes first.
    QTest::newRow("both in toBurial") << false << "s" << "s" << 2 << 8 << 0.0
                                      << rt.arg("toBurial") + bat.arg("toBurial");
}

// Calls the direct function for the target, which returns the partial sum and a report, and then
// toDatum on the same well, which must refuse.
void TestPdmWell::offsetConversionFailures()
{
    QFETCH(bool, land);
    QFETCH(QString, rtUnit);
    QFETCH(QString, otherUnit);
    QFETCH(int, target);
    QFETCH(int, source);
    QFETCH(double, value);
    QFETCH(QString, error);

    PdmWell well(QStringLiteral("P-1"), PdmId(1));
    well.setIsLand(land);
    well.setRotaryTable(land ? 30.0 : 25.0, Unit(rtUnit));
    if (land)
        well.setGroundElevation(10.0, Unit(otherUnit));
    else
        well.setBathymetry(100.0, Unit(otherUnit));

    const Unit metre(QStringLiteral("m"));
    const PdmDepthVisualizationMode from(source);
    // Text already in the string has to survive, so a caller can collect the reports of several
    // calls in one string.
    QString text = QStringLiteral("before\n");
    double offset = 0.0;
    if (target == 8)
        offset = well.toRotaryTable(from, metre, &text);
    else if (target == 4)
        offset = well.toSeaLevel(from, metre, &text);
    else
        offset = well.toBurial(from, metre, &text);
    QCOMPARE(offset, value);
    QCOMPARE(text, QStringLiteral("before\n") + error);

    // toDatum never returns the partial sum.
    bool ok = true;
    QString reason;
    // In the first row the direct function gives -10, but toDatum must give 0 with ok false, so
    // that no half-computed shift gets applied to data.
    QCOMPARE(well.toDatum(PdmDepthVisualizationMode(target), from, metre, &ok, &reason), 0.0);
    QVERIFY(!ok);
    // Only checked for not being empty, so this row does not fix the wording that toDatum uses.
    QVERIFY(!reason.isEmpty());
}

// Checks two things separately for each setter: the returned bool, which says whether the stored
// value changed, and the number of datumChanged signals.
void TestPdmWell::datumSetters()
{
    PdmWell well(QStringLiteral("P-1"), PdmId(1));
    QSignalSpy datum(&well, &PdmWell::datumChanged);
    const Unit m(QStringLiteral("m"));
    const Unit ft(QStringLiteral("ft"));

    // setIsLand emits on every call.
    QVERIFY(well.setIsLand(true));
    // The call returns false because nothing changed, yet the count below is 2. The returned value
    // of this setter therefore does not tell whether a signal went out.
    QVERIFY(!well.setIsLand(true));
    QCOMPARE(datum.count(), 2);
    // Datum values are kept as object attributes, so the one bit set is the attribute bit; there
    // is no separate state bit for the datum.
    QCOMPARE(well.state(), quint32(PdmBaseObject::ObjectAttributesChangedBit));

    // Two-argument form: one signal when either part changes.
    datum.clear();
    QVERIFY(well.setRotaryTable(30.0, m));
    QCOMPARE(datum.count(), 1);
    // Only the unit differs. The number is not converted: it stays 30, which the one-argument call
    // below confirms by reporting no change for 30.
    QVERIFY(well.setRotaryTable(30.0, ft));
    QCOMPARE(datum.count(), 2);
    QVERIFY(!well.setRotaryTable(30.0, ft));
    QCOMPARE(datum.count(), 2);
    QCOMPARE(well.objectAttribute(PdmWell::rotaryTableUnitKey()).toString(), QStringLiteral("ft"));

    // One-argument forms emit only on change.
    QVERIFY(!well.setRotaryTable(30.0));
    QVERIFY(!well.setRotaryTableUnit(ft));
    QCOMPARE(datum.count(), 2);
    QVERIFY(well.setRotaryTable(31.0));
    QVERIFY(well.setRotaryTableUnit(m));
    // Two signals from the two-argument calls above and one each for the new value 31 and the new
    // unit.
    QCOMPARE(datum.count(), 4);

    // Wraps one family of overloaded setters, so ground elevation and bathymetry run through the
    // same steps. The lambdas below capture the well by reference and are used only while it
    // exists.
    struct Setters
    {
        std::function<bool(double, const Unit &)> both;
        std::function<bool(double)> value;
        std::function<bool(const Unit &)> unit;
        QString valueKey;
        QString unitKey;
    };
    const QList<Setters> others = {
        {[&](double v, const Unit &u) { return well.setGroundElevation(v, u); },
         [&](double v) { return well.setGroundElevation(v); },
         [&](const Unit &u) { return well.setGroundElevationUnit(u); },
         PdmWell::groundElevationKey(), PdmWell::groundElevationUnitKey()},
        {[&](double v, const Unit &u) { return well.setBathymetry(v, u); },
         [&](double v) { return well.setBathymetry(v); },
         [&](const Unit &u) { return well.setBathymetryUnit(u); }, PdmWell::bathymetryKey(),
         PdmWell::bathymetryUnitKey()}};
    for (const Setters &setters : others) {
        datum.clear();
        QVERIFY(setters.both(10.0, m));
        QVERIFY(!setters.both(10.0, m));
        QVERIFY(setters.both(10.0, ft));
        QVERIFY(!setters.value(10.0));
        QVERIFY(setters.value(12.0));
        QVERIFY(!setters.unit(ft));
        QVERIFY(setters.unit(m));
        // The signals come from the first pair, the change to feet, the value 12 and the change
        // back to metres. The three calls that return false are silent.
        QCOMPARE(datum.count(), 4);
        QCOMPARE(well.objectAttribute(setters.valueKey).toDouble(), 12.0);
        QCOMPARE(well.objectAttribute(setters.unitKey).toString(), QStringLiteral("m"));
    }
}

// Covers absent, unusable and half-stored attributes. The getters answer whether something is
// stored, not whether it is fit for use; that is the job of checkVerticalDatum.
void TestPdmWell::datumGetters()
{
    PdmWell well(QStringLiteral("P-1"), PdmId(1));
    // The outputs start with values that differ from the expected defaults, so a getter that
    // leaves them alone would be noticed.
    double value = -1.0;
    Unit unit(QStringLiteral("m"));
    bool exists = true;

    QVERIFY(!well.isLand(&exists));
    QVERIFY(!exists);
    // With neither value nor unit stored the getter returns false and still resets both outputs,
    // the value to 0 and the unit to one with an empty symbol.
    QVERIFY(!well.rotaryTable(&value, &unit));
    QCOMPARE(value, 0.0);
    QVERIFY(unit.symbol().isEmpty());

    well.addObjectAttribute(PdmWell::groundElevationKey(), QStringLiteral("abc"));
    // A stored text that is not a number counts as present, so the result is true with the value
    // 0. A caller cannot tell this from a stored 0 by the getter alone.
    QVERIFY(well.groundElevation(&value, &unit));
    QCOMPARE(value, 0.0);

    well.addObjectAttribute(PdmWell::bathymetryUnitKey(), QStringLiteral("ft"));
    // The unit alone is enough for a true result; the missing value reads as 0.
    QVERIFY(well.bathymetry(&value, &unit));
    QCOMPARE(value, 0.0);
    QCOMPARE(unit.symbol(), QStringLiteral("ft"));

    well.setBathymetry(12.5);
    // The unit pointer may be omitted.
    QVERIFY(well.bathymetry(&value));
    QCOMPARE(value, 12.5);

    well.setIsLand(false);
    // The answer is the same false as for the empty well at the start; only exists separates a
    // stored false from a missing attribute.
    QVERIFY(!well.isLand(&exists));
    QVERIFY(exists);
}

void TestPdmWell::workDatum()
{
    PdmWell well(QStringLiteral("P-1"), PdmId(1));
    QSignalSpy datum(&well, &PdmWell::datumChanged);
    PdmDepthVisualizationMode mode(8, true);
    // When nothing is stored the call returns false and overwrites the output with kind 1 and a
    // cleared flag. The previous content of the variable does not survive.
    QVERIFY(!well.workDatum(&mode));
    QCOMPARE(mode, PdmDepthVisualizationMode(1, false));

    QVERIFY(well.setWorkDatum(PdmDepthVisualizationMode(4, true)));
    // Only the kind is stored, as the integer 4. The flag is dropped, so a mode that differs only
    // in the flag is no change, and reading gives the flag as false.
    QVERIFY(!well.setWorkDatum(PdmDepthVisualizationMode(4, false)));
    QVERIFY(well.workDatum(&mode));
    QCOMPARE(mode, PdmDepthVisualizationMode(4, false));
    QCOMPARE(well.objectAttribute(PdmWell::workDatumKey()), QVariant(4));
    // The work datum is a display choice here as far as signals go: storing it does not announce a
    // change of the well's datum values.
    QCOMPARE(datum.count(), 0);
}

// Fixes the serialized layout of a mode, a 32-bit kind followed by a bool, by writing one mode
// through its operator and two more field by field.
void TestPdmWell::depthModeStream()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << PdmDepthVisualizationMode(8, true) << qint32(3) << false << qint32(0) << true;
    }
    // Three kinds of 4 bytes and three flags of 1 byte, 15 bytes in all. An extra field would
    // break the size here and shift the fields read afterwards.
    QCOMPARE(bytes.size(), 4 * 3 + 3);
    QDataStream in(bytes);
    PdmDepthVisualizationMode a, b, c;
    in >> a >> b >> c;
    QCOMPARE(a, PdmDepthVisualizationMode(8, true));
    // The kind 3 is not one of the four kinds used in the tests above, and reading turns it into
    // 1. The flag was written as false.
    QCOMPARE(b, PdmDepthVisualizationMode(1, false));
    // The kind 0 is kept as it is and not mapped to 1, so code that reads a mode can meet it.
    QCOMPARE(c, PdmDepthVisualizationMode(0, true));
    QVERIFY(QMetaType::fromName("PdmDepthVisualizationMode").isValid());
}

// Checks that each setter is silent when nothing changes and that its signals come in a fixed
// order, which listeners may depend on.
void TestPdmWell::identitySetters()
{
    PdmWell well(QStringLiteral("P-1"), PdmId(1));
    TstWellLog log(&well);

    // These calls repeat the values a new well already has: the name from the constructor,
    // position 0,0, no pseudo well and an empty reclassification.
    well.setName(QStringLiteral("P-1"));
    well.setPos(0.0, 0.0);
    well.setPseudoWell(false);
    well.setReclassification(QString());
    QVERIFY(log.take().isEmpty());
    QCOMPARE(well.state(), 0u);

    // Renames signal the old name before the state bit.
    well.setName(QStringLiteral("P-2"));
    QCOMPARE(log.take(), QStringList({"nameChanged(P-1)", "objectChanged"}));
    QCOMPARE(well.name(), QStringLiteral("P-2"));

    // One coordinate changed: both stored, bit first, one signal with both.
    well.setPos(0.0, 7.5);
    QCOMPARE(log.take(), QStringList({"objectChanged", "positionChanged(0,7.5)"}));
    well.setPos(0.0, 7.5);
    QVERIFY(log.take().isEmpty());
    QCOMPARE(well.y(), 7.5);

    well.setPseudoWell(true);
    // Nothing but the general signal is logged for this flag, so a listener has to read
    // isPseudoWell() to learn what changed.
    QCOMPARE(log.take(), QStringList({"objectChanged"}));
    QVERIFY(well.isPseudoWell());

    well.setReclassification(QStringLiteral("seco"));
    // The signals carry the old value. It was empty before this call, hence the empty parentheses.
    QCOMPARE(log.take(), QStringList({"objectChanged", "reclassificationChanged()"}));
    well.setReclassification(QStringLiteral("produtor"));
    // objectChanged appears again although the reclassification bit was already set by the call
    // before, so it marks each change and not only the first one.
    QCOMPARE(log.take(), QStringList({"objectChanged", "reclassificationChanged(seco)"}));

    // The bits add up over the calls, and none is cleared by a later setter.
    QCOMPARE(well.state(), quint32(PdmWell::NameBit | PdmWell::PositionBit
                                   | PdmWell::PseudoWellBit | PdmWell::ReclassificationBit));
}

void TestPdmWell::projection()
{
    PdmWell well(QStringLiteral("P-1"), PdmId(1));
    TstWellLog log(&well);
    // An empty text on a well without the attribute counts as no change, so no empty attribute is
    // created by it.
    well.setProjection(QString());
    QVERIFY(log.take().isEmpty());

    well.setProjection(QStringLiteral("UTM 23S"));
    // The projection lives in an attribute, so its signals include the attribute's own.
    // projectionChanged comes last, when the new value can already be read.
    QCOMPARE(log.take(), QStringList({"objectChanged", "attribute(PDMWELL_PROJECTION)",
                                      "projectionChanged"}));
    QCOMPARE(well.projection(), QStringLiteral("UTM 23S"));
    QCOMPARE(well.state(), quint32(PdmBaseObject::ObjectAttributesChangedBit));
    well.setProjection(QStringLiteral("UTM 23S"));
    QVERIFY(log.take().isEmpty());
}

// Type 1 needs all four keys, type 2 needs vertical and measured depth, and anything less is 0.
// The keys are written out as literals, which ties the well to exactly these spellings.
void TestPdmWell::geometryType_data()
{
    QTest::addColumn<QStringList>("setKeys");
    QTest::addColumn<QStringList>("emptyKeys");
    QTest::addColumn<int>("type");

    QTest::newRow("none") << QStringList() << QStringList() << 0;
    QTest::newRow("all four") << QStringList({"verticalDepth", "measuredDepth", "azymuth",
                                              "inclination"})
                              << QStringList() << 1;
    QTest::newRow("vertical and measured") << QStringList({"verticalDepth", "measuredDepth"})
                                           << QStringList() << 2;
    // An attribute that exists with an empty text counts as missing. Without a vertical depth the
    // three trajectory entries do not give a type of their own.
    QTest::newRow("vertical empty, trajectory set")
        << QStringList({"measuredDepth", "azymuth", "inclination"})
        << QStringList({"verticalDepth"}) << 0;
    // Losing one angle lowers the type from 1 to 2 rather than to 0, because both depths are still
    // there.
    QTest::newRow("no inclination") << QStringList({"verticalDepth", "measuredDepth", "azymuth"})
                                    << QStringList({"inclination"}) << 2;
    QTest::newRow("coordinates only count nothing")
        << QStringList({"verticalDepth", "easting", "northing"}) << QStringList() << 0;
}

void TestPdmWell::geometryType()
{
    QFETCH(QStringList, setKeys);
    QFETCH(QStringList, emptyKeys);
    QFETCH(int, type);

    PdmWell well(QStringLiteral("P-1"), PdmId(1));
    // The well has no curves, so 77 refers to nothing. The type depends only on whether the texts
    // are filled, not on whether they lead to an object.
    for (const QString &key : setKeys)
        well.addObjectAttribute(key, QStringLiteral("77"));
    for (const QString &key : emptyKeys)
        well.addObjectAttribute(key, QString());
    // The type is a cached value: writing the attributes directly leaves it at 0 until
    // updateGeometryType() is called.
    QCOMPARE(well.geometryType(), 0);
    QCOMPARE(well.updateGeometryType(), type);
    QCOMPARE(well.geometryType(), type);
}

// Follows geometry records through the well: the setters write ids as texts into attributes, and
// the getters search the well's curve groups for those ids and rebuild the records.
void TestPdmWell::geometryResolution()
{
    PdmSharedWell well(new PdmWell(QStringLiteral("P-1"), PdmId(1)));
    // Group 10: index 11 (used as vertical depth), curves 12..16. Group 20: index 21.
    const PdmSharedCurveGroup group =
        tstGroup(PdmId(10), PdmId(11), {PdmId(12), PdmId(13), PdmId(14), PdmId(15), PdmId(16)});
    const PdmSharedCurveGroup other = tstGroup(PdmId(20), PdmId(21), {});
    PdmSharedCurve text(new PdmTextCurve(QStringLiteral("LITO"), PdmId(17)));
    group->addCurve(text, group);
    // The group without the wanted curves goes in first, so the search has to continue past the
    // first group to succeed.
    well->addCurveGroup(PdmCurveGroupHandle(other), well);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    // Narrows a curve of the group to the numeric type that the geometry records hold. It captures
    // the group by reference and looks up by id.
    const auto numeric = [&](PdmId id) {
        return pdmCast<PdmNumericCurve>(group->curveById(id));
    };

    PdmWell::GeometryCurvesNamed vertical;
    // Only the index is set and verticalDepth stays null, so the id of the index, 11, is what ends
    // up under the vertical depth key.
    vertical.index = pdmCast<PdmNumericIndex>(group->index());
    vertical.easting = numeric(PdmId(12));
    vertical.northing = numeric(PdmId(13));
    well->setVerticalGeometry(vertical);
    QCOMPARE(well->objectAttribute(PdmWell::verticalDepthKey()).toString(), QStringLiteral("11"));
    QCOMPARE(well->objectAttribute(PdmWell::eastingKey()).toString(), QStringLiteral("12"));
    QCOMPARE(well->objectAttribute(PdmWell::northingKey()).toString(), QStringLiteral("13"));
    // Still 0, because a vertical depth without a measured depth gives no type.
    QCOMPARE(well->geometryType(), 0);

    PdmWell::GeometryCurves trajectory;
    // Index and measured depth are both given here, and the curve wins: the stored id is 14 and
    // not 21. This is why the record read back below has no index.
    trajectory.index = pdmCast<PdmNumericIndex>(other->index());
    trajectory.measuredDepth = numeric(PdmId(14));
    trajectory.azimuth = numeric(PdmId(15));
    trajectory.inclination = numeric(PdmId(16));
    well->setTrajectoryData(trajectory);
    QCOMPARE(well->objectAttribute(PdmWell::measuredDepthKey()).toString(), QStringLiteral("14"));
    QCOMPARE(well->objectAttribute(PdmWell::azimuthKey()).toString(), QStringLiteral("15"));
    // All four entries are filled now. The type is current without a call to updateGeometryType(),
    // so the setter refreshes it, unlike direct attribute writes.
    QCOMPARE(well->geometryType(), 1);

    // The index stands for the depth; the other members resolve to the curves.
    const PdmWell::GeometryCurvesNamed readVertical = well->verticalGeometry();
    QCOMPARE(readVertical.index, vertical.index);
    // Id 11 belongs to an index, so it fills the index member alone. A reader has to look at both
    // members to find the depth.
    QVERIFY(!readVertical.verticalDepth);
    QCOMPARE(readVertical.easting, vertical.easting);
    QCOMPARE(readVertical.northing, vertical.northing);
    const PdmWell::GeometryCurves readTrajectory = well->trajectoryData();
    QVERIFY(!readTrajectory.index);
    QCOMPARE(readTrajectory.measuredDepth, trajectory.measuredDepth);
    QCOMPARE(readTrajectory.azimuth, trajectory.azimuth);
    QCOMPARE(readTrajectory.inclination, trajectory.inclination);

    // Empty records write empty texts.
    well->setTrajectoryData(PdmWell::GeometryCurves());
    // The attribute stays in place with an empty text instead of being removed. Without the
    // measured depth the type falls back to 0 although the vertical entries remain.
    QCOMPARE(well->objectAttribute(PdmWell::measuredDepthKey()), QVariant(QString()));
    QCOMPARE(well->geometryType(), 0);

    // An id that is neither a curve nor an index, and a text curve, give nothing.
    well->addObjectAttribute(PdmWell::verticalDepthKey(), QStringLiteral("999"));
    well->addObjectAttribute(PdmWell::eastingKey(), QStringLiteral("17"));
    const PdmWell::GeometryCurvesNamed unresolved = well->verticalGeometry();
    QVERIFY(!unresolved.index);
    QVERIFY(!unresolved.verticalDepth);
    QVERIFY(!unresolved.easting);
    // The members resolve independently: id 13 is still found even though its neighbours in the
    // record lead to nothing.
    QCOMPARE(unresolved.northing, vertical.northing);
}

// Follows curve groups into and out of a well and watches three things along the way: the signals,
// the registry, and whether any handle gets loaded.
void TestPdmWell::curveGroupContainer()
{
    PdmDataManager dm;
    const PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("P-1"), PdmId(1)));
    // Clears the state bits left from creation, so the later comparison sees only what the
    // container calls set. The other registry tests do the same.
    well->maskState(0);
    TstWellLog log(well.data());
    const PdmSharedCurveGroup group = tstGroup(PdmId(10), PdmId(11), {PdmId(12)});
    // Group, index and curve are registered one by one, since each has its own entry in the
    // registry and the removal below has to take out all three.
    dm.addObjectToMap(group);
    dm.addObjectToMap(group->index());
    dm.addObjectToMap(group->curve(QStringLiteral("C12")));

    // A loaded group is adopted; an unloaded handle leaves its group alone.
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    QCOMPARE(group->well(), well);
    TstWellBridge<PdmCurveGroup> bridge(&dm, [](PdmId id) {
        return new PdmCurveGroup(QStringLiteral("stored"), id);
    });
    bridge.stored.insert(PdmId(30));
    well->addCurveGroup(PdmCurveGroupHandle(PdmId(30), &bridge), well);
    // Adding must not load the group: a well can list many groups, and a load for each would
    // defeat the use of handles.
    QCOMPARE(bridge.loadCount, 0);
    QCOMPARE(log.take(), QStringList({"objectChanged", "curveGroupAdded(10)", "objectChanged",
                                      "curveGroupAdded(30)"}));
    QCOMPARE(well->state(), quint32(PdmWell::CurveGroupsBit));

    // A listed id changes nothing, even with another object behind the handle.
    const PdmSharedCurveGroup impostor(new PdmCurveGroup(QStringLiteral("x"), PdmId(10)));
    // Membership goes by id alone. The object behind the new handle is not adopted either, so its
    // well stays null and the first group keeps its place.
    well->addCurveGroup(PdmCurveGroupHandle(impostor), well);
    QVERIFY(log.take().isEmpty());
    QVERIFY(!impostor->well());
    QCOMPARE(well->curveGroups().size(), 2);

    // Not listed: false and silent.
    QVERIFY(!well->removeCurveGroup(PdmCurveGroupHandle(PdmId(99), &bridge), &dm));
    QVERIFY(log.take().isEmpty());

    // Without a data manager the registry is left alone.
    QVERIFY(well->removeCurveGroup(PdmCurveGroupHandle(PdmId(30), &bridge)));
    QCOMPARE(log.take(), QStringList({"objectChanged", "curveGroupRemoved(30,plain)"}));

    // With one, the loaded group leaves with its index and curves, also when the handle passed
    // in holds only the id.
    QVERIFY(well->removeCurveGroup(PdmCurveGroupHandle(PdmId(10), &bridge), &dm));
    QCOMPARE(log.take(), QStringList({"objectChanged", "curveGroupRemoved(10,plain)"}));
    QVERIFY(!dm.isRegistered(PdmId(10)));
    QVERIFY(!dm.isRegistered(PdmId(11)));
    QVERIFY(!dm.isRegistered(PdmId(12)));
    // Removal stops at the group; the well itself stays registered.
    QVERIFY(dm.isRegistered(PdmId(1)));
    QVERIFY(well->curveGroups().isEmpty());
    QCOMPARE(bridge.loadCount, 0);
}

// Repeats the container checks for zones and attribute groups, and then for the single well-level
// attribute group, which is set rather than added.
void TestPdmWell::zoneAndAttributeGroupContainers()
{
    PdmDataManager dm;
    const PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("P-1"), PdmId(1)));
    well->maskState(0);
    TstWellLog log(well.data());

    const PdmSharedZone zone = dm.createShared(new PdmZone(QStringLiteral("Z"), 10.0, 20.0, PdmId(40)));
    well->addZone(PdmZoneHandle(zone), well);
    // Adding the same zone twice leaves one entry and one pair of signals.
    well->addZone(PdmZoneHandle(zone), well);
    QCOMPARE(zone->well(), well);
    QCOMPARE(log.take(), QStringList({"objectChanged", "zoneAdded(40)"}));
    QCOMPARE(well->state(), quint32(PdmWell::ZonesBit));
    // A handle without a loader is enough for this call, because only its id is compared with the
    // list.
    QVERIFY(!well->removeZone(PdmZoneHandle(PdmId(41), nullptr), &dm));
    QVERIFY(well->removeZone(PdmZoneHandle(zone), &dm));
    QCOMPARE(log.take(), QStringList({"objectChanged", "zoneRemoved(40)"}));
    QVERIFY(!dm.isRegistered(PdmId(40)));

    const PdmSharedAttributeGroup attributes =
        dm.createShared(new PdmAttributeGroup(QStringLiteral("A"), PdmId(50)));
    // No well is passed here, unlike for curve groups and zones.
    well->addAttributeGroup(PdmAttributeGroupHandle(attributes));
    well->addAttributeGroup(PdmAttributeGroupHandle(attributes));
    QCOMPARE(log.take(), QStringList({"objectChanged", "attributeGroupAdded(50)"}));
    // Tests a single bit because the zones bit is still set from the steps above; an equality
    // check would fail.
    QVERIFY(well->state() & PdmWell::AttributeGroupsBit);
    QVERIFY(well->removeAttributeGroup(PdmAttributeGroupHandle(attributes)));
    QCOMPARE(log.take(), QStringList({"objectChanged", "attributeGroupRemoved(50)"}));
    // The group was removed without a data manager, so it left the well's list but not the
    // registry.
    QVERIFY(dm.isRegistered(PdmId(50)));
    // The group is no longer listed, so the second removal reports false and stays silent even
    // though a data manager is given.
    QVERIFY(!well->removeAttributeGroup(PdmAttributeGroupHandle(attributes), &dm));
    QVERIFY(log.take().isEmpty());

    // The well-level group: replaced only when the id differs; no signal.
    well->maskState(0);
    well->setGlobalAttributeGroup(PdmAttributeGroupHandle(attributes));
    QCOMPARE(well->state(), quint32(PdmWell::GlobalAttributeGroupBit));
    well->maskState(0);
    // Same id, but a handle without an object. The well keeps the handle it has, so the loaded
    // group remains reachable; replacing it would lose the object.
    well->setGlobalAttributeGroup(PdmAttributeGroupHandle(PdmId(50), nullptr));
    QCOMPARE(well->state(), 0u);
    QCOMPARE(well->globalAttributeGroup().loadedObject(), attributes);
    // One entry for the two calls, which also shows that maskState(0) does not emit objectChanged.
    QCOMPARE(log.take(), QStringList({"objectChanged"}));
}

// Places a group that cannot be loaded between two loaded ones, so each lookup has to get past it.
// The bridge has no stored ids, which makes the load of group 20 fail.
void TestPdmWell::lookups()
{
    PdmDataManager dm;
    const PdmSharedWell well(new PdmWell(QStringLiteral("P-1"), PdmId(1)));
    TstWellBridge<PdmCurveGroup> bridge(&dm, [](PdmId id) {
        return new PdmCurveGroup(QStringLiteral("stored"), id);
    });
    // 10: loaded, curves 12, 13; 20: fails to load; 30: loaded, curves 32, 33 and a curve named
    // like one of group 10.
    const PdmSharedCurveGroup first = tstGroup(PdmId(10), PdmId(11), {PdmId(12), PdmId(13)});
    const PdmSharedCurveGroup third = tstGroup(PdmId(30), PdmId(31), {PdmId(32), PdmId(33)});
    PdmSharedCurve twin(new PdmNumericCurve(QStringLiteral("C12"), PdmId(34)));
    third->addCurve(twin, third);
    well->addCurveGroup(PdmCurveGroupHandle(first), well);
    well->addCurveGroup(PdmCurveGroupHandle(PdmId(20), &bridge), well);
    well->addCurveGroup(PdmCurveGroupHandle(third), well);

    QString error = QStringLiteral("untouched");
    QCOMPARE(well->curveGroup(PdmId(30), &error), third);
    QCOMPARE(error, QStringLiteral("untouched"));
    // An id that is not listed gives null and leaves the error text alone, whereas a listed group
    // that fails to load gives null and fills it. The text is what separates the two cases.
    QVERIFY(!well->curveGroup(PdmId(99), &error));
    QCOMPARE(error, QStringLiteral("untouched"));
    QVERIFY(!well->curveGroup(PdmId(20), &error));
    QCOMPARE(error, QStringLiteral("no row 20"));

    // The unloadable group is skipped.
    QCOMPARE(well->curveById(PdmId(33)), third->curveById(PdmId(33)));
    QVERIFY(!well->curveById(PdmId(99)));

    QList<PdmSharedCurve> found;
    well->curve(QStringLiteral("C12"), &found, false);
    // Matches come in the order of the groups in the well. With true as the last argument the
    // search below ends after the first match.
    QCOMPARE(found, QList<PdmSharedCurve>({first->curve(QStringLiteral("C12")), twin}));
    found.clear();
    well->curve(QStringLiteral("C12"), &found, true);
    QCOMPARE(found, QList<PdmSharedCurve>({first->curve(QStringLiteral("C12"))}));

    PdmSharedSemantic gr(new PdmSemantic(QStringLiteral("Gamma"), 0, QStringLiteral("gr"), false,
                                         false, 0, PdmId(90)));
    first->curve(QStringLiteral("C13"))->setSemantic(gr);
    third->curve(QStringLiteral("C32"))->setSemantic(gr);
    third->curve(QStringLiteral("C33"))->setSemantic(gr);
    found = {twin};
    well->findCurvesBySemantic(gr, &found, true);
    // The list already held twin, and the call appended one match to it. Existing entries are
    // neither cleared nor taken as the first match.
    QCOMPARE(found.size(), 2);
    QCOMPARE(found.last(), first->curve(QStringLiteral("C13")));
    found.clear();
    well->findCurvesBySemantic(gr, &found, false);
    QCOMPARE(found, QList<PdmSharedCurve>({first->curve(QStringLiteral("C13")),
                                           third->curve(QStringLiteral("C32")),
                                           third->curve(QStringLiteral("C33"))}));
}

// Takes a well and the objects below it out of the registry and puts them back. Ids: 2 to 4 are
// attribute groups, 10 to 12 a curve group with index and curve, and 20 and 21 zones.
void TestPdmWell::registrySubtree()
{
    PdmDataManager dm;
    FakeDeletedIds deleted;
    dm.setDeletedIds(&deleted);
    const PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("P-1"), PdmId(1)));
    const PdmSharedAttributeGroup global =
        dm.createShared(new PdmAttributeGroup(QStringLiteral("global"), PdmId(2)));
    const PdmSharedAttributeGroup loadedGroup =
        dm.createShared(new PdmAttributeGroup(QStringLiteral("loaded"), PdmId(3)));
    // Registered through another handle; the well's own handle holds only the id.
    const PdmSharedAttributeGroup registeredGroup =
        dm.createShared(new PdmAttributeGroup(QStringLiteral("registered"), PdmId(4)));
    TstWellBridge<PdmAttributeGroup> groupBridge(&dm, [](PdmId id) {
        return new PdmAttributeGroup(QStringLiteral("stored"), id);
    });
    const PdmSharedCurveGroup curves = tstGroup(PdmId(10), PdmId(11), {PdmId(12)});
    dm.addObjectToMap(curves);
    dm.addObjectToMap(curves->index());
    dm.addObjectToMap(curves->curve(QStringLiteral("C12")));
    const PdmSharedZone zone = dm.createShared(new PdmZone(PdmId(20)));
    // Not loaded: stays registered under another owner.
    const PdmSharedZone foreignZone = dm.createShared(new PdmZone(PdmId(21)));
    TstWellBridge<PdmZone> zoneBridge(&dm, [](PdmId id) { return new PdmZone(id); });

    well->setGlobalAttributeGroup(PdmAttributeGroupHandle(global));
    well->addAttributeGroup(PdmAttributeGroupHandle(loadedGroup));
    well->addAttributeGroup(PdmAttributeGroupHandle(PdmId(4), &groupBridge));
    well->addCurveGroup(PdmCurveGroupHandle(curves), well);
    well->addZone(PdmZoneHandle(zone), well);
    // Zone 21 and attribute group 4 are both listed by id only while their objects are registered.
    // They are treated differently: the attribute group leaves with the well, the zone stays.
    well->addZone(PdmZoneHandle(PdmId(21), &zoneBridge), well);

    QVERIFY(PdmWellRemoveFromRegistry(&dm, well));
    for (quint32 id : {1u, 2u, 3u, 4u, 10u, 11u, 12u, 20u})
        QVERIFY2(!dm.isRegistered(PdmId(id)), qPrintable(QString::number(id)));
    QVERIFY(dm.isRegistered(PdmId(21)));
    // Group 4 was found through the registry and not through its loader; taking a well out must
    // not bring in objects just to remove them.
    QCOMPARE(groupBridge.loadCount, 0);
    QCOMPARE(zoneBridge.loadCount, 0);

    // Undo after a save that deleted the well's row: all of it comes back new.
    deleted.ids.insert(PdmId(1));
    // Clears the state of the objects first, so that a new mark seen afterwards must come from the
    // call that puts them back.
    for (const PdmSharedObject &object :
         QList<PdmSharedObject>({well, global, loadedGroup, registeredGroup, curves, zone}))
        object->maskState(0);
    // Only id 1 is listed as deleted, yet the children checked below come back as new too. A
    // deleted well row decides for the objects below it, which would otherwise not be written
    // again with the well.
    PdmWellResurrectInRegistry(&dm, well, false);
    for (quint32 id : {1u, 2u, 3u, 4u, 10u, 11u, 12u, 20u})
        QVERIFY2(dm.isRegistered(PdmId(id)), qPrintable(QString::number(id)));
    QVERIFY(well->isNew());
    QVERIFY(registeredGroup->isNew());
    QVERIFY(curves->isNew());
    QVERIFY(zone->isNew());
    // This zone was never taken out, so it must not be marked as new when the well returns.
    QVERIFY(!foreignZone->isNew());
}

// Checks the zone on its own: limits, the reference back to the well, the attribute group and the
// name, each with one repeated call that must change nothing.
void TestPdmWell::zone()
{
    PdmZone zone(QStringLiteral("Z1"), 10.0, 20.0, PdmId(40));
    QSignalSpy limits(&zone, &PdmZone::limitsChanged);
    QSignalSpy changed(&zone, &PdmBaseObject::objectChanged);

    zone.setLimits(10.0, 20.0);
    QCOMPARE(limits.count(), 0);
    zone.setLimits(10.0, 25.0);
    QCOMPARE(limits.count(), 1);
    QCOMPARE(limits.at(0).at(0).toDouble(), 10.0);
    QCOMPARE(limits.at(0).at(1).toDouble(), 25.0);
    // Read before the well is set, so the limits bit stands alone. A changed upper limit sets this
    // one bit, and the signal carries both limits.
    QCOMPARE(zone.state(), quint32(PdmZone::LimitsBit));

    PdmSharedWell well(new PdmWell(QStringLiteral("P-1"), PdmId(1)));
    zone.maskState(0);
    zone.setWell(well);
    zone.setWell(well);
    QCOMPARE(zone.well(), well);
    QCOMPARE(zone.state(), quint32(PdmZone::WellBit));
    // One signal from the changed limits and one from the first setWell; the repeated call and
    // maskState(0) add none.
    QCOMPARE(changed.count(), 2);

    // The reference does not keep the well alive.
    QWeakPointer<PdmWell> weak = well;
    // Drops the last strong reference. If the zone held a strong one, the well would live on and
    // the next check would fail.
    well.reset();
    QVERIFY(!weak);
    QVERIFY(!zone.well());

    zone.maskState(0);
    const PdmSharedAttributeGroup group(new PdmAttributeGroup(QStringLiteral("A"), PdmId(50)));
    zone.setAttributeGroup(PdmAttributeGroupHandle(group));
    zone.setAttributeGroup(PdmAttributeGroupHandle(PdmId(50), nullptr));
    // The second handle has the same id but no object, so the zone keeps the first one and its
    // loaded group.
    QCOMPARE(zone.attributeGroup().loadedObject(), group);
    QCOMPARE(zone.state(), quint32(PdmZone::AttributeGroupBit));

    QSignalSpy renamed(&zone, &PdmZone::nameChanged);
    zone.setName(QStringLiteral("Z1"));
    zone.setName(QStringLiteral("Z2"));
    // Only the change to Z2 counts, and the signal carries the old name.
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.at(0).at(0).toString(), QStringLiteral("Z1"));
}

// Creates a main function with a QCoreApplication, so the tests need no display. The moc output is
// included below because the classes with Q_OBJECT are defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestPdmWell)
#include "tst_pdmWell.moc"
