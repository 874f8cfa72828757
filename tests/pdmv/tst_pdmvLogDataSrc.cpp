// The curve data source: samples in work units and datum, validity, the visible window, the
// refusals, and how it follows the model.
#include "pdmvTestRefresh.h"
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "pdmvDataSrcInterface.h"
#include "pdmvLogDataSrc.h"

#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmVector.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Checks a curve data source against synthetic wells whose sample values come from known
// functions, so each expected number can be computed from the depth. A test usually builds its own
// well, makes a source with tstSource(), changes the model or the source, and reads back through
// values(), blockValues(), the domain or the range. Two things are shared between tests: the host
// graphic behind tstHost, which lives for the whole run, and the global refresh log, which init()
// empties before each run. The notice counts are right only if the observer is attached after the
// source has been set up.
constexpr double tstFt = 0.3048;

// The tolerance is relative above 1 and absolute below it, scaled by b, which is the expected
// value in these tests. With the default, 2000 may be off by 0.000002 and 0.5 by 0.000000001. A
// NaN on either side compares as not near.
bool tstNear(double a, double b, double tolerance = 1e-9)
{
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(b));
}

// Ten rows at 100..109 m, without the scripted curve.
PdmvTstWell tstSmallWell()
{
    PdmvTstWellOptions options;
    options.rows = 10;
    options.top = 100.0;
    options.step = 1.0;
    options.scripted = false;
    return pdmvTstMakeWell(options);
}

// A deviated well of 2001 rows at 1 m: MD 0, 1000, 2000 m at TVD 0, 800, 1500 m; the run
// measured from the rotary table.
PdmvTstWell tstDeviatedWell()
{
    PdmvTstWellOptions options;
    options.rows = 2001;
    options.step = 1.0;
    options.scripted = false;
    PdmvTstWell w = pdmvTstMakeWell(options);
    const PdmSharedCurveGroup geometry = pdmvTstShared(&w, new PdmCurveGroup(QStringLiteral("GEO")));
    geometry->setWell(w.well);
    w.well->addCurveGroup(PdmCurveGroupHandle(geometry), w.well);
    // The stations are indexed by plain row numbers 0, 1, 2. Measured depth is a curve of this
    // group and not its index, so it pairs with vertical depth by row.
    const PdmSharedNumericIndex rows = pdmvTstShared(&w, new PdmNumericIndex(QStringLiteral("N"), w.dm.get()));
    rows->loadData();
    rows->setData(QVector<double>{0.0, 1.0, 2.0});
    geometry->setIndex(rows, geometry);
    // Makes one station curve in metres and adds it to the geometry group. The values must have
    // three entries to match the index. The curve is returned because the well wants the
    // trajectory and vertical curves handed over by role.
    auto station = [&w, &geometry](const QString &name, const QVector<double> &values) {
        const PdmSharedNumericCurve made = pdmvTstShared(&w, new PdmNumericCurve(name, w.dm.get()));
        made->loadData();
        made->setUnit(Unit(QStringLiteral("m")));
        made->setNaValue(true, PdmDefaultNaValue);
        made->setData(values);
        geometry->addCurve(made, geometry);
        return made;
    };
    PdmWell::GeometryCurves trajectory;
    // Measured depth goes in through the trajectory and vertical depth through the vertical
    // geometry below. Both are needed for a conversion from one depth to the other.
    trajectory.measuredDepth = station(QStringLiteral("MD"), {0.0, 1000.0, 2000.0});
    w.well->setTrajectoryData(trajectory);
    PdmWell::GeometryCurvesNamed stations;
    stations.verticalDepth = station(QStringLiteral("TVD"), {0.0, 800.0, 1500.0});
    w.well->setVerticalGeometry(stations);
    return w;
}

// The host of the sources of the running test.
PdmvGraphic *tstHost = nullptr;

// Makes a source on the shared host and hands its ownership to the caller. Empty units ask for the
// stored ones. A refusal comes back as null, so callers check the pointer before use; tstHost has
// to be set already, which initTestCase() does.
std::unique_ptr<PdmvLogDataSrc> tstSource(const PdmSharedCurve &curve, int dimension = 0,
                                          const Unit &x = Unit(), const Unit &y = Unit(),
                                          const PdmDepthVisualizationMode &mode = PdmDepthVisualizationMode())
{
    QString message;
    std::unique_ptr<PdmvLogDataSrc> source(
        PdmvLogDataSrc::create(curve, dimension, tstHost, x, y, mode, &message));
    // The reason is printed here because the caller's check of the pointer would only say that it
    // was null.
    if (!source)
        qWarning("%s", qPrintable(message));
    return source;
}

// What a source told its observers, its Qt receivers and its host since it was made.
struct TstNotices
{
    // Attaches to the source's events and signal, then clears the global refresh log, so notices
    // caused by creating or configuring the source are not counted. Declare it after that set-up
    // and after the source itself, so that it is destroyed first. As the log is shared, a second
    // instance would wipe the repaints counted by the first.
    explicit TstNotices(PdmvLogDataSrc *source) : events(source), changed(source, &PdmvLogDataSrc::dataSrcChanged)
    {
        PdmvTstRefreshLog::calls().clear();
    }
    // The three channels must agree on the number. With 1 expected, a change that reaches the host
    // twice fails just as one that reaches no Qt receiver.
    bool are(int expected) const
    {
        return events.count == expected && changed.count() == expected
               && PdmvTstRefreshLog::calls().count() == expected;
    }
    QString text() const
    {
        return QStringLiteral("events %1, signals %2, repaints %3")
            .arg(events.count)
            .arg(changed.count())
            .arg(PdmvTstRefreshLog::calls().count());
    }
    PdmvTstDataEvents events;
    QSignalSpy changed;
};

} // namespace

// Qt Test runs the private slots in order and feeds each test from the slot of the same name
// ending in _data. Tests build their own wells, so a change made to a model in one does not reach
// the next.
class tst_PdmvLogDataSrc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void validity_data();
    void validity();
    void workUnitsAndDatum_data();
    void workUnitsAndDatum();
    void trueVerticalDepth_data();
    void trueVerticalDepth();
    void blockValuesAsValues_data();
    void blockValuesAsValues();
    void curveKinds_data();
    void curveKinds();
    void unitSetters_data();
    void unitSetters();
    void datumSetter_data();
    void datumSetter();
    void window_data();
    void window();
    void emptyGroup();
    void rangeWithoutValidValue();
    void domainAndRange_data();
    void domainAndRange();
    void names_data();
    void names();
    void indexUnitChangeRefreshesOnce();
    void sourcesNeverTouchTheSharedView();
    void refusals_data();
    void refusals();
    void constructorOverIntervalIndexStaysEmpty();
    void followsModelSignals_data();
    void followsModelSignals();
    void holdsBackInsideUpdateBlock();
    void valuesFollowChangesBetweenReads_data();
    void valuesFollowChangesBetweenReads();
    void hostMayGoFirst();

private:
    // Owns the graphic that tstHost points into, so it has to live until the last source of the
    // run is gone.
    std::unique_ptr<PdmvTstHost> m_host;
};

// The unit tables come first, as the wells and sources are made with units. If that fails the
// function returns early and Qt Test runs none of the tests, so the null tstHost is not used.
void tst_PdmvLogDataSrc::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    m_host = std::make_unique<PdmvTstHost>();
    tstHost = &m_host->graphic;
}

// The raw pointer is dropped before its owner, so it does not dangle even for a moment.
void tst_PdmvLogDataSrc::cleanupTestCase()
{
    tstHost = nullptr;
    m_host.reset();
}

// Qt Test calls this before each data row too, so tests that read the refresh log directly can
// expect absolute counts such as 0 or 1.
void tst_PdmvLogDataSrc::init()
{
    PdmvTstRefreshLog::calls().clear();
}

