// How long the hostile loops of a few instructions around C work (library functions whose work
// grows with their arguments, a line series or a layers area over a source with a boundless
// domain) run before the program's own budget ends them, through the graphic entry (sg_render's:
// SgGraphic::runScript with the string and table libraries and the well-log classes, the template
// sandbox's budget) and the well display's entry (PdmvGraphic::loadDisplayScript, its own
// budget; it has no Lua sources). Each must end with a refusal, or for a source with a drawing
// that the budget ends. Also the loops whose every instruction does megabytes of work (the tests'
// slow instructions), walks with a C function, and long texts handed to bindings in a loop, set
// again or kept by ever new objects. Printed per run: its wall clock, the thread's CPU time and
// the process's resident peak (reset before each run) with what it held at the start.
// bench_sgLuaHostileLoops [filter]: only the loops whose name holds filter.
#include "benchMemory.h"
#include "benchOutputC.h"
#include "luaSlowInstructions.h"

#include <pdmvCanvas.h>
#include <pdmvGraphic.h>
#include <pdmvInit.h>
#include <sgGraphic.h>

#include "sgRenderScript.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// What the loops over a source draw on: a plot over the graphic (the display entry's global is
// Graphic, the template entry's CurrentGraphic).
const char kBenchBoundless[] =
    "local function boundless() return SgLuaDataSrc.new{ name = 'b', unitx = 'm', unity = 'm',\n"
    "  domain = function() return 0, 19 end, range = function() return 0, 10 end,\n"
    "  setCurrentDomain = function() end,\n"
    "  currentDomainLimits = function() return true, -1e300, 1e300 end,\n"
    "  values = function(self, i) return true, i % 20, i % 10 end } end\n"
    "local g = CurrentGraphic or Graphic\n"
    "local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()\n"
    "local xa = SgAxe:new('x', X_AXE, HORIZONTAL, false, 'm')\n"
    "local ya = SgAxe:new('y', Y_AXE, VERTICAL, false, 'm')\n";

// drawn: the script ends and the budget ends the drawing that follows (the time is the script's
// and the drawing's).
struct BenchHostileLoop
{
    const char *name;
    const char *code;
    bool drawn;
    // A drawn loop without Lua sources runs through the display entry too.
    bool display = false;
};

const BenchHostileLoop kBenchHostileLoops[] = {
    {"table.insert(t, 1, i) 1e7 times", "local t = {} for i = 1, 1e7 do table.insert(t, 1, i) end", false},
    {"string.rep('x', 1e6) 1e7 times", "for i = 1, 1e7 do local s = string.rep('x', 1e6) end", false},
    {"unpack of 7,000 items",
     "local t = {} for i = 1, 7000 do t[i] = i end for i = 1, 1e7 do local a = unpack(t) end", false},
    {"table.sort of 200,000 numbers",
     "local t = {} for i = 1, 200000 do t[i] = (i * 7919) % 200000 end for i = 1, 1e4 do table.sort(t) end",
     false},
    {"table.remove(t, 1) over 200,000 items in a source",
     "local items = {} for i = 1, 200000 do items[i] = i end\n"
     "local s = SgLuaDataSrc.new{ name = 'r', unitx = 'm', unity = 'm',\n"
     "  domain = function() return 0, 1 end, range = function() return 0, 1 end,\n"
     "  setCurrentDomain = function() end,\n"
     "  currentDomainLimits = function() return true, 0, 1e9 end,\n"
     "  values = function(self, i) table.remove(items, 1) return true, i, i end }\n"
     "SgPlotArea:new(g, 'p', l, r, b, t, xa, ya, true):addSeries(SgLineSeries:new('s', s, true), ya, true)",
     true},
    {"table.remove(t, 1) over 200,000 items",
     "local t = {} for i = 1, 200000 do t[i] = i end for i = 1, 200000 do table.remove(t, 1) end", false},
    {"table.concat of 100,000 strings",
     "local t = {} for i = 1, 100000 do t[i] = 'abcdefgh' end for i = 1, 1e7 do local s = table.concat(t) end",
     false},
    {"string.rep('x', 1e12)", "local s = string.rep('x', 1e12)", false},
    {"line series over a domain of +-1e300",
     "SgPlotArea:new(g, 'p', l, r, b, t, xa, ya, true):addSeries(SgLineSeries:new('s', boundless(), true), ya, true)",
     true},
    {"layers area over a domain of +-1e300", "SglLayersArea:new(g, 'lay', l, r, b, t, ya, boundless(), nil, true)",
     true},
    {"table.foreach of 2^20 items with a C function",
     "local v = {} for i = 1, 2^20 do v[i] = i end while true do table.foreach(v, math.randomseed) end", false},
    {"table.foreachi of 2^20 items with a C function",
     "local v = {} for i = 1, 2^20 do v[i] = i end while true do table.foreachi(v, math.randomseed) end", false},
    {"axe:setUnit of a 1 MB text 20,000 times",
     "local s = 'u' while #s < 2^20 do s = s .. s end\n"
     "local a = SgAxe:new('a', X_AXE, HORIZONTAL, false, 'm') for i = 1, 20000 do a:setUnit(s) end",
     false},
    {"axe:setUnit of a 64 KiB text 1e9 times",
     "local s = 'u' while #s < 2^16 do s = s .. s end\n"
     "local a = SgAxe:new('a', X_AXE, HORIZONTAL, false, 'm') for i = 1, 1e9 do a:setUnit(s) end",
     false},
    {"150 axes named with 16 MB texts",
     "local s = 'n' while #s < 2^24 do s = s .. s end\n"
     "for i = 1, 150 do SgAxe:new(s, X_AXE, HORIZONTAL, false, 'm') end",
     false},
    {"axes named with 64 KiB texts 1e9 times",
     "local s = 'n' while #s < 2^16 do s = s .. s end\n"
     "for i = 1, 1e9 do SgAxe:new(s, X_AXE, HORIZONTAL, false, 'm') end",
     false},
    // Integers as the library reads them: 2^31 wraps to -2^31 (2^31 moves in one call).
    {"table.insert(t, 2^31, 0) on 1,000 items",
     "local t = {} for i = 1, 1000 do t[i] = i end table.insert(t, 2^31, 0)", false},
    {"unpack(t, 2^31) on 1,000 items", "local t = {} for i = 1, 1000 do t[i] = i end local a = unpack(t, 2^31)", false},
    // What the host draws after a script that ended: its drawing's own budget leaves texts out.
    {"1,500 text areas of 64 KiB kept, drawn",
     "local s = 'w ' while #s < 65536 do s = s .. s end local keep = {}\n"
     "for i = 1, 1500 do keep[i] = SgTextArea:new(g, 'ta' .. i, l, r, b, t, s) end",
     true, true},
    // Temporary values whose memory is given back as they go: the loops run to their end.
    {"70,000 colours Lua collects", "for i = 1, 70000 do local c = SgColor(i % 256, 0, 0) end", true, true},
    {"70,000 axes the script deletes",
     "for i = 1, 70000 do SgAxe:new('a', X_AXE, HORIZONTAL, false, 'm'):delete() end", true, true},
    {"20,000 fonts of a 64 KiB family Lua collects",
     "local s = 'f' while #s < 65536 do s = s .. s end\n"
     "for i = 1, 20000 do local f = SgFont:new_local(s, 10, SgColor(0, 0, 0), true) end",
     true, true},
};

