// Speed of plot areas and line series at 1600 x 1000, against floors measured in the same run:
// 20 well-log tracks of 100,000 samples redrawn in full against the same picture drawn by plain
// code (every sample read from the same arrays, turned into pixels, the polylines drawn with
// QPainter; the two pictures compared, exit 1 on a difference), zoomed to 1 % of the depth range
// (against tracks that hold only that 1 %), and findSeriesAt on 100,000 sorted samples (against the
// same answer by plain code; the answers compared, exit 1 on a difference).
#include "benchCallgrind.h"
#include "benchSgTracks.h"
#include "benchTiming.h"
#include "sgAxe.h"
#include "sgFixedGuideline.h"
#include "sgGraphic.h"
#include "sgLineSeries.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"
#include "sgVectorDataSrc.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int benchPlotsRounds = 7;
const int benchPlotsTracks = 20;
const int benchPlotsSamples = 100000;
const double benchPlotsStep = 0.1;

// A graphic of 20 tracks side by side on one vertical depth axe; each track draws samples
// first .. first + count - 1 of the same curves.
struct BenchPlotsScene
{
    QWidget widget;
    std::unique_ptr<SgGraphic> graphic;
    SgAxe *depth = nullptr;
    std::vector<SgPlotArea *> tracks;
    std::vector<SgVectorDataSrc *> sources;
    int samples = 0;

    BenchPlotsScene(int first, int count) : samples(count)
    {
        graphic = benchSgGraphic(&widget);
        SgGraphic *g = graphic.get();
        depth = new SgAxe("depth", SgAxe::X_AXE, SgAxe::VERTICAL, false);
        depth->setLimits(benchPlotsSamples * benchPlotsStep, 0);
        SgGuideline *left = g->leftGuideline();
        std::vector<double> z(static_cast<size_t>(count)), v(static_cast<size_t>(count));
        for (int k = 0; k < benchPlotsTracks; ++k) {
            SgGuideline *right = new SgFixedGuideline(g, left, 80, PIXELS);
            auto *axe = new SgAxe("v", SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
            axe->setLimits(0, 150);
            auto *track = new SgPlotArea(g, "track", left, right, g->bottomGuideline(), g->topGuideline(), depth, axe,
                                         k == 0);
            for (int i = 0; i < count; ++i) {
                z[size_t(i)] = (first + i) * benchPlotsStep;
                v[size_t(i)] = benchSgTrackValue(k, first + i);
            }
            auto *source = new SgVectorDataSrc("src", count, z.data(), "m", v.data(), "", false, 0, true);
            track->addSeries(new SgLineSeries("s", source, true), axe, true);
            sources.push_back(source);
            tracks.push_back(track);
            left = right;
        }
        graphic->resize();
    }
};

void benchPlotsLine(const char *operation, qint64 floorNs, qint64 ns)
{
    std::printf("%s: %.3f ms, floor %.3f ms, ratio %.2f\n", operation, ns / 1e6, floorNs / 1e6,
                double(ns) / double(floorNs));
}

// The full redraw's picture by plain code: the graphic's background inside its black frame, then
// per track every sample read from its source (the same data the series reads, in blocks), from
// the depth axis' first limit (the bottom) to its second as the series draws them, turned into
// pixels by the track's linear scales (from its device columns, first x1 = 80k - 1 to x2 = 80k +
// 79, and rows 0..999 bottom up; truncated as any device coordinate) and drawn as one antialiased
// polyline with a black cosmetic pen, flat caps and miter joins (see BenchRowPolyline).
void benchPlotsFloorDraw(QImage *image, const BenchPlotsScene &scene)
{
    const int width = image->width(), height = image->height();
    QPainter p(image);
    p.fillRect(image->rect(), QColor(229, 226, 195));
    p.setPen(QPen(Qt::black, 0));
    p.drawRect(0, 0, width - 1, height - 1);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // Device rows count up from the bottom: the axis' first limit (the deepest) at row 0.
    const int top = height - 1;
    const double depthEnd = benchPlotsSamples * benchPlotsStep;
    const double zScale = (top - 0) / (0 - depthEnd), zOffset = 0 - depthEnd * zScale;
    BenchRowPolyline line;
    const int block = 512;
    double z[block], v[block];
    bool valid[block];
    for (size_t k = 0; k < scene.sources.size(); ++k) {
        const SgVectorDataSrc *source = scene.sources[k];
        const int x1 = k == 0 ? 0 : int(k) * 80 - 1, x2 = int(k) * 80 + 79;
        const double vScale = double(x2 - x1) / 150.0, vOffset = x1;
        for (int first = scene.samples - 1; first >= 0; first -= block) {
            const int n = source->blockValues(first, -1, std::min(block, first + 1), z, v, valid);
            for (int i = 0; i < n; ++i)
                line.add(int(v[i] * vScale + vOffset), top - int(z[i] * zScale + zOffset));
        }
        p.drawPolyline(line.take());
    }
}

// The pixels that differ between two pictures of the same size (all of them when the sizes
// differ), and the first of them.
int benchPlotsDifferences(const QImage &a, const QImage &b, QPoint *first)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(r));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c) {
            if (p[c] != q[c] && n++ == 0)
                *first = QPoint(c, r);
        }
    }
    return n;
}

