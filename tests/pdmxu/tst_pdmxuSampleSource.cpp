// The sample source over a curve dimension, a numeric index or an interval boundary.
#include "pdmxuOpsFixture.h"
#include "zornaTestUnits.h"

#include "pdmxuSampleSource.h"

#include <QTest>

class TestPdmxuSampleSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void curveSource_data();
    void curveSource();
    void indexSource();
    void intervalBoundaries_data();
    void intervalBoundaries();
};

void TestPdmxuSampleSource::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestPdmxuSampleSource::curveSource_data()
{
    QTest::addColumn<bool>("datumComplete");
    QTest::newRow("well without datum") << false;
    QTest::newRow("well with datum") << true;
}

void TestPdmxuSampleSource::curveSource()
{
    QFETCH(bool, datumComplete);
    PdmxuOpsFixture f;
    const PdmSharedCurveGroup g = f.group(f.well(QStringLiteral("W1"), datumComplete), QStringLiteral("G"), {0, 1, 2});
    const PdmSharedCurve depth = f.numeric(g, QStringLiteral("TOPO"), {1000, -999.25, 3000}, QStringLiteral("ft"), true);
    const PdmSharedCurve multiple =
        f.multiple(g, QStringLiteral("M"), {{1, 2, 3}, {10, 20, 30}}, {QStringLiteral("m"), QStringLiteral("ft")});
    PdmxuSampleSource source;
    QVERIFY(source.setCurve(depth, 0));
    QCOMPARE(source.measureDatum(), 4);
    QVERIFY(source.setWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::RotaryTable, false)));
    QCOMPARE(source.group(), g);
    QVERIFY(source.setWorkUnit(Unit(QStringLiteral("m"))));
    QCOMPARE(source.rawValue(0), 1000.0);
    QVERIFY(qAbs(source.workValue(0) - 304.8) < 1e-9);
    // The NA value passes unconverted and is the only NA.
    QVERIFY(source.isNa(1));
    QCOMPARE(source.workValue(1), -999.25);
    QVERIFY(!source.isNa(2));
    // The model curve still reads as stored.
    QCOMPARE(pdmxuOpsValues(depth).first(), 1000.0);
    QVERIFY(!source.setWorkUnit(Unit(QStringLiteral("s"))));

    QVERIFY(source.setCurve(multiple, 1));
    QCOMPARE(source.unit().symbol(), QStringLiteral("ft"));
    QCOMPARE(source.rawValue(2), 30.0);
    QVERIFY(!source.isNa(0));
}

void TestPdmxuSampleSource::indexSource()
{
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"), true);
    const PdmSharedCurveGroup g = f.group(w, QStringLiteral("G"), {-99999, 1000}, QStringLiteral("ft"));
    PdmxuOpsFixture::numericIndex(g)->setMeasureDatum(8);
    PdmxuSampleSource source;
    QVERIFY(source.setIndex(g->index(), 0));
    QCOMPARE(source.measureDatum(), 8);
    QCOMPARE(source.unit().symbol(), QStringLiteral("ft"));
    // Never NA on an index, even at the value a curve would take as NA.
    QVERIFY(!source.isNa(0));
    // As the layer import reads: metres at sea level (rotary table 25 m above it).
    QVERIFY(source.setWorkUnit(Unit(QStringLiteral("m"))));
    QVERIFY(source.setWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, false)));
    QVERIFY2(qAbs(source.workValue(1) - (304.8 - 25.0)) < 1e-9, qPrintable(QString::number(source.workValue(1))));
    QCOMPARE(source.rawValue(1), 1000.0);

    // A well without datum cannot give sea level: refused, the measured depths stay.
    const PdmSharedCurveGroup bare = f.group(f.well(QStringLiteral("W2")), QStringLiteral("G"), {10}, QStringLiteral("m"));
    PdmxuOpsFixture::numericIndex(bare)->setMeasureDatum(8);
    QVERIFY(source.setIndex(bare->index(), 0));
    QVERIFY(!source.setWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, false)));
    QCOMPARE(source.workValue(0), 10.0);
}

void TestPdmxuSampleSource::intervalBoundaries_data()
{
    QTest::addColumn<int>("boundary");
    QTest::addColumn<double>("expected");
    QTest::newRow("tops") << 0 << 5.0;
    QTest::newRow("bases") << 1 << 8.0;
}

void TestPdmxuSampleSource::intervalBoundaries()
{
    QFETCH(int, boundary);
    QFETCH(double, expected);
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    PdmSharedCurveGroup g = f.dm->createShared(new PdmCurveGroup(QStringLiteral("Z")));
    auto *interval = new PdmIntervalIndex(QStringLiteral("ZONAS"), f.dm.get());
    PdmSharedIndex index = f.dm->createShared<PdmIndex>(interval);
    index->loadData(nullptr);
    interval->setUnit(Unit(QStringLiteral("m")));
    interval->topVector()->setData({5, 8});
    interval->baseVector()->setData({8, 12});
    g->setIndex(index, g);
    w->addCurveGroup(PdmCurveGroupHandle(g), w);
    PdmxuSampleSource source;
    QVERIFY(source.setIndex(index, boundary));
    QCOMPARE(source.rawValue(0), expected);
    QCOMPARE(source.group(), g);
    QCOMPARE(source.measureDatum(), 1);
}

QTEST_MAIN(TestPdmxuSampleSource)
#include "tst_pdmxuSampleSource.moc"
