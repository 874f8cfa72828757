// The layer classification palette over the in-memory layer catalogue: each sample takes the
// fill of the layer holding its depth, a patterned layer asked for a plain colour gives the
// pattern's dominant colour (pixels counted as signed values, ties to the smallest), samples
// outside every layer or without value keep the series' brush, and a catalogue edit resets the
// cached colours.
#include "pdmvLayerFixture.h"
#include "zornaTestUnits.h"

#include "logClassify.h"
#include "pdmLayerFinder.h"
#include "pdmvLogDataSrc.h"
#include "sgBrush.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(SgColor)

namespace {

// L1 is red, L2 a 2 x 2 pattern mostly blue; GR has no value from 250 m down.
const char *const kPattern = "pattern 2 2 FF0000FF FF0000FF FF00FF00 FFFF0000";

double tstClassifyGr(double depth)
{
    return depth >= 250.0 ? PdmDefaultNaValue : 50.0 + depth / 10.0;
}

} // namespace

class TstPdmvLogClassify : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void prepareBrush_data();
    void prepareBrush();
    void dominantColor_data();
    void dominantColor();
    void catalogueEditResetsTheCache();

private:
    std::unique_ptr<MarkerTestProject> m_project;
    PdmvLayerWell m_well;
    std::unique_ptr<PdmvLogDataSrc> m_source;
    std::unique_ptr<LogClassify> m_palette;
    QString m_l1;
};

void TstPdmvLogClassify::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstPdmvLogClassify::init()
{
    m_project = std::make_unique<MarkerTestProject>();
    QVERIFY2(m_project->ok, qPrintable(m_project->message));
    pdmvLayerInstallEvaluator();
    m_l1 = pdmvAddLayer(m_project.get(), QStringLiteral("L1"), QStringLiteral("Formacao"), 100, 150,
                        QStringLiteral("solid 255 0 0"));
    pdmvAddLayer(m_project.get(), QStringLiteral("L2"), QStringLiteral("Formacao"), 150, 200,
                 QString::fromLatin1(kPattern));
    // Another group: never found by a palette of "Formacao".
    pdmvAddLayer(m_project.get(), QStringLiteral("X"), QStringLiteral("Outro"), 0, 100, QStringLiteral("solid 0 255 0"));
    m_well = pdmvLayerWell(m_project.get(), 301, 0.0, 1.0, tstClassifyGr);
    QString message;
    m_source.reset(PdmvLogDataSrc::create(m_well.gr, 0, nullptr, Unit(QStringLiteral("m")), Unit(),
                                          PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, false),
                                          &message));
    QVERIFY2(m_source, qPrintable(message));
    m_palette = std::make_unique<LogClassify>(m_source.get(), QStringLiteral("Formacao"), m_project->layers());
}

void TstPdmvLogClassify::cleanup()
{
    m_palette.reset();
    m_source.reset();
    m_well = PdmvLayerWell();
    m_project.reset();
}

void TstPdmvLogClassify::prepareBrush_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<bool>("prepared");
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<SgColor>("color");
    const SgColor untouched(1, 2, 3);
    QTest::newRow("above every layer") << 90 << false << false << int(FS_NOFILL) << untouched;
    QTest::newRow("solid layer") << 120 << false << true << int(FS_SOLID) << SgColor(255, 0, 0);
    QTest::newRow("patterned layer") << 170 << false << true << int(FS_PATTERN) << untouched;
    QTest::newRow("patterned layer, plain") << 170 << true << true << int(FS_SOLID) << SgColor(0, 0, 255);
    QTest::newRow("below every layer") << 220 << false << false << int(FS_NOFILL) << untouched;
    QTest::newRow("no value") << 260 << false << false << int(FS_NOFILL) << untouched;
}

void TstPdmvLogClassify::prepareBrush()
{
    QFETCH(int, row);
    QFETCH(bool, plain);
    QFETCH(bool, prepared);
    QFETCH(int, fillStyle);
    QFETCH(SgColor, color);
    QCOMPARE(m_palette->name(), std::string("Formacao"));
    SgBrush brush(FS_NOFILL, SgColor(1, 2, 3));
    QCOMPARE(m_palette->prepareBrush(row, &brush, plain), prepared);
    QCOMPARE(brush.fillStyle(), fillStyle);
    QCOMPARE(brush.fgColor(), color);
    if (fillStyle == FS_PATTERN) {
        QVERIFY(brush.pattern());
        QCOMPARE(brush.pattern()->width(), 2);
        QVERIFY(!brush.ownsPattern());
        // The back colour is the pattern's dominant one whatever the flag.
        QCOMPARE(m_palette->getBackColor(row), SgColor(0, 0, 255));
    }
}

void TstPdmvLogClassify::dominantColor_data()
{
    QTest::addColumn<QVector<quint32>>("pixels");
    QTest::addColumn<bool>("found");
    QTest::addColumn<SgColor>("color");
    // Opaque pixels count as negative: the smallest of three singles is an opaque one.
    QTest::newRow("all different") << QVector<quint32>{0xFF000001u, 0xFF000002u, 0x00FFFFFFu} << true << SgColor(0, 0, 1);
    QTest::newRow("most frequent") << QVector<quint32>{0xFF102030u, 0x00FFFFFFu, 0x00FFFFFFu} << true
                                   << SgColor(255, 255, 255);
    QTest::newRow("tie to the smallest") << QVector<quint32>{0x00000005u, 0x00000005u, 0x00000004u, 0x00000004u} << true
                                         << SgColor(0, 0, 4);
    QTest::newRow("no pixels") << QVector<quint32>{} << false << SgColor(9, 9, 9);
}

void TstPdmvLogClassify::dominantColor()
{
    QFETCH(QVector<quint32>, pixels);
    QFETCH(bool, found);
    QFETCH(SgColor, color);
    SgColor out(9, 9, 9);
    QCOMPARE(LogClassify::dominantColor(pixels.constData(), int(pixels.size()), &out), found);
    QCOMPARE(out, color);
}

void TstPdmvLogClassify::catalogueEditResetsTheCache()
{
    SgBrush brush(FS_NOFILL, SgColor(1, 2, 3));
    QVERIFY(m_palette->prepareBrush(120, &brush, false));
    QCOMPARE(brush.fgColor(), SgColor(255, 0, 0));
    // L1 now starts below the sample: once the finder tells, the sample is outside every layer.
    const QString topMarker = m_project->layers()->topMarkerKey(m_l1);
    QVERIFY(m_project->markers->setWellDepth(topMarker, m_project->w1, 130.0, Unit(QStringLiteral("m")),
                                             PdmDepthVisualizationMode::SeaLevel));
    QSignalSpy updated(m_palette->finder(), &PdmLayerFinder::finderUpdated);
    QVERIFY(updated.wait(2000) || updated.count() > 0);
    brush = SgBrush(FS_NOFILL, SgColor(1, 2, 3));
    QVERIFY(!m_palette->prepareBrush(120, &brush, false));
    QCOMPARE(brush.fgColor(), SgColor(1, 2, 3));
    QVERIFY(m_palette->prepareBrush(140, &brush, false));
    QCOMPARE(brush.fgColor(), SgColor(255, 0, 0));
}

QTEST_MAIN(TstPdmvLogClassify)
#include "tst_pdmvLogClassify.moc"
