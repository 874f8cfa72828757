// Drawing cost of the well display's log tracks: 20 curves of 100,000 samples each (3000 m at
// 3 cm), ten in each of two log tracks beside a depth track, on a 1600x1000 canvas (offscreen,
// 96 dpi). Full redraw of the whole well, then a 200 m window, then a scroll step of 20 m inside
// it, each the best of several repaints, measured in the same run.
#include "benchTiming.h"
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvDisplay.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLogTrack.h"
#include "pdmvTrackFactory.h"
#include "sgGraphic.h"
#include "sgPainter.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "start-up: %s\n", qPrintable(error));
        return 1;
    }
    PdmvTstWellOptions options;
    options.rows = benchLtRows;
    options.step = 0.03;
    options.scripted = false;
    PdmvTstWell w = pdmvTstMakeWell(options);
    QList<PdmSharedCurve> curves;
    for (int c = 0; c < benchLtCurves; ++c) {
        const double period = 20.0 + 7.0 * c;
        curves << pdmvTstAddNumeric(&w, QStringLiteral("C%1").arg(c + 1), QStringLiteral("gAPI"),
                                    QStringLiteral("gr"), [period](double d) { return 50.0 + 40.0 * std::sin(d / period); });
    }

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
        auto *log = qobject_cast<PdmvLogTrack *>(tracks[t].get());
        if (!log || log->addLogs(curves.mid(t * benchLtCurves / 2, benchLtCurves / 2), &error) != benchLtCurves / 2) {
            std::fprintf(stderr, "logs: %s\n", qPrintable(error));
            return 1;
        }
    }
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
    int series = 0;
    for (auto &track : tracks)
        series += int(qobject_cast<PdmvLogTrack *>(track.get())->curveList().size());
    redraw();
    const qint64 full = benchBestOf(benchLtRounds, redraw);
    const int fullPixels = coloured();
    limits(1400, 1600);
    redraw();
    const qint64 window = benchBestOf(benchLtRounds, redraw);
    const int windowPixels = coloured();
    // bench_pdmvLogTracks <file.png> keeps the window's picture for a look.
    if (argc > 1)
        host.graphic()->painter()->screenImage()->save(QString::fromLocal8Bit(argv[1]));
    double top = 1400;
    const qint64 scroll = benchBestOf(benchLtRounds, [&]() {
        top += 20;
        limits(top, top + 200);
        redraw();
    });
    std::printf("%d logs (%d curves x %d samples) in two log tracks, %dx%d; log pixels %d (whole well), %d (window):\n",
                series, benchLtCurves, benchLtRows, canvas.width(), canvas.height(), fullPixels, windowPixels);
    std::printf("full redraw of 3000 m: %.1f ms\n", double(full) / 1e6);
    std::printf("redraw of a 200 m window: %.1f ms\n", double(window) / 1e6);
    std::printf("scroll step of 20 m and redraw: %.1f ms\n", double(scroll) / 1e6);
    return 0;
}
