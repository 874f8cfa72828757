/*
 * Checks that a well survey of measured depth, inclination and azimuth is turned into vertical
 * depth, north and east, and that positions can then be looked up in both directions. Most tests
 * build a well with makeWell, which generates the three curves and attaches them, and then query
 * it through free functions that take the well and through a PdmWellTrajectory that must be loaded
 * first. The two routes have to agree, so a change to one of them needs the same change in the
 * other. Expected numbers come from closed formulas for straight lines and circular arcs, or from
 * a second survey with the bad rows left out. The tests share only the data manager, which is
 * replaced before each run.
 */
#include "zornaTestUnits.h"
#include "pdm.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmWellGeometry.h"
#include "unit.h"
#include "unitManager.h"

#include <QTest>

#include <cmath>
#include <memory>

namespace {

// Written into test data to stand for a missing reading. makeWell and makeCurve declare the same
// value as the NA value of the index and the curves, so the two uses have to stay together.
constexpr double tstNa = PdmDefaultNaValue;
// Survey curves hold degrees, while surveyDirection, doglegAngle and the standard trigonometric
// functions take radians.
const double tstDeg = M_PI / 180.0;
// These messages are compared as whole strings with the text of a result, so every character has
// to match what the geometry functions return. A change of wording has to be made on both sides.
const QString tstBeyond = QStringLiteral(
    "Profundidade maior que o valor final do vetor de profundiade, impossivel interpolar.");
const QString tstBefore = QStringLiteral(
    "Profundidade menor que o valor inicial do vetor de profundiade, impossivel interpolar.");
const QString tstLimit = QStringLiteral("Limite do número de iterações.");

// The tolerance is absolute and the bound is inclusive, so a tolerance of 0 still accepts equal
// numbers. A NaN on either side gives false, which means a failed lookup cannot pass as close.
bool tstClose(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. init and cleanup run around every single row, not just around every
// function.
class tst_PdmWellGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void seriesAndFactors_data();
    void seriesAndFactors();
    void generatedStations_data();
    void generatedStations();
    void generatedCurves();
    void badStationsInGeneration_data();
    void badStationsInGeneration();
    void positionBetweenStations_data();
    void positionBetweenStations();
    void badStationsAreNotInterpolationEnds_data();
    void badStationsAreNotInterpolationEnds();
    void failures_data();
    void failures();
    void locateDepthWalk_data();
    void locateDepthWalk();
    void iterationLimit();
    void verticalDepthOnlyWell();
    void roundTripOnThreeDimensionalSurvey();

private:
    // A well whose survey group holds the MD index (mdUnit), INC and AZI (degrees) and the
    // TVD/NORTH/EAST curves generated from them from initial (0, 0, 0) m. Rows listed in
    // invalidMd are marked invalid in the index before the generation.
    PdmSharedWell makeWell(const QVector<double> &md, const QVector<double> &inc,
                           const QVector<double> &azi, const QString &mdUnit = QStringLiteral("m"),
                           const QVector<int> &invalidMd = {},
                           PdmWell::GeometryCurvesNamed *generated = nullptr);
    PdmSharedNumericCurve makeCurve(const QString &name, const QString &unit,
                                    const QVector<double> &values);

    // Curves and the index receive this as a raw pointer, so it has to outlive them while they are
    // in use. Wells and curves are local to the test functions and are released before cleanup
    // resets the manager.
    std::unique_ptr<PdmDataManager> m_dm;
};

// When this slot fails, Qt Test runs none of the test functions. They build Unit objects from
// symbols such as m, ft and deg, so the units have to be ready first.
void tst_PdmWellGeometry::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmWellGeometry::init()
{
    PdmResetTemporaryIdCounter();
    m_dm.reset(new PdmDataManager);
    // generatedCurves depends on this entry: its vertical depth curve must carry the tag
    // verticaldepth even though it is named TVD2, while its north curve must have no semantic.
    QVERIFY(m_dm->addSemantic(new PdmSemantic(QStringLiteral("TVD"), 2,
                                              QStringLiteral("verticaldepth"), false, false, 1,
                                              PdmId())));
}

void tst_PdmWellGeometry::cleanup()
{
    m_dm.reset();
}

// The curve is returned without a group. makeWell and verticalDepthOnlyWell add it to one, while
// locateDepthWalk uses it on its own.
PdmSharedNumericCurve tst_PdmWellGeometry::makeCurve(const QString &name, const QString &unit,
                                                     const QVector<double> &values)
{
    const PdmSharedNumericCurve curve = m_dm->createShared(new PdmNumericCurve(name, m_dm.get()));
    curve->loadData();
    curve->setUnit(Unit(unit));
    curve->setNaValue(true, tstNa);
    curve->setData(values);
    return curve;
}

// Rows of md, inc and azi belong together by position, so the three vectors need the same length.
// The result is a null pointer when no curves could be generated, and generated is then left
// untouched, so callers test the well before using either. Each call uses the same name and id,
// also when one test builds two wells to compare them.
PdmSharedWell tst_PdmWellGeometry::makeWell(const QVector<double> &md, const QVector<double> &inc,
                                            const QVector<double> &azi, const QString &mdUnit,
                                            const QVector<int> &invalidMd,
                                            PdmWell::GeometryCurvesNamed *generated)
{
    PdmSharedWell well(new PdmWell(QStringLiteral("P-1"), PdmId(1)));
    const PdmSharedCurveGroup group =
        m_dm->createShared(new PdmCurveGroup(QStringLiteral("SURVEY")));
    // The link is made in both directions: the group is told its well, and the well is given a
    // handle to the group.
    group->setWell(well);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);

