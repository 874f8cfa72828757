// Cost of creating a single-well display: 20 curves of 100,000 samples each (3000 m at 3 cm),
// one log track each beside a depth track, built by PdmvGraphic::createWellDisplay from the
// plain data and from a display template naming the 20 curves, each against the floor of the
// same run: the same script loaded, the same tracks built by direct calls to the track scripts
// with sources made in C++ and the graphic laid out on the canvas. Then the first full redraw of the new display on a
// 1600x1000 canvas (offscreen, 96 dpi). Targets: creation < 0.5 s and within 2x of the floor;
// first redraw < 150 ms. The displays made are compared with what the floor builds: a depth
// track, then one log track per curve holding that curve (exit 1 on a difference).
#include "benchCallgrind.h"
#include "benchOutputB.h"
#include "benchTiming.h"
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogTrack.h"
#include "pdmvToolkitLua.h"
#include "pdmvWellDisplay.h"
#include "sgDataSrc.h"
#include "sgGraphic.h"
#include "sgPainter.h"

#include <lua.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int benchCwRows = 100000;
const int benchCwRounds = 5;
const int benchCwCurves = 20;

// The floor: the script, its display with the kinds by name, and each track's addLog called
// directly with a source made here. Returns the number of logs the tracks took.
int benchCwDirect(PdmvGraphic *host, const QList<PdmSharedCurve> &curves, std::vector<std::unique_ptr<PdmvLogDataSrc>> *keep)
{
    QString error;
    if (!host->loadScript(QStringLiteral("displayFunctions.lua"), &error))
        return -1;
    LuaEnv *env = host->luaEnv();
    LuaStackGuard guard(env);
    lua_State *L = env->state();
    lua_newtable(L);
    for (int i = 0; i < curves.size(); ++i) {
        auto *source = PdmvLogDataSrc::create(curves.at(i), 0, host, Unit(), Unit(), PdmDepthVisualizationMode(1, false),
                                              &error);
        if (!source)
            return -1;
        keep->emplace_back(source);
        pdmvPushToolkit(L, static_cast<SgDataSrc *>(source), "SgDataSrc");
        lua_rawseti(L, -2, i + 1);
    }
    lua_setglobal(L, "BenchSources");
    QString kinds = QStringLiteral("'DepthTrack'");
    for (int i = 0; i < curves.size(); ++i)
        kinds += QStringLiteral(", 'LogTrack'");
    const QString code = QStringLiteral("local d = SingleDisplay({top = 0, bottom = 3000, tracks = {%1}}) local n = 0 "
                                        "for i = 1, #BenchSources do "
                                        "  if d.tracks[i + 1]:addLog(BenchSources[i], 0, tostring(i), 'gr', true) then n = n + 1 end "
                                        "end return n")
                             .arg(kinds);
    if (!env->doString(code, QStringLiteral("bench"), &error)) {
        std::fprintf(stderr, "direct: %s\n", qPrintable(error));
        return -1;
    }
    // Laid out on the canvas, as a created display is.
    host->canvas()->setGraphic(host->graphic(), false);
    host->relayout();
    return int(lua_tonumber(L, -1));
}

// The curves of the display's log tracks, in track order ("-" for a track without a log).
QStringList benchCwLogs(PdmvWellDisplay &display)
{
    QStringList logs;
    for (int i = 1; i < display.numTracks(); ++i) {
        const auto track = display.track(i).objectCast<PdmvLogTrack>();
        const QList<PdmvCurveDim> shown = track ? track->curveList() : QList<PdmvCurveDim>();
        logs << (shown.size() == 1 && shown.first().curve ? shown.first().curve->name() : QStringLiteral("-"));
    }
    return logs;
}

