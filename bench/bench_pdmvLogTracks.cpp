// Drawing cost of the well display's log tracks: 20 curves of 100,000 samples each (3000 m at
// 3 cm), ten in each of two log tracks beside a depth track, on a 1600x1000 canvas (offscreen,
// 96 dpi), drawn through the layer buffers of an overlay manager as the well display has. Full
// redraw of the whole well, then a 200 m window, then a scroll step of a tenth of it, each the
// best of several repaints. The window's floor is the redraw of the same display before its
// curves are added (its tracks, headers and scales) plus the window's curves drawn plainly
// (every sample in view read from the logs' arrays, turned into the tracks' pixels, a polyline
// per log with QPainter), in turn with the window; the window and the step must stay within twice
// that floor. Last, an overlay alone repaints, and the display's buffer must not redraw.
// The whole well's floor is the same: the empty display plus all its curves drawn plainly, in turn
// with the full redraw (before, the empty display alone, which draws no curve).
// Under callgrind (see benchCallgrind.h) one repaint of each is counted in instructions instead,
// each in its own dump. The digests of the whole well's, the window's and the last scroll step's
// pictures are printed, to tell that two builds draw the same pixels; the window drawn again
// after the scroll steps must give the window's picture (exit 1 otherwise).
#include "benchCallgrind.h"
#include "benchPdmvWell.h"
#include "benchSgTracks.h"
#include "benchTiming.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvDisplay.h"
#include "pdmvDisplayOverlay.h"
#include "pdmvDisplayOverlayManager.h"
#include "pdmvGraphic.h"
#include "pdmvLogTrack.h"
#include "pdmvTrackFactory.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgPointDataSrc.h"
#include "sgSeries.h"
#include "sgTransformation.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const int benchLtRows = 100000;
const int benchLtRounds = 7;
const int benchLtCurves = 20;

// A display with no chart of its own over the well display table.
class BenchLtDisplay : public PdmvDisplay
{
public:
    BenchLtDisplay(PdmvGraphic *host, LuaRef *table) : PdmvDisplay(host, table, nullptr) {}
};

// Counts its drawings; with a band it fills the rows between bottom and bottom + 0.004 of the
// graphic.
class BenchLtCountArea : public SgArea
{
public:
    BenchLtCountArea(SgGraphic *graphic, SgGraphic *on, const std::string &name, bool band)
        : SgArea(graphic, name, on->leftGuideline(), on->rightGuideline(), on->bottomGuideline(), on->topGuideline()),
          m_pen(SgColor(255, 0, 0), LS_NOLINE), m_brush(FS_SOLID, SgColor(255, 0, 0)), m_band(band)
    {
    }
    const char *className() const override { return "BenchLtCountArea"; }
    void draw(SgPainter *painter) override
    {
        ++draws;
        if (!m_band)
            return;
        painter->pushTransformation(transformation());
        painter->setPen(&m_pen);
        painter->setBrush(&m_brush);
        painter->fillRect(0, 1, bottom, bottom + 0.004);
        painter->popTransformation();
    }
    int draws = 0;
    double bottom = 0.5;

private:
    SgPen m_pen;
    SgBrush m_brush;
    bool m_band;
};

// One line per measure: time, floor, ratio, and the check when there is one.
void benchLtReport(const char *what, qint64 ns, qint64 floor, const QString &check)
{
    std::printf("%s: %.1f ms; floor (empty display) %.1f ms; ratio %.2f%s\n", what, double(ns) / 1e6,
                double(floor) / 1e6, floor > 0 ? double(ns) / double(floor) : 0.0, qPrintable(check));
}

// One log as the plain floor draws it: its stored arrays, its track's device rectangle and its
// axis' limits.
struct BenchLtPlainLog
{
    SgPointDataSrc::PlainArrays arrays;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double left = 0, right = 0;
    bool log = false;
};

// The logs of the tracks as the floor reads them; false when one does not keep plain arrays.
bool benchLtPlainLogs(std::unique_ptr<PdmvTrack> *tracks, int count, std::vector<BenchLtPlainLog> *out)
{
    for (int t = 0; t < count; ++t) {
        auto *track = qobject_cast<PdmvLogTrack *>(tracks[t].get());
        BenchLtPlainLog base;
        track->plotArea()->transformation()->deviceRect(&base.x1, &base.x2, &base.y1, &base.y2);
        for (int i = 0; i < track->numYAxes(); ++i) {
            SgAxe *axe = track->yAxe(i);
            BenchLtPlainLog log = base;
            axe->limits(&log.left, &log.right);
            log.log = axe->log();
            if (axe->series().empty() || !axe->series().front()->data()
                || !axe->series().front()->data()->plainArrays(&log.arrays))
                return false;
            out->push_back(log);
        }
    }
    return !out->empty();
}