// The y column is the number expected even when the sample is invalid. A mask hides the sample but
// leaves its value readable, while writing the NA value replaces the number itself.
void tst_PdmvLogDataSrc::validity_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("y");
    QTest::newRow("plain sample") << "" << true << pdmvTstGr(103.0);
    QTest::newRow("curve NA") << "curve NA" << false << PdmDefaultNaValue;
    QTest::newRow("curve mask") << "curve mask" << false << pdmvTstGr(103.0);
    QTest::newRow("index mask") << "index mask" << false << pdmvTstGr(103.0);
    // The index's own NA value is not a reason to hide the sample.
    QTest::newRow("index NA value") << "index NA" << true << pdmvTstGr(103.0);
}

// Applies the change before the source exists, so this covers how a sample is judged and not how a
// change is noticed. Row 3 is at 103 m, and rows 2 and 4 must be unaffected.
void tst_PdmvLogDataSrc::validity()
{
    QFETCH(QString, change);
    QFETCH(bool, valid);
    QFETCH(double, y);
    PdmvTstWell w = tstSmallWell();
    const int row = 3;
    double expectedX = 103.0;
    if (change == QLatin1String("curve NA"))
        w.gr->replace(row, PdmDefaultNaValue);
    else if (change == QLatin1String("curve mask"))
        w.gr->setValid(row, false);
    else if (change == QLatin1String("index mask"))
        w.index->dataVector()->setValid(row, false);
    else if (change == QLatin1String("index NA")) {
        // The neighbours keep the index ordered enough for the view.
        w.index->dataVector()->replace(row, PdmDefaultNaValue);
        // No work unit is given and the datum is the default, so the index's NA number comes
        // through as it is stored.
        expectedX = PdmDefaultNaValue;
    }
    const auto source = tstSource(w.gr);
    QVERIFY(source);
    // Both start at 1, a number that none of the rows expects, so an output left unwritten would
    // show.
    double x = 1, v = 1;
    QCOMPARE(source->values(row, &x, &v), valid);
    // Both values are written whatever the validity.
    QVERIFY2(tstNear(x, expectedX), qPrintable(QString::number(x)));
    QVERIFY2(tstNear(v, y), qPrintable(QString::number(v)));
    // Its neighbours stay valid.
    QVERIFY(source->values(row - 1, &x, &v));
    QVERIFY(source->values(row + 1, &x, &v));
    // Outside the rows.
    QVERIFY(!source->values(-1, &x, &v));
    // Ten rows are numbered 0 to 9, so 10 is the first one past the end.
    QVERIFY(!source->values(10, &x, &v));
}

// The expected depth is the stored metres times factorX plus offsetX, the offset being already in
// the work unit. For sea level in feet, 100 m gives 328.084 - 98.425 = 229.659 ft, which is 70 m
// converted.
void tst_PdmvLogDataSrc::workUnitsAndDatum_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("unitX");
    QTest::addColumn<QString>("unitY");
    QTest::addColumn<int>("datum");
    QTest::addColumn<double>("factorX");
    QTest::addColumn<double>("offsetX");
    QTest::addColumn<double>("factorY");
    QTest::newRow("as stored") << "RHOB" << "" << "" << 1 << 1.0 << 0.0 << 1.0;
    QTest::newRow("depth in ft") << "RHOB" << "ft" << "" << 1 << 1.0 / tstFt << 0.0 << 1.0;
    QTest::newRow("density in kg/m3") << "RHOB" << "m" << "kg/m3" << 1 << 1.0 << 0.0 << 1000.0;
    // Measured from the rotary table 30 m above the sea.
    QTest::newRow("sea level") << "RHOB" << "m" << "" << 4 << 1.0 << -30.0 << 1.0;
    QTest::newRow("rotary table") << "RHOB" << "m" << "" << 8 << 1.0 << 0.0 << 1.0;
    // Below the ground, 20 m below the rotary table.
    QTest::newRow("burial") << "NPHI" << "m" << "" << 2 << 1.0 << -20.0 << 1.0;
    QTest::newRow("sea level in ft, porosity in %") << "NPHI" << "ft" << "%" << 4 << 1.0 / tstFt
                                                    << -30.0 / tstFt << 100.0;
}

// Reads the full default well and computes the expected numbers from the function that filled the
// curve, not from the curve, so an error in storing would show as well.
void tst_PdmvLogDataSrc::workUnitsAndDatum()
{
    QFETCH(QString, curve);
    QFETCH(QString, unitX);
    QFETCH(QString, unitY);
    QFETCH(int, datum);
    QFETCH(double, factorX);
    QFETCH(double, offsetX);
    QFETCH(double, factorY);
    PdmvTstWell w = pdmvTstMakeWell();
    const PdmSharedNumericCurve shown = curve == QLatin1String("RHOB") ? w.rhob : w.nphi;
    const auto stored = curve == QLatin1String("RHOB") ? pdmvTstRhob : pdmvTstNphi;
    // Built as the tracks build it, with the datum set afterwards.
    const auto source = tstSource(shown, 0, unitX.isEmpty() ? Unit() : Unit(unitX),
                                  unitY.isEmpty() ? Unit() : Unit(unitY));
    QVERIFY(source);
    // Setting the datum after creation must give the same readings as if the source had started
    // with it; the depth is shifted and then expressed in the work unit.
    source->setWorkDatum(PdmDepthVisualizationMode(datum, false));
    // The first, a middle and the last row of the 19,686, so that an error growing with depth or
    // sitting at an end is seen.
    for (int row : {0, 5000, 19685}) {
        double x = 0, y = 0;
        QVERIFY(source->values(row, &x, &y));
        const double depth = w.depth(row);
        QVERIFY2(tstNear(x, depth * factorX + offsetX), qPrintable(QStringLiteral("row %1: %2").arg(row).arg(x)));
        QVERIFY2(tstNear(y, stored(depth) * factorY), qPrintable(QStringLiteral("row %1: %2").arg(row).arg(y)));
    }
    // The work units are the given ones, or the stored ones when none was given.
    const PdmvDataSrcInterface *interface = source.get();
    // Both bases offer unitX() and unitY() with different meanings: this one gives the work unit
    // and the toolkit's gives the stored one. That is why the test goes through a pointer to the
    // base it means.
    QCOMPARE(interface->unitX().symbol(), unitX.isEmpty() ? QStringLiteral("m") : unitX);
    QCOMPARE(interface->unitY().symbol(), unitY.isEmpty() ? shown->unit().symbol() : unitY);
    // The toolkit is told the stored units.
    QCOMPARE(QString::fromStdString(static_cast<const SgPointDataSrc *>(source.get())->unitX()), QStringLiteral("m"));
    QCOMPARE(QString::fromStdString(static_cast<const SgPointDataSrc *>(source.get())->unitY()), shown->unit().symbol());
}

// Expected depths are interpolated between stations. At 500 m it is 500 / 1000 of the way to 800,
// so 400 m; at 1300 m it is 800 + 300 / 1000 * 700 = 1010 m. The two stretches have different
// slopes, so using the wrong pair of stations fails.
void tst_PdmvLogDataSrc::trueVerticalDepth_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("vertical");
    QTest::newRow("first station stretch") << 500.0 << 400.0;
    QTest::newRow("second station stretch") << 1300.0 << 1010.0;
}