    const PdmSharedNumericIndex index =
        m_dm->createShared(new PdmNumericIndex(QStringLiteral("MD"), m_dm.get()));
    index->loadData();
    index->setUnit(Unit(mdUnit));
    index->setNaValue(true, tstNa);
    index->setData(md);
    // Rows are marked after setData because they are row numbers within that data. Doing it here,
    // ahead of generateVerticalGeometry, is what lets the generation see the marks.
    for (int row : invalidMd)
        index->setValid(row, false);
    group->setIndex(index, group);
    const PdmSharedNumericCurve incCurve = makeCurve(QStringLiteral("INC"), "deg", inc);
    const PdmSharedNumericCurve aziCurve = makeCurve(QStringLiteral("AZI"), "deg", azi);
    group->addCurve(incCurve, group);
    group->addCurve(aziCurve, group);
    // The second member, the measured depth curve, stays empty because the depths come from the
    // index; verticalDepthOnlyWell does the opposite. Azimuth comes before inclination here, and
    // both have the same type, so swapping them would compile and give a wrong survey.
    well->setTrajectoryData({index, PdmSharedNumericCurve(), aziCurve, incCurve});

    PdmVerticalGeometryInput input;
    input.verticalDepthName = QStringLiteral("TVD");
    input.northName = QStringLiteral("NORTH");
    input.eastName = QStringLiteral("EAST");
    input.initialUnit = Unit(QStringLiteral("m"));
    input.measuredDepthIndex = index;
    input.azimuth = aziCurve;
    input.inclination = incCurve;
    input.dataManager = m_dm.get();
    const PdmWell::GeometryCurvesNamed result = generateVerticalGeometry(input);
    if (!result.verticalDepth)
        return PdmSharedWell();
    // Generated curves come back without a group, as generatedCurves checks, so they are added to
    // the survey group here before the well refers to them.
    group->addCurve(result.verticalDepth, group);
    group->addCurve(result.northing, group);
    group->addCurve(result.easting, group);
    well->setVerticalGeometry(result);
    if (generated)
        *generated = result;
    return well;
}

// The rows surround the angle 0.02, where the calculation changes form: 0.0199999 still takes the
// series and 0.02 itself already takes the closed form. A jump between the two forms would show up
// in these two rows.
void tst_PdmWellGeometry::seriesAndFactors_data()
{
    QTest::addColumn<double>("angle");
    QTest::addRow("tiny") << 1e-6;
    QTest::addRow("just below the switch") << 0.0199999;
    QTest::addRow("at the switch") << 0.02;
    QTest::addRow("large") << 1.2;
}

void tst_PdmWellGeometry::seriesAndFactors()
{
    QFETCH(double, angle);
    // Both forms of the ratio factor agree with tan(x/2)/(x/2) far below the survey precision.
    const double exact = std::tan(angle / 2.0) / (angle / 2.0);
    // The factor is near 1 for small angles and grows with the bend: for 1.2 it is tan(0.6) / 0.6,
    // about 1.140.
    QVERIFY(tstClose(ratioFactor(angle), exact, 1e-13));
    // The series is sin(a*b)/a where it is used (below the switch).
    if (angle < 0.02) {
        // b is the fraction of the angle already covered. At 0 the result is 0, and for tiny
        // angles it approaches b itself, so 0.3 gives about 0.3. That is why the series can
        // replace a division of two very small sines.
        for (double b : {0.0, 0.3, 1.0})
            QVERIFY(tstClose(sinRatioSeries(angle, b), std::sin(angle * b) / angle, 1e-15));
    }
    // Dogleg of a pure build, a pure turn at 90 degrees, and a direction of unit length.
    const WellGeometryPoint a(0.3, 1.0, 0.0);
    // The points here carry angles, not positions: x is the inclination and y the azimuth, in
    // radians. The tolerance matters for the angle 1e-6, since taking the arccosine of the dot
    // product could be off by about 1e-10 there. The turn is tested at 90 degrees of inclination
    // because only there does a change of azimuth equal the dogleg; on a steeper well the same
    // turn bends the path less.
    QVERIFY(tstClose(doglegAngle(a, WellGeometryPoint(0.3 + angle, 1.0, 0.0)), angle, 1e-12));
    QVERIFY(tstClose(doglegAngle(WellGeometryPoint(M_PI / 2, 0.0, 0.0),
                                 WellGeometryPoint(M_PI / 2, angle, 0.0)),
                     angle, 1e-12));
    const WellGeometryPoint t = surveyDirection(angle, 2.0 * angle);
    QVERIFY(tstClose(t.x * t.x + t.y * t.y + t.z * t.z, 1.0, 1e-15));
    QVERIFY(tstClose(t.z, std::cos(angle), 1e-15));
}

