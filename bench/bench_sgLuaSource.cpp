// A line series of 100,000 samples drawn over a Lua-table source of a template against the same
// series over a C++ vector source, in the same run (target: under 200 ms per draw); the two
// pictures are compared pixel for pixel. The source hands its samples over in blocks (one call
// into the environment per block); its "values" still runs once per sample, inside Lua (the
// table's interface is one sample a call): the ratio is to the C++ draw plus the same calls of
// "values" made by a plain Lua loop (the script's own work), its sum compared with the source's
// values read in blocks. The C++ draw alone, which runs no Lua, is printed beside as a multiple.
#include "benchOutputC.h"
#include "benchTiming.h"

#include <sgAxe.h>
#include <sgFixedGuideline.h>
#include <sgGraphic.h>
#include <sgLineSeries.h>
#include <sgLuaEnv.h>
#include <sgPainter.h>
#include <sgPlotArea.h>
#include <sgPointDataSrc.h>
#include <sgVectorDataSrc.h>

#include <lua.hpp>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const int benchLuaSourceSamples = 100000;
const int benchLuaSourceRounds = 7;

const char benchLuaSourceTemplate[] =
    "local count = COUNT\n"
    "local xs, ys = {}, {}\n"
    "for i = 0, count - 1 do\n"
    "  local x = 10 * i / (count - 1)\n"
    "  xs[i] = x\n"
    "  ys[i] = math.exp(-x / 6) * math.sin(20 * x)\n"
    "end\n"
    "calls = 0\n"
    "tbl = {name = 'damped', unitx = 's', unity = 'm',\n"
    "  domain = function(self) return 0, 10 end,\n"
    "  range = function(self) return -1, 1 end,\n"
    "  setCurrentDomain = function(self, min, max) end,\n"
    "  currentDomainLimits = function(self) return true, 0, count - 1 end,\n"
    "  values = function(self, i) calls = calls + 1 return true, xs[i], ys[i] end}\n"
    "source = SgLuaDataSrc.new(tbl)\n"
    "-- The script's own work of a draw: its values asked for each sample by a plain Lua loop.\n"
    "function plainValues(first, last)\n"
    "  local t, sum = tbl, 0\n"
    "  for i = first, last do\n"
    "    local ok, x, y = t.values(t, i)\n"
    "    if ok then sum = sum + x + y end\n"
    "  end\n"
    "  return sum\n"
    "end\n";

void benchLuaSourceSetup(SgLuaEnv *env, void *)
{
    lua_pushinteger(env->state(), benchLuaSourceSamples);
    lua_setglobal(env->state(), "COUNT");
}