// Switches the same source to vertical depth and back again. The second half would fail if
// anything computed for vertical depth were still used for measured depth.
void tst_PdmvLogDataSrc::trueVerticalDepth()
{
    QFETCH(double, depth);
    QFETCH(double, vertical);
    PdmvTstWell w = tstDeviatedWell();
    const auto source = tstSource(w.gr, 0, Unit(QStringLiteral("m")));
    QVERIFY(source);
    source->setWorkDatum(PdmDepthVisualizationMode(1, true));
    double x = 0, y = 0;
    QVERIFY(source->values(w.rowAt(depth), &x, &y));
    // The relative tolerance is looser here, about 0.001 m at 1010 m.
    QVERIFY2(tstNear(x, vertical, 1e-6), qPrintable(QString::number(x)));
    // Back to measured depths.
    source->setWorkDatum(PdmDepthVisualizationMode(1, false));
    QVERIFY(source->values(w.rowAt(depth), &x, &y));
    QVERIFY(tstNear(x, depth));
}

// The last three columns describe what the block must contain. They are checked against the data,
// so a row cannot pass by missing the NA stretch, the mask or the end it was written for.
void tst_PdmvLogDataSrc::blockValuesAsValues_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("unitX");
    QTest::addColumn<QString>("unitY");
    QTest::addColumn<int>("datum");
    QTest::addColumn<QString>("change");
    QTest::addColumn<double>("depth"); // the block starts at the row at this depth plus shift
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("invalid"); // some of the samples are invalid
    QTest::addColumn<int>("outside");  // how many rows lie outside the curve
    QTest::addColumn<bool>("inPlace"); // the stored arrays read in place (no conversion, no mask)
    // The well of 19,686 rows, GR NA from 1500 to 1520 m; with masks RHOB is invalid from 1200 to
    // 1210 m and the index from 2500 to 2510 m.
    QTest::newRow("stored units, GR NA") << "GR" << "" << "" << 1 << "" << 1490.0 << 0 << 1 << 300 << true << 0 << true;
    // A negative step reads from 1530 m towards the top, entering the NA stretch from its lower
    // end.
    QTest::newRow("walked upwards") << "GR" << "" << "" << 1 << "" << 1530.0 << 0 << -1 << 300 << true << 0 << true;
    QTest::newRow("curve mask") << "RHOB" << "" << "" << 1 << "masks" << 1195.0 << 0 << 1 << 200 << true << 0 << false;
    QTest::newRow("index mask") << "RHOB" << "" << "" << 1 << "masks" << 2495.0 << 0 << 1 << 200 << true << 0 << false;
    // The block has no masked sample, yet reading in place is still refused: the masks count for
    // the curve as a whole, not for the rows asked for.
    QTest::newRow("masks elsewhere") << "RHOB" << "" << "" << 1 << "masks" << 100.0 << 0 << 1 << 600 << false << 0 << false;
    QTest::newRow("no invalid sample") << "RHOB" << "" << "" << 1 << "" << 100.0 << 0 << 1 << 600 << false << 0 << true;
    // Starts at row -5 and takes 20 rows, so -5 to -1 are outside and 0 to 14 inside.
    QTest::newRow("past the first row") << "GR" << "" << "" << 1 << "" << 0.0 << -5 << 1 << 20 << true << 5 << true;
    // The block starts on row 19684, so two samples, 19684 and 19685, exist and the other 18 are
    // past the end.
    QTest::newRow("past the last row") << "GR" << "" << "" << 1 << "" << 2999.0 << 5 << 1 << 20 << true << 18 << true;
    // Rows 4, 3, 2, 1, 0 exist and -1 to -5 do not, so the block leaves the curve halfway through.
    QTest::newRow("past the first row, upwards") << "GR" << "" << "" << 1 << "" << 0.0 << 4 << -1 << 10 << true << 5 << true;
    QTest::newRow("depth in ft, GR NA") << "GR" << "ft" << "" << 1 << "" << 1490.0 << 0 << 1 << 300 << true << 0 << false;
    QTest::newRow("sea level in ft, porosity in %")
        << "NPHI" << "ft" << "%" << 4 << "masks" << 2495.0 << 0 << 1 << 200 << true << 0 << false;
    // Flags on the first and last rows of the block and of mask bytes, on both vectors.
    QTest::newRow("flags at byte edges") << "RHOB" << "" << "" << 1 << "edge flags" << 100.0 << 3 << 1 << 45 << true << 0
                                         << false;
    // Zero is the NA value and some samples are negative zeros: they keep their sign.
    QTest::newRow("NA value 0") << "GR" << "" << "" << 1 << "zero NA" << 100.0 << 0 << 1 << 40 << true << 0 << false;
    QTest::newRow("true vertical depth") << "GR" << "m" << "" << 1 << "vertical" << 400.0 << 0 << 1 << 600 << false << 0 << false;
}

// Reads a stretch once as a block and once row by row, and demands identical bits and validity.
// values() is the reference, so a faster path in the block read may not round or convert in
// another way.
void tst_PdmvLogDataSrc::blockValuesAsValues()
{
    QFETCH(QString, curve);
    QFETCH(QString, unitX);
    QFETCH(QString, unitY);
    QFETCH(int, datum);
    QFETCH(QString, change);
    QFETCH(double, depth);
    QFETCH(int, shift);
    QFETCH(int, step);
    QFETCH(int, count);
    QFETCH(bool, invalid);
    QFETCH(int, outside);
    QFETCH(bool, inPlace);
    const bool vertical = change == QLatin1String("vertical");
    PdmvTstWellOptions options;
    options.masks = change == QLatin1String("masks");
    options.scripted = false;
    PdmvTstWell w = vertical ? tstDeviatedWell() : pdmvTstMakeWell(options);
    // May be negative or close to the last row on purpose, so it must not be used to index the
    // curve without a check.
    const int first = w.rowAt(depth) + shift;
    // Twenty rows cycle by row number through -0.0, 0.0 and -1.5. Negative zero compares equal to
    // zero, so the first two kinds are both NA although their bits differ, and -1.5 stays valid.
    if (change == QLatin1String("zero NA")) {
        w.gr->setNaValue(true, 0.0);
        for (int row = first + 5; row < first + 25; ++row)
            w.gr->replace(row, row % 3 == 0 ? -0.0 : row % 3 == 1 ? 0.0 : -1.5);
    }
    // The curve is masked on the two ends of the block and on rows with remainder 0 or 7 by 8; the
    // index is masked on remainder 3. The two masks mostly hit different rows, so a read that
    // looks at one of them alone fails.
    if (change == QLatin1String("edge flags")) {
        for (int row = first; row < first + count; ++row) {
            if (row == first || row == first + count - 1 || row % 8 == 0 || row % 8 == 7)
                w.rhob->setValid(row, false);
            if (row % 8 == 3)
                w.index->dataVector()->setValid(row, false);
        }
    }
    const PdmSharedNumericCurve shown = curve == QLatin1String("GR")     ? w.gr
                                        : curve == QLatin1String("RHOB") ? w.rhob
                                                                         : w.nphi;
    // The changes above are made first, so the source starts from the altered curve.
    const auto source = tstSource(shown, 0, unitX.isEmpty() ? Unit() : Unit(unitX),
                                  unitY.isEmpty() ? Unit() : Unit(unitY));
    QVERIFY(source);
    source->setWorkDatum(PdmDepthVisualizationMode(datum, vertical));
    // The buffers and the single-row outputs below are filled with the same 7.0. If one read
    // writes a sample and the other leaves it alone, the comparison fails, also for rows outside
    // the curve.
    std::vector<double> x(size_t(count), 7.0), y(size_t(count), 7.0);
    // A plain array, because std::vector<bool> packs its elements and cannot give a bool pointer.
    std::unique_ptr<bool[]> valid(new bool[size_t(count)]);
    // The number returned is the number asked for, counting invalid samples and rows outside the
    // curve.
    QCOMPARE(source->blockValues(first, step, count, x.data(), y.data(), valid.get()), count);
    int invalids = 0, outsides = 0;
    for (int k = 0; k < count; ++k) {
        const int row = first + k * step;
        double vx = 7.0, vy = 7.0;
        const bool ok = source->values(row, &vx, &vy);
        const QString where = QStringLiteral("sample %1 (row %2): %3, %4, %5; values() %6, %7, %8")
                                  .arg(k)
                                  .arg(row)
                                  .arg(x[size_t(k)])
                                  .arg(y[size_t(k)])
                                  .arg(valid[size_t(k)])
                                  .arg(vx)
                                  .arg(vy)
                                  .arg(ok);
        QVERIFY2(valid[size_t(k)] == ok, qPrintable(where));
        // Bit for bit: the same doubles, the signs of zeros included.
        QVERIFY2(std::memcmp(&x[size_t(k)], &vx, sizeof vx) == 0 && std::memcmp(&y[size_t(k)], &vy, sizeof vy) == 0,
                 qPrintable(where));
        invalids += ok ? 0 : 1;
        outsides += row < 0 || row >= source->numSamples() ? 1 : 0;
    }
    // Confirms that the data really held invalid samples, or held none, as the table row claims.
    QCOMPARE(invalids > 0, invalid);
    QCOMPARE(outsides, outside);
    // The arrays read in place give each row as values does.
    SgPointDataSrc::PlainArrays plain;
    // Whether the stored arrays may be read directly is part of the contract: conversions, masks
    // and vertical depth must refuse it, since a caller would then get raw numbers.
    QCOMPARE(source->plainArrays(&plain), inPlace);
    if (!inPlace)
        return;
    QCOMPARE(plain.rows, source->numSamples());
    // Goes 50 rows beyond the block on both sides, clamped to the curve because a raw array has no
    // bounds check. A block starting at row -5 is checked from row 0.
    for (int row = std::max(0, first - 50); row < std::min(plain.rows, first + count + 50); ++row) {
        double vx = 7.0, vy = 7.0;
        const bool ok = source->values(row, &vx, &vy);
        // Adding 0.0 turns a stored negative zero into a positive one and leaves other numbers
        // unchanged, so the bit comparison with values() is not upset by that sign.
        const double px = plain.x[row] + 0.0, py = plain.y[row] + 0.0;
        // With no masks in play, a sample is invalid exactly when an NA value is in force and the
        // stored number equals it.
        QVERIFY2(ok == !(plain.hasNa && plain.y[row] == plain.na), qPrintable(QString::number(row)));
        QVERIFY2(std::memcmp(&px, &vx, sizeof vx) == 0 && std::memcmp(&py, &vy, sizeof vy) == 0,
                 qPrintable(QString::number(row)));
    }
}