// False when the full redraw's picture differs from the floor's.
bool benchPlotsRedraw(const QString &saveTo)
{
    BenchPlotsScene full(0, benchPlotsSamples);
    full.graphic->redraw();
    const QImage *screen = full.graphic->painter()->screenImage();
    if (!screen || screen->size() != QSize(1600, 1000)) {
        std::printf("the graphic's picture is not 1600 x 1000\n");
        return false;
    }
    QImage floorImage(screen->size(), screen->format());
    // Product and floor in turn, round after round.
    qint64 fullNs = -1, floorNs = -1;
    for (int round = 0; round < benchPlotsRounds; ++round) {
        const qint64 a = benchBestOf(1, [&] { full.graphic->redraw(); });
        const qint64 b = benchBestOf(1, [&] { benchPlotsFloorDraw(&floorImage, full); });
        fullNs = fullNs < 0 ? a : std::min(fullNs, a);
        floorNs = floorNs < 0 ? b : std::min(floorNs, b);
    }
    QPoint at;
    const int differ = benchPlotsDifferences(*full.graphic->painter()->screenImage(), floorImage, &at);
    benchPlotsLine("redraw of 20 tracks x 100,000 samples at 1600 x 1000 (target 150 ms) against the same picture "
                   "drawn by plain code (every sample converted, the polylines drawn with QPainter)",
                   floorNs, fullNs);
    if (differ)
        std::printf("  pictures DIFFER: %d pixels, the first at (%d, %d)\n", differ, at.x(), at.y());
    else
        std::printf("  pictures equal (1600 x 1000 pixels)\n");
    // bench_sgPlots <folder> keeps both pictures for a look.
    if (!saveTo.isEmpty()) {
        screen->save(saveTo + QStringLiteral("/sgPlots-product.png"));
        floorImage.save(saveTo + QStringLiteral("/sgPlots-floor.png"));
    }
    // 1 % of the depth range, in the middle.
    const int first = benchPlotsSamples / 2, count = benchPlotsSamples / 100;
    const double top = first * benchPlotsStep, bottom = (first + count - 1) * benchPlotsStep;
    full.depth->setLimits(bottom, top);
    full.graphic->redraw();
    const qint64 zoomNs = benchBestOf(benchPlotsRounds, [&] { full.graphic->redraw(); });
    BenchPlotsScene part(first, count);
    part.depth->setLimits(bottom, top);
    part.graphic->redraw();
    const qint64 partNs = benchBestOf(benchPlotsRounds, [&] { part.graphic->redraw(); });
    benchPlotsLine("redraw zoomed to 1 % of the depth range (target: within 2x) against tracks holding only that 1 %",
                   partNs, zoomNs);
    return differ == 0;
}

// findSeriesAt's floor: the same question answered by plain code over the track's arrays. The
// track's linear scales from its device rectangle and its axes' limits (depth along the rows,
// values along the columns), the pixel's depth, the samples on either side of it found by
// std::upper_bound, both turned into pixels (truncated as any device coordinate) and the
// segment's squared distance to the pixel against the tolerance's. The index of the segment's
// end when hit, else -1.
struct BenchPlotsHitFloor
{
    const double *z = nullptr, *v = nullptr;
    int n = 0;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double depth1 = 0, depth2 = 0, value1 = 0, value2 = 0;