void tst_PdmWellGeometry::generatedStations_data()
{
    QTest::addColumn<QVector<double>>("md");
    QTest::addColumn<QVector<double>>("inc");
    QTest::addColumn<QVector<double>>("azi");
    QTest::addColumn<QString>("mdUnit");
    // Expected at the last row, in mdUnit: north, east, TVD.
    QTest::addColumn<double>("north");
    QTest::addColumn<double>("east");
    QTest::addColumn<double>("tvd");

    // The azimuth changes from row to row, but at zero inclination it has no meaning. North and
    // east must stay 0 and the vertical depth must equal the measured depth.
    QTest::addRow("vertical") << QVector<double>{0, 100, 250, 400} << QVector<double>{0, 0, 0, 0}
                              << QVector<double>{0, 40, 80, 120} << "m" << 0.0 << 0.0 << 400.0;
    // For 100 m along the hole at 30 degrees, c is about 86.60 m down and h is 50 m sideways.
    // Azimuth 45 splits h into about 35.36 m each for north and east.
    const double c = std::cos(30 * tstDeg) * 100, h = std::sin(30 * tstDeg) * 100;
    QTest::addRow("straight inclined")
        << QVector<double>{0, 60, 100} << QVector<double>{30, 30, 30}
        << QVector<double>{45, 45, 45} << "m" << h * std::cos(45 * tstDeg)
        << h * std::sin(45 * tstDeg) << c;
    // A quarter circle of length L has radius 2L / pi, about 636.62 for 1000. Going from vertical
    // to horizontal moves the end point by one radius down and one radius sideways, so both
    // expected values are the same number.
    const double arc = 2 * 1000 / M_PI;
    QTest::addRow("quarter circle east") << QVector<double>{0, 1000} << QVector<double>{0, 90}
                                         << QVector<double>{90, 90} << "m" << 0.0 << arc << arc;
    // The same arc with depths in feet must give the same numbers, now meaning feet, because the
    // generated curves take the unit of the measured depth index.
    QTest::addRow("quarter circle north in ft")
        << QVector<double>{0, 1000} << QVector<double>{0, 90} << QVector<double>{0, 0} << "ft"
        << arc << 0.0 << arc;
}

void tst_PdmWellGeometry::generatedStations()
{
    QFETCH(QVector<double>, md);
    QFETCH(QVector<double>, inc);
    QFETCH(QVector<double>, azi);
    QFETCH(QString, mdUnit);
    QFETCH(double, north);
    QFETCH(double, east);
    QFETCH(double, tvd);

    PdmWell::GeometryCurvesNamed g;
    const PdmSharedWell well = makeWell(md, inc, azi, mdUnit, {}, &g);
    QVERIFY(well);
    QCOMPARE(well->geometryType(), int(PdmWell::TrajectoryGeometry));
    const int last = int(md.size()) - 1;
    // Makes the tolerance relative for deep wells without letting it shrink below 1e-9 for shallow
    // ones. At 400 m it allows 4e-7 m.
    const double scale = std::fmax(1.0, std::fabs(tvd));
    QVERIFY2(tstClose(g.northing->value(last), north, 1e-9 * scale),
             qPrintable(QString::number(g.northing->value(last), 'g', 17)));
    QVERIFY(tstClose(g.easting->value(last), east, 1e-9 * scale));
    QVERIFY(tstClose(g.verticalDepth->value(last), tvd, 1e-9 * scale));
    // Every station reads back exactly through both conversions.
    PdmWellTrajectory trajectory;
    QVERIFY(trajectory.load(well));
    const Unit unit(mdUnit);
    // Asking for the depth of a station must return its stored row. QCOMPARE on doubles is
    // relative, so in row 0, where the vertical depth is 0, only an exact 0 passes.
    for (int row = 0; row <= last; ++row) {
        const WellGeometryPoint p = positionAtMeasuredDepth(md[row], unit, well);
        QVERIFY2(p.text.isEmpty(), qPrintable(p.text));
        QCOMPARE(p.z, g.verticalDepth->value(row));
        QCOMPARE(trajectory.positionAtMeasuredDepth(md[row], unit).z, p.z);
    }
}

void tst_PdmWellGeometry::generatedCurves()
{
    // Initial position in ft, survey stored in ft: the curves hold ft, converted from metres.
    const PdmSharedWell well = makeWell({0, 100, 200}, {0, 0, 0}, {0, 0, 0}, "ft");
    QVERIFY(well);
    PdmVerticalGeometryInput input;
    // The survey curves of the finished well are used again for a second generation with other
    // names and another starting point.
    const PdmWell::GeometryCurves trajectory = well->trajectoryData();
    input.verticalDepthName = QStringLiteral("TVD2");
    input.northName = QStringLiteral("N2");
    input.eastName = QStringLiteral("E2");
    // The starting point is given in metres and has to be converted before it is added to depths
    // in feet: 10 m becomes about 32.81 ft, so the last station at 200 ft ends at about 232.81 ft.
    input.initialVerticalDepth = 10.0;
    input.initialNorth = 3.0;
    input.initialEast = -2.0;
    input.initialUnit = Unit(QStringLiteral("m"));
    input.measuredDepthIndex = trajectory.index;
    input.azimuth = trajectory.azimuth;
    input.inclination = trajectory.inclination;
    input.dataManager = m_dm.get();
    const PdmWell::GeometryCurvesNamed g = generateVerticalGeometry(input);
    QVERIFY(g.verticalDepth && g.northing && g.easting);
    QVERIFY(!g.index);
    // The name of the result doubles as an error text: it is empty on success and holds the reason
    // on failure, as the end of this test checks.
    QVERIFY(g.name.isEmpty());
    QCOMPARE(g.verticalDepth->name(), QStringLiteral("TVD2"));
    QCOMPARE(g.northing->name(), QStringLiteral("N2"));
    QCOMPARE(g.easting->name(), QStringLiteral("E2"));
    const double m = 1 / 0.3048;
    for (const PdmSharedNumericCurve &curve : {g.verticalDepth, g.northing, g.easting}) {
        // No group yet, but already a nonzero id: attaching the curve to a group is left to the
        // caller.
        QVERIFY(!curve->group());
        QVERIFY(curve->id() != 0);
        QCOMPARE(curve->unit().symbol(), Unit(QStringLiteral("ft")).symbol());
        QVERIFY(curve->hasNa());
        QCOMPARE(curve->naValue(), -99999.0);
        QCOMPARE(curve->size(), qsizetype(3));
    }
    QVERIFY(g.verticalDepth->semantic());
    QCOMPARE(g.verticalDepth->semantic()->tag(), QStringLiteral("verticaldepth"));
    QVERIFY(!g.northing->semantic());
    QVERIFY(tstClose(g.verticalDepth->value(0), 10 * m, 1e-9));
    QVERIFY(tstClose(g.verticalDepth->value(2), 10 * m + 200, 1e-9));
    QVERIFY(tstClose(g.northing->value(2), 3 * m, 1e-9));
    QVERIFY(tstClose(g.easting->value(2), -2 * m, 1e-9));

    // A missing input gives no curves and says why.
    input.azimuth.reset();
    const PdmWell::GeometryCurvesNamed failed = generateVerticalGeometry(input);
    QVERIFY(!failed.verticalDepth && !failed.northing && !failed.easting);
    QVERIFY(!failed.name.isEmpty());
}

