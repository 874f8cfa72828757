// Classifying a track by a legend: separator rows, segments, candidates, the acceptance rules
// of the profile comparison, the bridging of separators, determinism, and the review picture.
#include "liClassifier.h"
#include "liImageOps.h"
#include "liLegendItem.h"
#include "liSegment.h"
#include "liTestPictures.h"
#include "lithologyCatalogueFixture.h"
#include "lithologyManagerBase.h"

#include <QTest>

#include <cmath>

typedef QList<QPair<int, QRgb>> LiTestRuns;
Q_DECLARE_METATYPE(LiTestRuns)

namespace {

const QRgb tstSeparator = 0xFF000000u;

// An item whose histogram and profile are given: a constant profile of the value.
LiSharedLegendItem tstItem(int number, QRgb dominant, double value, int width = 20, int rows = 10)
{
    auto item = LiSharedLegendItem::create();
    item->number = number;
    item->histogram = {{dominant, width * rows}};
    item->profileValues = QVector<double>(width * rows, value);
    item->profileWidth = width;
    return item;
}

// The legend of three blocks in three colours, prepared as the dialog prepares it.
LiLegend tstPreparedLegend(const LiClassifier &classifier)
{
    const LiLegend legend = classifier.segmentLegend(
        liTestLegend(300, 100, {{QRect(10, 10, 40, 40), 0xFFC00000u}, {QRect(100, 10, 40, 40), 0xFF00C000u},
                                {QRect(200, 10, 40, 40), 0xFF0000C0u}}),
        0xFFFFFFFFu, 24, 24, 2);
    classifier.prepareLegend(legend);
    return legend;
}

LiParameters tstDialogParameters()
{
    return LiParameters::interpreter();
}

} // namespace

class TstLiClassification : public QObject
{
    Q_OBJECT

private slots:
    void acceptance_data();
    void acceptance();
    void candidatesByDominantColour();
    void segments_data();
    void segments();
    void bridgeSeparatorRows_data();
    void bridgeSeparatorRows();
    void classifyTrack();
    void classifyTwiceGivesTheSameRows();
    void pruningChangesNothing();
    void texturedCandidates();
    void drawClassification();
    void drawClassificationWithPattern();
};

void TstLiClassification::acceptance_data()
{
    QTest::addColumn<QList<double>>("distances");
    QTest::addColumn<int>("expected");
    QTest::newRow("no candidate") << QList<double>() << -1;
    // One candidate is taken without comparing profiles, however far it is.
    QTest::newRow("one far candidate") << QList<double>{0.9} << 0;
    QTest::newRow("best at most minDifference: no ratio test") << QList<double>{0.0005, 0.0016} << 0;
    QTest::newRow("ratio 0.15 below 0.2") << QList<double>{0.01, 0.0115} << -1;
    QTest::newRow("ratio above 0.2") << QList<double>{0.01, 0.013} << 0;
    QTest::newRow("equal distances") << QList<double>{0.004, 0.004} << -1;
    QTest::newRow("margin below minDifference") << QList<double>{0.0002, 0.0009} << -1;
    QTest::newRow("best not below maxDistance") << QList<double>{0.025, 0.2} << -1;
    QTest::newRow("the second number is the best") << QList<double>{0.02, 0.0001} << 1;
    QTest::newRow("three candidates") << QList<double>{0.02, 0.015, 0.0001} << 2;
}

void TstLiClassification::acceptance()
{
    QFETCH(QList<double>, distances);
    QFETCH(int, expected);
    // A uniform segment: its profile is the constant grey g, so that a candidate of constant
    // value g - sqrt(d) lies at distance d.
    const QRgb grey = qRgb(120, 120, 120);
    auto track = liTestTrack(30, {{12, grey}});
    LiSegment segment(track, 0, 11);
    const double g = lithoimage::grayLevel(grey);
    LiLegend legend;
    for (int i = 0; i < distances.size(); ++i)
        legend.insert(i, tstItem(i, grey, g - std::sqrt(distances.at(i))));
    segment.findCandidates(legend);
    QCOMPARE(segment.candidates.size(), distances.size());
    QCOMPARE(segment.classify(tstDialogParameters()), expected);
    QCOMPARE(segment.number, expected);
    if (distances.size() > 1) {
        QCOMPARE(segment.distances.size(), distances.size());
        // Ascending by distance, ties by ascending number.
        for (int i = 1; i < segment.distances.size(); ++i)
            QVERIFY(segment.distances.at(i - 1) <= segment.distances.at(i));
        QVERIFY(std::fabs(segment.distances.first().first - *std::min_element(distances.begin(), distances.end()))
                < 1e-12);
    }
}

