// Speed of a decorated well-log graphic at 1600 x 1000 beside the same graphic bare, measured in
// the same run: 20 tracks of 100,000 samples on one depth axe, then the same tracks with a log
// header each, 10 colour fills of 10 classes, a class column and a lithology column of 10,000
// intervals each. No ratio: the bare tracks are less work, not the same work done plainly.
#include "benchSgTracks.h"
#include "benchTiming.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgFixedGuideline.h"
#include "sgGraphic.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgLineSeriesFillObjectColorStyler.h"
#include "sgPainter.h"
#include "sgPalette.h"
#include "sgPlotArea.h"
#include "sgVectorDataSrc.h"
#include "sglClassArea.h"
#include "sglDataSrc.h"
#include "sglInit.h"
#include "sglLitoArea.h"
#include "sglLogAxeArea.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const int benchDecoRounds = 7;
const int benchDecoTracks = 20;
// Samples times step give the 10,000 m of depth, which the 1 m intervals of BenchDecoClasses fill
// exactly; change these constants together.
const int benchDecoSamples = 100000;
const int benchDecoIntervals = 10000;
const double benchDecoStep = 0.1;
// Twenty tracks take 20 x 72 = 1440 px and the class column 80 more, which leaves at most 80 of
// the 1600 px for the lithology column.
const int benchDecoTrackWidth = 72;
const int benchDecoHeader = 60;

// Ten solid colours for classes and lithologies alike.
class BenchDecoPalette : public SgPalette
{
public:
    std::string name() const override { return "benchDeco"; }
    std::string itemName(int item) const override { return "L" + std::to_string(item); }
    // Items divisible by three get a cross pattern, so of the lithology codes 0 to 9 four are
    // hatched (0, 3, 6, 9) and six solid.
    bool prepareBrush(int item, SgBrush *brush, bool) override
    {
        static const SgColor colors[] = {SgColor::red, SgColor::green, SgColor::blue, SgColor::yellow,
                                         SgColor::cyan, SgColor::magenta, SgColor::gray, SgColor::dark_red,
                                         SgColor::dark_green, SgColor::dark_blue};
        brush->setFillStyle(item % 3 == 0 ? FS_CROSS : FS_SOLID);
        // Adding ten before the second remainder keeps a negative item inside the table: -3 gives
        // -3 + 10 = 7, dark_red.
        brush->setFgColor(colors[(item % 10 + 10) % 10]);
        return true;
    }
    SgColor getBackColor(int) const override { return SgColor::white; }
};

// 10,000 named intervals of 1 m over the 10,000 m of the tracks.
class BenchDecoClasses : public SglDataSrc
{
public:
    std::string name() const override { return "classes"; }
    const char *className() const override { return "BenchDecoClasses"; }
    // Accepts the limits in either order, since the depth axe is set with the larger one first.
    // One interval of margin is kept at the shallow end and the result is clamped to the data:
    // 5100 and 5000 give intervals 4999 to 5100.
    void setCurrentDomain(double min, double max) override
    {
        m_first = std::max(0, int(std::floor(std::min(min, max))) - 1);
        m_last = std::min(benchDecoIntervals - 1, int(std::ceil(std::max(min, max))));
    }
    // Returns false when the window misses the data. A domain of 20,000 to 20,100 leaves m_first
    // at 19,999 and m_last at 9,999, an empty range.
    bool currentDomainLimits(int *first, int *last) override
    {
        *first = m_first;
        *last = m_last;
        return m_first <= m_last;
    }
    SgPalette *palette() override { return &m_palette; }
    // Every 50th interval carries a text, 200 in all; the others return an empty string, which
    // also clears what the caller's string held.
    bool item(int index, double *begin, double *end, std::string *name) override
    {
        *begin = index;
        *end = index + 1;
        *name = index % 50 == 0 ? "C" + std::to_string(index % 10) : std::string();
        return true;
    }

private:
    BenchDecoPalette m_palette;
    // Until setCurrentDomain is called, the whole column counts as visible.
    int m_first = 0, m_last = benchDecoIntervals - 1;
};