void tst_PdmWellGeometry::badStationsInGeneration_data()
{
    QTest::addColumn<QVector<double>>("md");
    QTest::addColumn<QVector<double>>("inc");
    QTest::addColumn<QVector<int>>("invalidMd");
    // The rows that must be NA; the other rows equal the survey without them.
    QTest::addColumn<QVector<int>>("badRows");

    const QVector<double> md{0, 100, 200, 300, 400};
    const QVector<double> inc{0, 10, 20, 30, 40};
    QTest::addRow("NA inclination") << md << QVector<double>{0, 10, tstNa, 30, 40}
                                    << QVector<int>{} << QVector<int>{2};
    QTest::addRow("NA measured depth") << QVector<double>{0, 100, tstNa, 300, 400} << inc
                                       << QVector<int>{} << QVector<int>{2};
    // Two bad rows in a row: the path has to run from 100 directly to 400 as one segment.
    QTest::addRow("invalid measured depth") << md << inc << QVector<int>{2, 3}
                                            << QVector<int>{2, 3};
    // With the first station unusable, the one at 100 becomes the start of the survey and takes
    // the initial position, so its vertical depth is 0 and not 100.
    QTest::addRow("first station NA") << md << QVector<double>{tstNa, 10, 20, 30, 40}
                                      << QVector<int>{} << QVector<int>{0};
}

// One bad reading has to make all three curves NA in that row, while the rows after it continue
// from the last good station. The reference survey simply lacks the bad rows, so equality shows
// that they had no influence on the others.
void tst_PdmWellGeometry::badStationsInGeneration()
{
    QFETCH(QVector<double>, md);
    QFETCH(QVector<double>, inc);
    QFETCH(QVector<int>, invalidMd);
    QFETCH(QVector<int>, badRows);

    const QVector<double> azi{0, 30, 60, 90, 120};
    PdmWell::GeometryCurvesNamed g;
    QVERIFY(makeWell(md, inc, azi, "m", invalidMd, &g));

    // The same survey with the bad rows left out.
    const QVector<double> cleanMd{0, 100, 200, 300, 400};
    const QVector<double> cleanInc{0, 10, 20, 30, 40};
    QVector<double> keptMd, keptInc, keptAzi;
    for (int row = 0; row < cleanMd.size(); ++row) {
        if (badRows.contains(row))
            continue;
        keptMd << cleanMd[row];
        keptInc << cleanInc[row];
        keptAzi << azi[row];
    }
    PdmWell::GeometryCurvesNamed clean;
    QVERIFY(makeWell(keptMd, keptInc, keptAzi, "m", {}, &clean));

    // Row number in the shorter survey. With row 2 bad, row 3 of the full survey is compared with
    // row 2 of the reference.
    int kept = 0;
    for (int row = 0; row < cleanMd.size(); ++row) {
        for (const PdmSharedNumericCurve &curve : {g.verticalDepth, g.northing, g.easting})
            QCOMPARE(curve->isNa(row), badRows.contains(row));
        if (badRows.contains(row))
            continue;
        QCOMPARE(g.verticalDepth->value(row), clean.verticalDepth->value(kept));
        QCOMPARE(g.northing->value(row), clean.northing->value(kept));
        QCOMPARE(g.easting->value(row), clean.easting->value(kept));
        ++kept;
    }
}