void TstLiClassification::candidatesByDominantColour()
{
    const QRgb a = qRgb(200, 10, 10);
    const QRgb b = qRgb(10, 200, 10);
    LiLegend legend;
    legend.insert(0, tstItem(0, b, 0.5));
    legend.insert(1, tstItem(1, a, 0.5));
    legend.insert(2, tstItem(2, a | 0x00000001u, 0.5));
    legend.insert(3, tstItem(3, a, 0.5));
    auto empty = LiSharedLegendItem::create();
    empty->number = 4;
    legend.insert(4, empty);
    LiSegment segment(liTestTrack(10, {{5, a}}), 0, 4);
    segment.findCandidates(legend);
    QList<int> numbers;
    for (const auto &item : segment.candidates)
        numbers.append(item->number);
    QCOMPARE(numbers, (QList<int>{1, 3}));
}

void TstLiClassification::segments_data()
{
    QTest::addColumn<LiTestRuns>("runs");
    QTest::addColumn<QList<QPoint>>("expected"); // (first, last) of each segment
    QTest::addColumn<LiRowClasses>("rowClasses");
    const QRgb c = qRgb(90, 90, 90);
    QTest::newRow("no separator") << LiTestRuns{{6, c}} << QList<QPoint>{{0, 5}} << LiRowClasses(6, -1);
    QTest::newRow("only separators") << LiTestRuns{{4, tstSeparator}} << QList<QPoint>() << LiRowClasses(4, -2);
    QTest::newRow("runs between separators")
        << LiTestRuns{{1, tstSeparator}, {3, c}, {2, tstSeparator}, {2, c}}
        << QList<QPoint>{{1, 3}, {6, 7}} << LiRowClasses{-2, -1, -1, -1, -2, -2, -1, -1};
}

void TstLiClassification::segments()
{
    QFETCH(LiTestRuns, runs);
    QFETCH(QList<QPoint>, expected);
    QFETCH(LiRowClasses, rowClasses);
    LiRowClasses classes;
    LiSegmentList segments;
    LiClassifier().classify(liTestTrack(20, runs), LiLegend(), nullptr, &classes, &segments);
    QCOMPARE(classes, rowClasses);
    QCOMPARE(segments.size(), expected.size());
    for (int i = 0; i < segments.size(); ++i)
        QCOMPARE(QPoint(segments.at(i)->firstRow, segments.at(i)->lastRow), expected.at(i));
}

void TstLiClassification::bridgeSeparatorRows_data()
{
    QTest::addColumn<LiRowClasses>("before");
    QTest::addColumn<LiRowClasses>("after");
    QTest::newRow("between equal classes") << LiRowClasses{0, -2, 0} << LiRowClasses{0, 0, 0};
    QTest::newRow("between different classes") << LiRowClasses{0, -2, 1} << LiRowClasses{0, -2, 1};
    QTest::newRow("next to unclassified") << LiRowClasses{-1, -2, -1} << LiRowClasses{-1, -2, -1};
    QTest::newRow("two rows thick") << LiRowClasses{3, -2, -2, 3} << LiRowClasses{3, -2, -2, 3};
    QTest::newRow("first and last rows stay") << LiRowClasses{-2, 2, -2} << LiRowClasses{-2, 2, -2};
    QTest::newRow("several") << LiRowClasses{1, -2, 1, 1, -2, 1} << LiRowClasses{1, 1, 1, 1, 1, 1};
}

void TstLiClassification::bridgeSeparatorRows()
{
    QFETCH(LiRowClasses, before);
    QFETCH(LiRowClasses, after);
    LiClassifier::bridgeSeparatorRows(before);
    QCOMPARE(before, after);
}

void TstLiClassification::classifyTrack()
{
    const LiClassifier classifier(tstDialogParameters());
    const LiLegend legend = tstPreparedLegend(classifier);
    QCOMPARE(legend.size(), 3);
    // Runs of the three colours, an unknown colour, and single separators between them.
    auto track = liTestTrack(60, {{10, 0xFFC00000u}, {1, tstSeparator}, {10, 0xFFC00000u}, {1, tstSeparator},
                                  {5, 0xFF0000C0u}, {2, tstSeparator}, {4, 0xFF00C000u}, {1, tstSeparator},
                                  {3, 0xFF777777u}});
    LiRowClasses classes;
    LiSegmentList segments;
    classifier.classify(track, legend, nullptr, &classes, &segments);
    LiRowClasses expected;
    expected << LiRowClasses(21, 0) << -2 << LiRowClasses(5, 2) << -2 << -2 << LiRowClasses(4, 1) << -2
             << LiRowClasses(3, -1);
    QCOMPARE(classes, expected);
    QCOMPARE(segments.size(), 5);
    QCOMPARE(segments.at(4)->number, -1);
    QCOMPARE(segments.at(2)->number, 2);
}

