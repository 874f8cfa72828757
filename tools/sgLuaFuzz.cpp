// Random display scripts over the toolkit's lifetimes: each iteration runs, on a fresh graphic, a
// template that makes, hands over, removes, deletes, drops and collects toolkit objects and draws
// in between, in an order drawn from the iteration's seed. Every step runs in a protected call (a
// refused step is fine); what must never happen is a crash or a read of freed memory. Half the
// scripts keep in their pools what an owner freed with itself, and the values getters returned,
// and go on using them; the data sources now and then run a step from inside their own functions
// (while the toolkit draws with them). Meant to run under AddressSanitizer.
//
//   sgLuaFuzz [--iterations N] [--steps S] [--seed first]   (defaults 2000, 80, 1)

#include <luaEnv.h>
#include <sgGraphic.h>
#include <sgLuaEnv.h>
#include <sgLuaModule.h>
#include <sgPainter.h>

#include <lua.hpp>
#include <tolua++.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The script: SEED and STEPS come first. Pools of objects by kind; each step picks an operation.
const char kSgLuaFuzzScript[] = R"(
local g = CurrentGraphic
local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()
math.randomseed(SEED)
local R = math.random
local xs, ys = {}, {}
for i = 0, 29 do xs[i] = i ys[i] = (i * 7) % 11 end
local pool = { src = {}, series = {}, areas = {}, axes = {}, styles = {}, grads = {}, scales = {},
               boxes = {}, markers = {}, fillers = {}, splines = {}, legends = {}, headers = {}, parts = {},
               texts = {}, gotten = {} }
