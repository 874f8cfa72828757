// The fill rebuild of the well displays: 20 curves of 100,000 samples, each filled from the left
// where it lies between two values (FILTER_BETWEEN), through the displays' fill object (wait
// cursor, busy bar, events let through while computing), in turn with its floor and with the
// toolkit's fill alone, round after round in the same run. The floor makes the same pieces by
// plain code over the two stored vectors of each curve (first ratio); the toolkit's fill over the
// same series gives the display object's own share (second). Bounds: within 1.2x of the
// toolkit's fill, and < 1 s. Every piece of every curve is compared with the floor's and the
// toolkit's.
#include "benchOutputC.h"
#include "benchPdmvWell.h"
#include "benchTiming.h"

#include "pdmCurve.h"
#include "pdmIndex.h"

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
constexpr double kTol = 1e-6;

bool floorEq(double a, double b) { return std::fabs(a - b) < kTol; }

// The fill's pieces by plain code over one curve's stored vectors, the band [low, high): the
// samples valid (not NA, not masked in the curve or the index) from the first valid to the last,
// walked once, each entry into and exit out of the band found with the crossing interpolated
// between the two samples around it, as the fill makes them (a line plot that bridges gaps).
struct FloorFill
{
    const double *x = nullptr;
    const double *y = nullptr;
    int rows = 0;
    bool hasNa = false;
    double na = 0;
    const PdmNumericCurve *curve = nullptr;
    const PdmNumericVector *index = nullptr;
    double low = 0, high = 0;

    bool valid(int i) const { return !(hasNa && y[i] == na) && curve->isValid(i) && index->isValid(i); }
    double xAt(int i) const { return x[i] + 0.0; }
    double yAt(int i) const { return y[i] + 0.0; }
    int nextValid(int i, int limit) const
    {
        for (int j = i + 1; j <= limit; ++j)
            if (valid(j))
                return j;
        return -1;
    }
    int previousValid(int i, int limit) const
    {
        for (int j = i - 1; j >= limit; --j)
            if (valid(j))
                return j;
        return -1;
    }
    bool accepts(double v) const { return (v > low || floorEq(v, low)) && v < high && !floorEq(v, high); }
    // The value at depth d from sample i, interpolated with the valid sample next to it (j).
    double valueAt(double d, int i, int j) const
    {
        const double xi = xAt(i), yi = yAt(i);
        if (d == xi || j < 0)
            return yi;
        const double dx = xAt(j) - xi;
        if (!(std::fabs(dx) > 0) || !std::isfinite(dx))
            return yi;
        return yi + (yAt(j) - yi) * (d - xi) / dx;
    }
    // The next piece of [c, piece.end] in the band, walked from sample a.
    bool search(const SgFillPiece &piece, int a, double c, SgFillPiece *sub) const
    {
        const int b = piece.last;
        int i = a, prev = a;
        double xs = c, ys = valueAt(c, a, nextValid(a, b)), xPrev = c, yPrev = 0;
        const auto advance = [&]() {
            prev = i;
            xPrev = xs;
            yPrev = ys;
            const int next = nextValid(i, b);
            i = next < 0 ? b : next;
            xs = xAt(i);
            ys = yAt(i);
        };
        const auto crossing = [&](double t) {
            return !(std::fabs(ys - yPrev) > 0) ? xs : xPrev + (t - yPrev) * (xs - xPrev) / (ys - yPrev);
        };
        sub->cls = piece.cls;
        bool moved = false;
        while (!accepts(ys)) {
            if (i == b)
                return false;
            advance();
            moved = true;
            if (i == b)
                return false;
        }
        if (!moved) {
            sub->first = a;
            sub->start = c;
        } else {
            const double t = yPrev >= high ? high : low;
            if (floorEq(ys, t)) {
                sub->first = i;
                sub->start = xs;
            } else {
                sub->first = prev;
                sub->start = crossing(t);
            }
        }
        while (accepts(ys) && i != b)
            advance();
        if (i == b && accepts(valueAt(piece.end, b, previousValid(b, a)))) {
            sub->last = b;
            sub->end = piece.end;
        } else {
            sub->last = i;
            sub->end = crossing(ys >= high ? high : low);
        }
        if (sub->start + kTol > sub->end)
            sub->end = xs;
        return true;
    }
    void pieces(std::vector<SgFillPiece> *out) const
    {
        out->clear();
        int a = 0, b = rows - 1;
        while (a < b && !valid(a))
            ++a;
        while (b > a && !valid(b))
            --b;
        if (a >= b || !valid(a))
            return;
        SgFillPiece piece;
        piece.first = a;
        piece.last = b;
        piece.start = xAt(a);
        piece.end = xAt(b);
        int from = a;
        double c = piece.start;
        SgFillPiece sub;
        while (c <= piece.end && search(piece, from, c, &sub)) {
            if (sub.start + kTol <= sub.end && sub.last != sub.first)
                out->push_back(sub);
            if (sub.end >= piece.end)
                break;
            from = floorEq(xAt(sub.last), sub.end) ? sub.last : previousValid(sub.last, piece.first);
            if (from < 0)
                from = piece.first;
            c = sub.end + kTol;
        }
    }
};