void TstLiClassification::classifyTwiceGivesTheSameRows()
{
    // Textured runs whose two colours have equal counts: the dominant colour, and so the
    // candidates, must not depend on the order of a hash.
    const QRgb a = qRgb(40, 160, 40);
    const QRgb b = qRgb(160, 40, 160);
    auto legendPicture = LiSharedImage::create(200, 60, QImage::Format_ARGB32);
    legendPicture->fill(0xFFFFFFFFu);
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 50; ++x)
            legendPicture->setPixel(x, y, (x + y) % 2 ? a : b);
    for (int y = 10; y < 50; ++y)
        for (int x = 100; x < 140; ++x)
            legendPicture->setPixel(x, y, (x / 4 + y / 4) % 2 ? a : b);
    auto track = LiSharedImage::create(80, 200, QImage::Format_ARGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 80; ++x)
            track->setPixel(x, y, y % 50 == 49 ? tstSeparator : (y / 50) % 2 ? ((x + y) % 2 ? a : b)
                                                                               : ((x / 4 + y / 4) % 2 ? a : b));
    const LiClassifier classifier(tstDialogParameters());
    LiRowClasses first;
    LiRowClasses second;
    for (LiRowClasses *out : {&first, &second}) {
        const LiLegend legend = classifier.segmentLegend(legendPicture, 0xFFFFFFFFu, 24, 24, 2);
        classifier.prepareLegend(legend);
        QCOMPARE(legend.size(), 2);
        QCOMPARE(legend.value(0)->dominantColour(), std::min(a, b));
        classifier.classify(track, legend, nullptr, out);
    }
    QCOMPARE(first, second);
    QCOMPARE(first.at(0), 1);
    QCOMPARE(first.at(60), 0);
}

void TstLiClassification::pruningChangesNothing()
{
    // Candidates and a segment with varied profiles, compared with and without giving up
    // placements early.
    const QRgb d = qRgb(100, 100, 100);
    auto track = LiSharedImage::create(90, 40, QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 90; ++x)
            track->setPixel(x, y, (x * 7 + y * 3) % 5 ? d : qRgb((x * 13) % 256, y * 5, 30));
    LiLegend legend;
    for (int i = 0; i < 3; ++i) {
        auto item = tstItem(i, d, 0.0, 17 + i * 11, 9 + i * 13);
        for (int k = 0; k < item->profileValues.size(); ++k)
            item->profileValues[k] = ((k * (i + 3)) % 7) / 7.0;
        legend.insert(i, item);
    }
    LiSegment pruned(track, 0, 39);
    LiSegment full(track, 0, 39);
    pruned.findCandidates(legend);
    full.findCandidates(legend);
    QCOMPARE(pruned.candidates.size(), 3);
    LiSearchStats prunedStats;
    LiSearchStats fullStats;
    fullStats.prune = false;
    pruned.classify(tstDialogParameters(), &prunedStats);
    full.classify(tstDialogParameters(), &fullStats);
    QCOMPARE(pruned.distances, full.distances);
    QCOMPARE(prunedStats.placements, fullStats.placements);
    QCOMPARE(fullStats.pruned, qint64(0));
    QVERIFY(prunedStats.pruned > 0);
}

