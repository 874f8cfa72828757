// Speed of plot areas and line series at 1600 x 1000, against floors measured in the same run:
// 20 well-log tracks of 100,000 samples redrawn in full against the same picture drawn by plain
// code (every sample read from the same arrays, turned into pixels, the polylines drawn with
// QPainter; the two pictures compared, exit 1 on a difference), zoomed to 1 % of the depth range
// (against tracks that hold only that 1 %), and findSeriesAt on 100,000 sorted samples.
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

void benchPlotsHitTest()
{
    BenchPlotsScene scene(0, benchPlotsSamples);
    scene.graphic->redraw();
    SgPlotArea *track = scene.tracks[3];
    SgPainter *painter = scene.graphic->painter();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    track->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int calls = 1000;
    int hits = 0;
    const qint64 ns = benchBestOf(benchPlotsRounds, [&] {
        hits = 0;
        for (int c = 0; c < calls; ++c) {
            int index = -1;
            bool onMark = false;
            hits += track->findSeriesAt(painter, x1 + c % (x2 - x1 + 1), y1 + (c * 7) % (y2 - y1 + 1), 3, true, &index,
                                        nullptr, &onMark) != nullptr;
        }
    });
    // Floor: a binary search of the same depth column, as many times.
    std::vector<double> z(benchPlotsSamples);
    for (int i = 0; i < benchPlotsSamples; ++i)
        z[size_t(i)] = i * benchPlotsStep;
    volatile long sink = 0;
    const qint64 floorNs = benchBestOf(benchPlotsRounds, [&] {
        for (int c = 0; c < calls; ++c)
            sink = sink + (std::lower_bound(z.begin(), z.end(), (c * 7919 % benchPlotsSamples) * benchPlotsStep) - z.begin());
    });
    std::printf("findSeriesAt on 100,000 sorted samples: %.4f ms per call (target 1 ms), %d of %d calls hit; "
                "std::lower_bound on the depths: %.5f ms per call, ratio %.1f\n",
                ns / 1e6 / calls, hits, calls, floorNs / 1e6 / calls, double(ns) / double(floorNs));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool same = benchPlotsRedraw(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    benchPlotsHitTest();
    return same ? 0 : 1;
}