void benchCwReport(const char *what, qint64 ns, qint64 floor)
{
    const double ratio = floor > 0 ? double(ns) / double(floor) : 0.0;
    std::printf("%s: %.1f ms; floor (direct track calls) %.1f ms; ratio %.2f (target < 500 ms and < 2: %s)\n", what,
                double(ns) / 1e6, double(floor) / 1e6, ratio, ns < 500000000 && ratio < 2.0 ? "holds" : "FAILS");
}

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
    options.rows = benchCwRows;
    options.step = 0.03;
    options.scripted = false;
    PdmvTstWell w = pdmvTstMakeWell(options);
    QList<PdmSharedCurve> curves;
    QString trackText;
    for (int c = 0; c < benchCwCurves; ++c) {
        const double period = 20.0 + 7.0 * c;
        const QString name = QStringLiteral("C%1").arg(c + 1);
        curves << pdmvTstAddNumeric(&w, name, QStringLiteral("gAPI"), QStringLiteral("gr"),
                                    [period](double d) { return 50.0 + 40.0 * std::sin(d / period); });
        trackText += QStringLiteral("    [%1] = {templateName = 'LogTrack', curves = {{name = '%2', type = 0, "
                                    "semantic = 'gr'}}},\n")
                         .arg(c + 2)
                         .arg(name);
    }
    QTemporaryDir dir;
    const QString templatePath = dir.filePath(QStringLiteral("twenty.lua"));
    {
        QFile file(templatePath);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(QStringLiteral("local header = {templateName = 'Vinte'}\n"
                                  "local body = {tracks = {\n    [1] = {templateName = 'DepthTrack', indexAutoMode = true},\n"
                                  "%1}}\nreturn header, body\n")
                       .arg(trackText)
                       .toUtf8());
    }

    // The floor's sources outlive the graphics that draw them (declared before the host).
    std::vector<std::unique_ptr<PdmvLogDataSrc>> kept;
    PdmvCanvas canvas;
    canvas.resize(1600, 1000);
    PdmvGraphic host(&canvas);
    int direct = 0;
    const qint64 floor = benchBestOf(benchCwRounds, [&]() { direct = benchCwDirect(&host, curves, &kept); });
    if (direct != benchCwCurves) {
        std::fprintf(stderr, "direct calls took %d logs\n", direct);
        return 1;
    }

    QSharedPointer<PdmvWellDisplay> display;
    const auto create = [&](const QString &path) {
        display.reset();
        display = host.createWellDisplay(w.well, curves, {}, PdmSharedProject(), w.dm.get(), nullptr, nullptr, path,
                                         &error);
    };
    // One untimed round of each first: the allocator settles on the canvas-sized buffers.
    QElapsedTimer cold;
    cold.start();
    create(QString());
    const qint64 first = cold.nsecsElapsed();
    create(templatePath);
    BenchOutputCheck check;
    QStringList names;
    for (const PdmSharedCurve &curve : std::as_const(curves))
        names << curve->name();
    const qint64 plain = benchBestOf(benchCwRounds, [&]() { create(QString()); });
    if (!display || display->numTracks() != benchCwCurves + 1) {
        std::fprintf(stderr, "plain data: %s\n", qPrintable(error));
        return 1;
    }
    QStringList logs = benchCwLogs(*display);
    if (!logs.isEmpty())
        benchTamper(logs.first());
    check.expect(logs == names, "the plain-data display's logs against the floor's tracks");
    const qint64 fromTemplate = benchBestOf(benchCwRounds, [&]() { create(templatePath); });
    if (!display || display->numTracks() != benchCwCurves + 1) {
        std::fprintf(stderr, "template: %s\n", qPrintable(error));
        return 1;
    }
    check.expect(benchCwLogs(*display) == names, "the template display's logs against the floor's tracks");

    // Instructions of one round of each, under callgrind (repeatable where the clock is not).
    const long long floorCount = benchCallgrindCount("floor", [&]() { benchCwDirect(&host, curves, &kept); });
    const long long plainCount = benchCallgrindCount("plain data", [&]() { create(QString()); });
    const long long templateCount = benchCallgrindCount("template", [&]() { create(templatePath); });

    // The first full redraw of a new display.
    create(QString());
    host.graphic()->painter()->setResolution(96, 96);
    canvas.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    // Counted from the relayout: the canvas-sized buffers are made here.
    host.relayout();
    canvas.repaint();
    const qint64 firstDraw = timer.nsecsElapsed();
    if (argc > 1)
        host.graphic()->painter()->screenImage()->save(QString::fromLocal8Bit(argv[1]));

    std::printf("first creation from plain data (untimed warm-up round): %.1f ms\n", double(first) / 1e6);
    benchCwReport("creation from plain data", plain, floor);
    benchCwReport("creation from a template", fromTemplate, floor);
    if (floorCount > 0)
        std::printf("instructions: floor %lld, plain data %lld (ratio %.2f), template %lld (ratio %.2f)\n", floorCount,
                    plainCount, double(plainCount) / double(floorCount), templateCount,
                    double(templateCount) / double(floorCount));
    std::printf("first full redraw at 1600x1000: %.1f ms (target < 150 ms: %s)\n", double(firstDraw) / 1e6,
                firstDraw < 150000000 ? "holds" : "FAILS");
    display.reset();
    return check.exitCode();
}