void tst_PdmvLogDataSrc::curveKinds_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<int>("dimension");
    QTest::newRow("scripted") << "VSH" << 0;
    QTest::newRow("first dimension") << "RES" << 0;
    QTest::newRow("third dimension") << "RES" << 2;
}

// Scripted and multidimensional curves go through the same source as plain ones. Depth is asked in
// feet, so the conversion of the index is covered for these kinds too.
void tst_PdmvLogDataSrc::curveKinds()
{
    QFETCH(QString, curve);
    QFETCH(int, dimension);
    PdmvTstWell w = pdmvTstMakeWell();
    const bool scripted = curve == QLatin1String("VSH");
    // Both branches are turned into the base pointer type because the conditional operator needs
    // one common type.
    const auto source = tstSource(scripted ? PdmSharedCurve(w.vsh) : PdmSharedCurve(w.res), dimension,
                                  Unit(QStringLiteral("ft")));
    QVERIFY(source);
    QCOMPARE(source->dimension(), dimension);
    for (int row : {100, 9000}) {
        const double depth = w.depth(row);
        double x = 0, y = 0;
        QVERIFY(source->values(row, &x, &y));
        QVERIFY(tstNear(x, depth / tstFt));
        // The script's result is recomputed from the GR function: a GR of 70 gives (70 - 20) / 100
        // = 0.5.
        const double expected = scripted ? (pdmvTstGr(depth) - 20.0) / 100.0 : pdmvTstRes(dimension, depth);
        QVERIFY2(tstNear(y, expected), qPrintable(QString::number(y)));
    }
    // The scripted curve is NA where GR is.
    if (scripted) {
        // 1510 m lies in the stretch from 1500 to 1520 m where GR has no value, and the script
        // must pass that on.
        double x = 0, y = 0;
        QVERIFY(!source->values(w.rowAt(1510.0), &x, &y));
    }
}

// An update is expected when the unit really differs. Setting the present unit, or another symbol
// treated as the same unit, must stay silent so that the host does not repaint for nothing.
void tst_PdmvLogDataSrc::unitSetters_data()
{
    QTest::addColumn<bool>("onX");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("updates");
    QTest::newRow("x, same unit") << true << "m" << 0;
    QTest::newRow("x, ft") << true << "ft" << 1;
    QTest::newRow("y, same unit") << false << "gAPI" << 0;
    QTest::newRow("y, API alias of another symbol") << false << "API" << 0;
}

// Units are set through the interface base, after the observer is attached, so the setter's own
// notices are the ones counted.
void tst_PdmvLogDataSrc::unitSetters()
{
    QFETCH(bool, onX);
    QFETCH(QString, unit);
    QFETCH(int, updates);
    PdmvTstWell w = tstSmallWell();
    const auto source = tstSource(w.gr);
    QVERIFY(source);
    TstNotices notices(source.get());
    PdmvDataSrcInterface *interface = source.get();
    if (onX)
        interface->setUnitX(Unit(unit));
    else
        interface->setUnitY(Unit(unit));
    QVERIFY2(notices.are(updates), qPrintable(notices.text()));
    if (updates) {
        // The refresh must name the graphic given at creation, not merely be some refresh.
        QCOMPARE(PdmvTstRefreshLog::calls().first().first, tstHost);
        QCOMPARE(PdmvTstRefreshLog::calls().first().second, true);
        double x = 0, y = 0;
        QVERIFY(source->values(2, &x, &y));
        // Row 2 is at 102 m, which is 102 / 0.3048 = 334.646 ft.
        QVERIFY(tstNear(x, 102.0 / tstFt));
    }
}

// A source made with the default mode already works in kind 1 without the vertical flag, so
// setting that again brings no notice. Changing the flag alone is a change.
void tst_PdmvLogDataSrc::datumSetter_data()
{
    QTest::addColumn<int>("datum");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("updates");
    QTest::newRow("same datum") << 1 << false << 0;
    QTest::newRow("only the vertical flag") << 1 << true << 1;
    QTest::newRow("sea level") << 4 << false << 1;
    // Kinds outside the list mean measured data.
    QTest::newRow("unknown kind") << 3 << false << 0;
}

void tst_PdmvLogDataSrc::datumSetter()
{
    QFETCH(int, datum);
    QFETCH(bool, vertical);
    QFETCH(int, updates);
    PdmvTstWell w = tstSmallWell();
    const auto source = tstSource(w.gr);
    QVERIFY(source);
    TstNotices notices(source.get());
    source->setWorkDatum(PdmDepthVisualizationMode(datum, vertical));
    QVERIFY2(notices.are(updates), qPrintable(notices.text()));
    // The mode is kept as given even when it brought no update: kind 3 reads as measured data but
    // is still reported as 3.
    QCOMPARE(source->workDatum(), PdmDepthVisualizationMode(datum, vertical));
}

