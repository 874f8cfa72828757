// The sg_render scenes compared with the goldens in tests/data/sg (looked at when written).
#include "sgChartsScene.h"
#include "sgCrossPlotScene.h"
#include "sgLayoutScene.h"
#include "sgWellLogScene.h"
#include "sgRenderScenes.h"

#include <goldenImage.h>
#include <sgPieSeriesLegendItem.h>

#include <QImage>
#include <QTest>

class TstSgScenes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scenes_data();
    void scenes();
    void unknownScene();
    void layoutSceneNumbers();
    void wellLogSceneBreaks();
    void crossPlotSceneNumbers();
    void chartsSceneNumbers();
};

void TstSgScenes::initTestCase()
{
    // Every name of the tool's table has a row here.
    QCOMPARE(SgRenderScenes::names().size(), 11);
}

void TstSgScenes::scenes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const QString &name : {QStringLiteral("lineends"), QStringLiteral("marks"),
                                QStringLiteral("alignments"), QStringLiteral("patternfill")})
        QTest::newRow(qPrintable(name)) << name << QSize(480, 360);
    // 30 x 120 mm and 120 x 25 mm at 96 dpi.
    QTest::newRow("depthaxis") << QStringLiteral("depthaxis") << QSize(113, 454);
    QTest::newRow("logaxis") << QStringLiteral("logaxis") << QSize(454, 94);
    QTest::newRow("layout") << QStringLiteral("layout") << QSize(529, 340);
    // 180 x 120 mm.
    QTest::newRow("welllog") << QStringLiteral("welllog") << QSize(680, 454);
    QTest::newRow("welllogcols") << QStringLiteral("welllogcols") << QSize(680, 454);
    QTest::newRow("crossplot") << QStringLiteral("crossplot") << QSize(640, 480);
    QTest::newRow("charts") << QStringLiteral("charts") << QSize(640, 480);
}

void TstSgScenes::scenes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QImage image;
    QString message;
    QVERIFY2(SgRenderScenes::render(name, &image, &message), qPrintable(message));
    QCOMPARE(image.size(), size);
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/sg/%1.png").arg(name),
                                          &message),
             qPrintable(message));
}

void TstSgScenes::unknownScene()
{
    QImage image;
    QString message;
    QVERIFY(!SgRenderScenes::render(QStringLiteral("nothing"), &image, &message));
    QVERIFY(message.contains(QStringLiteral("marks")));
}

void TstSgScenes::layoutSceneNumbers()
{
    SgLayoutScene s = sgLayoutScene();
    s.render();
    // The title is at its minimum size; the columns took their maxima, the rest is two equal margins.
    QCOMPARE(s.title->fontSize(), 9);
    const QList<double> sizes{10, 15, 46, 10, 46};
    for (int i = 0; i < sizes.size(); ++i)
        QVERIFY(qAbs(s.columns->columnSize(i) - sizes[i]) < 1e-9);
    const double mm = 529 * 25.4 / 96;
    QVERIFY(qAbs((s.columns->firstGuideline(0)->pos() - 5 / mm) * mm - (mm - 10 - 127) / 2) < 1e-9);
    QCOMPARE(s.log->scale()->numMajorMarks(), 1);
    QCOMPARE(s.log->scale()->numMinorMarks(), 13);
    QCOMPARE(s.regular->scale()->majorStep(), 2.5);
    QCOMPARE(s.linear->scale()->formatValue(0), std::string("0"));
}

void TstSgScenes::wellLogSceneBreaks()
{
    SgWellLogScene s = sgWellLogScene();
    const QImage image = s.render();
    // Red curve pixels in a row of the density track at a depth (y grows downwards in the image).
    auto redAt = [&](double depth) {
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        s.tracks[1]->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        const int deviceY = y1 + int((1200 - depth) / 200 * (y2 - y1));
        const int row = image.height() - 1 - deviceY;
        int red = 0;
        for (int c = x1 + 2; c < x2 - 1; ++c) {
            const QColor p = image.pixelColor(c, row);
            red += p.red() > 200 && p.green() < 120;
        }
        return red;
    };
    QVERIFY(redAt(1045) > 0);
    QCOMPARE(redAt(1055), 0);
    QCOMPARE(redAt(1133), 0);
    QVERIFY(redAt(1140) > 0);
    QCOMPARE(s.curves[0]->fillMode(), int(SgLineSeries::FILL_LEFT));
}

void TstSgScenes::crossPlotSceneNumbers()
{
    SgCrossPlotScene s = sgCrossPlotScene();
    s.render();
    double total = 0;
    for (double c : s.counts)
        total += c;
    QCOMPARE(total, 10000.0);
    QCOMPARE(int(s.counts.size()), 5);
    // The colour scale took the samples' z range, in the gradient's ten divisions.
    double lo = 0, hi = 0;
    s.points->colorScale()->limits(&lo, &hi);
    double zlo = 0, zhi = 0;
    QVERIFY(s.points->data()->zRange(&zlo, &zhi));
    QCOMPARE(lo, zlo);
    QCOMPARE(hi, zhi);
    QCOMPARE(s.points->colorScale()->numDivs(), 10);
    QCOMPARE(s.legend->groupCount(), 1);
    QCOMPARE(int(s.legend->visibleItems().size()), 2);
}

void TstSgScenes::chartsSceneNumbers()
{
    SgChartsScene s = sgChartsScene();
    const QImage image = s.render();
    QCOMPARE(int(s.pieLegend->items().size()), 3);
    QCOMPARE(static_cast<SgPieSeriesLegendItem *>(s.pieLegend->items()[0])->label(), std::string("Sand: 25.0%"));
    // The pie's quadrants: red upper right, green upper left, blue below (image rows grow down).
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    s.pieArea->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int cx = (x1 + x2) / 2, cy = image.height() - 1 - (y1 + y2) / 2, d = (y2 - y1) / 6;
    QCOMPARE(image.pixelColor(cx + d, cy - d), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(cx - d, cy - d), QColor(0, 255, 0));
    QCOMPARE(image.pixelColor(cx, cy + 2 * d), QColor(0, 0, 255));
    // Two rings between the area's radii; the rose fills the area's radius.
    const auto &rings = s.ringArea->series();
    QCOMPARE(int(rings.size()), 2);
    QVERIFY(qAbs(rings[0]->innerRadius() - 0.25) < 1e-9 && qAbs(rings[0]->radius() - 0.35) < 1e-9);
    QVERIFY(qAbs(rings[1]->innerRadius() - 0.35) < 1e-9 && qAbs(rings[1]->radius() - 0.45) < 1e-9);
    QVERIFY(qAbs(s.rose->radius() - 0.45) < 1e-9);
}

QTEST_MAIN(TstSgScenes)
#include "tst_sgScenes.moc"
