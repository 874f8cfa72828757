// Cutting a legend picture into items (raster order, region growth, borders, sizes) and the
// grey-level profiles and histograms that describe the items.
#include "liClassifier.h"
#include "liImageOps.h"
#include "liLegendItem.h"
#include "liTestPictures.h"

#include <QTest>

typedef QList<LiTestBlock> LiTestBlocks;
Q_DECLARE_METATYPE(LiTestBlocks)

class TstLiSegmentation : public QObject
{
    Q_OBJECT

private slots:
    void segmentLegend_data();
    void segmentLegend();
    void cutOutIsInsideTheBorder();
    void segmentationLeavesTheCallersPicture();
    void growRegion_data();
    void growRegion();
    void histogramTies_data();
    void histogramTies();
    void profileWindow_data();
    void profileWindow();
    void laplaceOfConstantIsHalf();
    void threshold_data();
    void threshold();
    void prepareLegendGivesPaletteColours();
    void profileImage();
    void damagedProfileHasNoRows();
};

void TstLiSegmentation::segmentLegend_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<LiTestBlocks>("blocks");
    // Expected rects (before the border) in the order of their numbers.
    QTest::addColumn<QList<QRect>>("expected");
    const QRgb red = 0xFFFF0000u;
    const QRgb green = 0xFF00FF00u;
    const QRgb blue = 0xFF0000FFu;
    QTest::newRow("background only") << QSize(200, 200) << LiTestBlocks() << QList<QRect>();
    QTest::newRow("smaller than the minimum is not scanned")
        << QSize(20, 200) << LiTestBlocks{{QRect(0, 0, 20, 200), red}} << QList<QRect>();
    QTest::newRow("a block below the minimum height")
        << QSize(200, 200) << LiTestBlocks{{QRect(10, 10, 60, 20), red}} << QList<QRect>();
    QTest::newRow("same top row: left to right")
        << QSize(300, 200)
        << LiTestBlocks{{QRect(150, 10, 30, 30), red}, {QRect(10, 10, 30, 30), green}}
        << QList<QRect>{QRect(10, 10, 30, 30), QRect(150, 10, 30, 30)};
    QTest::newRow("a lower block further left comes later")
        << QSize(300, 200)
        << LiTestBlocks{{QRect(150, 10, 30, 30), red}, {QRect(10, 60, 30, 30), green},
                        {QRect(100, 61, 30, 30), blue}}
        << QList<QRect>{QRect(150, 10, 30, 30), QRect(10, 60, 30, 30), QRect(100, 61, 30, 30)};
    QTest::newRow("a block touching the right and bottom edges")
        << QSize(100, 80) << LiTestBlocks{{QRect(60, 40, 40, 40), red}} << QList<QRect>{QRect(60, 40, 40, 40)};
}

void TstLiSegmentation::segmentLegend()
{
    QFETCH(QSize, size);
    QFETCH(LiTestBlocks, blocks);
    QFETCH(QList<QRect>, expected);
    const LiClassifier classifier;
    const LiLegend legend = classifier.segmentLegend(liTestLegend(size.width(), size.height(), blocks),
                                                     0xFFFFFFFFu, 24, 24, 2);
    QCOMPARE(legend.size(), expected.size());
    int i = 0;
    for (auto it = legend.begin(); it != legend.end(); ++it, ++i) {
        QCOMPARE(it.key(), i);
        QCOMPARE(it.value()->number, i);
        QCOMPARE(it.value()->rect, expected.at(i).adjusted(2, 2, -2, -2));
    }
}

void TstLiSegmentation::cutOutIsInsideTheBorder()
{
    // A 24 x 24 block with a 2-pixel frame of another colour: the cut-out is the 20 x 20 inside.
    auto picture = liTestLegend(100, 100, {{QRect(30, 40, 24, 24), 0xFF000000u}, {QRect(32, 42, 20, 20), 0xFF00FF00u}});
    const LiLegend legend = LiClassifier().segmentLegend(picture, 0xFFFFFFFFu, 24, 24, 2);
    QCOMPARE(legend.size(), 1);
    const LiLegendItem &item = *legend.first();
    QCOMPARE(item.rect, QRect(QPoint(32, 42), QPoint(51, 61)));
    QCOMPARE(item.image->size(), QSize(20, 20));
    QCOMPARE(item.image->pixel(0, 0), 0xFF00FF00u);
    QCOMPARE(item.image->pixel(19, 19), 0xFF00FF00u);
}

void TstLiSegmentation::segmentationLeavesTheCallersPicture()
{
    auto picture = liTestLegend(100, 100, {{QRect(10, 10, 40, 40), 0xFFFF0000u}});
    const QImage before = *picture;
    LiClassifier().segmentLegend(picture, 0xFFFFFFFFu, 24, 24, 2);
    QCOMPARE(*picture, before);
}

