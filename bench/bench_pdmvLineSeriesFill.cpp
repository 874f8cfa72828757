// The fill rebuild of the well displays: 20 curves of 100,000 samples, each filled from the left
// where it lies between two values (FILTER_BETWEEN), through the displays' fill object (wait
// cursor, busy bar, events let through while computing) against the toolkit's fill alone, in
// alternate rounds of the same run. Bounds: within 1.2x of the toolkit's fill, and < 1 s. The
// toolkit's fill makes the same pieces (the ratio is the display object's own share); every piece
// of every curve is compared.
#include "benchOutputC.h"
#include "benchPdmvWell.h"
#include "benchTiming.h"

#include "pdmvLineSeriesFillObject.h"
#include "pdmvLogDataSrc.h"
#include "qtBusyProgressBar.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int kCurves = 20;

template <class Fill>
qint64 rebuildAll(std::vector<std::unique_ptr<Fill>> &fills, int round, size_t *pieces)
{
    // Another band each round: every fill is out of date and rebuilt.
    const double low = 40.0 + round % 2, high = 70.0 + round % 2;
    for (auto &fill : fills)
        fill->setFilter(SgLineSeriesFillObject::FILTER_BETWEEN, low, high);
    return benchBestOf(1, [&]() {
        for (auto &fill : fills) {
            fill->updateFill();
            *pieces += fill->pieces().size();
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!benchPdmvStart())
        return 1;
    QList<PdmSharedCurve> curves;
    PdmvTstWell well = benchPdmvWell(kCurves, QStringLiteral("C"),
                                     [](int c, double d) { return 55.0 + 40.0 * std::sin(d / (3.0 + 0.2 * c)); },
                                     &curves);
    std::vector<std::unique_ptr<SgLineSeries>> series;
    for (const PdmSharedCurve &curve : curves)
        series.push_back(std::make_unique<SgLineSeries>(
            curve->name().toStdString(),
            PdmvLogDataSrc::create(curve, 0, nullptr, Unit(), Unit(), PdmDepthVisualizationMode(), nullptr), true));
    QProgressBar bar;
    QLabel label;
    QtBusyProgressBar busy(&bar, &label);
    std::vector<std::unique_ptr<PdmvLineSeriesFillObject>> displayFills;
    std::vector<std::unique_ptr<SgLineSeriesFillObject>> toolkitFills;
    for (const auto &s : series) {
        displayFills.push_back(std::make_unique<PdmvLineSeriesFillObject>("f", s.get(), &busy));
        toolkitFills.push_back(std::make_unique<SgLineSeriesFillObject>("g", s.get()));
    }
    size_t displayPieces = 0, toolkitPieces = 0;
    QList<qint64> display, toolkit;
    for (int round = 0; round < 7; ++round) {
        toolkit << rebuildAll(toolkitFills, round, &toolkitPieces);
        display << rebuildAll(displayFills, round, &displayPieces);
    }
    // Both were last rebuilt with the same band: piece for piece the same.
    BenchOutputCheck check;
    for (size_t f = 0; f < displayFills.size(); ++f) {
        const std::vector<SgFillPiece> &ours = displayFills[f]->pieces();
        const std::vector<SgFillPiece> &theirs = toolkitFills[f]->pieces();
        bool same = ours.size() == theirs.size() && !ours.empty();
        for (size_t k = 0; same && k < ours.size(); ++k) {
            const SgFillPiece &a = ours[k], &b = theirs[k];
            same = a.first == b.first && a.last == b.last && benchSpoilt(a.start) == b.start && a.end == b.end
                   && a.cls == b.cls;
        }
        check.expect(same, "the pieces of curve %zu (%zu against %zu)", f + 1, ours.size(), theirs.size());
    }
    std::sort(display.begin(), display.end());
    std::sort(toolkit.begin(), toolkit.end());
    const qint64 ours = display.first();
    const qint64 theirs = toolkit.first();
    const double ratio = theirs > 0 ? double(ours) / double(theirs) : 0.0;
    const bool ok = ratio <= 1.2 && ours < 1000000000 && displayPieces == toolkitPieces && displayPieces > 0;
    std::printf("fill rebuild of %d curves x 100000 samples with FILTER_BETWEEN (best of 7): display fill object "
                "%.1f ms, toolkit fill alone %.1f ms, ratio %.3f (bound 1.2x), total bound 1 s; same pieces: %s; %s\n",
                kCurves, double(ours) / 1e6, double(theirs) / 1e6, ratio,
                displayPieces == toolkitPieces ? "yes" : "NO", ok ? "holds" : "FAILS");
    check.report();
    return check.exitCode(ok ? 0 : 2);
}