void TstLiClassification::texturedCandidates()
{
    // Two legend blocks of one dominant colour told apart by their texture: stripes two rows
    // apart and stripes eight rows apart.
    const QRgb bg = qRgb(230, 210, 150);
    const QRgb ink = qRgb(60, 60, 60);
    auto legendPicture = LiSharedImage::create(260, 120, QImage::Format_ARGB32);
    legendPicture->fill(0xFFFFFFFFu);
    auto paint = [](QImage &image, QRect r, int period, QRgb bg, QRgb ink) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                image.setPixel(x, y, y % period == 0 ? ink : bg);
    };
    paint(*legendPicture, QRect(10, 10, 100, 100), 2 + 1, bg, ink);
    paint(*legendPicture, QRect(140, 10, 100, 100), 8, bg, ink);
    auto track = LiSharedImage::create(200, 121, QImage::Format_ARGB32);
    paint(*track, QRect(0, 0, 200, 60), 8, bg, ink);
    paint(*track, QRect(0, 61, 200, 60), 3, bg, ink);
    for (int x = 0; x < 200; ++x)
        track->setPixel(x, 60, tstSeparator);
    const LiClassifier classifier(tstDialogParameters());
    const LiLegend legend = classifier.segmentLegend(legendPicture, 0xFFFFFFFFu, 24, 24, 2);
    classifier.prepareLegend(legend);
    LiRowClasses classes;
    LiSegmentList segments;
    classifier.classify(track, legend, nullptr, &classes, &segments);
    QCOMPARE(segments.size(), 2);
    QCOMPARE(segments.at(0)->candidates.size(), 2);
    QCOMPARE(segments.at(0)->number, 1);
    QCOMPARE(segments.at(1)->number, 0);
}

void TstLiClassification::drawClassification()
{
    const LiClassifier classifier(tstDialogParameters());
    const LiLegend legend = tstPreparedLegend(classifier);
    auto track = liTestTrack(60, {{10, 0xFFC00000u}, {2, tstSeparator}, {5, 0xFF0000C0u}, {1, tstSeparator},
                                  {6, 0xFF777777u}});
    LiRowClasses classes;
    LiSegmentList segments;
    classifier.classify(track, legend, nullptr, &classes, &segments);
    // One segment with two candidates, for the candidate list.
    segments.at(1)->candidates = {legend.value(2), legend.value(1)};
    const QImage picture = LiClassifier::drawClassification(track, segments, classes, legend, nullptr);
    const int w = track->width();
    QCOMPARE(picture.size(), QSize(w + 110, track->height() + 20));
    QCOMPARE(picture.pixel(5, 5), qRgb(255, 255, 255));
    QCOMPARE(picture.pixel(10, 10), 0xFFC00000u);
    QCOMPARE(picture.pixel(10 + w - 1, 10 + 12), 0xFF0000C0u);
    // The strip: the item's colour, white for separators, black for unclassified rows.
    for (int x = w + 40; x <= w + 49; ++x) {
        QCOMPARE(picture.pixel(x, 10 + 3), legend.value(0)->colour);
        QCOMPARE(picture.pixel(x, 10 + 14), legend.value(2)->colour);
        QCOMPARE(picture.pixel(x, 10 + 17), qRgb(255, 255, 255));
        QCOMPARE(picture.pixel(x, 10 + 20), qRgb(0, 0, 0));
    }
    QCOMPARE(picture.pixel(w + 39, 10 + 3), qRgb(255, 255, 255));
    // First and last rows of each segment.
    for (const auto &segment : segments) {
        QCOMPARE(picture.pixel(w + 50, segment->firstRow + 10), qRgb(255, 0, 0));
        QCOMPARE(picture.pixel(w + 58, segment->lastRow + 10), qRgb(0, 0, 255));
    }
    // The segment numbers and the candidate list are drawn in their columns.
    auto inked = [&picture](int left, int right, int top, int bottom) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (picture.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    QVERIFY(inked(w + 20, w + 38, 0, picture.height() - 1));
    QVERIFY(inked(w + 60, w + 109, 12, 30));
}

void TstLiClassification::drawClassificationWithPattern()
{
    LithologyManagerBase catalogue;
    lithologyFillCatalogue(&catalogue);
    const LiClassifier classifier(tstDialogParameters());
    const LiLegend legend = tstPreparedLegend(classifier);
    legend.value(0)->lithologyId = 1; // Arenito, pattern "p" (yellow)
    legend.value(2)->lithologyId = 4; // Folhelho: no pattern, its colour stays
    auto track = liTestTrack(40, {{8, 0xFFC00000u}, {1, tstSeparator}, {8, 0xFF0000C0u}});
    LiRowClasses classes;
    LiSegmentList segments;
    classifier.classify(track, legend, nullptr, &classes, &segments);
    const QImage picture = LiClassifier::drawClassification(track, segments, classes, legend, &catalogue);
    QCOMPARE(picture.pixel(40 + 44, 10 + 3), QColor(Qt::yellow).rgb());
    QCOMPARE(picture.pixel(40 + 44, 10 + 12), legend.value(2)->colour);
}

QTEST_MAIN(TstLiClassification)
#include "tst_liClassification.moc"
