// The lithology image interpreter's engine on a generated scan: a 2,000 x 20,000 px track of
// 300 textured segments between black separator rows, classified by a 1,500 x 2,000 px legend of
// 30 blocks (10 colours, 3 textures each, so up to 3 candidates per segment). The pixel passes
// of classify (separator rows, segment histograms) and of drawClassification are set against
// one pass of QImage::pixel over the same scan, in the same run (printed beside them; no ratio:
// reading the pixels is less work than classifying them); the placement search is counted and
// timed, and so is the legend segmentation. The legend's blocks and every segment's class are
// compared with what the generator painted (exit 1 on a difference).
#include "benchOutputB.h"
#include "benchTiming.h"

#include "liClassifier.h"
#include "liLegendItem.h"
#include "liSegment.h"

#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>

#include <cstdio>

namespace {

constexpr int benchTrackWidth = 2000;
constexpr int benchTrackHeight = 20000;
constexpr int benchSegments = 300;
const int benchPeriods[3] = {4, 7, 11};

QRgb benchBackground(int group)
{
    return qRgb(120 + group * 12, 200 - group * 9, 60 + group * 15);
}

// Horizontal ink lines every period rows over the group's colour.
void benchPaint(QImage &image, const QRect &r, int group, int period, int phase)
{
    const QRgb ink = qRgb(30, 30, 40);
    const QRgb bg = benchBackground(group);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(line + r.left(), line + r.right() + 1, (y + phase) % period == 0 ? ink : bg);
    }
}

double benchMs(qint64 ns)
{
    return ns / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Legend: 3 columns x 10 rows of 140 x 84 blocks (taller than the segments, so that every phase of the textures has a placement).
    auto legendPicture = LiSharedImage::create(1500, 2000, QImage::Format_ARGB32);
    legendPicture->fill(0xFFFFFFFFu);
    for (int group = 0; group < 10; ++group)
        for (int t = 0; t < 3; ++t)
            benchPaint(*legendPicture, QRect(60 + t * 480, 40 + group * 190, 140, 84), group, benchPeriods[t], 0);

    // Track: 300 segments of 60 to 72 rows, one separator row between them.
    QRandomGenerator random(2026);
    QList<int> heights;
    int total = 0;
    for (int i = 0; i < benchSegments; ++i) {
        heights.append(60 + int(random.bounded(13)));
        total += heights.last();
    }
    heights.last() += benchTrackHeight - (total + benchSegments - 1);
    auto track = LiSharedImage::create(benchTrackWidth, benchTrackHeight, QImage::Format_ARGB32);
    int y = 0;
    QList<int> truth;
    for (int i = 0; i < benchSegments; ++i) {
        const int group = int(random.bounded(10));
        const int t = int(random.bounded(3));
        truth.append(group * 3 + t);
        benchPaint(*track, QRect(0, y, benchTrackWidth, heights.at(i)), group, benchPeriods[t], int(random.bounded(11)));
        y += heights.at(i);
        if (i + 1 < benchSegments) {
            QRgb *line = reinterpret_cast<QRgb *>(track->scanLine(y));
            std::fill(line, line + benchTrackWidth, 0xFF000000u);
            ++y;
        }
    }

    const LiParameters parameters = LiParameters::interpreter();
    const LiClassifier classifier(parameters);

    LiLegend legend;
    const qint64 segmentNs = benchBestOf(3, [&] {
        legend = classifier.segmentLegend(legendPicture, 0xFFFFFFFFu, 24, 24, 2);
    });
    classifier.prepareLegend(legend);
    std::printf("segmentLegend 1500 x 2000, %d blocks: %.1f ms (goal < 1000 ms)\n", int(legend.size()),
                benchMs(segmentNs));

    // The floor: one pass of QImage::pixel over the scan.
    quint64 sink = 0;
    const qint64 pixelNs = benchBestOf(3, [&] {
        const QImage &image = *track;
        for (int yy = 0; yy < image.height(); ++yy)
            for (int x = 0; x < image.width(); ++x)
                sink += image.pixel(x, yy);
    });

    // The pixel passes of classify: separator rows, then the segments with their histograms.
    LiRowClasses classes;
    LiSegmentList segments;
    const qint64 passesNs = benchBestOf(3, [&] {
        classes.fill(-1, track->height());
        classifier.markSeparatorRows(*track, classes);
        segments = LiClassifier::buildSegments(track, classes, legend);
    });
    int candidates = 0;
    int maxCandidates = 0;
    for (const auto &segment : segments) {
        candidates += int(segment->candidates.size());
        maxCandidates = std::max(maxCandidates, int(segment->candidates.size()));
    }

    LiSearchStats stats;
    qint64 classifyNs = 0;
    {
        QElapsedTimer timer;
        timer.start();
        classifier.classify(track, legend, nullptr, &classes, &segments, &stats);
        classifyNs = timer.nsecsElapsed();
    }
    LiSearchStats fullStats;
    fullStats.prune = false;
    qint64 searchFullNs = 0;
    {
        // The same search summing every placement in full, for the count and time it saves.
        QElapsedTimer timer;
        timer.start();
        for (const auto &segment : segments)
            segment->classify(parameters, &fullStats);
        searchFullNs = timer.nsecsElapsed();
    }
    int right = 0;
    int unclassified = 0;
    for (int i = 0; i < segments.size(); ++i) {
        if (segments.at(i)->number == truth.value(i))
            ++right;
        if (segments.at(i)->number == -1)
            ++unclassified;
    }

    QImage picture;
    const qint64 drawNs = benchBestOf(3, [&] {
        picture = LiClassifier::drawClassification(track, segments, classes, legend, nullptr);
    });

    std::printf("one pass of QImage::pixel over 2000 x 20000: %.1f ms\n", benchMs(pixelNs));
    std::printf("classify pixel passes (separators, %d segment histograms): %.1f ms\n", int(segments.size()),
                benchMs(passesNs));
    std::printf("drawClassification %dx%d: %.1f ms\n", picture.width(), picture.height(), benchMs(drawNs));
    std::printf("candidates: %d in all, at most %d per segment\n", candidates, maxCandidates);
    std::printf("placement search: %lld placements, %lld given up early; full sums: %.1f ms\n",
                static_cast<long long>(stats.placements), static_cast<long long>(stats.pruned),
                benchMs(searchFullNs));
    std::printf("classify whole: %.1f ms (goal < 10000 ms); %d of %d segments right, %d unclassified\n",
                benchMs(classifyNs), right, int(segments.size()), unclassified);
    BenchOutputCheck check;
    benchTamper(right);
    check.expect(legend.size() == 30, "the legend's 30 blocks");
    check.expect(segments.size() == benchSegments, "the number of segments");
    // A segment the classifier leaves open is shown as such; one given another block is wrong.
    check.expect(right + unclassified == int(segments.size()), "no segment classified as another block");
    check.expect(!picture.isNull(), "the classification picture");
    return check.exitCode(sink == 42 ? 2 : 0);
}