// The tolerance column is relative: the test multiplies it by the expected vertical depth.
// Positions are in metres.
void tst_PdmWellGeometry::positionBetweenStations_data()
{
    QTest::addColumn<QVector<double>>("md");
    QTest::addColumn<QVector<double>>("inc");
    QTest::addColumn<QVector<double>>("azi");
    QTest::addColumn<double>("at");
    QTest::addColumn<double>("north");
    QTest::addColumn<double>("east");
    QTest::addColumn<double>("tvd");
    QTest::addColumn<double>("tolerance");

    QTest::addRow("vertical") << QVector<double>{0, 100, 250} << QVector<double>{0, 0, 0}
                              << QVector<double>{0, 0, 0} << 180.5 << 0.0 << 0.0 << 180.5
                              << 1e-9;
    // TVD1 + r * dMD * cos I on the straight segment 100..200.
    const double cosI = std::cos(30 * tstDeg), sinI = std::sin(30 * tstDeg);
    // At 130 the fraction within the segment is 0.3, and the vertical depth is 130 * cos(30
    // degrees), about 112.58 m.
    QTest::addRow("straight inclined")
        << QVector<double>{0, 100, 200} << QVector<double>{30, 30, 30}
        << QVector<double>{45, 45, 45} << 130.0 << 130 * sinI * std::cos(45 * tstDeg)
        << 130 * sinI * std::sin(45 * tstDeg) << 130 * cosI << 1e-9;
    // On the arc of radius R = 2L/pi: TVD = R sin(s/R), horizontal = R (1 - cos(s/R)).
    const double radius = 2000 / M_PI, s = 377.0;
    // s / R is about 0.592 radians, which gives roughly 355.3 m of vertical depth and 108.4 m to
    // the east. Interpolating on a straight line between the two stations would give 240.0 m for
    // both.
    QTest::addRow("quarter circle")
        << QVector<double>{0, 1000} << QVector<double>{0, 90} << QVector<double>{90, 90} << s
        << 0.0 << radius * (1 - std::cos(s / radius)) << radius * std::sin(s / radius) << 1e-9;
    // A dogleg below 0.02 takes the series weights, which divide by DL instead of sin DL: off
    // the arc by about (md - MD1) * DL^2 / 6 (here 4e-6 relative), on the arc otherwise. Not at the
    // middle of the segment, where swapped weights would not show.
    const double tiny = 0.5;
    const double radiusTiny = 100 / (tiny * tstDeg);
    QTest::addRow("small dogleg")
        << QVector<double>{0, 100} << QVector<double>{0, tiny} << QVector<double>{0, 0} << 30.0
        << radiusTiny * (1 - std::cos(30 / radiusTiny)) << 0.0
        << radiusTiny * std::sin(30 / radiusTiny) << 1e-5;
    // Within 1e-8 relative of station 100: that station, not an interpolation.
    QTest::addRow("at a station within tolerance")
        << QVector<double>{0, 100, 200} << QVector<double>{0, 0, 0} << QVector<double>{0, 0, 0}
        << 100 * (1 + 5e-9) << 0.0 << 0.0 << 100.0 << 0.0;
}

// Each row goes from measured depth to position and back, by both routes and in two units. The
// depths are entered in metres and the ft query uses the same point, so 180.5 m is asked for as
// about 592.19 ft.
void tst_PdmWellGeometry::positionBetweenStations()
{
    QFETCH(QVector<double>, md);
    QFETCH(QVector<double>, inc);
    QFETCH(QVector<double>, azi);
    QFETCH(double, at);
    QFETCH(double, north);
    QFETCH(double, east);
    QFETCH(double, tvd);
    QFETCH(double, tolerance);

    const PdmSharedWell well = makeWell(md, inc, azi);
    QVERIFY(well);
    PdmWellTrajectory trajectory;
    QVERIFY(trajectory.load(well));
    const Unit m(QStringLiteral("m"));
    const Unit ft(QStringLiteral("ft"));
    const WellGeometryPoint p = positionAtMeasuredDepth(at, m, well);
    QVERIFY2(p.text.isEmpty(), qPrintable(p.text));
    QVERIFY2(tstClose(p.x, north, tolerance * tvd), qPrintable(QString::number(p.x, 'g', 17)));
    QVERIFY2(tstClose(p.y, east, tolerance * tvd), qPrintable(QString::number(p.y, 'g', 17)));
    QVERIFY2(tstClose(p.z, tvd, tolerance * tvd), qPrintable(QString::number(p.z, 'g', 17)));
    // The same through the loaded trajectory, and in another unit.
    const WellGeometryPoint q = trajectory.positionAtMeasuredDepth(at, m);
    QCOMPARE(q.x, p.x);
    QCOMPARE(q.y, p.y);
    QCOMPARE(q.z, p.z);
    const WellGeometryPoint f = positionAtMeasuredDepth(at / 0.3048, ft, well);
    QVERIFY(tstClose(f.z * 0.3048, p.z, 1e-9 * tvd));
    // And back: the measured depth of that vertical depth.
    const WellGeometryPoint back = measuredDepthAtVerticalDepth(p.z, m, well);
    QVERIFY2(back.text.isEmpty(), qPrintable(back.text));
    // The inverse lookup puts the measured depth in z and leaves x and y at 0, so its result is
    // not a position.
    QCOMPARE(back.x, 0.0);
    QCOMPARE(back.y, 0.0);
    // The search accepts a vertical depth within 1e-8 relative, and that error grows by 1 /
    // cos(inclination) along the hole. 60 degrees lies above the inclination at every depth
    // queried here and doubles the allowance. In the station row, where 5e-7 m is lost by taking
    // the station itself, the allowance is about 2e-6 m.
    QVERIFY2(tstClose(back.z, at, 1e-8 * tvd / std::cos(60 * tstDeg) + 1e-9),
             qPrintable(QString::number(back.z, 'g', 17)));
    QCOMPARE(trajectory.measuredDepthAtVerticalDepth(p.z, m).z, back.z);
}