// The window takes one row beyond each limit, so that a line can be drawn up to the edges. For
// 102.5 to 105.5 that is row 2 at 102 and row 6 at 106. A limit that falls on a row needs no extra
// one: 102 to 105 gives rows 2 to 5.
void tst_PdmvLogDataSrc::window_data()
{
    QTest::addColumn<QVector<double>>("depths");
    QTest::addColumn<int>("naRow");
    QTest::addColumn<QString>("unitX");
    QTest::addColumn<int>("datum");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    const QVector<double> plain{100, 101, 102, 103, 104, 105, 106, 107, 108, 109};
    const QVector<double> run{100, 101, 102, 104, 104, 104, 106, 107, 108, 109};
    const QVector<double> runAtTop{100, 100, 100, 103, 104, 105, 106, 107, 108, 109};
    QTest::newRow("inside") << plain << -1 << "m" << 1 << 102.5 << 105.5 << 2 << 6;
    QTest::newRow("on rows") << plain << -1 << "m" << 1 << 102.0 << 105.0 << 2 << 5;
    QTest::newRow("reversed limits") << plain << -1 << "m" << 1 << 105.5 << 102.5 << 2 << 6;
    // There is no row above the first to add, so the result is held at 0; the next rows do the
    // same at the last row, 9.
    QTest::newRow("above the first row") << plain << -1 << "m" << 1 << 90.0 << 102.5 << 0 << 3;
    QTest::newRow("below the last row") << plain << -1 << "m" << 1 << 105.5 << 200.0 << 5 << 9;
    QTest::newRow("wider than the index") << plain << -1 << "m" << 1 << 0.0 << 500.0 << 0 << 9;
    // The row above 104.5 belongs to the run of 104 at rows 3 to 5, and the window goes back to
    // the first of them.
    QTest::newRow("equal depths at the top edge") << run << -1 << "m" << 1 << 104.5 << 105.5 << 3 << 6;
    // The same at the other edge: the row below 103.5 is a 104, and the window goes on to the last
    // of the run, row 5.
    QTest::newRow("equal depths at the bottom edge") << run << -1 << "m" << 1 << 102.5 << 103.5 << 2 << 5;
    // The run of 100 reaches the top of the index, so the search for its first row must stop at
    // row 0.
    QTest::newRow("equal depths from row 0") << runAtTop << -1 << "m" << 1 << 100.5 << 104.5 << 0 << 5;
    // Row 2 would be the start but has no curve value, so the window steps back to row 1.
    QTest::newRow("NA at the row found") << plain << 2 << "m" << 1 << 102.5 << 105.5 << 1 << 6;
    // No earlier row exists to step back to, so the start stays at row 0 even though it has no
    // value.
    QTest::newRow("NA on the first row") << plain << 0 << "m" << 1 << 100.5 << 105.5 << 0 << 6;
    // Limits are given in the work unit and must be taken back to stored metres before the search,
    // so the rows are those of the first case.
    QTest::newRow("window in ft") << plain << -1 << "ft" << 1 << 102.5 / tstFt << 105.5 / tstFt << 2 << 6;
    // Limits also follow the datum: 72.5 m below sea level is 102.5 m from a rotary table 30 m
    // above it.
    QTest::newRow("window below sea level") << plain << -1 << "m" << 4 << 72.5 << 75.5 << 2 << 6;
}

// Replaces the index and possibly one curve value before making the source, then sets the window
// after units and datum, since the limits are read in those terms.
void tst_PdmvLogDataSrc::window()
{
    QFETCH(QVector<double>, depths);
    QFETCH(int, naRow);
    QFETCH(QString, unitX);
    QFETCH(int, datum);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, first);
    QFETCH(int, last);
    PdmvTstWell w = tstSmallWell();
    w.index->setData(depths);
    if (naRow >= 0)
        w.gr->replace(naRow, PdmDefaultNaValue);
    const auto source = tstSource(w.gr, 0, Unit(unitX));
    QVERIFY(source);
    source->setWorkDatum(PdmDepthVisualizationMode(datum, false));
    source->setCurrentDomain(min, max);
    // Starts from -5, a row number that is not a possible answer, so outputs left unwritten are
    // noticed.
    int f = -5, l = -5;
    QVERIFY(source->currentDomainLimits(&f, &l));
    QCOMPARE(f, first);
    QCOMPARE(l, last);
    // Without arguments the window is dropped and the whole index is back, rows 0 to 9.
    source->setCurrentDomain();
    QVERIFY(source->currentDomainLimits(&f, &l));
    QCOMPARE(f, 0);
    QCOMPARE(l, 9);
}

// A curve without rows is accepted, not refused, and the source is simply disabled until rows
// arrive.
void tst_PdmvLogDataSrc::emptyGroup()
{
    PdmvTstWellOptions options;
    options.rows = 0;
    options.scripted = false;
    PdmvTstWell w = pdmvTstMakeWell(options);
    const auto source = tstSource(w.gr);
    QVERIFY(source);
    QVERIFY(!source->enabled());
    int f = -5, l = -5;
    QVERIFY(!source->currentDomainLimits(&f, &l));
    // The limits are written even on failure, as 0 and -1, so a loop from first to last runs zero
    // times for a caller that ignores the result.
    QCOMPARE(f, 0);
    QCOMPARE(l, -1);
    // Setting a window over nothing must not invent rows.
    source->setCurrentDomain(0, 100);
    QVERIFY(!source->currentDomainLimits(&f, &l));
    QCOMPARE(l, -1);
    double a = 1, b = 1;
    QVERIFY(!source->domain(&a, &b));
    QVERIFY(!source->values(0, &a, &b));
    // Rows arrive: the source follows.
    w.group->appendRows(3, 5.0, QString());
    // The rows came after the source was made, so it has to look at the model again and not keep
    // its first answer.
    QVERIFY(source->enabled());
}

// With no valid sample, the range fails and gives the NA value for both ends. A work unit of kg/m3
// is chosen because a conversion from g/cm3 would multiply that number by 1000 and make it
// unrecognisable as NA.
void tst_PdmvLogDataSrc::rangeWithoutValidValue()
{
    PdmvTstWell w = tstSmallWell();
    QVector<double> none(10, PdmDefaultNaValue);
    w.rhob->setData(none);
    // The NA value comes back unconverted.
    const auto source = tstSource(w.rhob, 0, Unit(), Unit(QStringLiteral("kg/m3")));
    QVERIFY(source);
    double a = 0, b = 0;
    QVERIFY(!source->range(&a, &b));
    QCOMPARE(a, PdmDefaultNaValue);
    QCOMPARE(b, PdmDefaultNaValue);
}

// Both wells cover 100 to 109 m, so they must give the same domain whatever the order of the rows.
void tst_PdmvLogDataSrc::domainAndRange_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("step");
    QTest::newRow("logged downwards") << 100.0 << 1.0;
    // Depths falling row by row: the domain is still its lowest and highest depth.
    QTest::newRow("logged upwards") << 109.0 << -1.0;
}

void tst_PdmvLogDataSrc::domainAndRange()
{
    QFETCH(double, top);
    QFETCH(double, step);
    PdmvTstWellOptions options;
    options.rows = 10;
    options.top = top;
    options.step = step;
    options.scripted = false;
    PdmvTstWell w = pdmvTstMakeWell(options);
    const auto source = tstSource(w.rhob, 0, Unit(QStringLiteral("ft")), Unit(QStringLiteral("kg/m3")));
    QVERIFY(source);
    source->setWorkDatum(PdmDepthVisualizationMode(4));
    double a = 0, b = 0;
    QVERIFY(source->domain(&a, &b));
    // Sea level first, then feet: 70 / 0.3048 = 229.659 for the top, and 79 / 0.3048 = 259.186 for
    // the bottom.
    QVERIFY(tstNear(a, (100.0 - 30.0) / tstFt));
    QVERIFY(tstNear(b, (109.0 - 30.0) / tstFt));
    QVERIFY(source->range(&a, &b));
    // The extremes are searched over the ten rows because the lowest and highest density need not
    // be at the first and last depth.
    double low = 1e300, high = -1e300;
    for (int row = 0; row < 10; ++row) {
        low = std::min(low, pdmvTstRhob(top + row * step));
        high = std::max(high, pdmvTstRhob(top + row * step));
    }
    QVERIFY(tstNear(a, low * 1000.0));
    QVERIFY(tstNear(b, high * 1000.0));
    // Holds for falling depths as well, so sorted() speaks of either direction.
    QVERIFY(source->sorted());
    QVERIFY(source->sendsDataEvents());
    QCOMPARE(QByteArray(source->className()), QByteArray("PdmvLogDataSrc"));
}

