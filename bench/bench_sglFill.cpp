// Speed of a curve fill: a 10-class colour fill over 100,000 samples rebuilt after new data, an
// unchanged redraw (nothing rebuilt) of the whole curve and of a 1 % zoom, each against the floor
// of one walk over the samples through the data source, measured in the same run.
#include "benchSgTracks.h"
#include "benchTiming.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgLineSeriesFillObjectColorStyler.h"
#include "sgPainter.h"
#include "sgStyle.h"
#include "sgTransformation.h"
#include "sgVectorDataSrc.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const int benchFillSamples = 100000;
const int benchFillRounds = 7;

// Counts rebuilds: the fill reports progress only while it rebuilds its pieces.
class BenchFill : public SgLineSeriesFillObject
{
public:
    using SgLineSeriesFillObject::SgLineSeriesFillObject;
    void reportProgress() override { ++progress; }
    long progress = 0;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto *x = new std::vector<double>, *y = new std::vector<double>;
    for (int i = 0; i < benchFillSamples; ++i) {
        x->push_back(i * 0.1);
        y->push_back(benchSgTrackValue(0, i));
    }
    auto *source = new SgVectorDataSrc("GR", x, "m", y, "gAPI", true, true, false, 0, true);
    SgLineSeries series("GR", source, true);
    series.setDirection(SgAxe::VERTICAL);
    // Declared after the series it refers to, so it is destroyed first.
    BenchFill fill("fill", &series);
    fill.setStylerObject(new SgLineSeriesFillObjectColorStyler(benchSgTenClassScale()), true);

    QWidget widget;
    widget.resize(400, 1000);
    SgPainter painter(&widget);
    painter.setResolution(96, 96);
    painter.begin();
    SgTransformation t;
    t.setDeviceRect(0, 399, 0, 999);
    // Depth 10,000 goes with the bottom and 0 with the top, so depth grows downwards. A pixel row
    // covers 10 m, about 100 samples.
    t.setWorldWindow(0, 150, benchFillSamples * 0.1, 0);
    painter.pushTransformation(&t);

    // Collects the values read so that the compiler cannot drop the walk as unused; the exit code
    // depends on it.
    double sink = 0;
    const qint64 floor = benchBestOf(benchFillRounds, [&]() {
        double v = 0;
        for (int i = 0; i < benchFillSamples; ++i)
            if (source->values(i, nullptr, &v))
                sink += v;
    });
    // Without dataChanged the fill would count as up to date and updateFill would have nothing to
    // rebuild.
    const qint64 rebuild = benchBestOf(benchFillRounds, [&]() {
        source->dataChanged();
        fill.updateFill();
    });
    const size_t pieces = fill.pieces().size();
    // An untimed draw before the counter is cleared, so that anything still pending after the
    // rebuild is not charged to the redraws.
    fill.draw(&painter);
    fill.progress = 0;
    const qint64 redraw = benchBestOf(benchFillRounds, [&]() { fill.draw(&painter); });
    // Shows 5,000 to 5,100 m, about 1,000 of the 100,000 samples or one per pixel row. Just the
    // transformation changes, not the data, so the pieces already built still serve.
    t.setWorldWindow(0, 150, 5100, 5000);
    const qint64 zoomed = benchBestOf(benchFillRounds, [&]() { fill.draw(&painter); });
    // Read after both timed redraws, so it covers the whole curve and the zoom; 0 means neither
    // rebuilt a piece.
    const long rebuiltDuringDraws = fill.progress;
    painter.popTransformation();

    std::printf("floor: one walk over %d samples        %8.3f ms\n", benchFillSamples, floor / 1e6);
    std::printf("rebuild of a 10-class fill (%zu pieces) %8.3f ms  (%.1f x floor; target < 50 ms)\n", pieces,
                rebuild / 1e6, double(rebuild) / double(floor));
    std::printf("unchanged redraw, whole curve          %8.3f ms  (%.1f x floor)\n", redraw / 1e6,
                double(redraw) / double(floor));
    std::printf("unchanged redraw, 1 %% zoom             %8.3f ms  (%.1f x floor; target < 5 ms)\n",
                zoomed / 1e6, double(zoomed) / double(floor));
    std::printf("rebuild steps during unchanged redraws: %ld\n", rebuiltDuringDraws);
    // Comparing with an arbitrary sum makes the result of the floor loop observable; the value has
    // no other meaning.
    return sink == 12345.678 ? 1 : 0;
}