void tst_PdmWellGeometry::badStationsAreNotInterpolationEnds_data()
{
    QTest::addColumn<QVector<double>>("md");
    QTest::addColumn<QVector<double>>("inc");
    QTest::addColumn<QVector<int>>("invalidMd");
    QTest::addColumn<double>("at");
    // Expected: the same depth on the survey without the bad rows; empty message means success.
    QTest::addColumn<QVector<double>>("cleanMd");
    QTest::addColumn<QVector<double>>("cleanInc");
    QTest::addColumn<QString>("message");

    // The lookup for 250 finds 300 as the next row. The lower end must be the good row at 100, two
    // rows back, which gives the fraction 150 / 200 = 0.75.
    QTest::addRow("NA depth before the found row")
        << QVector<double>{0, 100, tstNa, 300} << QVector<double>{0, 10, 20, 30}
        << QVector<int>{} << 250.0 << QVector<double>{0, 100, 300}
        << QVector<double>{0, 10, 30} << QString();
    QTest::addRow("invalid depth before the found row")
        << QVector<double>{0, 100, 200, 300} << QVector<double>{0, 10, 20, 30}
        << QVector<int>{2} << 250.0 << QVector<double>{0, 100, 300}
        << QVector<double>{0, 10, 30} << QString();
    QTest::addRow("NA inclination before the found row")
        << QVector<double>{0, 100, 200, 300} << QVector<double>{0, 10, tstNa, 30}
        << QVector<int>{} << 250.0 << QVector<double>{0, 100, 300}
        << QVector<double>{0, 10, 30} << QString();
    // Nothing usable lies above 100, so 50 is before the start of the survey and no lower end may
    // be made up from the NA rows.
    QTest::addRow("leading NA rows")
        << QVector<double>{tstNa, tstNa, 100, 200} << QVector<double>{0, 0, 0, 10}
        << QVector<int>{} << 50.0 << QVector<double>{100, 200} << QVector<double>{0, 10}
        << tstBefore;
}

void tst_PdmWellGeometry::badStationsAreNotInterpolationEnds()
{
    QFETCH(QVector<double>, md);
    QFETCH(QVector<double>, inc);
    QFETCH(QVector<int>, invalidMd);
    QFETCH(double, at);
    QFETCH(QVector<double>, cleanMd);
    QFETCH(QVector<double>, cleanInc);
    QFETCH(QString, message);

    const QVector<double> azi(md.size(), 20.0);
    const PdmSharedWell well = makeWell(md, inc, azi, "m", invalidMd);
    const PdmSharedWell clean = makeWell(cleanMd, cleanInc, QVector<double>(cleanMd.size(), 20.0));
    QVERIFY(well && clean);
    const Unit m(QStringLiteral("m"));
    PdmWellTrajectory trajectory;
    QVERIFY(trajectory.load(well));
    const WellGeometryPoint p = positionAtMeasuredDepth(at, m, well);
    const WellGeometryPoint q = trajectory.positionAtMeasuredDepth(at, m);
    QCOMPARE(p.text, message);
    QCOMPARE(q.text, message);
    // Failing rows end here: the reference well is not queried, and the result must be NaN along
    // with the message.
    if (!message.isEmpty()) {
        QVERIFY(std::isnan(p.z) && std::isnan(q.z));
        return;
    }
    const WellGeometryPoint expected = positionAtMeasuredDepth(at, m, clean);
    QVERIFY(expected.text.isEmpty());
    QCOMPARE(p.z, expected.z);
    QCOMPARE(p.x, expected.x);
    QCOMPARE(p.y, expected.y);
    QCOMPARE(q.z, expected.z);
    // The way back has to skip the same rows, so it is compared with the inverse on the reference
    // well as well.
    const WellGeometryPoint back = measuredDepthAtVerticalDepth(p.z, m, well);
    QVERIFY2(back.text.isEmpty(), qPrintable(back.text));
    QCOMPARE(back.z, measuredDepthAtVerticalDepth(p.z, m, clean).z);
}

void tst_PdmWellGeometry::failures_data()
{
    QTest::addColumn<double>("md");
    QTest::addColumn<QString>("mdMessage");
    QTest::addColumn<double>("tvd");
    QTest::addColumn<QString>("tvdMessage");

    // Survey from 100 m to 300 m measured depth, vertical from TVD 0 at the first station.
    QTest::addRow("above the first station") << 50.0 << tstBefore << -10.0 << tstBefore;
    // The survey is vertical and its vertical depth runs from 0 to 200 m, so 250 is past the end
    // even though it lies within the range of measured depths.
    QTest::addRow("below the last station") << 350.0 << tstBeyond << 250.0 << tstBeyond;
}