// A curve with several dimensions adds the dimension's name in brackets, or its number counted
// from 0 when it has none, so the third one reads RES (2).
void tst_PdmvLogDataSrc::names_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<int>("dimension");
    QTest::addColumn<QString>("name");
    QTest::newRow("numeric") << "GR" << 0 << "GR";
    QTest::newRow("scripted") << "VSH" << 0 << "VSH";
    QTest::newRow("named dimension") << "RES" << 1 << "RES (MEDIA)";
    QTest::newRow("unnamed dimension") << "RES" << 2 << "RES (2)";
}

// Renames the curve under a living source. A name stored at creation would still show the old
// text.
void tst_PdmvLogDataSrc::names()
{
    QFETCH(QString, curve);
    QFETCH(int, dimension);
    QFETCH(QString, name);
    PdmvTstWell w = pdmvTstMakeWell();
    const auto source = tstSource(w.group->curve(curve), dimension);
    QVERIFY(source);
    QCOMPARE(QString::fromStdString(source->name()), name);
    // Rebuilt on every call.
    w.group->curve(curve)->setName(QStringLiteral("NEW"));
    // Works on a copy because replace() changes the string in place; RES (MEDIA) becomes NEW
    // (MEDIA), with the dimension part kept.
    QCOMPARE(QString::fromStdString(source->name()), QString(name).replace(curve, QStringLiteral("NEW")));
}

// Changing the stored unit must bring one signal and one repaint. The unit is read before and
// twice after the change, because a refresh started by the read itself would show up as an extra
// signal.
void tst_PdmvLogDataSrc::indexUnitChangeRefreshesOnce()
{
    PdmvTstWell w = tstSmallWell();
    const auto source = tstSource(w.gr);
    QVERIFY(source);
    QSignalSpy changed(source.get(), &PdmvLogDataSrc::dataSrcChanged);
    QCOMPARE(QString::fromStdString(static_cast<const SgPointDataSrc *>(source.get())->unitX()), QStringLiteral("m"));
    QCOMPARE(changed.count(), 0);
    w.index->setUnit(Unit(QStringLiteral("ft")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(QString::fromStdString(static_cast<const SgPointDataSrc *>(source.get())->unitX()), QStringLiteral("ft"));
    QCOMPARE(QString::fromStdString(static_cast<const SgPointDataSrc *>(source.get())->unitX()), QStringLiteral("ft"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(PdmvTstRefreshLog::calls().count(), 1);
}

// Two sources with different units and another reader share one curve. The sources must convert
// for themselves: if they changed the curve's own work unit, the table column would suddenly show
// other numbers.
void tst_PdmvLogDataSrc::sourcesNeverTouchTheSharedView()
{
    PdmvTstWell w = tstSmallWell();
    // Another reader (a table column, say) shows RHOB in lb/ft3 through the curve's own view.
    QVERIFY(w.rhob->setWorkUnit(Unit(QStringLiteral("lb/ft3"))));
    const double before = w.rhob->workValue(4);
    const auto grams = tstSource(w.rhob, 0, Unit(QStringLiteral("m")), Unit(QStringLiteral("g/cm3")));
    const auto kilograms = tstSource(w.rhob, 0, Unit(QStringLiteral("ft")), Unit(QStringLiteral("kg/m3")));
    QVERIFY(grams && kilograms);
    // The second pass repeats the reads after the unit changes at the end of the first, so both
    // the starting state and the state after a change are covered.
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < 10; ++row) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            // The two sources are read alternately on the same row, so a conversion left behind by
            // one would spoil the other at once.
            QVERIFY(kilograms->values(row, &x2, &y2));
            QVERIFY(grams->values(row, &x1, &y1));
            QVERIFY(tstNear(y1, pdmvTstRhob(100.0 + row)));
            QVERIFY(tstNear(y2, pdmvTstRhob(100.0 + row) * 1000.0));
            QVERIFY(tstNear(x2, x1 / tstFt));
        }
        double a = 0, b = 0;
        QVERIFY(kilograms->range(&a, &b));
        QVERIFY(grams->range(&a, &b));
        // The range of the first source is still in g/cm3, even though the other was asked just
        // before; in kg/m3 the number would be in the thousands.
        QVERIFY(b < 3.0);
        // Changing one source's unit leaves the other as it was.
        static_cast<PdmvDataSrcInterface *>(kilograms.get())->setUnitY(Unit(QStringLiteral("g/cm3")));
        static_cast<PdmvDataSrcInterface *>(kilograms.get())->setUnitY(Unit(QStringLiteral("kg/m3")));
    }
    // The curve's own view must be as the other reader left it: same work unit, same converted
    // value, same stored unit.
    QCOMPARE(w.rhob->workUnit().symbol(), QStringLiteral("lb/ft3"));
    QCOMPARE(w.rhob->workValue(4), before);
    QCOMPARE(w.rhob->unit().symbol(), QStringLiteral("g/cm3"));
    // Shows that the kept value really was in lb/ft3, one g/cm3 being about 62.42796 of them. The
    // tolerance allows for the rounded factor.
    QVERIFY(tstNear(before, pdmvTstRhob(104.0) * 62.42796, 1e-5));
}

// The texts are compared exactly, so a change of wording in the source needs the same change here.
// RES has dimensions 0 to 2, so 3 is the first one refused.
void tst_PdmvLogDataSrc::refusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("text curve") << "text" << "Curva de texto não pode ser exibida como perfil";
    QTest::newRow("interval index") << "interval" << "Unidade de índice incompatível com o display";
    QTest::newRow("sequential index") << "sequential" << "Unidade de índice incompatível com o display";
    QTest::newRow("dimension past the last") << "dimension 3" << "Dimensão 3 inexistente na curva RES.";
    QTest::newRow("negative dimension") << "dimension -1" << "Dimensão -1 inexistente na curva RES.";
    QTest::newRow("no curve") << "null" << "Curva inválida.";
}

