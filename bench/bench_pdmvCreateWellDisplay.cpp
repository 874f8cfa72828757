// Cost of creating a single-well display: 20 curves of 100,000 samples each (3000 m at 3 cm),
// one log track each beside a depth track, built by PdmvGraphic::createWellDisplay from the
// plain data and from a display template naming the 20 curves, each against the floor of the
// same run: the same script loaded, the same tracks built by direct calls to the track scripts
// with sources made in C++ and the graphic laid out on the canvas. Product and floor rounds run in
// turn, each on a fresh host; the median ratio is printed, with the best of each beside it. Then
// the first full redraw of the new display on a 1600x1000 canvas (offscreen, 96 dpi). Targets:
// creation < 0.5 s and within 2x of the floor; first redraw < 150 ms. The displays made are
// compared in every round with what the floor builds: a depth track, then one log track per
// curve holding that curve (exit 1 on a difference).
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
const int benchCwRounds = 7;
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

// The median of the rounds alternated with the floor's, and beside it the best of each.
void benchCwReport(const char *what, const BenchRoundTimes &part, const BenchRoundTimes &floor)
{
    const qint64 ns = part.medianWall();
    const double ratio = double(ns) / double(floor.medianWall());
    std::printf("%s: %.1f ms; floor (direct track calls) %.1f ms; ratio %.2f median of %d alternated rounds "
                "(best %.1f against %.1f ms, %.2f; processor time %.2f) (target < 500 ms and < 2: %s)\n",
                what, double(ns) / 1e6, double(floor.medianWall()) / 1e6, ratio, int(part.wallNs.size()),
                double(part.bestWall()) / 1e6, double(floor.bestWall()) / 1e6,
                double(part.bestWall()) / double(floor.bestWall()),
                double(part.medianCpu()) / double(floor.medianCpu()),
                ns < 500000000 && ratio < 2.0 ? "holds" : "FAILS");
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

    BenchOutputCheck check;
    QStringList names;
    for (const PdmSharedCurve &curve : std::as_const(curves))
        names << curve->name();
    PdmvCanvas canvas;
    canvas.resize(1600, 1000);
    // Each round on a host of its own, made and ended outside the timing: a round then neither
    // ends the display made before it nor finds the floor's sources of earlier rounds still
    // connected to the curves (every later connection walks them).
    std::unique_ptr<PdmvGraphic> host;
    QSharedPointer<PdmvWellDisplay> display;
    // The floor's sources outlive the graphics that draw them.
    std::vector<std::unique_ptr<PdmvLogDataSrc>> kept;
    const auto freshHost = [&]() {
        display.reset();
        host = std::make_unique<PdmvGraphic>(&canvas);
        kept.clear();
    };
    int direct = 0;
    const auto floorRound = [&]() { direct = benchCwDirect(host.get(), curves, &kept); };
    const auto create = [&](const QString &path) {
        display = host->createWellDisplay(w.well, curves, {}, PdmSharedProject(), w.dm.get(), nullptr, nullptr, path,
                                          &error);
    };
    const auto plainRound = [&]() { create(QString()); };
    const auto templateRound = [&]() { create(templatePath); };
    // The displays made, against the floor's tracks, in every round.
    const auto compare = [&](const char *what) {
        if (!display || display->numTracks() != benchCwCurves + 1) {
            std::fprintf(stderr, "%s: %s\n", what, qPrintable(error));
            check.expect(false, what);
            return;
        }
        QStringList logs = benchCwLogs(*display);
        if (!logs.isEmpty())
            benchTamper(logs.first());
        check.expect(logs == names, what);
    };
    const auto compareFloor = [&]() {
        if (direct != benchCwCurves) {
            std::fprintf(stderr, "direct calls took %d logs\n", direct);
            check.expect(false, "the floor's tracks");
        }
    };
    // One untimed round of each first: the allocator settles on the canvas-sized buffers.
    freshHost();
    QElapsedTimer cold;
    cold.start();
    plainRound();
    const qint64 first = cold.nsecsElapsed();
    freshHost();
    templateRound();
    freshHost();
    floorRound();
    // Product and floor in turn, round after round.
    BenchRoundTimes plain, fromTemplate, floorAfterPlain, floorAfterTemplate;
    for (int round = 0; round < benchCwRounds; ++round) {
        freshHost();
        plain.take(plainRound);
        compare("the plain-data display's logs against the floor's tracks");
        freshHost();
        floorAfterPlain.take(floorRound);
        compareFloor();
        freshHost();
        fromTemplate.take(templateRound);
        compare("the template display's logs against the floor's tracks");
        freshHost();
        floorAfterTemplate.take(floorRound);
        compareFloor();
    }

    // Instructions of one round of each, under callgrind (repeatable where the clock is not).
    freshHost();
    const long long floorCount = benchCallgrindCount("floor", floorRound);
    freshHost();
    const long long plainCount = benchCallgrindCount("plain data", plainRound);
    freshHost();
    const long long templateCount = benchCallgrindCount("template", templateRound);

    // The first full redraw of a new display.
    freshHost();
    plainRound();
    host->graphic()->painter()->setResolution(96, 96);
    canvas.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    // Counted from the relayout: the canvas-sized buffers are made here.
    host->relayout();
    canvas.repaint();
    const qint64 firstDraw = timer.nsecsElapsed();
    if (argc > 1)
        host->graphic()->painter()->screenImage()->save(QString::fromLocal8Bit(argv[1]));

    std::printf("first creation from plain data (untimed warm-up round): %.1f ms\n", double(first) / 1e6);
    benchCwReport("creation from plain data", plain, floorAfterPlain);
    benchCwReport("creation from a template", fromTemplate, floorAfterTemplate);
    if (floorCount > 0)
        std::printf("instructions: floor %lld, plain data %lld (ratio %.2f), template %lld (ratio %.2f)\n", floorCount,
                    plainCount, double(plainCount) / double(floorCount), templateCount,
                    double(templateCount) / double(floorCount));
    std::printf("first full redraw at 1600x1000: %.1f ms (target < 150 ms: %s)\n", double(firstDraw) / 1e6,
                firstDraw < 150000000 ? "holds" : "FAILS");
    display.reset();
    host.reset();
    return check.exitCode();
}