void tst_PdmWellGeometry::failures()
{
    QFETCH(double, md);
    QFETCH(QString, mdMessage);
    QFETCH(double, tvd);
    QFETCH(QString, tvdMessage);

    const PdmSharedWell well = makeWell({100, 200, 300}, {0, 0, 0}, {0, 0, 0});
    QVERIFY(well);
    const Unit m(QStringLiteral("m"));
    PdmWellTrajectory trajectory;
    QVERIFY(trajectory.load(well));

    // No value rather than a wrong one.
    for (const WellGeometryPoint &p :
         {positionAtMeasuredDepth(md, m, well), trajectory.positionAtMeasuredDepth(md, m)}) {
        QCOMPARE(p.text, mdMessage);
        QVERIFY(std::isnan(p.x) && std::isnan(p.y) && std::isnan(p.z));
    }
    for (const WellGeometryPoint &p : {measuredDepthAtVerticalDepth(tvd, m, well),
                                       trajectory.measuredDepthAtVerticalDepth(tvd, m)}) {
        QCOMPARE(p.text, tvdMessage);
        QVERIFY(std::isnan(p.z));
    }

    // A well without geometry: nothing to say, no value.
    const PdmSharedWell bare(new PdmWell(QStringLiteral("P-2"), PdmId(2)));
    const WellGeometryPoint none = positionAtMeasuredDepth(md, m, bare);
    QVERIFY(none.text.isEmpty());
    QVERIFY(std::isnan(none.z));
    QVERIFY(!PdmWellTrajectory().load(bare));

    // A geometry attribute naming an object that is not there fails with a message.
    well->addObjectAttribute(PdmWell::inclinationKey(), QStringLiteral("987654"));
    const WellGeometryPoint missing = positionAtMeasuredDepth(150.0, m, well);
    QVERIFY(std::isnan(missing.z));
    QVERIFY(!missing.text.isEmpty());
    QString error;
    QVERIFY(!trajectory.load(well, &error));
    QCOMPARE(error, missing.text);
    // The trajectory had been loaded successfully above. A failed load must drop that state, so
    // old curves are not used after the well has changed.
    QVERIFY(!trajectory.isLoaded());
}

// row is the matching row, or else the first usable row deeper than the depth, and -1 when there
// is none to use. lastGood is the last usable row passed on the way, not counting the match, and
// -1 when there was none. Together they are the two ends for an interpolation: 15 lies between
// rows 0 and 2.
void tst_PdmWellGeometry::locateDepthWalk_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<int>("lastGood");
    QTest::addColumn<QString>("message");

    // Values: 10, NA, 20, 30 (invalid), 40.
    QTest::addRow("first value") << 10.0 << 0 << true << -1 << QString();
    QTest::addRow("before the first") << 5.0 << -1 << false << -1 << tstBefore;
    QTest::addRow("past NA") << 15.0 << 2 << false << 0 << QString();
    QTest::addRow("past invalid") << 35.0 << 4 << false << 2 << QString();
    // An invalid 30 is passed over even when asked for exactly, so the depth has to be
    // interpolated between 20 in row 2 and 40 in row 4.
    QTest::addRow("invalid value is not a match") << 30.0 << 4 << false << 2 << QString();
    // The depth is 2e-7 short of 40, inside the relative tolerance of 1e-8, which is 4e-7 here.
    QTest::addRow("within tolerance") << 40.0 * (1 - 5e-9) << 4 << true << 2 << QString();
    QTest::addRow("beyond the last") << 41.0 << -1 << false << 4 << tstBeyond;
}

void tst_PdmWellGeometry::locateDepthWalk()
{
    QFETCH(double, depth);
    QFETCH(int, row);
    QFETCH(bool, exact);
    QFETCH(int, lastGood);
    QFETCH(QString, message);

    const PdmSharedNumericCurve data =
        makeCurve(QStringLiteral("D"), QStringLiteral("m"), {10, tstNa, 20, 30, 40});
    data->setValid(3, false);
    // The outputs start with values that no row expects, the opposite flag here and -2 below, so
    // the test fails if locateDepth returns without writing them.
    bool isExact = !exact;
    QString text;
    int previous = -2;
    QCOMPARE(locateDepth(depth, *data, &isExact, &text, &previous), row);
    QCOMPARE(isExact, exact);
    QCOMPARE(previous, lastGood);
    QCOMPARE(text, message);
}

void tst_PdmWellGeometry::iterationLimit()
{
    // One 100 km segment: 30 halvings leave ~1e-4 m, coarser than the tolerance at 1234 m.
    const PdmSharedWell well = makeWell({0, 100000}, {0, 0}, {0, 0});
    QVERIFY(well);
    const Unit m(QStringLiteral("m"));
    const double target = 1234.5678901;
    PdmWellTrajectory trajectory;
    QVERIFY(trajectory.load(well));
    for (const WellGeometryPoint &p : {measuredDepthAtVerticalDepth(target, m, well),
                                       trajectory.measuredDepthAtVerticalDepth(target, m)}) {
        // This message comes with a usable number, unlike the failures above it, where the value
        // is NaN. Callers cannot treat every text as a missing result.
        QCOMPARE(p.text, tstLimit);
        // The last midpoint is still returned.
        QVERIFY(tstClose(p.z, target, 100000.0 / (1 << 29)));
    }
}