// create() must return null with a reason and not a source that shows nothing. For the case
// without a curve, the pointer just stays null.
void tst_PdmvLogDataSrc::refusals()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    PdmvTstWell w = tstSmallWell();
    PdmSharedCurve curve;
    int dimension = 0;
    // Declared outside the branch so that the group and its index are still held when create()
    // looks at the curve.
    PdmSharedCurveGroup other;
    if (kind == QLatin1String("text")) {
        curve = pdmvTstShared(&w, new PdmTextCurve(QStringLiteral("LITO"), w.dm.get()));
        curve->loadData();
        w.group->addCurve(curve, w.group);
    } else if (kind == QLatin1String("interval") || kind == QLatin1String("sequential")) {
        other = pdmvTstShared(&w, new PdmCurveGroup(QStringLiteral("OTHER")));
        PdmSharedIndex index;
        if (kind == QLatin1String("interval"))
            index = pdmvTstShared(&w, static_cast<PdmIndex *>(new PdmIntervalIndex(QStringLiteral("INT"), w.dm.get())));
        else
            index = pdmvTstShared(&w, static_cast<PdmIndex *>(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId())));
        index->loadData();
        QVERIFY(other->setIndex(index, other));
        curve = pdmvTstShared(&w, new PdmNumericCurve(QStringLiteral("X"), w.dm.get()));
        curve->loadData();
        QVERIFY(other->addCurve(curve, other));
        // The group gets rows so that the refusal is due to the kind of index; a curve without
        // rows would be accepted.
        other->appendRows(4, 1.0, QString());
    } else if (kind.startsWith(QLatin1String("dimension"))) {
        curve = w.res;
        // Takes the part after the space, so "dimension -1" gives -1.
        dimension = kind.section(QLatin1Char(' '), 1).toInt();
    }
    QString text;
    std::unique_ptr<PdmvLogDataSrc> source(
        PdmvLogDataSrc::create(curve, dimension, tstHost, Unit(), Unit(), PdmDepthVisualizationMode(), &text));
    QVERIFY(!source);
    QCOMPARE(text, message);
    // The check on its own must agree with create(), and it accepts a null pointer when the reason
    // is not wanted.
    QVERIFY(!PdmvLogDataSrc::canShow(curve, dimension, nullptr));
}

// Calls the constructor directly and so goes round the refusals of create(). The object must still
// be harmless: disabled, with no values and no domain, although the group has four rows.
void tst_PdmvLogDataSrc::constructorOverIntervalIndexStaysEmpty()
{
    PdmvTstWell w = tstSmallWell();
    const PdmSharedCurveGroup other = pdmvTstShared(&w, new PdmCurveGroup(QStringLiteral("OTHER")));
    const PdmSharedIndex index =
        pdmvTstShared(&w, static_cast<PdmIndex *>(new PdmIntervalIndex(QStringLiteral("INT"), w.dm.get())));
    index->loadData();
    QVERIFY(other->setIndex(index, other));
    const PdmSharedNumericCurve curve = pdmvTstShared(&w, new PdmNumericCurve(QStringLiteral("X"), w.dm.get()));
    curve->loadData();
    QVERIFY(other->addCurve(curve, other));
    other->appendRows(4, 1.0, QString());
    PdmvLogDataSrc source(curve, nullptr, Unit(), Unit(), PdmDepthVisualizationMode());
    QVERIFY(!source.enabled());
    double a = 0, b = 0;
    QVERIFY(!source.values(0, &a, &b));
    QVERIFY(!source.domain(&a, &b));
    source.setCurrentDomain(0, 10);
    // Setting a window and announcing new data on such a source must pass quietly, with no refresh
    // logged.
    source.dataUpdated();
    QCOMPARE(PdmvTstRefreshLog::calls().count(), 0);
}

void tst_PdmvLogDataSrc::followsModelSignals_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("well datum") << "well datum";
    QTest::newRow("index measure datum") << "measure datum";
    QTest::newRow("curve values") << "curve values";
    QTest::newRow("index values") << "index values";
}

// The work datum is sea level, because in measured depths a move of the rotary table would not
// show. It is set before the observer is attached, so its own update is not counted.
void tst_PdmvLogDataSrc::followsModelSignals()
{
    QFETCH(QString, change);
    PdmvTstWell w = tstSmallWell();
    const auto source = tstSource(w.gr, 0, Unit(QStringLiteral("m")));
    QVERIFY(source);
    source->setWorkDatum(PdmDepthVisualizationMode(4));
    TstNotices notices(source.get());
    // Before the change, row 2 reads 102 - 30 = 72 m. A case below alters one of the two expected
    // numbers and leaves the other, so side effects are seen.
    double expectedX = 102.0 - 30.0, expectedY = pdmvTstGr(102.0);
    if (change == QLatin1String("well datum")) {
        w.well->setRotaryTable(40.0, Unit(QStringLiteral("m")));
        expectedX = 102.0 - 40.0;
    } else if (change == QLatin1String("measure datum")) {
        w.index->setMeasureDatum(PdmIndex::MeanSeaLevelDatum);
        // The index now counts from sea level itself, so the rotary table no longer enters and the
        // stored 102 m is the answer.
        expectedX = 102.0;
    } else if (change == QLatin1String("curve values")) {
        w.gr->replace(2, 42.0);
        expectedY = 42.0;
    } else {
        w.index->dataVector()->replace(2, 102.5);
        expectedX = 102.5 - 30.0;
    }
    // One model change gives one notice on each channel, also when several model objects pass the
    // change on.
    QVERIFY2(notices.are(1), qPrintable(notices.text()));
    double x = 0, y = 0;
    QVERIFY(source->values(2, &x, &y));
    QVERIFY2(tstNear(x, expectedX), qPrintable(QString::number(x)));
    QVERIFY(tstNear(y, expectedY));
}

// Twelve calls change the curve, the index and the number of rows inside one block. Nothing may be
// told until the block ends, and then a single notice covers them all.
void tst_PdmvLogDataSrc::holdsBackInsideUpdateBlock()
{
    PdmvTstWell w = tstSmallWell();
    const auto source = tstSource(w.gr);
    QVERIFY(source);
    TstNotices notices(source.get());
    {
        // Works by scope: leaving the braces destroys the block and releases the notice, so the
        // braces around it must stay.
        PdmCurveGroupUpdateBlock block(w.group);
        for (int row = 0; row < 10; ++row)
            w.gr->replace(row, 1.0 + row);
        w.index->dataVector()->replace(9, 120.0);
        w.group->appendRows(2, 200.0, QString());
        // Has to be checked inside the braces, while the block is still alive.
        QVERIFY2(notices.are(0), qPrintable(notices.text()));
    }
    QVERIFY2(notices.are(1), qPrintable(notices.text()));
    double x = 0, y = 0;
    QVERIFY(source->values(9, &x, &y));
    // Exact comparison is possible because no unit or datum changes the numbers. Row 9 was given 1
    // + 9 = 10 in the loop.
    QCOMPARE(x, 120.0);
    QCOMPARE(y, 10.0);
    source->setCurrentDomain();
    int f = 0, l = 0;
    QVERIFY(source->currentDomainLimits(&f, &l));
    // Ten rows and the two appended make twelve, so the last is 11.
    QCOMPARE(l, 11);
}