// The window's curves drawn plainly into image (over what it holds: the empty display's time
// stands for the background, headers and scales): per log the samples from the one before the top
// to the one after the bottom (found by halving the sorted depths), each turned into pixels by
// linear (or decadic) scales and kept as BenchRowPolyline keeps a row's, an antialiased polyline
// per stretch without nulls. Returns the points drawn.
long benchLtPlainWindow(QImage *image, const std::vector<BenchLtPlainLog> &logs, double top, double bottom)
{
    QPainter p(image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 0));
    BenchRowPolyline line;
    long points = 0;
    for (const BenchLtPlainLog &log : logs) {
        const SgPointDataSrc::PlainArrays &a = log.arrays;
        const double zScale = double(log.y2 - log.y1) / (bottom - top), zOffset = log.y1 - top * zScale;
        const double l = log.log ? std::log10(log.left) : log.left, r = log.log ? std::log10(log.right) : log.right;
        const double vScale = double(log.x2 - log.x1) / (r - l), vOffset = log.x1 - l * vScale;
        const int from = std::max<int>(0, int(std::lower_bound(a.x, a.x + a.rows, top) - a.x) - 1);
        const int to = std::min<int>(a.rows - 1, int(std::upper_bound(a.x, a.x + a.rows, bottom) - a.x));
        const auto draw = [&] {
            const QPolygon poly = line.take();
            points += poly.size();
            if (poly.size() > 1)
                p.drawPolyline(poly);
        };
        for (int i = from; i <= to; ++i) {
            if (a.hasNa && a.y[i] == a.na) {
                draw();
                continue;
            }
            const double v = log.log ? std::log10(a.y[i]) : a.y[i];
            line.add(int(v * vScale + vOffset), int(a.x[i] * zScale + zOffset));
        }
        draw();
    }
    return points;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!benchPdmvStart())
        return 1;
    QString error;
    QList<PdmSharedCurve> curves;
    PdmvTstWell w = benchPdmvWell(benchLtCurves, QStringLiteral("C"),
                                  [](int c, double d) { return 50.0 + 40.0 * std::sin(d / (20.0 + 7.0 * c)); }, &curves);

    PdmvCanvas canvas;
    canvas.resize(1600, 1000);
    PdmvGraphic host(&canvas);
    if (!host.loadScript(QStringLiteral("displayFunctions.lua"), &error)) {
        std::fprintf(stderr, "script: %s\n", qPrintable(error));
        return 1;
    }
    host.graphic()->painter()->setResolution(96, 96);
    LuaEnv *env = host.luaEnv();
    std::unique_ptr<PdmvDisplay> display;
    {
        LuaStackGuard guard(env);
        if (!env->doString(QStringLiteral("D = SingleDisplay({title = 'Poço', top = 0, bottom = 3000,"
                                          " tracks = {'DepthTrack', 'LogTrack', 'LogTrack'}})"
                                          " D:setTrackSize(2, 180) D:setTrackSize(3, 180) return D"),
                           QStringLiteral("bench"), &error)) {
            std::fprintf(stderr, "display: %s\n", qPrintable(error));
            return 1;
        }
        canvas.setGraphic(host.graphic());
        display = std::make_unique<BenchLtDisplay>(&host, new LuaRef(env, -1, true));
    }
    host.attachStyleManager(display.get(), nullptr, nullptr, &error);
    std::unique_ptr<PdmvTrack> tracks[2];
    for (int t = 0; t < 2; ++t) {
        LuaStackGuard guard(env);
        if (!display->displayTable()->callMethodWith("track", {t + 2}, 2, &error))
            return 1;
        tracks[t].reset(PdmvTrackFactory::create(QStringLiteral("log"), display.get(), new LuaRef(env, -2, true)));
        if (!qobject_cast<PdmvLogTrack *>(tracks[t].get()))
            return 1;
    }
    PdmvDisplayOverlayManager overlays(display.get());
    // Drawn with the display's layer: it counts the base buffer's redraws.
    auto *baseCounter = new BenchLtCountArea(host.graphic(), host.graphic(), "benchBaseCounter", false);
    canvas.show();
    host.relayout();
    QApplication::processEvents();

    const auto redraw = [&]() {
        host.refresh(true);
        canvas.repaint();
    };
    const auto limits = [&](double top, double bottom) {
        LuaStackGuard guard(env);
        QString message;
        env->doString(QStringLiteral("D.xaxe:setLimits(%1, %2)").arg(bottom).arg(top), QStringLiteral("bench"),
                      &message);
    };
    // What is measured must be drawn: the logs' coloured pixels are counted after each phase.
    const auto coloured = [&]() {
        const QImage image = host.graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 50 ? 1 : 0;
            }
        }
        return n;
    };
    // The picture's digest: two builds that draw the same pixels print the same one.
    const auto digest = [&]() {
        const QImage image = host.graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
        QCryptographicHash hash(QCryptographicHash::Md5);
        for (int y = 0; y < image.height(); ++y)
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4));
        return hash.result().toHex().left(16);
    };
    // Under callgrind: one repaint per measure, its instructions counted.
    const bool counting = benchUnderCallgrind();
    const int rounds = counting ? 1 : benchLtRounds;
    long long emptyIr = -1, fullIr = -1, windowIr = -1, scrollIr = -1;
    redraw();
    if (counting)
        emptyIr = benchCallgrindCount("empty", redraw);
    const qint64 empty = benchBestOf(rounds, redraw);
    const int emptyDraws = baseCounter->draws;
    for (int t = 0; t < 2; ++t) {
        auto *log = qobject_cast<PdmvLogTrack *>(tracks[t].get());
        if (log->addLogs(curves.mid(t * benchLtCurves / 2, benchLtCurves / 2), &error) != benchLtCurves / 2) {
            std::fprintf(stderr, "logs: %s\n", qPrintable(error));
            return 1;
        }
    }
    host.relayout();
    QApplication::processEvents();
    int series = 0;
    for (auto &track : tracks)
        series += int(qobject_cast<PdmvLogTrack *>(track.get())->curveList().size());
    redraw();
    if (counting)
        fullIr = benchCallgrindCount("full", redraw);
    std::vector<BenchLtPlainLog> plainLogs;
    if (!benchLtPlainLogs(tracks, 2, &plainLogs)) {
        std::fprintf(stderr, "a log does not keep plain arrays\n");
        return 1;
    }
    QImage plainImage(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    // The redraw and the curves from top to bottom drawn plainly in turn, round after round: the
    // best of each and the plain points.
    const auto inTurn = [&](double top, double bottom, qint64 *product, qint64 *floor, long *points) {
        plainImage.fill(Qt::white);
        *product = *floor = -1;
        for (int round = 0; round < rounds; ++round) {
            const qint64 a = benchBestOf(1, redraw);
            const qint64 b = benchBestOf(1, [&] { *points = benchLtPlainWindow(&plainImage, plainLogs, top, bottom); });
            *product = *product < 0 ? a : std::min(*product, a);
            *floor = *floor < 0 ? b : std::min(*floor, b);
        }
    };
    long plainFullPoints = 0;
    qint64 full = -1, plainFull = -1;
    inTurn(0, 3000, &full, &plainFull, &plainFullPoints);
    const int fullPixels = coloured();
    const QByteArray fullDigest = digest();
    limits(1400, 1600);
    redraw();
    if (counting)
        windowIr = benchCallgrindCount("window", redraw);
    long plainPoints = 0;
    qint64 window = -1, plain = -1;
    inTurn(1400, 1600, &window, &plain, &plainPoints);
    // BENCH_LT_REPEAT=n redraws the window n times more, for a sampling profiler (perf record).
    for (int i = qEnvironmentVariableIntValue("BENCH_LT_REPEAT"); i > 0; --i)
        redraw();
    const int windowPixels = coloured();
    const QByteArray windowDigest = digest();
    // bench_pdmvLogTracks <file.png> keeps the window's picture for a look.
    if (argc > 1)
        host.graphic()->painter()->screenImage()->save(QString::fromLocal8Bit(argv[1]));
    double top = 1400;
    const auto step = [&]() {
        top += 20;
        limits(top, top + 200);
        redraw();
    };
    if (counting)
        scrollIr = benchCallgrindCount("scroll", step);
    const qint64 scroll = benchBestOf(rounds, step);
    const QByteArray scrollDigest = digest();
    // Back at the window after the scroll steps, the picture must be the window's again: what the
    // steps leave behind (caches, buffers, limits) must not change what a window shows.
    limits(1400, 1600);
    redraw();
    const QByteArray backDigest = digest();
    const bool sameWindow = backDigest == windowDigest && coloured() == windowPixels && windowPixels > 0;

    // An overlay band that moves: only its own layer is out of date.
    auto *overlay = new PdmvDisplayOverlay(display.get(), nullptr, nullptr, false);
    overlays.addOverlay(overlay);
    auto *band = new BenchLtCountArea(nullptr, host.graphic(), "benchOverlayBand", true);
    overlay->addArea(band);
    redraw();
    const int baseBefore = baseCounter->draws;
    const qint64 overlayOnly = benchBestOf(rounds, [&]() {
        band->bottom = band->bottom > 0.9 ? 0.1 : band->bottom + 0.05;
        overlay->refresh();
        canvas.repaint();
    });
    const int baseRedraws = baseCounter->draws - baseBefore;
    const int bandDraws = band->draws;

    std::printf("%d logs (%d curves x %d samples) in two log tracks, %dx%d; log pixels %d (whole well), %d (window);"
                " %d base redraws while the empty display was timed:\n",
                series, benchLtCurves, benchLtRows, canvas.width(), canvas.height(), fullPixels, windowPixels,
                emptyDraws);
    std::printf("picture digests: whole well %s, window %s, after the scroll steps %s; the window again after them "
                "%s: %s\n",
                fullDigest.constData(), windowDigest.constData(), scrollDigest.constData(), backDigest.constData(),
                sameWindow ? "equal" : "DIFFER");
    bool holds = true;
    const auto check = [&](qint64 ns, qint64 bound) {
        const bool ok = ns < bound;
        holds = holds && ok;
        return QStringLiteral("; bound %1 ms: %2").arg(double(bound) / 1e6, 0, 'f', 1).arg(ok ? "holds" : "FAILS");
    };
    // The window's floor: the display without its curves, and the curves in view drawn plainly.
    const qint64 floor = empty + plain;
    const qint64 bound = 2 * floor;
    std::printf("the window's curves drawn plainly: %.1f ms (%ld polyline points, %d logs); the window's floor, the "
                "empty display plus them: %.1f ms\n",
                double(plain) / 1e6, plainPoints, int(plainLogs.size()), double(floor) / 1e6);
    // The whole well's floor, as the window's: the empty display and all its curves drawn plainly.
    const qint64 fullFloor = empty + plainFull;
    std::printf("the whole well's curves drawn plainly: %.1f ms (%ld polyline points); full redraw of 3000 m: %.1f ms; "
                "floor (the empty display plus them) %.1f ms; ratio %.2f%s\n",
                double(plainFull) / 1e6, plainFullPoints, double(full) / 1e6, double(fullFloor) / 1e6,
                double(full) / double(fullFloor), qPrintable(check(full, 150000000)));
    std::printf("redraw of a 200 m window: %.1f ms; floor %.1f ms; ratio %.2f%s\n", double(window) / 1e6,
                double(floor) / 1e6, double(window) / double(floor), qPrintable(check(window, bound)));
    std::printf("scroll step of 20 m and redraw: %.1f ms; floor %.1f ms; ratio %.2f%s\n", double(scroll) / 1e6,
                double(floor) / 1e6, double(scroll) / double(floor), qPrintable(check(scroll, bound)));
    const bool noBase = baseRedraws == 0 && bandDraws >= rounds;
    holds = holds && noBase;
    benchLtReport("overlay-only repaint", overlayOnly, empty,
                  QStringLiteral("; overlay draws %1, base-buffer redraws %2 (must be 0): %3")
                      .arg(bandDraws)
                      .arg(baseRedraws)
                      .arg(noBase ? "holds" : "FAILS"));
    if (counting)
        std::printf("instructions of one repaint: empty %lld, full %lld, window %lld, scroll step %lld; window "
                    "over empty %.2f\n",
                    emptyIr, fullIr, windowIr, scrollIr, emptyIr > 0 ? double(windowIr) / double(emptyIr) : 0.0);
    if (!sameWindow)
        return 1;
    return holds ? 0 : 2;
}