struct BenchDecoScene
{
    // Declared first, destroyed last: the fills outlive the series that draw them.
    std::vector<std::unique_ptr<SgLineSeriesFillObject>> fills;
    // Declared before the graphic, so the widget is still there when the graphic built on it is
    // destroyed.
    QWidget widget;
    std::unique_ptr<SgGraphic> graphic;
    // The same axe serves the tracks and both columns, so one setLimits call on it moves the whole
    // scene to another depth range.
    SgAxe *depth = nullptr;
    BenchDecoClasses classes;
    std::vector<double> lithoDepths, lithoCodes;
    std::unique_ptr<SgVectorDataSrc> litho;

    // Fills only when decorated and withFills.
    BenchDecoScene(bool decorated, bool withFills)
    {
        graphic = benchSgGraphic(&widget);
        SgGraphic *g = graphic.get();
        depth = new SgAxe("depth", SgAxe::X_AXE, SgAxe::VERTICAL, false);
        depth->setLimits(benchDecoSamples * benchDecoStep, 0);
        // A bare track reaches the top of the graphic. A decorated one stops 60 px below it, and
        // the strip between plotTop and the top guideline takes the log header.
        SgGuideline *plotTop = g->topGuideline();
        if (decorated)
            plotTop = new SgFixedGuideline(g, g->topGuideline(), -benchDecoHeader, PIXELS);
        SgGuideline *left = g->leftGuideline();
        std::vector<double> z(benchDecoSamples), v(benchDecoSamples);
        for (int k = 0; k < benchDecoTracks; ++k) {
            // The guidelines form a chain: this right edge becomes the left edge of the next
            // track, so track k starts 72 * k px from the left of the graphic.
            SgGuideline *right = new SgFixedGuideline(g, left, benchDecoTrackWidth, PIXELS);
            auto *axe = new SgAxe("v" + std::to_string(k), SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
            axe->setLimits(0, 150);
            auto *track = new SgPlotArea(g, "track", left, right, g->bottomGuideline(), plotTop, depth, axe, k == 0);
            for (int i = 0; i < benchDecoSamples; ++i) {
                z[size_t(i)] = i * benchDecoStep;
                v[size_t(i)] = benchSgTrackValue(k, i);
            }
            auto *series = new SgLineSeries(
                "s", new SgVectorDataSrc("src", benchDecoSamples, z.data(), "m", v.data(), "", false, 0, true), true);
            series->setDirection(SgAxe::VERTICAL);
            track->addSeries(series, axe, true);
            if (decorated) {
                new SglLogAxeArea(g, "header", left, right, plotTop, g->topGuideline(), nullptr, axe);
                if (withFills && k < 10) {
                    // The series and the track get the plain pointer, while the unique_ptr moves
                    // into fills. Moving it leaves the fill at the same address, so both pointers
                    // stay valid.
                    auto fill = std::make_unique<SgLineSeriesFillObject>("fill", series);
                    fill->setStylerObject(new SgLineSeriesFillObjectColorStyler(benchSgTenClassScale()), true);
                    series->setFillObject(fill.get());
                    // Drawn by the track under the curve; kept by the scene.
                    track->addObject(fill.get(), false, false, depth, axe, false, false);
                    fills.push_back(std::move(fill));
                }
            }
            left = right;
        }
        if (decorated) {
            // After the loop, left is the right edge of the last track, so the class column
            // follows directly.
            SgGuideline *classRight = new SgFixedGuideline(g, left, 80, PIXELS);
            new SglClassArea(g, "classes", left, classRight, g->bottomGuideline(), plotTop, depth, &classes);
            for (int i = 0; i < benchDecoIntervals; ++i) {
                // Works out to i metres: interval 5,000 starts at 5,000 * 100,000 * 0.1 / 10,000 =
                // 5,000. The first product is an int and peaks at 999,900,000; a count above about
                // 21,000 intervals would overflow it.
                lithoDepths.push_back(i * benchDecoSamples * benchDecoStep / benchDecoIntervals);
                // Seven and ten share no factor, so the codes run 0, 7, 4, 1, 8, 5, 2, 9, 6, 3 and
                // repeat: neighbours differ and all ten occur equally often.
                lithoCodes.push_back((i * 7) % 10);
            }
            // Both vectors are full before their data pointers are taken, because a later
            // push_back could move the storage.
            litho = std::make_unique<SgVectorDataSrc>("litho", benchDecoIntervals, lithoDepths.data(), "m",
                                                      lithoCodes.data(), "", false, 0, true);
            new SglLitoArea(g, "litho", classRight, g->rightGuideline(), g->bottomGuideline(), plotTop, depth,
                            litho.get());
        }
        // Comes last, so that the layout takes in all the guidelines and areas created above.
        graphic->resize();
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SglInit();
    BenchDecoPalette lithologies;
    // The global points to a local palette. It is set before the scenes are built, and they are
    // gone at the end of the inner block, before it is put back.
    sglLithologyPalette = &lithologies;
    {
        // The second scene has the headers and columns but no fills, so its distance from the
        // third is the cost of the fills alone.
        BenchDecoScene bare(false, false), columns(true, false), decorated(true, true);
        // First draws are left untimed, so that work done once does not enter the figures.
        bare.graphic->redraw();
        columns.graphic->redraw();
        decorated.graphic->redraw();
        // BENCH_DECO_OUT=file.png keeps a picture of the decorated scene, whole and zoomed to 100 m.
        if (qEnvironmentVariableIsSet("BENCH_DECO_OUT")) {
            decorated.graphic->painter()->screenImage()->save(qEnvironmentVariable("BENCH_DECO_OUT"));
            // Shows the top 100 m for the second picture; the full range is restored afterwards.
            decorated.depth->setLimits(100, 0);
            decorated.graphic->redraw();
            decorated.graphic->painter()->screenImage()->save(qEnvironmentVariable("BENCH_DECO_OUT") + ".zoom.png");
            decorated.depth->setLimits(benchDecoSamples * benchDecoStep, 0);
            decorated.graphic->redraw();
        }
        // Alternating, so that all three see the same moments of a shared machine; whole depth
        // range, then 1 % of it in the middle.
        BenchDecoScene *scenes[] = {&bare, &columns, &decorated};
        const char *what[] = {"bare: 20 tracks x 100,000 samples at 1600 x 1000",
                              "with a header per track, a class and a lithology column of 10,000 intervals",
                              "and 10 fills of 10 classes"};
        for (int zoom = 0; zoom < 2; ++zoom) {
            const double top = zoom ? 5000 : 0, bottom = zoom ? 5100 : benchDecoSamples * benchDecoStep;
            for (BenchDecoScene *scene : scenes) {
                scene->depth->setLimits(bottom, top);
                // Redraws once, untimed, after the change of limits, so the timed redraws below
                // repeat an unchanged view.
                scene->graphic->redraw();
            }
            // -1 marks a scene without a time yet; its first result replaces the mark and later
            // ones compete by minimum.
            qint64 best[3] = {-1, -1, -1};
            for (int round = 0; round < 3; ++round)
                for (int k = 0; k < 3; ++k) {
                    const qint64 ns = benchBestOf(benchDecoRounds, [&] { scenes[k]->graphic->redraw(); });
                    best[k] = best[k] < 0 ? ns : std::min(best[k], ns);
                }
            std::printf("%s:\n", zoom ? "zoomed to 1 % of the depth (100 m)" : "whole depth range (10,000 m)");
            for (int k = 0; k < 3; ++k)
                std::printf("  %s: %.3f ms\n", what[k], best[k] / 1e6);
        }
    }
    // What the fills paint at the least: one rectangle per filled track and pixel row, from the
    // track's edge to the curve, in the colour of its class.
    QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    // Pixel rows map linearly to samples: row 530 gives (530 - 60) * 100,000 / 940 = sample
    // 50,000. The last row, 999, gives 99,893, still inside the data.
    const qint64 fillFloorNs = benchBestOf(benchDecoRounds, [&] {
        QPainter p(&image);
        for (int k = 0; k < 10; ++k)
            for (int r = benchDecoHeader; r < 1000; ++r) {
                const double v = benchSgTrackValue(k, (r - benchDecoHeader) * benchDecoSamples / (1000 - benchDecoHeader));
                // The width scales 150 units to 72 px and the colour steps every 15 units: a value
                // of 75 fills 36 px in class 5, QColor(125, 130, 128).
                p.fillRect(QRect(k * benchDecoTrackWidth, r, int(v * benchDecoTrackWidth / 150), 1),
                           QColor(25 * int(v / 15), 255 - 25 * int(v / 15), 128));
            }
    });
    std::printf("the fills' pixels alone through QPainter, one rectangle per track and pixel row: %.3f ms "
                "(no ratio)\n",
                fillFloorNs / 1e6);
    // Drops the pointer to lithologies before that palette is destroyed at the end of main.
    sglLithologyPalette = sglDefaultLithologyPalette();
    return 0;
}
