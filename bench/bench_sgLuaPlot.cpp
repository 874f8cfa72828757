// The plot of tests/data/sg/lua/plot_basic.lua built by its Lua script against the same plot
// built in C++, in the same run: built and freed, and built, laid out, drawn and freed. The two
// pictures are compared pixel for pixel, and a Lua build that stops on an error counts as a
// difference.
#include "benchOutputC.h"
#include "benchTiming.h"

#include <sgAxe.h>
#include <sgAxeArea.h>
#include <sgBrush.h>
#include <sgFixedGuideline.h>
#include <sgFont.h>
#include <sgGraphic.h>
#include <sgLuaModule.h>
#include <sgPainter.h>
#include <sgPen.h>
#include <sgPlotArea.h>
#include <sgRelativeGuideline.h>
#include <sgStyle.h>
#include <sgTextArea.h>

#include <lua.hpp>
#include <tolua++.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QWidget>

#include <clocale>
#include <cstdio>

namespace {

// Each round times one batch per side and main keeps the smallest of the seven, so a single slow
// round doesn't move the result.
const int benchLuaPlotRounds = 7;
const int benchLuaPlotBuilds = 200;
// Lua builds that stopped on an error: their plot is not the C++ one.
int benchLuaPlotFailures = 0;

// Builds the C++ side of the comparison into g. The guidelines, styles and axes made here are
// handed on to g or to other objects and none is deleted here. Any change to a number, colour or
// text needs the same change in the Lua script, or the pixel comparison in main fails.
void benchLuaPlotCpp(SgGraphic *g)
{
    SgGuideline *l = g->leftGuideline(), *r = g->rightGuideline(), *b = g->bottomGuideline(), *t = g->topGuideline();
    // Offsets add up along the chain: axisBottom hangs on titleBottom, so it lies at -10 - 12 =
    // -22 from the top guideline, and plotLeft at 4 + 18 = 22 from the left one. Moving
    // titleBottom therefore moves the axis strip and the top of the plot with it.
    auto *titleBottom = new SgFixedGuideline(g, t, -10);
    auto *axisBottom = new SgFixedGuideline(g, titleBottom, -12);
    auto *plotBottom = new SgFixedGuideline(g, b, 6);
    auto *depthLeft = new SgFixedGuideline(g, l, 4);
    auto *plotLeft = new SgFixedGuideline(g, depthLeft, 18);
    auto *plotRight = new SgFixedGuideline(g, r, -6);
    auto *middle = new SgRelativeGuideline(g, plotLeft, plotRight, 0.5);

    auto *title = new SgTextArea(g, "title", l, r, titleBottom, t, "Poço 7-ZRN-1 (Lua)");
    title->changeStyle(new SgStyle(new SgPen(SgColor::black, LS_NOLINE), new SgBrush(FS_SOLID, SgColor(230, 236, 245)),
                                   new SgFont("Arial", 14, SgColor::dark_blue, TS_BOLD, CENTER)));
    title->setTextSize(14, 8);

    auto *porosity = new SgAxe("porosity", SgAxe::X_AXE, SgAxe::HORIZONTAL, false, "v/v");
    // With fixed limits and steps the axis doesn't depend on data, and this plot has no series to
    // take a range from. Both limits fall on a step: 0.45 is three steps of 0.15.
    porosity->setAutoMode(false);
    porosity->setLimits(0, 0.45);
    porosity->setStep(0.15, 0.05);
    porosity->setShowMinor(true);
    porosity->setFormat("%.2f");
    porosity->majorStyle()->pen()->setColor(SgColor::dark_green);
    porosity->axeStyle()->pen()->setColor(SgColor::dark_green);

    auto *depth = new SgAxe("depth", SgAxe::Y_AXE, SgAxe::VERTICAL, false, "m");
    depth->setAutoMode(false);
    depth->setLimits(2300, 2400);
    depth->setStep(20, 5);
    depth->setShowMinor(true);
    depth->majorStyle()->pen()->setColor(SgColor::dark_red);

    auto *plot = new SgPlotArea(g, "plot", plotLeft, plotRight, plotBottom, axisBottom, porosity, depth, true);
    plot->changeStyle(new SgStyle(new SgPen(SgColor::dark_gray, LS_CONTINUOUS, 0.3),
                                  new SgBrush(FS_SOLID, SgColor(252, 250, 240)), nullptr));
    auto *axes = new SgAxeArea(g, "porosityAxes", plotLeft, plotRight, axisBottom, titleBottom, porosity);
    axes->setShowTitles(true);
    new SgAxeArea(g, "depthAxes", depthLeft, plotLeft, plotBottom, axisBottom, depth);

    // The top of the note is a guideline 10 from plotBottom, which is itself 6 from the bottom
    // one, so it lies at 16. The note starts at middle and covers the right half of the plot's
    // width.
    auto *note = new SgTextArea(g, "note", middle, plotRight, plotBottom, new SgFixedGuideline(g, plotBottom, 10),
                                "reservatório");
    note->changeStyle(new SgStyle(new SgPen(SgColor::blue, LS_DASHED, 0.2),
                                  new SgBrush(FS_BDIAGONAL, SgColor(120, 160, 220)),
                                  new SgFont("Arial", 10, SgColor::black, TS_ITALIC, CENTER)));
    note->setLevel(2);
}

// What all builds share: one widget to draw on, one Lua state and one compiled script. Only the
// graphic is new for each build.
struct BenchLuaPlot
{
    QWidget canvas;
    lua_State *L = nullptr;
    // Registry reference to the compiled script, set once in main, so the timed Lua builds run the
    // script but don't parse it.
    int chunk = LUA_NOREF;
    // Lay out and draw each plot after building it.
    bool draw = false;
};

// Builds one plot with either side, draws it if bench.draw is set, and frees it on return. The
// picture is filled only when drawing is on.
void benchLuaPlotOnce(BenchLuaPlot &bench, bool lua, QImage *picture = nullptr)
{
    // A local, so its destruction falls inside the timed call.
    SgGraphic graphic("bench", &bench.canvas);
    graphic.painter()->setResolution(96, 96);
    if (lua) {
        // Lua gets a pointer to the local graphic without owning it. The global has to be set
        // again for each build, because the graphic it names ends with this call.
        tolua_pushusertype(bench.L, &graphic, "SgGraphic");
        lua_setglobal(bench.L, "Graphic");
        lua_rawgeti(bench.L, LUA_REGISTRYINDEX, bench.chunk);
        // The call takes the function off the stack, while the registry keeps it for the next
        // build. On an error the message is left in its place, and the pop below keeps the stack
        // from growing over the builds.
        if (lua_pcall(bench.L, 0, 0, 0) != 0) {
            std::fprintf(stderr, "bench_sgLuaPlot: %s\n", lua_tostring(bench.L, -1));
            lua_pop(bench.L, 1);
            ++benchLuaPlotFailures;
        }
    } else {
        benchLuaPlotCpp(&graphic);
    }
    if (bench.draw) {
        graphic.resize();
        graphic.redraw();
        // A deep copy, since the painter's image belongs to a graphic that is about to be
        // destroyed.
        if (picture)
            *picture = graphic.painter()->screenImage()->copy();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform when the application object is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // After QApplication, whose constructor sets the locale from the environment on Unix. A
    // decimal comma would otherwise change numbers formatted or parsed through the C library.
    std::setlocale(LC_NUMERIC, "C");
    QFile file(QStringLiteral(ZORNA_CONFIG_DIR "/../tests/data/sg/lua/plot_basic.lua"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_sgLuaPlot: cannot read %s\n", qPrintable(file.fileName()));
        return 1;
    }
    const QByteArray script = file.readAll();
    BenchLuaPlot bench;
    bench.canvas.resize(480, 360);
    bench.L = luaL_newstate();
    luaL_openlibs(bench.L);
    openSgLuaModule(bench.L);
    if (luaL_loadbuffer(bench.L, script.constData(), size_t(script.size()), "plot_basic") != 0) {
        std::fprintf(stderr, "bench_sgLuaPlot: %s\n", lua_tostring(bench.L, -1));
        return 1;
    }
    // Takes the compiled function off the stack and keeps it from being collected.
    bench.chunk = luaL_ref(bench.L, LUA_REGISTRYINDEX);

    for (bool draw : {false, true}) {
        bench.draw = draw;
        // Rounds alternate between the two, so that both see the same machine.
        qint64 cpp = -1, lua = -1;
        for (int round = 0; round < benchLuaPlotRounds; ++round) {
            const qint64 c = benchBestOf(1, [&] {
                for (int i = 0; i < benchLuaPlotBuilds; ++i)
                    benchLuaPlotOnce(bench, false);
            });
            const qint64 l = benchBestOf(1, [&] {
                for (int i = 0; i < benchLuaPlotBuilds; ++i)
                    benchLuaPlotOnce(bench, true);
                // What Lua owns is freed in the round, as C++ frees its own.
                lua_gc(bench.L, LUA_GCCOLLECT, 0);
            });
            // -1 stands for no time yet, so the first round is taken as it is.
            cpp = cpp < 0 ? c : qMin(cpp, c);
            lua = lua < 0 ? l : qMin(lua, l);
        }
        // The times are for the whole batch: 50 ms printed for 200 builds is 0.25 ms a plot.
        std::printf("plot %s, %d times: Lua %.3f ms, C++ floor %.3f ms, ratio %.2f\n",
                    draw ? "built, drawn and freed" : "built and freed", benchLuaPlotBuilds, lua / 1e6, cpp / 1e6,
                    double(lua) / double(cpp));
    }
    // One more of each, drawn: the same picture.
    QImage cppPicture, luaPicture;
    bench.draw = true;
    benchLuaPlotOnce(bench, false, &cppPicture);
    benchLuaPlotOnce(bench, true, &luaPicture);
    lua_close(bench.L);
    BenchOutputCheck check;
    benchExpectSamePicture(&check, luaPicture, cppPicture, "the Lua plot against the C++ one");
    // The count covers the timed builds as well: 2 passes of 7 rounds of 200, and the one for the
    // picture, 2801 in all.
    check.expect(benchLuaPlotFailures == 0, "%d Lua builds stopped on an error", benchLuaPlotFailures);
    check.report();
    return check.exitCode();
}