    int hit(int x, int y, int tolerance) const
    {
        if (x < x1 || x > x2 || y < y1 || y > y2 || n < 2)
            return -1;
        const double sx = (x2 - x1) / (value2 - value1), ox = x1 - value1 * sx;
        const double sy = (y2 - y1) / (depth2 - depth1), oy = y1 - depth1 * sy;
        const double u = (y - oy) / sy;
        if (u < z[0] || u > z[n - 1])
            return -1;
        const int b = std::min<int>(n - 1, std::max<int>(1, int(std::upper_bound(z, z + n, u) - z)));
        const int a = b - 1;
        const double ax = int(v[a] * sx + ox), ay = int(z[a] * sy + oy);
        const double bx = int(v[b] * sx + ox), by = int(z[b] * sy + oy);
        const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0.0;
        const double qx = ax + t * dx - x, qy = ay + t * dy - y;
        return qx * qx + qy * qy < double(tolerance) * tolerance ? b : -1;
    }
};

// False when a call's answer (hit or not, and the segment) differs from the floor's.
bool benchPlotsHitTest()
{
    BenchPlotsScene scene(0, benchPlotsSamples);
    scene.graphic->redraw();
    const int trackIndex = 3;
    SgPlotArea *track = scene.tracks[size_t(trackIndex)];
    SgPainter *painter = scene.graphic->painter();
    BenchPlotsHitFloor floor;
    track->transformation()->deviceRect(&floor.x1, &floor.x2, &floor.y1, &floor.y2);
    scene.depth->limits(&floor.depth1, &floor.depth2);
    track->axes().front()->limits(&floor.value1, &floor.value2);
    // The same depths and values as the track's source holds.
    std::vector<double> z(benchPlotsSamples), v(benchPlotsSamples);
    for (int i = 0; i < benchPlotsSamples; ++i) {
        z[size_t(i)] = i * benchPlotsStep;
        v[size_t(i)] = benchSgTrackValue(trackIndex, i);
    }
    floor.z = z.data();
    floor.v = v.data();
    floor.n = benchPlotsSamples;
    const int calls = 1000;
    const int width = floor.x2 - floor.x1 + 1, height = floor.y2 - floor.y1 + 1;
    std::vector<int> product(calls, -2), plain(calls, -2);
    const auto productRound = [&] {
        for (int c = 0; c < calls; ++c) {
            int index = -1;
            bool onMark = false;
            product[size_t(c)] = track->findSeriesAt(painter, floor.x1 + c % width, floor.y1 + (c * 7) % height, 3,
                                                     true, &index, nullptr, &onMark)
                ? index
                : -1;
        }
    };
    const auto floorRound = [&] {
        for (int c = 0; c < calls; ++c)
            plain[size_t(c)] = floor.hit(floor.x1 + c % width, floor.y1 + (c * 7) % height, 3);
    };
    // Product and floor in turn, round after round, at the same pixels.
    qint64 ns = -1, floorNs = -1;
    for (int round = 0; round < benchPlotsRounds; ++round) {
        const qint64 a = benchBestOf(1, productRound);
        const qint64 b = benchBestOf(1, floorRound);
        ns = ns < 0 ? a : std::min(ns, a);
        floorNs = floorNs < 0 ? b : std::min(floorNs, b);
    }
    // Under callgrind (see benchCallgrind.h) one round of each in instructions too.
    const long long productIr = benchCallgrindCount("findSeriesAt", productRound);
    const long long floorIr = benchCallgrindCount("findSeriesAt floor", floorRound);
    int hits = 0, differ = 0, first = -1;
    for (int c = 0; c < calls; ++c) {
        hits += product[size_t(c)] >= 0;
        if (product[size_t(c)] != plain[size_t(c)] && differ++ == 0)
            first = c;
    }
    std::printf("findSeriesAt on 100,000 sorted samples: %.5f ms per call (target 1 ms), %d of %d calls hit; the "
                "same answer by plain code (pixel to depth, std::upper_bound, the segment's distance): %.5f ms per "
                "call, ratio %.2f\n",
                ns / 1e6 / calls, hits, calls, floorNs / 1e6 / calls, double(ns) / double(floorNs));
    if (productIr > 0 && floorIr > 0)
        std::printf("  instructions of the %d calls %lld, of the floor %lld: ratio %.2f\n", calls, productIr, floorIr,
                    double(productIr) / double(floorIr));
    if (differ)
        std::printf("  answers DIFFER in %d calls, the first call %d: %d against %d\n", differ, first,
                    product[size_t(first)], plain[size_t(first)]);
    else
        std::printf("  answers equal (%d calls)\n", calls);
    return differ == 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool same = benchPlotsRedraw(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    const bool sameHits = benchPlotsHitTest();
    return same && sameHits ? 0 : 1;
}