-- Pools hold what the script may still use: what an owner takes leaves its pool. Half the scripts
-- (KEEP) also keep what an owner freed with itself, which must then read as freed; the others
-- let it leave with its owner, so that their steps meet more living objects.
local KEEP = R(2) == 1
local function pick(list) if #list == 0 then return nil end return list[R(#list)] end
local function put(list, v) if v ~= nil then list[#list + 1] = v end return v end
local function take(list, v) for i = #list, 1, -1 do if list[i] == v then table_remove(list, i) end end end
local function gone(list, v) if not KEEP then take(list, v) end end
local function drop(list) if #list > 0 then table_remove(list, R(#list)) end end
-- A source's functions now and then run a step themselves (ops, below), as a hostile display
-- script's can, from inside the drawing that asks them; never more than one at a time.
local ops
local acting = false
local function act()
  if acting or not ops or R(300) > 1 then return end
  acting = true
  pcall(ops[R(#ops)])
  acting = false
end
local function points()
  return SgLuaDataSrc.new{ name = "p", unitx = "m", unity = "m",
    domain = function() act() return 0, 29 end, range = function() act() return 0, 11 end,
    setCurrentDomain = function() end,
    currentDomainLimits = function() act() return true, 0, 29 end,
    values = function(self, i) act() return xs[i] ~= nil, xs[i], ys[i] end }
end
local function axis(kind)
  local a = SgAxe:new("a", kind, kind == X_AXE and HORIZONTAL or VERTICAL, false, "m")
  a:setAutoMode(false) a:setLimits(0, 30)
  return a
end
local function newArea()
  local xa, ya = axis(X_AXE), axis(Y_AXE)
  local p = SgPlotArea:new(g, "p", SgRelativeGuideline:new(g, l, r, R() * 0.4), SgRelativeGuideline:new(g, l, r, 0.6 + R() * 0.4),
                           SgRelativeGuideline:new(g, b, t, R() * 0.4), SgRelativeGuideline:new(g, b, t, 0.6 + R() * 0.4), xa, ya, true)
  put(pool.axes, xa) put(pool.axes, ya)
  return put(pool.areas, {p = p, xa = xa, ya = ya, inGraphic = true, markers = {}, series = {}})
end
local function area() return pick(pool.areas) or newArea() end
-- The area goes with what it owns.
local function areaGone(a)
  gone(pool.areas, a) gone(pool.axes, a.xa) gone(pool.axes, a.ya)
  for _, m in ipairs(a.markers) do gone(pool.markers, m) end
  for _, s in ipairs(a.series) do gone(pool.series, s) end
end
-- Values getters return, kept whatever becomes of their owners.
local getters = { "style", "axeStyle", "majorStyle", "minorStyle", "scale", "markerStyle", "colorScale",
                  "textBox", "titleStyle", "pen", "brush", "font", "color", "gradient" }
local function owner()
  local lists = { pool.series, pool.axes, pool.areas, pool.texts, pool.headers, pool.gotten, pool.legends }
  local list = lists[R(#lists)]
  local o = pick(list)
  if o and list == pool.areas then return o.p end
  return o
end
local uses = { function(x) return x:pen() end, function(x) return x:font():size() end,
               function(x) return x:color():r() end, function(x) return x:r() end,
               function(x) return x:numMajorMarks() end, function(x) return x:color(0.5) end,
               function(x) return x:style() end, function(x) return x:type() end,
               function(x) return x:width() end, function(x) x:setWidth(0.3) end,
               function(x) x:setText("u") end, function(x) return x:majorMark(0) end,
               function(x) x:setColor(SgColor(R(255), 2, 3)) end, function(x) x:delete() end }
local function style()
  if R(2) == 1 then return SgStyle(SgPen(SgColor(R(255), 0, 0)), SgBrush(FS_SOLID, white), SgFont("Arial", 9, black)) end
  return SgStyle:new(SgPen:new(black), nil, nil)
end
local function series(kind, source)
  local src = source or pick(pool.src) or put(pool.src, points())
  local owns = R(2) == 1
  local s = kind:new("s", src, owns)
  if owns then take(pool.src, src) take(pool.splines, src) end
  local a = area()
  if R(3) > 1 then
    local own = R(2) == 1
    a.p:addSeries(s, a.ya, own)
    put(own and a.series or pool.series, s)
    if own then put(pool.series, s) end
  else
    put(pool.series, s)
  end
  return s
end
ops = {
  function() put(pool.src, points()) end,
  function() series(SgLineSeries) end,
  function() local s = series(SgPointSeries) s:setColorScale(SgColorScale:new(), true) end,
  function() local a, s = pick(pool.areas), pick(pool.series) if a and s then
             local owned = false for _, o in ipairs(a.series) do owned = owned or o == s end
             a.p:removeSeries(s, a.ya) if owned then take(a.series, s) take(pool.series, s) end end end,
  function() local s = pick(pool.series) if s then s:delete() take(pool.series, s)
             for _, a in ipairs(pool.areas) do take(a.series, s) end end end,
  function() local x = pick(pool.src) if x then x:delete() take(pool.src, x) end end,
  function() drop(pool.src) drop(pool.styles) drop(pool.grads) drop(pool.scales) drop(pool.parts) drop(pool.boxes) end,
  function() collect() end,
  function() draw() end,
  function() put(pool.styles, style()) end,
  function() local st = pick(pool.styles) or style() area().p:changeStyle(st) end,
  function() local s, st = pick(pool.series), pick(pool.styles) if s and st then s:changeStyle(st) end end,
  function() local st = pick(pool.styles) if st then st:delete() take(pool.styles, st) end end,
  function() local st = pick(pool.styles) if st then put(pool.parts, st:pen()) put(pool.parts, st:brush()) end end,
  function() local x = pick(pool.parts) if x then put(pool.parts, x:color()) end end,
  function() local x = pick(pool.parts) if x then x:delete() end end,
  function() put(pool.boxes, SgTextBox:new("t", 20, 8, pick(pool.styles))) end,
  function() local box = pick(pool.boxes) if box then box:setStyle(pick(pool.styles)) end end,
  function() local box = pick(pool.boxes) if box then box:draw(PAINTER, R(300), R(200)) end end,
  function() local gr = put(pool.grads, R(2) == 1 and SgColorGradient("g") or SgColorGradient:new("g")) gr:addColor(R(255), 1, 2) end,
  function() put(pool.scales, R(2) == 1 and SgColorScale(pick(pool.grads)) or SgColorScale:new(pick(pool.grads))) end,
  function() local cs, gr = pick(pool.scales), pick(pool.grads) if cs and gr then
             local owns = R(2) == 1 cs:setGradient(gr, owns) if owns then take(pool.grads, gr) end end end,
  function() local cs = pick(pool.scales) if cs then local c = cs:color(R()) end end,
  function() local gr = pick(pool.grads) if gr then gr:delete() take(pool.grads, gr) end end,
  function() local s = pick(pool.series) if s and s.colorScale then local cs = s:colorScale()
             if cs then put(pool.legends, SgColorLegendArea:new(g, "leg", l, SgRelativeGuideline:new(g, l, r, 0.2), b,
             SgRelativeGuideline:new(g, b, t, 0.3), VERTICAL, 5, cs, R(2) == 1)) end end end,
  function() local a = area() local k = R(3) local m
             if k == 1 then m = SgAxeMarker("m", a.p, a.xa, R(30)) elseif k == 2 then m = SgAxeMarker:new_local("m", a.p, a.ya, R(30))
             else m = SgAxeMarker:new("m", a.p, a.xa, R(30)) end
             put(pool.markers, m) put(a.markers, m) end,
  function() local m = pick(pool.markers) if m then m:delete() take(pool.markers, m)
             for _, a in ipairs(pool.areas) do take(a.markers, m) end end end,
  function() drop(pool.markers) end,
  function() local a = area() local s1, s2 = pick(pool.series), pick(pool.series)
             if s1 and s2 then
               local f = (R(2) == 1) and SgLineSeriesFiller:new("f", a.xa, s1, a.ya, s2, a.ya)
                         or SglLitoLineSeriesFiller:new("f", a.xa, s1, a.ya, s2, a.ya, 1)
               if R(2) == 1 then a.p:addXYObject(f, a.ya, false) else put(pool.fillers, f) end end end,
  function() local f = pick(pool.fillers) if f then f:delete() take(pool.fillers, f) end end,
  function() local x = pick(pool.src) if x then local sp = put(pool.splines, SgSplineInterpolator:new("sp", x))
             series(SgLineSeries, sp) end end,
  function() local sp = pick(pool.splines) if sp then sp:delete() take(pool.splines, sp) end end,
  function() local a = pick(pool.axes) if a then
             local h = SglLogAxeArea:new(g, "h", l, r, SgFixedGuideline:new(g, t, -20), SgAxeGuideline:new(g, t, -5, -20, 1, 4), a)
             local bk = axis(X_AXE) h:addBackupAxe(a, bk) put(pool.headers, h) put(pool.axes, bk) end end,
  function() local a = pick(pool.axes) if a then a:delete() take(pool.axes, a) end end,
  function() local a = pick(pool.areas) if a and a.ya then a.p:removeAxe(a.ya) take(pool.axes, a.ya) a.ya = nil end end,
  function() local a = pick(pool.areas) if a and a.inGraphic then g:removeArea(a.p) a.inGraphic = false end end,
  function() local a = pick(pool.areas) if a and not a.inGraphic then a.p:delete() areaGone(a) end end,
  function() local h = pick(pool.headers) or pick(pool.legends) if h then g:removeArea(h) h:delete() gone(pool.headers, h) gone(pool.legends, h) end end,
  function() put(pool.texts, SgTextArea:new(g, "ta", l, SgRelativeGuideline:new(g, l, r, 0.5), b,
             SgRelativeGuideline:new(g, b, t, 0.5), "T")) end,
  function() local ta = pick(pool.texts) if ta then g:removeArea(ta) ta:delete() gone(pool.texts, ta) end end,
  function() local o = owner() if o then local f = o[getters[R(#getters)]] if f then put(pool.gotten, f(o)) end end end,
  function() local o = owner() if o then local f = o[getters[R(#getters)]] if f then put(pool.gotten, f(o)) end end end,
  function() local x = pick(pool.gotten) if x then uses[R(#uses)](x) end end,
  function() local x = pick(pool.gotten) if x then uses[R(#uses)](x) end end,
  function() local x, a = pick(pool.gotten), pick(pool.areas) if x and a then a.p:changeStyle(x) end end,
  function() local x, s = pick(pool.gotten), pick(pool.series) if x and s then s:changeStyle(x) end end,
  function() local x, box = pick(pool.gotten), pick(pool.boxes) if x and box then box:setStyle(x) end end,
  function() local x = pick(pool.gotten) if x then put(pool.boxes, SgTextBox:new("t", 20, 8, x)) end end,
  function() local a = pick(pool.axes) if a then a:setStyleSyncAxe(pick(pool.axes), R(2) == 1) end end,
  function() local a = pick(pool.areas) if a then a.p:changeStyle(style()) end end,
  function() local s = pick(pool.series) if s and s.setColorScale then s:setColorScale(SgColorScale:new(), true) end end,
  function() local x, a = pick(pool.gotten), pick(pool.areas) if x and a then a.p:addSeries(pick(pool.series) or x, x) end end,
  function() drop(pool.gotten) end,
}
for step = 1, STEPS do pcall(ops[R(#ops)]) end
)";

struct SgLuaFuzzRun
{
    int steps = 80;
    int seed = 1;
    QWidget *canvas = nullptr;
    SgGraphic *graphic = nullptr;

    static int collect(lua_State *L)
    {
        lua_gc(L, LUA_GCCOLLECT, 0);
        return 0;
    }
    static int draw(lua_State *L)
    {
        auto *graphic = static_cast<SgGraphic *>(lua_touserdata(L, lua_upvalueindex(1)));
        graphic->resize();
        graphic->redraw();
        return 0;
    }
    static int tableRemove(lua_State *L)
    {
        luaL_checktype(L, 1, LUA_TTABLE);
        const int n = int(lua_objlen(L, 1));
        const int at = int(luaL_optinteger(L, 2, n));
        if (at < 1 || at > n)
            return 0;
        for (int i = at; i < n; ++i) {
            lua_rawgeti(L, 1, i + 1);
            lua_rawseti(L, 1, i);
        }
        lua_pushnil(L);
        lua_rawseti(L, 1, n);
        return 0;
    }
    static void quiet(void *, const std::string *) {}
    static void setup(SgLuaEnv *env, void *data)
    {
        auto *self = static_cast<SgLuaFuzzRun *>(data);
        env->errorCallback = &SgLuaFuzzRun::quiet;
        env->printCallback = &SgLuaFuzzRun::quiet;
        env->luaEnv()->setInstructionLimit(50000000);
        lua_State *L = env->state();
        openSglLuaModule(L);
        lua_pushcfunction(L, &SgLuaFuzzRun::collect);
        lua_setglobal(L, "collect");
        lua_pushlightuserdata(L, self->graphic);
        lua_pushcclosure(L, &SgLuaFuzzRun::draw, 1);
        lua_setglobal(L, "draw");
        lua_pushcfunction(L, &SgLuaFuzzRun::tableRemove);
        lua_setglobal(L, "table_remove");
        tolua_pushusertype(L, self->graphic->painter(), "SgPainter");
        lua_setglobal(L, "PAINTER");
        lua_pushinteger(L, self->seed);
        lua_setglobal(L, "SEED");
        lua_pushinteger(L, self->steps);
        lua_setglobal(L, "STEPS");
    }
};

int sgLuaFuzzNumber(int argc, char **argv, const char *name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (!std::strcmp(argv[i], name))
            return std::atoi(argv[i + 1]);
    return fallback;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setlocale(LC_NUMERIC, "C");
    const int iterations = sgLuaFuzzNumber(argc, argv, "--iterations", 2000);
    SgLuaFuzzRun run;
    run.steps = sgLuaFuzzNumber(argc, argv, "--steps", 80);
    const int first = sgLuaFuzzNumber(argc, argv, "--seed", 1);
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("fuzz.lua"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(kSgLuaFuzzScript) < 0)
        return 2;
    file.close();
    QElapsedTimer timer;
    timer.start();
    int failed = 0;
    for (int i = 0; i < iterations; ++i) {
        QWidget canvas;
        canvas.resize(320, 240);
        auto graphic = std::make_unique<SgGraphic>("Graphic", &canvas);
        graphic->painter()->setResolution(96, 96);
        run.graphic = graphic.get();
        run.seed = first + i;
        std::string error;
        if (!graphic->runScript(QFile::encodeName(path).toStdString(), error, &SgLuaFuzzRun::setup, &run)) {
            ++failed;
            if (failed <= 3)
                std::fprintf(stderr, "seed %d: %s\n", run.seed, error.c_str());
        }
        if (lua_State *L = graphic->luaEnv() ? graphic->luaEnv()->state() : nullptr)
            lua_gc(L, LUA_GCCOLLECT, 0);
        graphic->resize();
        graphic->redraw();
        graphic.reset();
    }
    std::printf("%d scripts of %d steps (seeds %d to %d) in %.1f s; %d stopped with an error\n", iterations,
                run.steps, first, first + iterations - 1, timer.elapsed() / 1000.0, failed);
    return 0;
}