void tst_PdmWellGeometry::verticalDepthOnlyWell()
{
    // Measured depth and vertical depth only: linear between rows, no north or east.
    PdmSharedWell well(new PdmWell(QStringLiteral("P-3"), PdmId(3)));
    const PdmSharedCurveGroup group = m_dm->createShared(new PdmCurveGroup(QStringLiteral("G")));
    group->setWell(well);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    // The depths are deliberately in different units, feet along the hole and metres vertically.
    // Asking for 1500 ft, passed as 457.2 m, lies halfway between rows 1 and 2 and gives (300 +
    // 500) / 2 = 400 m.
    const PdmSharedNumericCurve md = makeCurve(QStringLiteral("MD"), "ft", {0, 1000, 2000});
    const PdmSharedNumericCurve tvd = makeCurve(QStringLiteral("TVD"), "m", {0, 300, 500});
    group->addCurve(md, group);
    group->addCurve(tvd, group);
    PdmWell::GeometryCurves trajectory;
    // Only the measured depth curve is set; without an index, inclination or azimuth the well is
    // classed as having vertical depth geometry.
    trajectory.measuredDepth = md;
    well->setTrajectoryData(trajectory);
    PdmWell::GeometryCurvesNamed vertical;
    vertical.verticalDepth = tvd;
    well->setVerticalGeometry(vertical);
    QCOMPARE(well->geometryType(), int(PdmWell::VerticalDepthGeometry));

    const Unit m(QStringLiteral("m"));
    const WellGeometryPoint p = positionAtMeasuredDepth(1500 * 0.3048, m, well);
    QVERIFY2(p.text.isEmpty(), qPrintable(p.text));
    QCOMPARE(p.x, 0.0);
    QCOMPARE(p.y, 0.0);
    QVERIFY(tstClose(p.z, 400.0, 1e-9));
    const WellGeometryPoint back = measuredDepthAtVerticalDepth(400.0, m, well);
    QVERIFY2(back.text.isEmpty(), qPrintable(back.text));
    // The vertical depth may be off by 1e-8 * 400 = 4e-6 m. Here 304.8 m along the hole cover 200
    // m of depth, so that becomes about 6.1e-6 m of measured depth, still below the limit.
    QVERIFY(tstClose(back.z, 1500 * 0.3048, 1e-5));
    PdmWellTrajectory cached;
    QVERIFY(cached.load(well));
    QCOMPARE(cached.geometryType(), int(PdmWell::VerticalDepthGeometry));
    // Two curves feed this kind of geometry, compared with six objects for the full survey in
    // roundTripOnThreeDimensionalSurvey.
    QCOMPARE(cached.sources().size(), qsizetype(2));
    QCOMPARE(cached.positionAtMeasuredDepth(1500 * 0.3048, m).z, p.z);
    QCOMPARE(cached.measuredDepthAtVerticalDepth(400.0, m).z, back.z);
    // An exact vertical depth gives its row's measured depth.
    QVERIFY(tstClose(measuredDepthAtVerticalDepth(300.0, m, well).z, 1000 * 0.3048, 1e-12));
}

void tst_PdmWellGeometry::roundTripOnThreeDimensionalSurvey()
{
    // 500 stations, 2 m apart: build, hold, drop and turn, always below 70 degrees.
    QVector<double> md, inc, azi;
    for (int i = 0; i < 500; ++i) {
        md << 2.0 * i;
        // After the first row the inclination stays between 1 and 69 degrees. The well therefore
        // always goes down, and each vertical depth belongs to exactly one measured depth; without
        // that the round trip could return another point of the well.
        inc << 35.0 + 34.0 * std::sin(i / 60.0) * std::cos(i / 23.0) + (i == 0 ? -35.0 : 0.0);
        // The azimuth passes 360 around row 350 and starts again from 0. Code that interpolated
        // the angles as plain numbers would turn the long way round there.
        azi << std::fmod(40.0 + 0.9 * i + 15.0 * std::sin(i / 11.0), 360.0);
    }
    inc[0] = 0.0;
    const PdmSharedWell well = makeWell(md, inc, azi);
    QVERIFY(well);
    const Unit m(QStringLiteral("m"));
    PdmWellTrajectory trajectory;
    QVERIFY(trajectory.load(well));
    QCOMPARE(trajectory.sources().size(), qsizetype(6));
    // The inverse stops once the vertical depth is within 1e-8 relative, so the measured depth
    // comes back within that divided by cos(inclination) (below 70 degrees: 3e-8 * TVD); in the
    // upper 100 m that is within 1e-6 m.
    double worst = 0.0;
    for (int k = 1; k < 400; ++k) {
        // The offset keeps every query off the stations, which lie at even depths, so each one
        // really interpolates. The last query, at 997.623, is still inside the survey, which ends
        // at 998.
        const double at = 2.5 * k + 0.123;
        const WellGeometryPoint p = trajectory.positionAtMeasuredDepth(at, m);
        QVERIFY2(p.text.isEmpty(), qPrintable(p.text));
        const WellGeometryPoint back = trajectory.measuredDepthAtVerticalDepth(p.z, m);
        QVERIFY2(back.text.isEmpty(), qPrintable(back.text));
        const double error = std::fabs(back.z - at);
        QVERIFY2(error <= 3e-8 * p.z + 1e-9, qPrintable(QString::number(error, 'g', 6)));
        if (p.z < 100.0)
            QVERIFY2(error < 1e-6, qPrintable(QString::number(error, 'g', 6)));
        // Only reported at the end, not checked: it shows how much room is left below the limit
        // above.
        worst = std::fmax(worst, error / p.z);
        // True for k = 97, 194, 291 and 388, so the functions that take the well are compared at
        // four depths only.
        if (k % 97 == 0) {
            // The per-call functions give the same answers.
            QCOMPARE(positionAtMeasuredDepth(at, m, well).z, p.z);
            QCOMPARE(measuredDepthAtVerticalDepth(p.z, m, well).z, back.z);
        }
    }
    qInfo("worst round-trip error relative to TVD: %g", worst);
}

// Provides a main function with a QCoreApplication, so the tests run without a display. The moc
// file has to be included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_GUILESS_MAIN(tst_PdmWellGeometry)

#include "tst_pdmWellGeometry.moc"
