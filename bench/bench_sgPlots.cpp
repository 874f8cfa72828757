// Speed of plot areas and line series at 1600 x 1000, against floors measured in the same run:
// 20 well-log tracks of 100,000 samples redrawn in full and zoomed to 1 % of the depth range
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

    BenchPlotsScene(int first, int count)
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
            track->addSeries(new SgLineSeries("s", new SgVectorDataSrc("src", count, z.data(), "m", v.data(), "",
                                                                       false, 0, true),
                                              true),
                             axe, true);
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

// The least a full redraw must do: fill the image and draw, per track, one antialiased polyline
// through one point per pixel row.
qint64 benchPlotsFloor()
{
    QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    std::vector<QPolygon> lines(benchPlotsTracks);
    for (int k = 0; k < benchPlotsTracks; ++k)
        for (int r = 0; r < 1000; ++r)
            lines[size_t(k)] << QPoint(k * 80 + int(benchSgTrackValue(k, r * 100) * 80 / 150), r);
    return benchBestOf(benchPlotsRounds, [&] {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (const QPolygon &l : lines)
            p.drawPolyline(l);
    });
}

void benchPlotsRedraw(qint64 floorNs)
{
    BenchPlotsScene full(0, benchPlotsSamples);
    full.graphic->redraw();
    const qint64 fullNs = benchBestOf(benchPlotsRounds, [&] { full.graphic->redraw(); });
    benchPlotsLine("redraw of 20 tracks x 100,000 samples at 1600 x 1000 (target 150 ms) against filling the image "
                   "and 20 antialiased polylines of 1,000 points",
                   floorNs, fullNs);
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
    const qint64 floorNs = benchPlotsFloor();
    benchPlotsRedraw(floorNs);
    benchPlotsHitTest();
    return 0;
}