// A plot over the whole graphic with fixed axes and one line series over source (owned).
void benchLuaSourcePlot(SgGraphic *g, SgPointDataSrc *source)
{
    auto *x = new SgAxe("time", SgAxe::X_AXE, SgAxe::HORIZONTAL, false, "s");
    x->setAutoMode(false);
    x->setLimits(0, 10);
    auto *y = new SgAxe("amplitude", SgAxe::Y_AXE, SgAxe::VERTICAL, false, "m");
    y->setAutoMode(false);
    y->setLimits(-1, 1);
    auto *plot = new SgPlotArea(g, "plot", new SgFixedGuideline(g, g->leftGuideline(), 4),
                                new SgFixedGuideline(g, g->rightGuideline(), -4),
                                new SgFixedGuideline(g, g->bottomGuideline(), 4),
                                new SgFixedGuideline(g, g->topGuideline(), -4), x, y, true);
    plot->addSeries(new SgLineSeries("damped", source, true), y, true);
    g->resize();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("bench_template.lua"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(benchLuaSourceTemplate) < 0) {
        std::fprintf(stderr, "bench_sgLuaSource: cannot write %s\n", qPrintable(path));
        return 1;
    }
    file.close();

    QWidget canvas;
    canvas.resize(1280, 800);
    SgGraphic luaGraphic("lua", &canvas);
    luaGraphic.painter()->setResolution(96, 96);
    std::string error;
    if (!luaGraphic.runScript(QFile::encodeName(path).toStdString(), error, benchLuaSourceSetup, nullptr)) {
        std::fprintf(stderr, "bench_sgLuaSource: %s\n", error.c_str());
        return 1;
    }
    lua_State *L = luaGraphic.luaEnv()->state();
    lua_getglobal(L, "source");
    auto *luaSource = static_cast<SgPointDataSrc *>(*static_cast<void **>(lua_touserdata(L, -1)));
    lua_pop(L, 1);
    benchLuaSourcePlot(&luaGraphic, luaSource);

    std::vector<double> xs(benchLuaSourceSamples), ys(benchLuaSourceSamples);
    for (int i = 0; i < benchLuaSourceSamples; ++i) {
        xs[size_t(i)] = 10.0 * i / (benchLuaSourceSamples - 1);
        ys[size_t(i)] = std::exp(-xs[size_t(i)] / 6) * std::sin(20 * xs[size_t(i)]);
    }
    SgGraphic cppGraphic("cpp", &canvas);
    cppGraphic.painter()->setResolution(96, 96);
    benchLuaSourcePlot(&cppGraphic, new SgVectorDataSrc("damped", benchLuaSourceSamples, xs.data(), "s", ys.data(),
                                                        "m", false, 0, true));

    // The plain Lua loop over every sample, called from here as the draw calls into Lua.
    double plainSum = 0;
    bool plainOk = true;
    const auto plainLoop = [&] {
        lua_getglobal(L, "plainValues");
        lua_pushinteger(L, 0);
        lua_pushinteger(L, benchLuaSourceSamples - 1);
        plainOk = plainOk && lua_pcall(L, 2, 1, 0) == 0;
        plainSum = lua_tonumber(L, -1);
        lua_pop(L, 1);
    };
    // Rounds alternate between the three, so that all see the same machine.
    qint64 lua = -1, cpp = -1, plain = -1;
    for (int round = 0; round < benchLuaSourceRounds; ++round) {
        const qint64 c = benchBestOf(1, [&] { cppGraphic.redraw(); });
        const qint64 l = benchBestOf(1, [&] { luaGraphic.redraw(); });
        const qint64 p = benchBestOf(1, plainLoop);
        cpp = cpp < 0 ? c : qMin(cpp, c);
        lua = lua < 0 ? l : qMin(lua, l);
        plain = plain < 0 ? p : qMin(plain, p);
    }
    // The Lua calls of one draw.
    lua_pushinteger(L, 0);
    lua_setglobal(L, "calls");
    luaGraphic.redraw();
    lua_getglobal(L, "calls");
    const double calls = lua_tonumber(L, -1);
    lua_pop(L, 1);
    // The same-work ratio first: the C++ vector source's draw alone runs none of the script's
    // "values", which by themselves take several times that draw.
    std::printf("line series of %d samples, 1280 x 800: Lua-table source %.2f ms per draw (%.0f runs of "
                "\"values\" inside Lua), against the C++ draw plus the script's values called by a plain Lua loop "
                "over the %d samples (%.2f ms + %.2f ms): ratio %.2f\n",
                benchLuaSourceSamples, lua / 1e6, calls, benchLuaSourceSamples, cpp / 1e6, plain / 1e6,
                double(lua) / double(cpp + plain));
    std::printf("  not the same work: against the C++ vector source's draw alone (no Lua), %.2f ms: %.1f times\n",
                cpp / 1e6, double(lua) / double(cpp));
    std::printf("target under 200 ms per draw: %s\n", lua < 200000000 ? "holds" : "FAILS");
    cppGraphic.redraw();
    const QImage cppPicture = cppGraphic.painter()->screenImage()->copy();
    luaGraphic.redraw();
    BenchOutputCheck check;
    benchExpectSamePicture(&check, luaGraphic.painter()->screenImage()->copy(), cppPicture,
                           "the series over the Lua source against the vector source's");
    // The source's values in blocks, summed as the plain loop sums them.
    {
        std::vector<double> bx(benchLuaSourceSamples), by(benchLuaSourceSamples);
        std::unique_ptr<bool[]> ok(new bool[benchLuaSourceSamples]);
        const int got = luaSource->blockValues(0, 1, benchLuaSourceSamples, bx.data(), by.data(), ok.get());
        double sum = 0;
        for (int i = 0; i < got; ++i)
            if (ok[size_t(i)])
                sum = sum + bx[size_t(i)] + by[size_t(i)];
        sum = benchSpoilt(sum);
        check.expect(plainOk && got == benchLuaSourceSamples && sum == plainSum,
                     "the source's %d values sum to %.17g, the plain Lua loop's to %.17g", got, sum, plainSum);
    }
    check.expect(calls >= benchLuaSourceSamples, "%.0f calls of values for %d samples", calls, benchLuaSourceSamples);
    check.report();
    return check.exitCode();
}