void TstLiSegmentation::growRegion_data()
{
    QTest::addColumn<LiTestBlocks>("blocks");
    QTest::addColumn<QSize>("expected");
    const QRgb c = 0xFF123456u;
    QTest::newRow("solid") << LiTestBlocks{{QRect(0, 0, 30, 20), c}} << QSize(30, 20);
    // A bar along the top and one down the left: on equal step counts the corner rule grows
    // right and stops growing down.
    QTest::newRow("top and left bars") << LiTestBlocks{{QRect(0, 0, 30, 5), c}, {QRect(0, 0, 5, 30), c}} << QSize(30, 5);
    // A bar down the left and one along the bottom: the column beside the bar stops the
    // growth to the right first.
    QTest::newRow("left and bottom bars") << LiTestBlocks{{QRect(0, 0, 5, 30), c}, {QRect(0, 25, 30, 5), c}}
                                          << QSize(5, 30);
    QTest::newRow("the picture's edges") << LiTestBlocks{{QRect(0, 0, 40, 40), c}} << QSize(40, 40);
}

void TstLiSegmentation::growRegion()
{
    QFETCH(LiTestBlocks, blocks);
    QFETCH(QSize, expected);
    const auto picture = liTestLegend(40, 40, blocks);
    int width = 0;
    int height = 0;
    LiClassifier::growRegion(*picture, 0, 0, 0xFFFFFFFFu, &width, &height);
    QCOMPARE(QSize(width, height), expected);
}

void TstLiSegmentation::histogramTies_data()
{
    QTest::addColumn<QList<QRgb>>("pixels");
    QTest::addColumn<QList<QRgb>>("order");
    QTest::newRow("most frequent first") << QList<QRgb>{1u, 2u, 2u, 3u} << QList<QRgb>{2u, 1u, 3u};
    // Ties keep ascending colour order whatever the order of the pixels.
    QTest::newRow("ties ascending") << QList<QRgb>{0xFF00FF00u, 0xFF0000FFu, 0xFFFF0000u, 0xFF000001u}
                                    << QList<QRgb>{0xFF000001u, 0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u};
    {
        // Enough ties for a sort that is not stable to reorder them.
        QList<QRgb> many;
        QList<QRgb> ascending;
        for (int i = 0; i < 64; ++i) {
            many.append(0xFF000000u | quint32((i * 37) % 64) << 8);
            ascending.append(0xFF000000u | quint32(i) << 8);
        }
        many.append(0xFF000000u | 5u << 8);
        ascending.move(5, 0);
        QTest::newRow("64 ties") << many << ascending;
    }
    QTest::newRow("ties behind a larger count")
        << QList<QRgb>{9u, 9u, 9u, 7u, 8u, 7u, 8u} << QList<QRgb>{9u, 7u, 8u};
}

void TstLiSegmentation::histogramTies()
{
    QFETCH(QList<QRgb>, pixels);
    QFETCH(QList<QRgb>, order);
    QImage picture(int(pixels.size()), 1, QImage::Format_ARGB32);
    for (int x = 0; x < pixels.size(); ++x)
        picture.setPixel(x, 0, pixels.at(x));
    const LiHistogram histogram = lithoimage::colourHistogram(picture, 0, 0);
    QList<QRgb> colours;
    int total = 0;
    for (const auto &pair : histogram) {
        colours.append(pair.first);
        total += pair.second;
    }
    QCOMPARE(colours, order);
    QCOMPARE(total, int(pixels.size()));
}

void TstLiSegmentation::profileWindow_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("centred") << QSize(100, 50) << 0 << 49 << QSize(40, 20) << QPoint(30, 15) << QSize(40, 20);
    QTest::newRow("centred in the rows") << QSize(100, 60) << 10 << 39 << QSize(40, 20) << QPoint(30, 15)
                                         << QSize(40, 20);
    QTest::newRow("10-row segment") << QSize(100, 60) << 5 << 14 << QSize(80, 80) << QPoint(10, 5) << QSize(80, 10);
    QTest::newRow("narrower than the window") << QSize(30, 60) << 0 << 59 << QSize(80, 80) << QPoint(0, 0)
                                              << QSize(30, 60);
}

void TstLiSegmentation::profileWindow()
{
    QFETCH(QSize, picture);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QSize, window);
    QFETCH(QPoint, topLeft);
    QFETCH(QSize, expected);
    // Every pixel a different grey, so that the first value tells where the window starts.
    QImage image(picture, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, 0));
    int width = 0;
    const QVector<double> profile = lithoimage::grayProfile(image, first, last, window.width(), window.height(),
                                                            0xFF000000u, LiParameters(), &width);
    QCOMPARE(width, expected.width());
    QCOMPARE(int(profile.size()), expected.width() * expected.height());
    QCOMPARE(profile.first(), lithoimage::grayLevel(image.pixel(topLeft)));
    QCOMPARE(profile.last(), lithoimage::grayLevel(image.pixel(topLeft + QPoint(expected.width() - 1,
                                                                                  expected.height() - 1))));
}