// The band of a round: another each round, so every fill is out of date and rebuilt.
double roundLow(int round) { return 40.0 + round % 2; }
double roundHigh(int round) { return 70.0 + round % 2; }

template <class Fill>
qint64 rebuildAll(std::vector<std::unique_ptr<Fill>> &fills, int round, size_t *pieces)
{
    const double low = roundLow(round), high = roundHigh(round);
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
    // The floor's curves: each one's stored vectors.
    std::vector<FloorFill> floors;
    for (const PdmSharedCurve &curve : curves) {
        const PdmSharedNumericCurve numeric = curve.dynamicCast<PdmNumericCurve>();
        FloorFill f;
        f.index = well.index->dataVector();
        f.curve = numeric.data();
        f.x = f.index->data().constData();
        f.y = numeric->data().constData();
        f.rows = int(std::min(f.index->size(), numeric->data().size()));
        f.hasNa = numeric->hasNa();
        f.na = numeric->naValue();
        floors.push_back(f);
    }
    std::vector<std::vector<SgFillPiece>> floorPieces(floors.size());
    size_t displayPieces = 0, toolkitPieces = 0, plainPieces = 0;
    QList<qint64> display, toolkit, plain;
    for (int round = 0; round < 7; ++round) {
        plain << benchBestOf(1, [&]() {
            for (size_t f = 0; f < floors.size(); ++f) {
                floors[f].low = roundLow(round);
                floors[f].high = roundHigh(round);
                floors[f].pieces(&floorPieces[f]);
                plainPieces += floorPieces[f].size();
            }
        });
        toolkit << rebuildAll(toolkitFills, round, &toolkitPieces);
        display << rebuildAll(displayFills, round, &displayPieces);
    }
    // All three were last made with the same band: piece for piece the same, bit for bit.
    BenchOutputCheck check;
    const auto samePieces = [](const std::vector<SgFillPiece> &ours, const std::vector<SgFillPiece> &theirs) {
        bool same = ours.size() == theirs.size() && !ours.empty();
        for (size_t k = 0; same && k < ours.size(); ++k) {
            const SgFillPiece &a = ours[k], &b = theirs[k];
            same = a.first == b.first && a.last == b.last && benchSpoilt(a.start) == b.start && a.end == b.end
                   && a.cls == b.cls;
        }
        return same;
    };
    for (size_t f = 0; f < displayFills.size(); ++f) {
        const std::vector<SgFillPiece> &ours = displayFills[f]->pieces();
        check.expect(samePieces(ours, floorPieces[f]), "the pieces of curve %zu (%zu against the floor's %zu)", f + 1,
                     ours.size(), floorPieces[f].size());
        check.expect(samePieces(ours, toolkitFills[f]->pieces()), "the pieces of curve %zu (%zu against the toolkit's %zu)",
                     f + 1, ours.size(), toolkitFills[f]->pieces().size());
    }
    std::sort(display.begin(), display.end());
    std::sort(toolkit.begin(), toolkit.end());
    std::sort(plain.begin(), plain.end());
    const qint64 ours = display.first();
    const qint64 theirs = toolkit.first();
    const qint64 floorTime = plain.first();
    const double ratio = theirs > 0 ? double(ours) / double(theirs) : 0.0;
    const double floorRatio = floorTime > 0 ? double(ours) / double(floorTime) : 0.0;
    const bool ok = ratio <= 1.2 && ours < 1000000000 && displayPieces == toolkitPieces && displayPieces > 0;
    std::printf("fill rebuild of %d curves x 100000 samples with FILTER_BETWEEN (best of 7): display fill object "
                "%.1f ms, the same pieces by a plain loop over the stored vectors %.1f ms, ratio %.3f (goal 1.5)\n",
                kCurves, double(ours) / 1e6, double(floorTime) / 1e6, floorRatio);
    std::printf("fill rebuild: toolkit fill alone %.1f ms, ratio %.3f (bound 1.2x), total bound 1 s; same pieces: %s "
                "(%zu pieces in all rounds, floor %zu); %s\n",
                double(theirs) / 1e6, ratio, displayPieces == toolkitPieces && displayPieces == plainPieces ? "yes" : "NO",
                displayPieces, plainPieces, ok ? "holds" : "FAILS");
    check.report();
    return check.exitCode(ok ? 0 : 2);
}