void tst_PdmvLogDataSrc::valuesFollowChangesBetweenReads_data()
{
    // RHOB of the small well at row 2 (102 m), read once before the change and once after it:
    // values() keeps no state of its own from one read to the next.
    QTest::addColumn<QString>("unitX"); // the source's work units at the start
    QTest::addColumn<QString>("unitY");
    QTest::addColumn<int>("datum");
    QTest::addColumn<QString>("change");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("valid");
    const double na = PdmDefaultNaValue, rhob = pdmvTstRhob(102.0);
    QTest::newRow("curve value") << "" << "" << 1 << "curve value" << 102.0 << 2.5 << true;
    // A flagged sample still gives its stored number; the row after it differs because there the
    // number itself is overwritten.
    QTest::newRow("curve sample flagged") << "" << "" << 1 << "curve flag" << 102.0 << rhob << false;
    QTest::newRow("curve NA written") << "" << "" << 1 << "curve NA" << 102.0 << na << false;
    // The curve's NA value is set to the number this sample already has, so it turns invalid while
    // its value stays the same.
    QTest::newRow("curve NA value") << "" << "" << 1 << "curve NA value" << 102.0 << rhob << false;
    // The curve is cut to two rows, so row 2 no longer exists. Both outputs are expected as 0, not
    // left as they were.
    QTest::newRow("curve rows cut") << "" << "" << 1 << "curve rows" << 0.0 << 0.0 << false;
    QTest::newRow("index value") << "" << "" << 1 << "index value" << 102.5 << rhob << true;
    QTest::newRow("index sample flagged") << "" << "" << 1 << "index flag" << 102.0 << rhob << false;
    // The index numbers keep their value and are now taken as feet, so 102 becomes 102 * 0.3048 =
    // 31.09 m. The curve unit in the next row works alike, dividing by 1000.
    QTest::newRow("index unit") << "m" << "g/cm3" << 1 << "index unit" << 102.0 * tstFt << rhob << true;
    QTest::newRow("curve unit") << "m" << "g/cm3" << 1 << "curve unit" << 102.0 << rhob / 1000.0 << true;
    QTest::newRow("work unit x") << "" << "" << 1 << "work unit x" << 102.0 / tstFt << rhob << true;
    QTest::newRow("work unit y") << "" << "" << 1 << "work unit y" << 102.0 << rhob * 1000.0 << true;
    QTest::newRow("work datum") << "" << "" << 1 << "work datum" << 102.0 - 30.0 << rhob << true;
    // In measured depths a new rotary table height must not move the sample; in the next row, at
    // sea level, it gives 102 - 40 = 62 m.
    QTest::newRow("well datum, measured depths") << "" << "" << 1 << "well datum" << 102.0 << rhob << true;
    QTest::newRow("well datum, sea level") << "" << "" << 4 << "well datum" << 102.0 - 40.0 << rhob << true;
    QTest::newRow("index measure datum") << "" << "" << 4 << "measure datum" << 102.0 << rhob << true;
    // Starts with conversions on and returns to the stored units, so a factor kept from the
    // earlier read would show.
    QTest::newRow("back to stored units") << "ft" << "kg/m3" << 1 << "stored units" << 102.0 << rhob << true;
    QTest::newRow("back to measured depths") << "" << "" << 4 << "measured depths" << 102.0 << rhob << true;
}

void tst_PdmvLogDataSrc::valuesFollowChangesBetweenReads()
{
    QFETCH(QString, unitX);
    QFETCH(QString, unitY);
    QFETCH(int, datum);
    QFETCH(QString, change);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, valid);
    PdmvTstWell w = tstSmallWell();
    const auto source = tstSource(w.rhob, 0, unitX.isEmpty() ? Unit() : Unit(unitX),
                                  unitY.isEmpty() ? Unit() : Unit(unitY));
    QVERIFY(source);
    source->setWorkDatum(PdmDepthVisualizationMode(datum));
    const int row = 2;
    double before = 0, beforeY = 0;
    // This read is what the test is about: it gives the source a chance to remember something,
    // which the change below must make out of date. Its density also serves as the new NA value in
    // one case.
    QVERIFY(source->values(row, &before, &beforeY));
    PdmvDataSrcInterface *interface = source.get();
    const Unit ft(QStringLiteral("ft")), density(QStringLiteral("kg/m3"));
    if (change == QLatin1String("curve value"))
        w.rhob->replace(row, 2.5);
    else if (change == QLatin1String("curve flag"))
        w.rhob->setValid(row, false);
    else if (change == QLatin1String("curve NA"))
        w.rhob->replace(row, PdmDefaultNaValue);
    else if (change == QLatin1String("curve NA value"))
        w.rhob->setNaValue(true, beforeY);
    else if (change == QLatin1String("curve rows"))
        w.rhob->setData(QVector<double>{1.0, 2.0});
    else if (change == QLatin1String("index value"))
        w.index->dataVector()->replace(row, 102.5);
    else if (change == QLatin1String("index flag"))
        w.index->dataVector()->setValid(row, false);
    else if (change == QLatin1String("index unit"))
        w.index->setUnit(ft);
    else if (change == QLatin1String("curve unit"))
        w.rhob->setUnit(density);
    else if (change == QLatin1String("work unit x"))
        interface->setUnitX(ft);
    else if (change == QLatin1String("work unit y"))
        interface->setUnitY(density);
    else if (change == QLatin1String("work datum"))
        source->setWorkDatum(PdmDepthVisualizationMode(4));
    else if (change == QLatin1String("well datum"))
        w.well->setRotaryTable(40.0, Unit(QStringLiteral("m")));
    else if (change == QLatin1String("measure datum"))
        w.index->setMeasureDatum(PdmIndex::MeanSeaLevelDatum);
    else if (change == QLatin1String("stored units")) {
        // The stored units are named outright here, which must read the same as giving none.
        interface->setUnitX(Unit(QStringLiteral("m")));
        interface->setUnitY(Unit(QStringLiteral("g/cm3")));
    } else if (change == QLatin1String("measured depths"))
        source->setWorkDatum(PdmDepthVisualizationMode(1));
    else
        QFAIL("unknown change");
    // Filled with 7.0, so the case that expects zeros proves that they were written.
    double vx = 7.0, vy = 7.0;
    QCOMPARE(source->values(row, &vx, &vy), valid);
    QVERIFY2(tstNear(vx, x), qPrintable(QString::number(vx, 'g', 17)));
    QVERIFY2(tstNear(vy, y), qPrintable(QString::number(vy, 'g', 17)));
    // Every row as the block read gives it, bit for bit.
    const int rows = source->numSamples();
    // The number of rows is asked after the change, so the block read and the loop follow the
    // curve as it is now.
    std::vector<double> bx(size_t(rows), 7.0), by(size_t(rows), 7.0);
    std::unique_ptr<bool[]> ok(new bool[size_t(rows)]);
    QCOMPARE(source->blockValues(0, 1, rows, bx.data(), by.data(), ok.get()), rows);
    for (int k = 0; k < rows; ++k) {
        double sx = 7.0, sy = 7.0;
        QVERIFY2(source->values(k, &sx, &sy) == ok[k], qPrintable(QString::number(k)));
        // Compared as bytes, so a block read still using an old factor or datum fails even on a
        // difference in the last digit.
        QVERIFY2(std::memcmp(&sx, &bx[size_t(k)], sizeof sx) == 0 && std::memcmp(&sy, &by[size_t(k)], sizeof sy) == 0,
                 qPrintable(QStringLiteral("row %1: %2, %3 against %4, %5")
                                .arg(k)
                                .arg(sx, 0, 'g', 17)
                                .arg(sy, 0, 'g', 17)
                                .arg(bx[size_t(k)], 0, 'g', 17)
                                .arg(by[size_t(k)], 0, 'g', 17)));
    }
}

// Uses a host of its own because it is destroyed halfway; the shared one is needed by the other
// tests. It also shows that create() accepts a null message pointer.
void tst_PdmvLogDataSrc::hostMayGoFirst()
{
    PdmvTstWell w = tstSmallWell();
    auto host = std::make_unique<PdmvTstHost>();
    std::unique_ptr<PdmvLogDataSrc> source(PdmvLogDataSrc::create(w.gr, 0, &host->graphic, Unit(), Unit(),
                                                                  PdmDepthVisualizationMode(), nullptr));
    QVERIFY(source);
    QCOMPARE(source->graphic(), &host->graphic);
    w.gr->replace(1, 5.0);
    QCOMPARE(PdmvTstRefreshLog::calls().count(), 1);
    host.reset();
    // The source must notice that its host is gone and give null, not an old address.
    QVERIFY(!source->graphic());
    QSignalSpy changed(source.get(), &PdmvLogDataSrc::dataSrcChanged);
    w.gr->replace(1, 6.0);
    // Losing the host does not stop the source: receivers of the signal are still told.
    QCOMPARE(changed.count(), 1);
    // The count stays at the one refresh from before, so nothing was asked of the destroyed
    // graphic.
    QCOMPARE(PdmvTstRefreshLog::calls().count(), 1);
}

QTEST_MAIN(tst_PdmvLogDataSrc)
#include "tst_pdmvLogDataSrc.moc"