void TstLiSegmentation::laplaceOfConstantIsHalf()
{
    const QVector<double> ones(7 * 5, 1.0);
    const QVector<double> filtered = lithoimage::laplaceFilter(ones, 7, 5);
    for (double v : filtered)
        QCOMPARE(v, 0.5);
    // A lone bright cell on black: the centre saturates, its neighbours go to 0.5 - 1 -> 0.
    QVector<double> spot(5 * 5, 0.0);
    spot[12] = 1.0;
    const QVector<double> spotFiltered = lithoimage::laplaceFilter(spot, 5, 5);
    QCOMPARE(spotFiltered.at(12), 1.0);
    QCOMPARE(spotFiltered.at(0), 0.0);
}

void TstLiSegmentation::threshold_data()
{
    QTest::addColumn<double>("threshold");
    QTest::addColumn<QRgb>("dominant");
    QTest::addColumn<QVector<double>>("expected");
    const double g = lithoimage::grayLevel(qRgb(128, 128, 128));
    const double white = lithoimage::grayLevel(qRgb(255, 255, 255));
    QTest::newRow("0.0 keeps grey levels") << 0.0 << 0xFF000000u << QVector<double>{0.0, g, white};
    QTest::newRow("0.009 keeps grey levels") << 0.009 << 0xFF000000u << QVector<double>{0.0, g, white};
    QTest::newRow("0.01 with black: cut 0") << 0.01 << 0xFF000000u << QVector<double>{0.0, 1.0, 1.0};
    QTest::newRow("0.5 with black: cut 0") << 0.5 << 0xFF000000u << QVector<double>{0.0, 1.0, 1.0};
    QTest::newRow("0.6 with white: cut 0.6") << 0.6 << 0xFFFFFFFFu << QVector<double>{0.0, 0.0, 1.0};
}

void TstLiSegmentation::threshold()
{
    QFETCH(double, threshold);
    QFETCH(QRgb, dominant);
    QFETCH(QVector<double>, expected);
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(128, 128, 128));
    image.setPixel(2, 0, qRgb(255, 255, 255));
    LiParameters parameters;
    parameters.threshold = threshold;
    int width = 0;
    QCOMPARE(lithoimage::grayProfile(image, 0, 0, 10, 10, dominant, parameters, &width), expected);
}

void TstLiSegmentation::prepareLegendGivesPaletteColours()
{
    LiTestBlocks blocks;
    for (int i = 0; i < 28; ++i)
        blocks.append({QRect(10 + (i % 7) * 40, 10 + (i / 7) * 40, 30, 30), qRgb(i * 9, 50, 200)});
    const LiClassifier classifier(LiParameters::interpreter());
    const LiLegend legend = classifier.segmentLegend(liTestLegend(300, 200, blocks), 0xFFFFFFFFu, 24, 24, 2);
    QCOMPARE(legend.size(), 28);
    classifier.prepareLegend(legend);
    const LiLegendItem &first = *legend.value(0);
    QCOMPARE(first.colour, QColor(QStringLiteral("blue")).rgba());
    QCOMPARE(legend.value(1)->colour, QColor(QStringLiteral("cadetblue")).rgba());
    QCOMPARE(legend.value(25)->colour, QColor(QStringLiteral("yellowgreen")).rgba());
    // The palette wraps after 26 names.
    QCOMPARE(legend.value(26)->colour, QColor(QStringLiteral("blue")).rgba());
    QCOMPARE(first.histogram, (LiHistogram{{qRgb(0, 50, 200), 26 * 26}}));
    QCOMPARE(first.profileWidth, 26);
    QCOMPARE(first.profileValues.size(), 26 * 26);
}

void TstLiSegmentation::profileImage()
{
    LiLegendItem item;
    item.profileValues = {0.0, 0.5, 1.0, 0.25, 0.75, 1.0};
    item.profileWidth = 3;
    const QImage image = item.profileImage();
    QCOMPARE(image.size(), QSize(3, 2));
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(1, 0), qRgb(128, 128, 128));
    QCOMPARE(image.pixel(0, 1), qRgb(64, 64, 64));
    // Cached: a later change of the profile does not redraw it.
    item.profileValues.fill(0.0);
    QCOMPARE(item.profileImage(), image);
}

void TstLiSegmentation::damagedProfileHasNoRows()
{
    LiLegendItem item;
    item.profileValues = {0.1, 0.2, 0.3};
    for (int width : {0, 2, -1}) {
        item.profileWidth = width;
        int w = -5;
        int h = -5;
        item.profile(&w, &h);
        QCOMPARE(w, 0);
        QCOMPARE(h, 0);
        QVERIFY(item.profileImage().isNull());
    }
}

QTEST_MAIN(TstLiSegmentation)
#include "tst_liSegmentation.moc"