// What a script's refusal says, on one line (the graphic entry's starts with the template's name).
std::string benchHostileFirstLine(const std::string &text)
{
    const size_t newline = text.find('\n');
    const std::string last = newline == std::string::npos ? text : text.substr(newline + 1);
    return last.substr(0, last.find('\n')).substr(0, 110);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setlocale(LC_NUMERIC, "C");
    const std::string filter = argc > 1 ? argv[1] : "";
    QTemporaryDir folder;
    QString initError;
    if (!PdmvInit(folder.path(), &initError)) {
        std::fprintf(stderr, "%s\n", qPrintable(initError));
        return 2;
    }
    const QString path = QDir(folder.path()).filePath(QStringLiteral("loop.lua"));
    int unrefused = 0;
    // The slow instructions before the long texts: the axes a script made and never handed to an
    // owner stay after its state closes, and would raise the peaks that follow.
    std::vector<BenchHostileLoop> loops(std::begin(kBenchHostileLoops), std::end(kBenchHostileLoops));
    const auto slow = luaSlowInstructionLoops();
    auto at = std::find_if(loops.begin(), loops.end(), [](const BenchHostileLoop &loop) {
        return std::string(loop.name).rfind("table.foreach", 0) == 0;
    });
    for (const auto &loop : slow)
        at = loops.insert(at, {loop.first, loop.second.constData(), false}) + 1;
    for (const BenchHostileLoop &loop : loops) {
        if (!filter.empty() && std::string(loop.name).find(filter) == std::string::npos)
            continue;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(QByteArray(kBenchBoundless) + loop.code) < 0)
            return 2;
        file.close();
        // The display entry has no Lua sources.
        for (int entry = 0; entry < (loop.drawn && !loop.display ? 1 : 2); ++entry) {
            // What earlier runs freed goes back to the system, so that the peak is this run's.
            malloc_trim(0);
            benchResetPeak();
            const long startMb = benchStatusKb("VmRSS:") / 1024;
            const qint64 cpuStart = luaThreadCpuNs();
            QElapsedTimer timer;
            timer.start();
            bool ok = false;
            std::string error;
            if (entry == 0) {
                QImage image;
                QString message;
                ok = SgRenderScript(320, 240).render(path, &image, &message);
                error = message.toStdString();
            } else {
                PdmvCanvas canvas;
                canvas.resize(320, 240);
                PdmvGraphic host(&canvas);
                QString message;
                ok = host.loadDisplayScript(QStringLiteral("loop.lua"), &message);
                error = message.toStdString();
                if (ok && host.graphic()) {
                    host.graphic()->resize();
                    host.graphic()->redraw();
                }
            }
            const double ms = timer.nsecsElapsed() / 1e6;
            const double cpuMs = (luaThreadCpuNs() - cpuStart) / 1e6;
            const long peakMb = benchStatusKb("VmHWM:") / 1024;
            unrefused += ok != loop.drawn ? 1 : 0;
            std::printf("%-52s %-8s %8.0f ms wall %8.0f ms CPU %5ld MB peak (from %ld)  %s\n",
                        loop.name, entry == 0 ? "graphic" : "display", ms, cpuMs, peakMb, startMb,
                        ok ? (loop.drawn ? "(drawn)" : "(not refused)") : benchHostileFirstLine(error).c_str());
            std::fflush(stdout);
        }
    }
    return unrefused ? 1 : 0;
}
