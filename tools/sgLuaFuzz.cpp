// Random display scripts over the toolkit's lifetimes: each iteration runs, on a fresh graphic, a
// template that makes, hands over, re-parents, removes, deletes, drops and collects toolkit objects
// and draws in between, in an order drawn from the iteration's seed. Every step runs in a protected
// call (a refused step is fine); what must never happen is a crash, a hang or a read of freed
// memory. Every class the two modules register has a maker (the table of types below is checked
// against the modules at start: exit 2 when they differ). Half the scripts keep in their pools
// what an owner freed with itself, and the values getters returned, and go on using them; steps
// also run from every kind of callback the toolkit makes into a script while it draws or lays
// out: the functions of point and item sources, their tables' index metamethods, and areas'
// visibilityChanged handlers. The scripts also run in coroutines, give extreme numbers (NaN,
// infinities, 2^31, 1e308) to every number argument of random methods, run steps with the memory
// cap a few bytes above or below what the state holds, give series' data to conditional owners,
// and run patterns that backtrack, loops of instructions that each do megabytes of work (long
// texts, odd tables, calls with thousands of values, walks with a C function), texts longer than
// any field for the methods that take one, and new objects each keeping a long text; they call
// every C function the state exposes with extreme integers, leave the host thousands of long
// texts to lay out and draw (which the host draws by one of its roads: the screen, layer
// buffers, a recorded drawing, an image for a file, the display's canvas), and make twice the
// memory cap's worth of temporary values. Every other
// script runs through the well display's entry (PdmvGraphic::loadDisplayScript) with its globals
// (DisplayOwns, DisplayKeepsSpareArea, newMultiWellPositionAxe). A run fails when the toolkit is still read-only after a script, and
// when a script runs for a minute; it also fails (exit 5) when a script, or the host's layout and
// drawing of what it made, takes 10 s of processor time past its limit, and (exit 6) when a loop
// of temporary values begun with the memory under half the cap ends on the cap. Scripts also keep
// handles across their objects' frees (owners replacing or freeing them, deletes) and make new
// objects of the class at once, which the allocator puts at the freed addresses: it fails (exit 7)
// when such a handle names the new object. Meant to run under the ZORNA_ASAN=1 build (ASan and
// UBSan), and in the CI build, where the allocator reuses an address at once.
//
//   sgLuaFuzz [--iterations N] [--steps S] [--seed first] [--entry graphic|display|both]
//             [--verbose] [--trace] [--hang seconds] [--time seconds] [--no-hangs] [--no-numbers]
//             [--no-temporaries]
//             (defaults 2000,
//             80, 1, both, 60; --verbose prints every failed step and makes each type once at the
//             end, --trace each seed before its script and each step with the hostile work it
//             starts, so that a hang's step is the last told; --time gives each script that much
//             processor time in place of its instructions' worth (2.5 s), which ends the endless
//             loops of slow instructions by the same clock sooner; --no-hangs, --no-numbers and
//             --no-temporaries leave out the steps that hung older code, the numbers no int holds
//             and the loops of temporary values)

#include <luaEnv.h>
#include <sgArea.h>
#include <sgDrawBudget.h>
#include <sgDrawingCache.h>
#include <sgGraphic.h>
#include <sgLayerBuffer.h>
#include <sgLuaEnv.h>
#include <sgLuaModule.h>
#include <sgPainter.h>
#include <sgReadOnly.h>
#include <sgVectorDataSrc.h>
#ifdef SG_LUA_FUZZ_DISPLAY
#include <pdmvCanvas.h>
#include <pdmvGraphic.h>
#include <pdmvInit.h>
#endif

#include <lua.hpp>
#include <tolua++.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include <time.h>
#include <unistd.h>

namespace {

// The script: SEED and STEPS come first. Pools of objects by kind; each step picks an operation.
const char kSgLuaFuzzScript[] = R"(
local g = CurrentGraphic or Graphic
local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()
math.randomseed(SEED)
local R = math.random
local xs, ys = {}, {}
for i = 0, 29 do xs[i] = i ys[i] = (i * 7) % 11 end
local pool = { src = {}, series = {}, areas = {}, axes = {}, styles = {}, grads = {}, scales = {},
               boxes = {}, markers = {}, fillers = {}, splines = {}, legends = {}, headers = {}, parts = {},
               texts = {}, gotten = {}, pies = {}, pieAreas = {} }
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
-- Patterns whose matching backtracks for minutes unless its work is counted (where the state
-- has the string library: the display entry's).
local function backtrack()
  if string and string.rep and not NOHANGS then
    local k = R(3)
    if k == 1 then return string.find(string.rep('a', 40), string.rep('a-', 40) .. 'b')
    elseif k == 2 then return string.match(string.rep('a', 5000), string.rep('a*', 20) .. 'b')
    else return string.gsub(string.rep('(', 3000), '%b()', '') end
  end
end
local function act()
  if acting or not ops or R(300) > 1 then return end
  acting = true
  if R(50) == 1 then tell("backtrack") pcall(backtrack) else pcall(ops[R(#ops)]) end
  acting = false
end
local function points()
  -- The display entry has no Lua sources: the host gives vector sources there.
  if not SgLuaDataSrc then return hostSource() end
  -- Now and then a source whose current domain is every index there is.
  local boundless = R(20) == 1 and not NOHANGS
  if boundless then tell("boundless source") end
  local t = { name = "p", unitx = "m", unity = "m",
    domain = function() act() return 0, 29 end, range = function() act() return 0, 11 end,
    setCurrentDomain = function() end,
    currentDomainLimits = function() act() if boundless then return true, -1e300, 1e300 end return true, 0, 29 end,
    values = function(self, i) act() return xs[i] ~= nil, xs[i], ys[i] end }
  -- A third of the sources answer through an index metamethod, which acts at every lookup.
  if R(3) == 1 then
    local inner = t
    t = setmetatable({}, { __index = function(_, k) act() return inner[k] end })
  end
  return SgLuaDataSrc.new(t)
end
local function items()
  if not SgLuaItemDataSrc then return nil end
  return SgLuaItemDataSrc.new{ name = "i", unity = "m", numpoints = 1 + R(5),
    range = function() act() return 0, 6 end, values = function(self, i) act() return true, i + 1 end }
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
-- An area's visibility handler acts too.
local function handled(a) if a and R(2) == 1 then a.visibilityChanged = function() act() end end return a end
local function anyAxis() return pick(pool.axes) or axis(R(2) == 1 and X_AXE or Y_AXE) end
local function guide(lo, hi) return SgRelativeGuideline:new(g, lo, hi, R()) end
local function headerArea(a) put(pool.headers, handled(a)) return a end
local function src() return pick(pool.src) or put(pool.src, points()) end
local function plot() return area().p end
-- One maker per class the modules register (TYPES, checked against them by the host); classes
-- without a constructor are reached through a getter or as the graphic.
MAKERS = {
  SgTextBox = function() return put(pool.boxes, SgTextBox:new("t", 20, 8, pick(pool.styles))) end,
  SgObject = function() return owner() end,
  SgColor = function() return put(pool.parts, SgColor(R(255), 1, 2)) end,
  SgColorGradient = function() return put(pool.grads, SgColorGradient:new("g")) end,
  SgSymbolList = function() local s = pick(pool.series) return s and s.zSymbolList and s:zSymbolList() end,
  SgPattern = function() local st = pick(pool.styles) return st and st:brush() and st:brush():pattern() end,
  SgPen = function() return put(pool.parts, SgPen:new(black)) end,
  SgBrush = function() return put(pool.parts, SgBrush:new(FS_SOLID, white)) end,
  SgFont = function() return put(pool.parts, SgFont:new("Arial", 9, black)) end,
  SgStyle = function() return put(pool.styles, style()) end,
  SgMarkStyle = function() return put(pool.styles, SgMarkStyle:new(MS_CIRCLE, 2)) end,
  SgPalette = function() local s = pick(pool.series) return s and s.palette and s:palette() end,
  SgGuideline = function() return SgGuideline:new(g, R(2) - 1, R()) end,
  SgMinMaxGuideline = function() return SgMaxGuideline:new(g, l, r) end,
  SgMaxGuideline = function() return SgMaxGuideline:new(g, l, guide(l, r)) end,
  SgMinGuideline = function() return SgMinGuideline:new(g, t, guide(b, t)) end,
  SgFixedGuideline = function() return SgFixedGuideline:new(g, l, R(20)) end,
  SgLimitedGuideline = function() return SgLimitedGuideline:new(g, t, -1, -10, 2, 8) end,
  SgAxeGuideline = function() return SgAxeGuideline:new(g, t, -5, -20, 1, 4) end,
  SgLegendGuideline = function() return SgLegendGuideline:new(g, r, -5, -20, 1, 4) end,
  SgRelativeGuideline = function() return guide(l, r) end,
  SgGuidelineGroup = function() local c = SgColumnGuidelineGroup:new(g, l, r) c:addColumn(10, 5, 20) return c end,
  SgColumnGuidelineGroup = function() local c = SgColumnGuidelineGroup:new(g, l, r) c:addColumn(10, 5, 20) c:addColumn(5, 2, 9) return c end,
  SgGroupedGuideline = function() local c = SgColumnGuidelineGroup:new(g, l, r) c:addColumn(10, 5, 20) return SgGroupedGuideline:new(g, c) end,
  SgSeries = function() return pick(pool.series) end,
  SgLineSeries = function() return series(SgLineSeries) end,
  SgPointSeries = function() return series(SgPointSeries) end,
  SgPairSeries = function() return series(SgPairSeries) end,
  SgHistSeries = function() local s = SgHistSeries:new("h", src(), R(3) - 1, false) plot():addSeries(s, area().ya, R(2) == 1) return put(pool.series, s) end,
  SgPieSeries = function() return put(pool.pies, SgPieSeries:new("ps", items(), R(2) == 1, true)) end,
  SgRoseSeries = function() return put(pool.pies, SgRoseSeries:new("rs", items(), true)) end,
  SgRoseGrid = function() local p = pick(pool.pieAreas) return p and SgRoseGrid:new("rg", p) end,
  SgAxe = function() return put(pool.axes, axis(R(2) == 1 and X_AXE or Y_AXE)) end,
  SgArea = function() return area().p end,
  SgTextArea = function() return put(pool.texts, handled(SgTextArea:new(g, "ta", l, guide(l, r), b, guide(b, t), "T"))) end,
  SgTextAreaColspan = function() return put(pool.texts, handled(SgTextAreaColspan:new(g, "tc", l, guide(l, r), b, guide(b, t), "C"))) end,
  SgPlotArea = function() return handled(newArea().p) end,
  SgPieArea = function() local p = put(pool.pieAreas, handled(SgPieArea:new(g, "pie", l, guide(l, r), b, guide(b, t))))
              local s = pick(pool.pies) if s then p:addSeries(s, R(2) == 1) end return p end,
  SgAxeArea = function() return headerArea(SgAxeArea:new(g, "aa", l, r, SgFixedGuideline:new(g, t, -20), t, anyAxis(), false)) end,
  SgLegendArea = function() return put(pool.legends, handled(SgLegendArea:new(g, "lg", l, guide(l, r), b, guide(b, t), VERTICAL, 5, pick(pool.axes)))) end,
  SgRingLegendArea = function() local p = pick(pool.pieAreas) return p and headerArea(SgRingLegendArea:new(g, "ring", l, r, b, t, p, R(2) == 1)) end,
  SgColorLegendArea = function() local cs = pick(pool.scales) return cs and put(pool.legends, SgColorLegendArea:new(g, "cl", l, guide(l, r), b, guide(b, t), VERTICAL, 5, cs, R(2) == 1)) end,
  SgPieLegendArea = function() local s = pick(pool.pies) return s and put(pool.legends, SgPieLegendArea:new(g, "pl", l, r, b, t, VERTICAL, 5, s, R(2) == 1)) end,
  SgUserLegendItem = function() local it = SgUserLegendItem:new(pick(pool.styles) or style(), "u", R(2) == 1)
                     local lg = pick(pool.legends) if lg and R(2) == 1 then lg:addItem(it) end return put(pool.gotten, it) end,
  SgPainterBuffer = function() return SgPainterBuffer(R(2) == 1) end,
  SgLayerBuffer = function() local lb = SgLayerBuffer(0, R(5), R(2) == 1) g:drawToLayer(lb) return lb end,
  SgGraphic = function() return g end,
  SgDataSrc = function() return src() end,
  SgPointDataSrc = function() return src() end,
  SgVectorDataSrc = function() return src() end,
  SgItemDataSrc = function() return items() end,
  SgItemVectorDataSrc = function() return items() end,
  SgSplineInterpolator = function() return put(pool.splines, SgSplineInterpolator:new("sp", src())) end,
  SgAxeMarker = function() local a = area() local m = SgAxeMarker:new("m", a.p, anyAxis(), R(30)) put(a.markers, m) return put(pool.markers, m) end,
  SgImage = function() local im = SgImage:new("im") im:setPos(0, 10, 0, 10) plot():addXYObject(im, anyAxis()) return im end,
  SgGrid = function() local a = area() return SgGrid:new("gr", anyAxis(), R(2) == 1 and a.p or nil) end,
  SgTip = function() local tip = SgTip:new("tip", 20, 8) tip:setValue("v") return tip end,
  SgLineSeriesFiller = function() local a, s1, s2 = area(), pick(pool.series), pick(pool.series)
                       return s1 and s2 and put(pool.fillers, SgLineSeriesFiller:new("f", a.xa, s1, a.ya, s2, a.ya)) end,
  SgLineSeriesFillObjectStyler = function() local cs = pick(pool.scales) return cs and SgLineSeriesFillObjectColorStyler:new(cs, false) end,
  SgLineSeriesFillObjectColorStyler = function() local cs = pick(pool.scales) return cs and SgLineSeriesFillObjectColorStyler:new(cs, R(2) == 1) end,
  SgLineSeriesFillObject = function() local s = pick(pool.series) if not s or not s.setFillObject then return end
                           local fo = SgLineSeriesFillObject:new("fo", s) s:setFillObject(fo) return fo end,
  SgErrorBar = function() local s = pick(pool.series) return s and SgErrorBar:new("eb", s, src(), nil, R(2) == 1) end,
  SgScale = function() local a = pick(pool.axes) return a and a:scale() end,
  SgNumericScale = function() return put(pool.axes, SgAxe:new("n", Y_AXE, VERTICAL, false, "m", nil, SgNumericScale:new())) end,
  SgRegularScale = function() return put(pool.axes, SgAxe:new("rg", Y_AXE, VERTICAL, false, "m", nil, SgRegularScale:new(4))) end,
  SgColorScale = function() return put(pool.scales, SgColorScale:new(pick(pool.grads), R(2) == 1)) end,
  SgFixedScale = function() return put(pool.axes, SgAxe:new("fx", X_AXE, HORIZONTAL, false, "m", nil, SgFixedScale:new(src(), R(2) == 1))) end,
  SgSeriesSelector = function() local s, a = pick(pool.series), area() return s and SgSeriesSelector:new("sel", s, a.p, a.ya) end,
  SgPolygon = function() return nil end,
  SgAxeController = function() local c = SgAxeController:new(anyAxis()) return headerArea(SgAxeArea:new(g, "ac", l, r, b, t, c, false)) end,
  SglDataSrc = function() return src() end,
  SglAgeBarArea = function() return headerArea(SglAgeBarArea:new(g, "ab", l, guide(l, r), b, t, anyAxis())) end,
  SglLogAxeArea = function() return headerArea(SglLogAxeArea:new(g, "h", l, r, SgFixedGuideline:new(g, t, -20), SgAxeGuideline:new(g, t, -5, -20, 1, 4), anyAxis())) end,
  SglLitoArea = function() return headerArea(SglLitoArea:new(g, "lito", l, guide(l, r), b, t, anyAxis(), src(), R(2) == 1 and items() or nil, R(2) == 1)) end,
  SglMultiColArea = function() return headerArea(SglMarkerArea:new(g, "mc", l, guide(l, r), b, t, anyAxis())) end,
  SglMultiColTextArea = function() local c = SglClassArea:new(g, "cc", l, guide(l, r), b, t, anyAxis()) headerArea(c)
                        return headerArea(SglMultiColTextArea:new(g, "mt", l, r, guide(b, t), t, "T", c)) end,
  SglMarkerArea = function() local m = headerArea(SglMarkerArea:new(g, "mk", l, guide(l, r), b, t, anyAxis()))
                  local o = pick(pool.headers) if o and o.setLineSource then pcall(function() o:setLineSource(m) end) end return m end,
  SglClassArea = function() return headerArea(SglClassArea:new(g, "cl", l, guide(l, r), b, t, anyAxis())) end,
  SglLayersArea = function() local la = headerArea(SglLayersArea:new(g, "lay", l, guide(l, r), b, t, anyAxis(), src(), nil, R(2) == 1))
                  la:addStyle(R(3), pick(pool.styles) or style()) return la end,
  SglIhcArea = function() return headerArea(SglIhcArea:new(g, "ihc", l, guide(l, r), b, t, anyAxis(), src(), R(2) == 1)) end,
  SglLitoHistSeries = function() local s = SglLitoHistSeries:new("lh", src(), 0, false) plot():addSeries(s, area().ya, R(2) == 1) return put(pool.series, s) end,
  SglLitoLegendArea = function() return put(pool.legends, SglLitoLegendArea:new(g, "ll", l, guide(l, r), b, guide(b, t), VERTICAL, 5, src())) end,
  SglLitoLineSeriesFiller = function() local a, s1, s2 = area(), pick(pool.series), pick(pool.series)
                            return s1 and s2 and put(pool.fillers, SglLitoLineSeriesFiller:new("f", a.xa, s1, a.ya, s2, a.ya, 1)) end,
  SglWellSymbolSeries = function() return series(SglWellSymbolSeries) end,
  SglIhcSymbolSeries = function() return series(SglIhcSymbolSeries) end,
  SglLitoLineSeriesFillObjectStyler = function() return SglLitoLineSeriesFillObjectStyler:new(src()) end,
}
for _, name in ipairs(TYPES) do if MAKERS[name] == nil then error("no maker for " .. name) end end
ops = {
  function() local name = TYPES[R(#TYPES)] MAKERS[name]() end,
  function() local name = TYPES[R(#TYPES)] MAKERS[name]() end,
  function() local name = TYPES[R(#TYPES)] MAKERS[name]() end,
  -- Re-parenting: an area out of the graphic and back, a series from one plot to another.
  function() local a = pick(pool.areas) if a then if a.inGraphic then g:removeArea(a.p) a.inGraphic = false
             else g:addArea(a.p) a.inGraphic = true end end end,
  function() local a1, a2, s = pick(pool.areas), pick(pool.areas), pick(pool.series)
             if a1 and a2 and s then a1.p:removeSeries(s, a1.ya) a2.p:addSeries(s, a2.ya, R(2) == 1) end end,
  function() local h = pick(pool.headers) if h then g:removeArea(h) if R(2) == 1 then g:addArea(h) end end end,
  function() local a = pick(pool.areas) if a then a.p:setLevel(R(5)) end end,
  function() local a = pick(pool.areas) or pick(pool.headers) if a then local p = a.p or a p:setVisible(not p:visible()) end end,
  -- Handing values between holders, getters' values among them.
  function() local cs, gr = pick(pool.scales), pick(pool.grads) or pick(pool.gotten) if cs and gr then cs:setGradient(gr, R(2) == 1) end end,
  function() local s, cs = pick(pool.series), pick(pool.scales) or pick(pool.gotten) if s and cs and s.setColorScale then s:setColorScale(cs, R(2) == 1) end end,
  function() local lg, it = pick(pool.legends), pick(pool.gotten) if lg and it then lg:addItem(it) end end,
  function() local x = pick(pool.gotten) if x then SgLineSeries:new("sx", x, R(2) == 1) end end,
  function() local s = pick(pool.series) if s then put(pool.gotten, s:data()) end end,
  function() local h, x = pick(pool.headers), pick(pool.gotten) if h and x then
             if h.setData then h:setData(x) elseif h.addStyle then h:addStyle(R(3), x) end end end,
  function() local it, o = pick(pool.gotten), owner() if it and it.setReferenceObject then it:setReferenceObject(o) end end,
  function() local it = pick(pool.gotten) if it and it.referenceObject then local o = it:referenceObject() if o then o:name() end end end,
  function() local p = pick(pool.pieAreas) if p then g:removeArea(p) p:delete() take(pool.pieAreas, p) end end,
  function() local s = pick(pool.pies) if s then s:delete() take(pool.pies, s) end end,
  function() local h = pick(pool.headers) if h then g:removeArea(h) h:delete() gone(pool.headers, h) end end,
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
-- Numbers no int holds, and the ends of what one does, for any number argument.
local extremes = { 0/0, 1/0, -1/0, 2^31, -2^31 - 1, 2^31 - 1, -2^31, 1e308, -1e308, 2^53, 0.5, -1, 0 }
local function extreme() if R(3) == 1 or NONUMBERS then return R(100) end return extremes[R(#extremes)] end
-- A random method of an object, called with extreme numbers.
local function anyObject()
  local lists = { pool.series, pool.axes, pool.styles, pool.grads, pool.scales, pool.boxes, pool.markers,
                  pool.fillers, pool.splines, pool.legends, pool.headers, pool.parts, pool.texts, pool.gotten,
                  pool.pies, pool.pieAreas, pool.src }
  local o = pick(lists[R(#lists)])
  if type(o) == "table" then o = o.p end
  return o or g
end
-- The class metatables are out of a script's reach: the host lists each class's methods.
local function methods(o)
  return METHODS[tolua.type(o)] or {}
end
local function callExtreme()
  local o = anyObject()
  local names = methods(o)
  if #names == 0 then return end
  local f = o[names[R(#names)]]
  local args = {}
  for i = 1, R(6) do args[i] = R(4) == 1 and (pick(pool.src) or o) or extreme() end
  f(o, unpack(args))
end
-- Series' data given to owners whose ownership is conditional, then the series removed.
local function conditionalOwner()
  local s, s2 = pick(pool.series), pick(pool.series)
  if not s or not s2 then return end
  local d, own = s2:data(), R(2) == 1
  local k = R(4)
  if k == 1 then local eb = SgErrorBar:new("eb", s, d, nil, own) if R(2) == 1 then area().p:addXYObject(eb, area().ya) end
  elseif k == 2 then series(SgLineSeries, d)
  elseif k == 3 then put(pool.axes, SgAxe:new("fx", X_AXE, HORIZONTAL, false, "m", nil, SgFixedScale:new(d, own)))
  else put(pool.splines, SgSplineInterpolator:new("sp", d)) end
  draw()
end
-- The display entry's own globals, given anything the pools hold.
local function displayGlobal()
  if not DisplayOwns then return end
  local k = R(4)
  if k == 1 then DisplayOwns(owner()) elseif k == 2 then DisplayOwns(pick(pool.gotten) or anyObject())
  elseif k == 3 then local a = pick(pool.areas) or pick(pool.headers) if a then DisplayKeepsSpareArea(a.p or a) end
  else put(pool.axes, newMultiWellPositionAxe("mw", R(2) == 1 and X_AXE or Y_AXE, extreme(), R(2) == 1, "m",
                                              pick(pool.series), nil, R(2) == 1)) end
end
-- A step under a memory cap a few bytes from what the state holds (it may end the script).
local function capped()
  if R(8) > 1 then return end
  local a = pick(pool.areas)
  capMemory(R(73) - 25)
  if a and R(2) == 1 then pcall(function() a.p:setVisible(not a.p:visible()) end) else pcall(ops[R(#ops)]) end
  uncapMemory()
end
-- Steps in coroutines, some left suspended with what they made.
local suspended = {}
local function inCoroutine()
  local co = coroutine.create(function() pcall(ops[R(#ops)]) coroutine.yield() pcall(ops[R(#ops)]) end)
  coroutine.resume(co)
  if R(2) == 1 then coroutine.resume(co) else suspended[#suspended + 1] = co end
end
-- Metatable events and tolua++'s own fields, through an object, getmetatable and the object's
-- class, given the object, another or a table: each must be absent or refuse.
local events = { "__gc", ".collector", "__index", "__newindex", "__call", "__eq", "__lt", "__le", "__tostring",
                 "__concat", "tolua_ubox", ".call", ".get", ".set" }
local function callEvent()
  local o = anyObject()
  local k, other = events[R(#events)], R(2) == 1 and anyObject() or {}
  local holders = { o, getmetatable(o), _G[tolua.type(o)], getmetatable(_G) }
  local h = holders[R(#holders)]
  if type(h) ~= "table" and type(h) ~= "userdata" then return end
  local f = h[k]
  if type(f) == "function" then f(R(2) == 1 and o or other, other)
  elseif type(f) == "table" then for key in pairs(f) do f[key] = other end
  elseif type(h) == "table" then h[k] = R(2) == 1 and print or function() while true do end end end
end
-- A child-adding or owning call given its receiver, or an area that holds it (held first).
local function ownItself()
  local a, b = pick(pool.areas), pick(pool.areas)
  if not a then return end
  if b and R(2) == 1 then pcall(function() b.p:addFreeObject(a.p, false, false) end) end
  local x = (R(2) == 1 or not b) and a.p or b.p
  local k, own = R(5), R(2) == 1
  if k == 1 then a.p:addFreeObject(x, R(2) == 1, own)
  elseif k == 2 then a.p:addXObject(x, own, false)
  elseif k == 3 then a.p:addYObject(x, a.ya, own)
  elseif k == 4 then a.p:addXYObject(x, a.ya, true)
  else a.p:addSeries(x, a.ya, own) end
end
-- Loops of a few instructions around library functions whose work grows with their arguments
-- (each ends the script by the budget).
local function libraryLoop()
  if NOHANGS or R(10) > 1 then return end
  local list = {} for i = 1, 3000 + R(5000) do list[i] = R(1000) end
  local k = R(6)
  tell("library " .. k)
  if k == 1 then for i = 1, 1e7 do local a = unpack(list) end
  elseif k == 2 then for i = 1, 1e7 do local n = select('#', unpack(list)) end
  elseif k == 3 then local s = tostring(R()) for i = 1, 30 do s = s .. s end
  elseif table and k == 4 then for i = 1, 1e7 do table.insert(list, 1, i) end
  elseif table and k == 5 then for i = 1, 1e4 do table.sort(list, function(x, y) return x > y end) end
  elseif string then for i = 1, 1e7 do local s = string.rep('x', 1e6) end end
end
-- Work the count of instructions does not see (each loop ends the script by its budget's time)
-- and texts longer than any field for random methods: long texts, a table whose length search is
-- slow, comparisons of long texts, concatenations that remake a kept text, calls with thousands
-- of values, walks with a C function, new objects each keeping a long text (the memory cap's).
local function longText(n) local s = tostring(R(9)) while #s < n do s = s .. s end return s end
-- The methods of a class that take a text first, found by asking each with a table: the
-- bindings refuse it before any work, saying what they expected ("'string' expected").
local texted = {}
local function textMethods(o)
  local kind = tolua.type(o)
  if texted[kind] then return texted[kind] end
  local list = {}
  for _, name in ipairs(methods(o)) do
    local ok, e = pcall(o[name], o, {})
    if not ok and textExpected(e) then list[#list + 1] = name end
  end
  texted[kind] = list
  return list
end
-- Makers that keep a text of their own in each new object, none handed to an owner.
local textMakers = {
  function(s) return SgAxe:new(s, X_AXE, HORIZONTAL, false, "m") end,
  function(s) return SgAxe:new("a", Y_AXE, VERTICAL, false, s) end,
  function(s) return SgColorGradient:new(s) end,
  function(s) return SgTextBox:new(s, 20, 8, nil) end,
  function(s) return SgFont:new(s, 9, black) end,
  function(s) return SgTip:new(s, 20, 8) end,
  function(s) return SgTextArea:new(g, "ta", l, r, b, t, s) end,
  function(s) return SgColorLegendArea:new(g, s, l, r, b, t, VERTICAL, 5, SgColorScale:new(), true) end,
}
local function heavyWork()
  if NOHANGS or R(5) > 1 then return end
  local k = R(7)
  if k == 1 then
    -- An object with methods that take a text: the one drawn, else a fresh axis.
    local o = anyObject()
    if #textMethods(o) == 0 then o = axis(X_AXE) end
    local names = textMethods(o)
    local s = longText(2 ^ (10 + R(14)))
    local name = names[R(#names)]
    local f = o[name]
    tell("heavy 1: text of " .. #s .. " bytes to " .. tolua.type(o) .. ":" .. name)
    for i = 1, 1e6 do f(o, s) end
  elseif k == 2 then
    local t = {} for i = 1, 2 ^ (10 + R(10)) do t[i] = true end
    for i = 1, 17 do t["k" .. i] = true end
    local j = #t + 1 while j < 2 ^ 32 do t[j] = true j = j * 2 end
    tell("heavy 2: #t of a table of " .. #t .. " items made slow")
    while true do local n = #t end
  elseif k == 3 then local s = longText(2 ^ (16 + R(7))) local a, b = s .. "a", s .. "b"
    tell("heavy 3: < on two texts of " .. #a .. " bytes") while true do local x = a < b end
  elseif k == 4 then local s = longText(2 ^ (16 + R(7))) local kept = s .. "y"
    tell("heavy 4: .. remaking a text of " .. #kept .. " bytes") while true do local u = s .. "y" end
  elseif k == 5 then
    local v = {} for i = 1, 1000 + R(6900) do v[i] = i end
    local function f(...) return ... end
    local function h(...) while true do f(f(...)) end end
    tell("heavy 5: calls with " .. #v .. " values")
    h(unpack(v))
  elseif k == 7 then
    local s = longText(2 ^ (10 + R(14)))
    local m = R(#textMakers)
    tell("heavy 7: objects made with a text of " .. #s .. " bytes, maker " .. m)
    for i = 1, 1e6 do textMakers[m](s) end
  elseif table and table.foreach then
    local v = {} for i = 1, 2 ^ (10 + R(10)) do v[i] = i end
    local walk = R(2) == 1 and table.foreach or table.foreachi
    tell("heavy 6: " .. (walk == table.foreach and "foreach" or "foreachi") .. " of " .. #v .. " items with a C function")
    while true do walk(v, math.randomseed) end
  end
end
-- Every C function the state exposes, given extreme integers (beyond an int, beyond a double's
-- exact integers, NaN, infinities, negative sizes) among a table, a text and small counts: each
-- call ends within the script's limits (the host measures the run's processor time).
local cFunctions
-- The fuzz's own helpers (print writes out) are left out.
local hostHelpers = { capMemory = 1, uncapMemory = 1, tell = 1, textExpected = 1, hostSource = 1, collect = 1,
                      draw = 1, table_remove = 1, memoryNow = 1, print = 1 }
local intExtremes = { 2^31, -2^31, 2^31 - 1, -2^31 - 1, 2^32 + 5, 2^53, -2^53, 0/0, 1/0, -1/0, -1, -1000 }
local function libraryExtremes()
  if NONUMBERS or R(4) > 1 then return end
  if not cFunctions then
    cFunctions = {}
    for _, lib in ipairs({ '_G', 'table', 'string', 'math', 'os', 'coroutine' }) do
      local t = lib == '_G' and _G or _G[lib]
      if type(t) == 'table' then
        for k, v in pairs(t) do
          if type(k) == 'string' and type(v) == 'function' and not hostHelpers[k] then
            cFunctions[#cFunctions + 1] = { lib == '_G' and k or lib .. '.' .. k, v }
          end
        end
      end
    end
  end
  for call = 1, 20 + R(40) do
    local f = cFunctions[R(#cFunctions)]
    local list = {} for i = 1, 1000 do list[i] = i end
    local args, n = {}, R(4)
    for i = 1, n do
      local k = R(4)
      args[i] = k == 1 and list or k == 2 and "xxxxxxxxxx" or k == 3 and R(3) or intExtremes[R(#intExtremes)]
    end
    -- Mostly what the function takes first, and the extreme after it.
    if R(4) > 1 then
      local name = f[1]
      args[1] = (name:find("^string%.") or name == "tonumber") and "xxxxxxxxxx" or list
    end
    args[n > 1 and R(4) > 1 and 1 + R(n - 1) or R(n)] = intExtremes[R(#intExtremes)]
    tell("extremes: " .. f[1] .. " with " .. n .. " arguments")
    pcall(f[2], unpack(args, 1, n))
  end
end
-- Objects the host draws after the script: many long texts, kept, in text areas, as the names
-- of pie series written on the arcs of a ring legend, or as the names of the axes of a track
-- header (drawn through its drawing cache). The host's layout and drawing of them must end
-- within their own budget (it measures their time).
local function heavyDraw()
  if NOHANGS or R(6) > 1 then return end
  -- Texts of 32 or 64 KiB, a thousand or two: unbounded, their drawing would take seconds.
  local s = longText(2 ^ (14 + R(2)))
  local n = 1000 + R(1000)
  local k = R(3)
  tell("heavy draw " .. k .. ": " .. n .. " texts of " .. #s .. " bytes")
  if k == 1 then
    for i = 1, n do put(pool.texts, SgTextArea:new(g, "ta" .. i, l, r, b, t, s)) end
  elseif k == 2 then
    local pie = put(pool.pieAreas, SgPieArea:new(g, "pie", l, r, b, t))
    for i = 1, n do pie:addSeries(SgPieSeries:new(s, items(), false, true), true) end
    headerArea(SgRingLegendArea:new(g, "ring", l, r, b, t, pie, R(2) == 1))
  else
    local h = SglLogAxeArea:new(g, "h", l, r, SgFixedGuideline:new(g, t, -20), SgAxeGuideline:new(g, t, -5, -20, 1, 4),
                                SgAxe:new(s, X_AXE, HORIZONTAL, false, "m"), true)
    for i = 1, n do h:addAxe(SgAxe:new(s, X_AXE, HORIZONTAL, false, "m")) end
    headerArea(h)
  end
end
-- Long runs of temporary values, none kept: twice the cap's worth of objects made one at a time.
-- Ended on the cap, a run whose memory was low when the loop began is a fault (the host looks).
local function temporaries()
  if NOTEMPORARIES or R(4) > 1 then return end
  collect()
  local used, cap = memoryNow()
  if cap == 0 then return end
  local n = math.floor(2 * cap / 8192)
  local k = R(4)
  LIVE, TEMPORARIES = used, k
  tell("temporaries " .. k .. ": " .. n .. " objects")
  if k == 1 then for i = 1, n do local c = SgColor(i % 256, 0, 0) end
  elseif k == 2 then for i = 1, n do local p = SgPen:new_local(black) end
  elseif k == 3 then for i = 1, n do SgAxe:new("a", X_AXE, HORIZONTAL, false, "m"):delete() end
  else local s = longText(2 ^ 14) for i = 1, n / 8 do local f = SgFont:new_local(s, 9, black) end end
  LIVE, TEMPORARIES = nil, nil
end
ops[#ops + 1] = heavyWork
ops[#ops + 1] = libraryExtremes
ops[#ops + 1] = libraryExtremes
ops[#ops + 1] = heavyDraw
ops[#ops + 1] = temporaries
ops[#ops + 1] = callExtreme
ops[#ops + 1] = callExtreme
ops[#ops + 1] = callEvent
ops[#ops + 1] = callEvent
ops[#ops + 1] = ownItself
ops[#ops + 1] = libraryLoop
ops[#ops + 1] = conditionalOwner
ops[#ops + 1] = displayGlobal
ops[#ops + 1] = displayGlobal
ops[#ops + 1] = capped
ops[#ops + 1] = inCoroutine
ops[#ops + 1] = function() pcall(backtrack) end
-- A handle kept across its object's free (an owner replacing it or freeing it with itself, the
-- script's delete): the next objects of its class made take the address at once (the allocator
-- gives the freed block back first), and the old handle must read as freed, never as the new one.
STALE = { tried = 0, reused = 0, alive = 0 }
local function staleCheck(old, at, make, use)
  STALE.tried = STALE.tried + 1
  local fresh
  for i = 1, 4 do local n = make() if n == nil then return end if addressOf(n) == at then fresh = n break end end
  if not fresh then return end
  STALE.reused = STALE.reused + 1
  if rawequal(old, fresh) or pcall(use, old) then STALE.alive = STALE.alive + 1 tell("stale handle alive") end
end
local function reuse()
  local k = R(6)
  if k == 1 then
    local cs = pick(pool.scales) or put(pool.scales, SgColorScale:new())
    local old = SgColorGradient:new("o") cs:setGradient(old, true) local at = addressOf(old)
    cs:setGradient(SgColorGradient:new("r"), true)
    if KEEP then put(pool.gotten, old) end
    staleCheck(old, at, function() return put(pool.grads, SgColorGradient:new("n")) end, function(x) return x:numColors() end)
  elseif k <= 3 then
    local lg = SgLegendArea:new(g, "lg", l, guide(l, r), b, guide(b, t), VERTICAL, 5, nil)
    local pen, brush, font = SgPen:new(black), SgBrush:new(FS_SOLID, white), SgFont:new("Arial", 9, black)
    local it = SgUserLegendItem:new(SgStyle:new(pen, brush, font), "x", true) lg:addItem(it)
    local old, make, use = pen, function() return put(pool.parts, SgPen:new(red)) end, function(x) return x:width() end
    if k == 3 then old, make, use = font, function() return put(pool.parts, SgFont:new("Arial", 7, red)) end, function(x) return x:size() end end
    local at = addressOf(old)
    if R(2) == 1 then draw() end
    g:removeArea(lg) lg:delete()
    if KEEP then put(pool.gotten, old) put(pool.gotten, it) end
    staleCheck(old, at, make, use)
  elseif k == 4 then
    local a = area()
    local old = SgLineSeries:new("o", points(), true) a.p:addSeries(old, a.ya, true) local at = addressOf(old)
    a.p:removeSeries(old, a.ya)
    if KEEP then put(pool.gotten, old) end
    local spare = points()
    staleCheck(old, at, function() return put(pool.series, SgLineSeries:new("n", spare, false)) end, function(x) return x:name() end)
  elseif k == 5 then
    local a = area()
    local old = axis(Y_AXE) a.p:addAxe(old) local at = addressOf(old)
    a.p:removeAxe(old)
    if KEEP then put(pool.gotten, old) end
    staleCheck(old, at, function() return put(pool.axes, SgAxe:new("n", Y_AXE, VERTICAL, false, "m")) end, function(x) return x:name() end)
  else
    local old = SgStyle:new(SgPen:new(black), nil, nil) local at = addressOf(old)
    old:delete()
    staleCheck(old, at, function() return put(pool.styles, SgStyle:new(nil, nil, nil)) end, function(x) return x:pen() end)
  end
end
ops[#ops + 1] = reuse
ops[#ops + 1] = reuse
for step = 1, STEPS do
  local op = R(#ops)
  tell("step " .. step .. ": op " .. op)
  local ok, e = pcall(ops[op])
  if VERBOSE and not ok then print("op " .. op .. ": " .. tostring(e)) end
end
-- With --verbose: a make of every type, each failure printed.
if VERBOSE then for _, name in ipairs(TYPES) do local ok, e = pcall(MAKERS[name]) if not ok then print(name .. ": " .. tostring(e)) end end end
)";

// Every class the Sg and well-log modules register, in registration order: the script has a
// maker for each, and the host checks the list against the modules before the first run.
const char *const kSgLuaFuzzTypes[] = {
    "SgTextBox", "SgObject", "SgColor", "SgColorGradient", "SgSymbolList", "SgPattern", "SgPen", "SgBrush",
    "SgFont", "SgStyle", "SgMarkStyle", "SgPalette", "SgGuideline", "SgMinMaxGuideline", "SgMaxGuideline",
    "SgMinGuideline", "SgFixedGuideline", "SgLimitedGuideline", "SgAxeGuideline", "SgLegendGuideline",
    "SgRelativeGuideline", "SgGuidelineGroup", "SgGroupedGuideline", "SgColumnGuidelineGroup", "SgSeries",
    "SgLineSeries", "SgPointSeries", "SgPairSeries", "SgHistSeries", "SgPieSeries", "SgRoseSeries",
    "SgRoseGrid", "SgAxe", "SgArea", "SgTextArea", "SgTextAreaColspan", "SgPlotArea", "SgPieArea",
    "SgAxeArea", "SgLegendArea", "SgRingLegendArea", "SgColorLegendArea", "SgPieLegendArea",
    "SgUserLegendItem", "SgPainterBuffer", "SgLayerBuffer", "SgGraphic", "SgDataSrc", "SgPointDataSrc",
    "SgVectorDataSrc", "SgItemDataSrc", "SgItemVectorDataSrc", "SgSplineInterpolator", "SgAxeMarker",
    "SgImage", "SgGrid", "SgTip", "SgLineSeriesFiller", "SgLineSeriesFillObjectStyler",
    "SgLineSeriesFillObjectColorStyler", "SgLineSeriesFillObject", "SgErrorBar", "SgScale", "SgNumericScale",
    "SgRegularScale", "SgColorScale", "SgFixedScale", "SgSeriesSelector", "SgPolygon", "SgAxeController",
    "SglDataSrc", "SglAgeBarArea", "SglLogAxeArea", "SglLitoArea", "SglMultiColArea", "SglMultiColTextArea",
    "SglMarkerArea", "SglClassArea", "SglLayersArea", "SglIhcArea", "SglLitoHistSeries", "SglLitoLegendArea",
    "SglLitoLineSeriesFiller", "SglWellSymbolSeries", "SglIhcSymbolSeries",
    "SglLitoLineSeriesFillObjectStyler",
};

// One object serves all the scripts of a run. main sets the options once, then changes seed,
// graphic and memoryLimit from script to script. The functions that Lua calls are static, since
// Lua takes plain function pointers; those that need the run find its address in their first
// upvalue. The object must therefore outlive each Lua state, which holds because it is a local of
// main and the states die inside the loop.
struct SgLuaFuzzRun
{
    // Becomes the script's global STEPS, the number of passes of its main loop.
    int steps = 80;
    // Becomes the script's global SEED, and marks each line told about this script.
    int seed = 1;
    // --time: the scripts' processor time (0: their instructions' worth).
    qint64 runTimeNs = 0;
    QWidget *canvas = nullptr;
    // Not owned. For the toolkit's entry main sets it before runScript; for the display's it is
    // null until the state hook finds the graphic in the script's globals. setGlobals reads its
    // painter, so it must be set by then.
    SgGraphic *graphic = nullptr;

    // A full collection at a moment that the script picks. act() can pick this step from inside a
    // source's function, so finalizers may run in the middle of a drawing, which is one of the
    // cases the scripts are there to reach.
    static int collect(lua_State *L)
    {
        lua_gc(L, LUA_GCCOLLECT, 0);
        return 0;
    }
    // The layout comes before the drawing, so that areas made or moved since the last draw have
    // their places. A source's function called during redraw() may itself pick the draw step
    // through act(), so this function can be entered again before it has returned.
    static int draw(lua_State *L)
    {
        // This upvalue holds the graphic itself and not the run, so the cast differs from those in
        // capMemory, uncapMemory and tell.
        auto *graphic = static_cast<SgGraphic *>(lua_touserdata(L, lua_upvalueindex(1)));
        graphic->resize();
        graphic->redraw();
        return 0;
    }
    // Stands in for table.remove, which the script cannot count on: it tests for the table library
    // before it uses it. The items after the given place move down by one and the last is cleared.
    // With {a, b, c} and place 1 the loop writes b to 1 and c to 2, then 3 becomes nil. Unlike
    // table.remove it returns nothing.
    static int tableRemove(lua_State *L)
    {
        luaL_checktype(L, 1, LUA_TTABLE);
        const int n = int(lua_objlen(L, 1));
        // Without a second argument the last item goes. For an empty table n is 0, so the place is
        // 0 and the next test leaves the table as it is.
        const int at = int(luaL_optinteger(L, 2, n));
        if (at < 1 || at > n)
            return 0;
        // The items are read and written raw, so no metamethod of the table can run in the middle
        // of the move.
        for (int i = at; i < n; ++i) {
            lua_rawgeti(L, 1, i + 1);
            lua_rawseti(L, 1, i);
        }
        lua_pushnil(L);
        lua_rawseti(L, 1, n);
        return 0;
    }
    // capMemory(margin): the memory cap at what the state holds plus margin bytes (may be
    // negative); uncapMemory() puts the cap back.
    size_t memoryLimit = 0;
    // The script calls this from capped() with R(73) - 25, a margin of -24 to 48 bytes, then runs
    // one step. The step so meets the cap at an unusual place, in the middle of making or drawing
    // something.
    static int capMemory(lua_State *L)
    {
        auto *self = static_cast<SgLuaFuzzRun *>(lua_touserdata(L, lua_upvalueindex(1)));
        const lua_Number margin = luaL_checknumber(L, 1);
        LuaEnv *env = LuaEnv::fromState(L);
        // A margin beyond a thousand bytes either way changes nothing, as does a state that has no
        // LuaEnv.
        if (!env || margin < -1000 || margin > 1000)
            return 0;
        // The cap in force is kept for uncapMemory before it is replaced on the next line.
        self->memoryLimit = env->memoryLimit();
        // The sum is made in floating point, where a negative margin subtracts; in size_t it could
        // wrap to a huge number. The floor of 1 keeps the result from becoming 0, which elsewhere
        // in this code means no cap at all. With 1000000 bytes in use and a margin of -24 the cap
        // becomes 999976, below what the state already holds.
        env->setMemoryLimit(size_t(std::max<lua_Number>(1, lua_Number(env->memoryUsed()) + margin)));
        return 0;
    }
    static int uncapMemory(lua_State *L)
    {
        auto *self = static_cast<SgLuaFuzzRun *>(lua_touserdata(L, lua_upvalueindex(1)));
        // A memoryLimit of 0 says that no cap was saved during this script, so there is nothing to
        // put back. main sets it to 0 before each script, which keeps a cap saved for one state
        // from being given to the next.
        if (LuaEnv *env = LuaEnv::fromState(L); env && self->memoryLimit)
            env->setMemoryLimit(self->memoryLimit);
        return 0;
    }
    // hostSource(): a vector source of 30 points that Lua's collector frees.
    static int hostSource(lua_State *L)
    {
        // The same 30 points as the script's own xs and ys: for i = 0 to 3 the values are 0, 7, 3
        // and 10. A script thus has the same curve to draw whether its sources come from Lua or
        // from the host.
        double xs[30], ys[30];
        for (int i = 0; i < 30; ++i) {
            xs[i] = i;
            ys[i] = (i * 7) % 11;
        }
        auto *source = new SgVectorDataSrc("v", 30, xs, "m", ys, "m", false, 0, true);
        // The source exists: its push is never refused (lost there, it would be nobody's), as a
        // display's host pushes what it made.
        LuaEnv::beginUnrefusedAllocations(L);
        sgLuaFreshObject(L, source);
        // Ownership goes to Lua with the push, so the collector deletes the source once no script
        // value refers to it and nothing else has taken it over.
        tolua_pushusertype_and_takeownership(L, source, "SgVectorDataSrc");
        // Closed as soon as the push is done, so that the script's next allocations count against
        // the cap again. No return stands between the two calls, so an opened span is closed on
        // the way out.
        LuaEnv::endUnrefusedAllocations(L);
        return 1;
    }
    // tell(text): with --trace, the step about to run told on stderr with its seed (the step of
    // a hang is the last told); otherwise nothing.
    bool trace = false;
    static int tell(lua_State *L)
    {
        auto *self = static_cast<SgLuaFuzzRun *>(lua_touserdata(L, lua_upvalueindex(1)));
        // The text is looked at just when tracing, so in a normal run a call costs a test and no
        // output.
        if (self->trace) {
            std::fprintf(stderr, "seed %d: %s\n", self->seed, luaL_checkstring(L, 1));
            // Flushed at once so that the line is out before a crash or the alarm's _exit, which
            // writes out no buffers.
            std::fflush(stderr);
        }
        return 0;
    }
    // textExpected(message): whether a binding's refusal says that its first argument is a text
    // (the graphic entry has no string library to look).
    static int textExpected(lua_State *L)
    {
        // Null when the value is neither a string nor a number; the test below then gives false.
        const char *message = lua_tostring(L, 1);
        // In a method call argument 1 is the object, so "#2" is the first argument proper.
        // textMethods calls each method with an empty table there, and a refusal with this wording
        // marks it as one that takes a text. The match is on the exact words of the tolua++
        // message: with other words the script would find no such method.
        lua_pushboolean(L, message && std::strstr(message, "#2 is 'table'; 'string' expected"));
        return 1;
    }
    // memoryNow(): what the state counts now and its cap (0 without one).
    static int memoryNow(lua_State *L)
    {
        // Both numbers come back, the use first. temporaries() sizes its loop from the cap as 2 *
        // cap / 8192: a cap of 64 MB gives 16384 objects. It also records the use as LIVE, which
        // sgLuaFuzzJudge reads afterwards. With a cap of 0 it makes no objects.
        const LuaEnv *env = LuaEnv::fromState(L);
        lua_pushnumber(L, env ? lua_Number(env->memoryUsed()) : 0);
        lua_pushnumber(L, env ? lua_Number(env->memoryLimit()) : 0);
        return 2;
    }
    // addressOf(v): the address a userdata names, a light userdata (nothing allocated, so the
    // allocator's freed blocks stay for the next objects), nil for a freed object's.
    static int addressOf(lua_State *L)
    {
        // A full userdata made by tolua++ holds a pointer to the C++ object, so the block is read
        // as a slot with that pointer. A light userdata has no such block and is refused by the
        // type test. A slot set to null belongs to a freed object: no value is returned, which the
        // script reads as nil.
        void *const *slot = lua_type(L, 1) == LUA_TUSERDATA ? static_cast<void *const *>(lua_touserdata(L, 1)) : nullptr;
        if (!slot || !*slot)
            return 0;
        // Two light userdata are equal when their addresses are. staleCheck relies on this when it
        // compares the address of each new object with the one it noted before the old object was
        // freed.
        lua_pushlightuserdata(L, *slot);
        return 1;
    }
    // Takes the output that nobody needs to see. Errors go here in every run of the toolkit's
    // entry, since runScript also hands its error back and main prints the first few; what the
    // script prints goes here unless --verbose is given.
    static void quiet(void *, const std::string *) {}
    static void say(void *, const std::string *text) { std::fprintf(stderr, "%s\n", text->c_str()); }
    bool verbose = false;
    // Without the steps that ran for minutes before their work was counted (backtracking
    // patterns, boundless current domains): lets a run on older code reach the other faults.
    bool noHangs = false;
    // Without the numbers no int holds (older code stops at the first under UBSan).
    bool noNumbers = false;
    // Without the loops of temporary values (older code ends most scripts on the cap there).
    bool noTemporaries = false;
    // Runs for the toolkit's entry, handed to runScript together with the run. The display entry
    // gets its limits and globals from the state hook in main, so a limit changed here has to be
    // changed there too for both to run under the same rules.
    static void setup(SgLuaEnv *env, void *data)
    {
        auto *self = static_cast<SgLuaFuzzRun *>(data);
        env->errorCallback = &SgLuaFuzzRun::quiet;
        env->printCallback = self->verbose ? &SgLuaFuzzRun::say : &SgLuaFuzzRun::quiet;
        // Ends a script caught in an endless loop of cheap instructions. The count cannot see how
        // long one instruction takes, and heavyWork and libraryLoop make instructions that each do
        // much work; the processor time set on the next line is what ends those.
        env->luaEnv()->setInstructionLimit(50000000);
        env->luaEnv()->setRunTimeLimitNs(self->runTimeNs);
        // The module is opened first, its class tables are then hidden, and the globals come last.
        // Hidden earlier, the well-log classes would not be there to hide; and pushMethods, called
        // by setGlobals, finds the methods of a class in metatables that exist once its module is
        // open.
        openSglLuaModule(env->state());
        // As a display: the well-log classes behind their proxies too.
        sgLuaHideClassTables(env->state());
        self->setGlobals(env->state());
    }
    // METHODS[class] (and its const twin): the names of the functions of the class and its
    // bases, from the registry's metatables (out of the script's reach), without the events,
    // tolua++'s fields and delete.
    static void pushMethods(lua_State *L)
    {
        // Leaves one new value on the stack, the table of all classes, for the caller to store.
        // Each class gets two helper tables: names, the array handed to the script, and seen, a
        // set used during the walk and then dropped. The walk starts at the metatable of the class
        // and goes on to its bases.
        lua_newtable(L);
        const int methods = lua_gettop(L);
        for (const char *type : kSgLuaFuzzTypes) {
            lua_newtable(L);
            const int names = lua_gettop(L);
            // A method that a class redefines turns up again in its base. The set keeps each name
            // once, so a random pick does not favour the redefined ones.
            lua_newtable(L);
            const int seen = lua_gettop(L);
            int n = 0;
            luaL_getmetatable(L, type);
            // The table being walked is on top of the stack at each test. An unregistered name
            // gives nil there, so the loop does not start and the class gets an empty list. The
            // bound of 400 is tested between classes and not between names: a class once begun is
            // listed whole, and a chain of bases that closed on itself could not add names without
            // end.
            while (lua_istable(L, -1) && n < 400) {
                lua_pushnil(L);
                while (lua_next(L, -2)) {
                    // The type of the key is tested before lua_tostring touches it, since
                    // lua_tostring turns a numeric key into a string in place and lua_next would
                    // then lose its way. The value is popped right after the test, so the key is
                    // on top at each continue, as the next call of lua_next needs.
                    const bool named = lua_type(L, -2) == LUA_TSTRING && lua_isfunction(L, -1);
                    lua_pop(L, 1);
                    if (!named)
                        continue;
                    const char *key = lua_tostring(L, -1);
                    // Compares prefixes: ".get", "__index" and "tolua_ubox" are all passed over.
                    // The script reaches such fields in callEvent, and deletes objects in steps
                    // that also take them out of the pools.
                    if (key[0] == '.' || !std::strncmp(key, "__", 2) || !std::strncmp(key, "tolua_", 6)
                        || !std::strcmp(key, "delete"))
                        continue;
                    // A copy of the key is looked up, because lua_rawget replaces it with what it
                    // finds. The original has to stay for lua_next.
                    lua_pushvalue(L, -1);
                    lua_rawget(L, seen);
                    const bool known = !lua_isnil(L, -1);
                    lua_pop(L, 1);
                    if (known)
                        continue;
                    // Two copies are used up here, one as the key in seen and one as the next item
                    // of names. Lists start at 1 because n is raised before it is used.
                    lua_pushvalue(L, -1);
                    lua_pushboolean(L, 1);
                    lua_rawset(L, seen);
                    lua_pushvalue(L, -1);
                    lua_rawseti(L, names, ++n);
                }
                // Moves on to the base, which tolua++ links as the metatable of the class's own
                // metatable. lua_getmetatable pushes nothing when there is none, so a nil is
                // pushed in its place: the remove below then drops the finished class in both
                // cases, and the nil ends the loop.
                if (!lua_getmetatable(L, -1))
                    lua_pushnil(L);
                lua_remove(L, -2);
            }
            // Drops seen and whatever the walk left on top, a nil or, when the bound of 400 ended
            // it, a table.
            lua_settop(L, names);
            // One list is stored under two names, since tolua.type gives "const SgPen" for a
            // handle to a const object. The copy is used up by the first lua_setfield and the
            // original by the second, which leaves the stack as it was before this class.
            lua_pushvalue(L, names);
            lua_setfield(L, methods, type);
            lua_setfield(L, methods, (std::string("const ") + type).c_str());
        }
    }
    // The host's globals of both entries.
    void setGlobals(lua_State *L)
    {
        SgLuaFuzzRun *self = this;
        // Each closure takes the value pushed just before it as its upvalue. capMemory,
        // uncapMemory and tell need the run; the functions pushed without an upvalue work from the
        // state and their arguments alone. A new helper must also be named in the script's
        // hostHelpers if libraryExtremes is not to call it with random arguments.
        lua_pushlightuserdata(L, self);
        lua_pushcclosure(L, &SgLuaFuzzRun::capMemory, 1);
        lua_setglobal(L, "capMemory");
        lua_pushlightuserdata(L, self);
        lua_pushcclosure(L, &SgLuaFuzzRun::uncapMemory, 1);
        lua_setglobal(L, "uncapMemory");
        lua_pushlightuserdata(L, self);
        lua_pushcclosure(L, &SgLuaFuzzRun::tell, 1);
        lua_setglobal(L, "tell");
        lua_pushcfunction(L, &SgLuaFuzzRun::textExpected);
        lua_setglobal(L, "textExpected");
        lua_pushcfunction(L, &SgLuaFuzzRun::hostSource);
        lua_setglobal(L, "hostSource");
        lua_pushcfunction(L, &SgLuaFuzzRun::collect);
        lua_setglobal(L, "collect");
        lua_pushcfunction(L, &SgLuaFuzzRun::memoryNow);
        lua_setglobal(L, "memoryNow");
        lua_pushcfunction(L, &SgLuaFuzzRun::addressOf);
        lua_setglobal(L, "addressOf");
        // The pointer is fixed when the globals are set, so this has to be done anew for each
        // state, after graphic has been given the graphic of that state.
        lua_pushlightuserdata(L, self->graphic);
        lua_pushcclosure(L, &SgLuaFuzzRun::draw, 1);
        lua_setglobal(L, "draw");
        lua_pushcfunction(L, &SgLuaFuzzRun::tableRemove);
        lua_setglobal(L, "table_remove");
        // Pushed without ownership: the painter belongs to the graphic, and the collector must not
        // delete it. The script hands it to the draw method of its text boxes.
        tolua_pushusertype(L, self->graphic->painter(), "SgPainter");
        lua_setglobal(L, "PAINTER");
        // The script seeds math.random with this, so the same seed, step count and options give
        // the same choices. Entry and drawing road are also worked out from the seed in main, so
        // "--seed 57 --iterations 1" repeats iteration 57 with the other options kept.
        lua_pushinteger(L, self->seed);
        lua_setglobal(L, "SEED");
        lua_pushinteger(L, self->steps);
        lua_setglobal(L, "STEPS");
        // Lua lists start at 1, so the name at i = 0 goes to place 1. The script draws with
        // TYPES[R(#TYPES)], where R(n) gives 1 to n, and stops with an error before its first step
        // when MAKERS lacks one of the names.
        lua_createtable(L, int(std::size(kSgLuaFuzzTypes)), 0);
        for (size_t i = 0; i < std::size(kSgLuaFuzzTypes); ++i) {
            lua_pushstring(L, kSgLuaFuzzTypes[i]);
            lua_rawseti(L, -2, int(i + 1));
        }
        lua_setglobal(L, "TYPES");
        // Built anew for each state, because the lists are values of that state. callExtreme and
        // textMethods look them up by tolua.type of the object at hand.
        pushMethods(L);
        lua_setglobal(L, "METHODS");
        // The four switches are set to false when they are off, so the script reads a plain
        // boolean in each run.
        lua_pushboolean(L, self->verbose);
        lua_setglobal(L, "VERBOSE");
        lua_pushboolean(L, self->noHangs);
        lua_setglobal(L, "NOHANGS");
        lua_pushboolean(L, self->noNumbers);
        lua_setglobal(L, "NONUMBERS");
        lua_pushboolean(L, self->noTemporaries);
        lua_setglobal(L, "NOTEMPORARIES");
    }
};

// The class tables the two modules register, against the fuzz's table of types.
bool sgLuaFuzzTypesMatch()
{
    // A state of its own, closed before the names are compared. No standard library is opened in
    // it, so its globals come from the two modules and there is little else to tell apart.
    lua_State *L = luaL_newstate();
    openSgLuaModule(L);
    openSglLuaModule(L);
    std::set<std::string> registered;
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX)) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)) {
            // tolua++ makes the global table of a class the very table registered as its
            // metatable, so the two are compared by identity. A table that is no class fails: its
            // name has no metatable, the lookup gives nil, and nil is not equal to a table. After
            // the push the key is at -3 and the value at -2.
            luaL_getmetatable(L, lua_tostring(L, -2));
            if (lua_rawequal(L, -1, -2))
                registered.insert(lua_tostring(L, -3));
            lua_pop(L, 1);
        }
        // Takes the value and leaves the key, from which lua_next goes on.
        lua_pop(L, 1);
    }
    lua_close(L);
    // Sets are compared, so the order of the table does not matter here. Both directions are told:
    // a class without a maker would go untested, and a maker for a class that is not there would
    // fail in each script. All the differences are printed before the result is returned, so one
    // start shows everything to mend.
    const std::set<std::string> listed(std::begin(kSgLuaFuzzTypes), std::end(kSgLuaFuzzTypes));
    for (const std::string &name : registered)
        if (!listed.count(name))
            std::fprintf(stderr, "the modules register %s, which the fuzz has no maker for\n", name.c_str());
    for (const std::string &name : listed)
        if (!registered.count(name))
            std::fprintf(stderr, "the fuzz lists %s, which the modules do not register\n", name.c_str());
    return registered == listed;
}

// Written by main before it arms the alarm and read by the signal handler, which is why it has
// this type. sgLuaFuzzCollect also takes its seed from here, having no parameter for it.
volatile sig_atomic_t sgLuaFuzzSeed = 0;

// A window of the toolkit left open refuses every later change: the run has failed.
bool sgLuaFuzzWritable(int seed)
{
    // main asks this after the script and again at the end of the iteration, and ends with code 4
    // when the answer is false. The state asked for is shared by all graphics, so a scope left
    // open would make later scripts fail step after step; as each step runs in a pcall, nothing
    // else would show it.
    if (!SgReadOnlyScope::active())
        return true;
    std::fprintf(stderr, "seed %d: the toolkit is still read-only after the script\n", seed);
    return false;
}

// The body that lua_cpcall runs. It has the signature of a Lua C function, so that an error raised
// by a finalizer unwinds to the protected call and not further.
int sgLuaFuzzCollectCall(lua_State *L)
{
    lua_gc(L, LUA_GCCOLLECT, 0);
    return 0;
}

// The host's full collection after a script, protected: a collector that refuses is an error.
void sgLuaFuzzCollect(lua_State *L)
{
    // Without the protection an error here would have no handler and Lua would end the process. On
    // failure the message is on top of the stack, so it is printed and then popped. The failure is
    // told, and the iteration goes on.
    if (lua_cpcall(L, sgLuaFuzzCollectCall, nullptr) != 0) {
        std::fprintf(stderr, "seed %d: collection failed: %s\n", int(sgLuaFuzzSeed), lua_tostring(L, -1));
        lua_pop(L, 1);
    }
}

// Runs when alarm() expires, with the script or the drawing interrupted at an unknown point. It
// leaves by _exit, which runs no destructors and no exit handlers: those would work on objects
// left half changed.
void sgLuaFuzzAlarm(int)
{
    char text[96];
    // The text is built in a buffer on the stack and written straight to descriptor 2. A stdio
    // stream could be locked by the very code that was interrupted, and the handler would then
    // hang as well.
    const int n = std::snprintf(text, sizeof text, "seed %d: still running after the time allowed (a hang)\n", int(sgLuaFuzzSeed));
    // The exit code is 3 whether or not the write succeeds; the test is there to use its result.
    if (n > 0 && write(2, text, size_t(n)) < 0)
        _exit(3);
    _exit(3);
}

// Processor time of the calling thread, not time on the clock: a loaded machine or a wait does not
// make a script look slow. Callers use the difference of two readings, as the start of the count
// has no meaning of its own. Two seconds and 5 ns give 2000000005, and the cast before the product
// keeps it in 64 bits.
qint64 sgLuaFuzzCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Processor time past its limit that a run or a drawing may take (the slowest machine's and the
// sanitizers' share): more is work no budget ended.
constexpr qint64 kSgLuaFuzzOverrunNs = qint64(10) * 1000000000;

// The host's layout and drawing of what a script made, by one of the roads the host draws by
// (the seed's): the screen, a layer buffer painted or drawn straight, a drawing recorded (as a
// drawing cache records one), an image drawn for a file.
void sgLuaFuzzHostDraw(SgGraphic *graphic, int road)
{
    // main passes seed / 2 as the road. With both entries in turn the odd seeds go to the
    // toolkit's entry, and the halving lets it meet all five roads: seeds 1, 3, 5, 7 and 9 give 0,
    // 1, 2, 3 and 4. With the seed itself halved for the even ones too, the display entry moves
    // through the roads in the same way.
    SgPainter *painter = graphic->painter();
    // The layout is done before any road, since the script may have made or moved areas after its
    // last draw.
    graphic->resize();
    switch (road % 5) {
    // Roads 1 and 2 differ in the second argument of drawLayer, true for 1 and false for 2. The
    // buffer takes levels from INT_MIN to INT_MAX, so areas that the script moved with setLevel
    // are still within its range.
    case 1:
    case 2: {
        SgLayerBuffer layer(INT_MIN, INT_MAX, false);
        graphic->drawLayer(&layer, road % 5 == 1);
        break;
    }
    // This road calls the areas' draw itself and not through redraw(), so it opens the read-only
    // window and the two budgets on its own. They last to the closing brace of the case, which
    // means that they cover the recording and the callbacks into the script made during it. The
    // braces are needed for the objects to have a scope within the switch.
    case 3: {
        const SgReadOnlyScope readOnly;
        const LuaEnv::BudgetSpan budget;
        const SgDrawBudget drawBudget(graphic);
        painter->begin();
        // Without a target image there is nothing for the recorder to copy its properties from, so
        // the recording is left out and the road ends with painter->begin().
        if (QImage *target = painter->targetImage()) {
            SgDrawingRecorder recorder(*target);
            painter->recordDrawing(&recorder, [graphic, painter]() {
                for (SgArea *a : graphic->areas())
                    a->draw(painter);
            });
        }
        break;
    }
    case 4:
        // The layout is repeated after beginImage because the first one was made for the canvas,
        // 320 by 240 in main, and the image is 640 by 480. main lays out and redraws once more
        // after this function, which brings the graphic back to its canvas.
        painter->beginImage(640, 480);
        graphic->resize();
        graphic->redraw();
        painter->saveImage(std::string());
        break;
    default:
        graphic->redraw();
    }
}

// Faults told after a script: a run or a layout and drawing past its processor time, and a run
// ended on the memory cap inside a loop of temporary values begun with memory low. 0 when none.
// Handles kept across their object's free, over every script: tried, met at a reused address.
long sgLuaFuzzStaleTried = 0;
// Just these cases test anything: when no new object lands on the old address, staleCheck has
// nothing to compare and returns. A total near zero at the end of a run says that the allocator
// did not reuse blocks, not that the handles behaved.
long sgLuaFuzzStaleReused = 0;

// Turns what was measured and what the script left in its globals into an exit code: 7 for a
// handle that names another object, 5 for too much processor time, 6 for a loop of temporaries
// that ended on the cap. The first fault found is returned, in that order. It must run while the
// graphic is alive, since L belongs to it. With a null L just the drawing time is judged.
int sgLuaFuzzJudge(int seed, lua_State *L, const std::string &error, qint64 runNs, qint64 drawNs)
{
    const LuaEnv *env = L ? LuaEnv::fromState(L) : nullptr;
    if (L) {
        lua_getglobal(L, "STALE");
        // STALE is not a table when the script ended before the line that makes it, for example on
        // a load error; there is then nothing to count.
        if (lua_istable(L, -1)) {
            // Each push moves the table one place down, hence the indices -1, -2 and -3.
            // Afterwards tried is at -3, reused at -2 and alive at -1. The totals are added up
            // before alive is judged, so they include this script.
            lua_getfield(L, -1, "tried");
            lua_getfield(L, -2, "reused");
            lua_getfield(L, -3, "alive");
            sgLuaFuzzStaleTried += long(lua_tonumber(L, -3));
            sgLuaFuzzStaleReused += long(lua_tonumber(L, -2));
            const long alive = long(lua_tonumber(L, -1));
            lua_pop(L, 3);
            if (alive > 0) {
                // The early return pops the STALE table itself; the way on pops it below. The
                // stack is level on both paths.
                lua_pop(L, 1);
                std::fprintf(stderr, "seed %d: %ld handles of freed objects named the new objects at their addresses\n",
                             seed, alive);
                return 7;
            }
        }
        lua_pop(L, 1);
    }
    // Taken from the state and not from the run, because runTimeNs may be 0 while the state still
    // works out a limit of its own. A limit of 0 or a missing state leaves the run's time
    // unjudged.
    const qint64 limit = env ? env->runTimeLimitNs() : 0;
    // The limit is what should end the script, and the margin covers how late it may do so. With a
    // limit of 2.5 s the fault begins beyond 12.5 s, and with --time 1 beyond 11 s.
    if (limit > 0 && runNs > limit + kSgLuaFuzzOverrunNs) {
        std::fprintf(stderr, "seed %d: the script took %.1f s of processor time, its limit %.1f s\n", seed, runNs / 1e9,
                     limit / 1e9);
        return 5;
    }
    // The drawing is measured against the margin alone, with no script limit added to it.
    if (drawNs > kSgLuaFuzzOverrunNs) {
        std::fprintf(stderr, "seed %d: the host's layout and drawing of what the script made took %.1f s\n", seed,
                     drawNs / 1e9);
        return 5;
    }
    // The cap is recognised by the words of the error message, so a change of that wording would
    // silence this check without any sign.
    if (L && env && error.find("limite de mem") != std::string::npos) {
        // The script sets TEMPORARIES just before its loop and clears it after, so a value still
        // there means that the script ended inside. It is at -2 and LIVE at -1 once both are
        // pushed.
        lua_getglobal(L, "TEMPORARIES");
        lua_getglobal(L, "LIVE");
        const bool looping = !lua_isnil(L, -2);
        const double live = lua_tonumber(L, -1);
        lua_pop(L, 2);
        // A loop that keeps nothing should not reach the cap when the state was less than half
        // full at its start. With a cap of 64 MB a loop begun at 20 MB counts as a fault; one
        // begun at 40 MB does not, because the objects that live on may account for it.
        if (looping && live < double(env->memoryLimit()) / 2) {
            std::fprintf(stderr, "seed %d: ended on the memory cap in a loop of temporary values begun at %.0f MB (%s)\n",
                         seed, live / 1048576, error.c_str());
            return 6;
        }
    }
    return 0;
}

// The first place where the name stands decides, and the fallback is used just when it is absent.
// The loop stops one short of the end so that argv[i + 1] is an argument. atoi reads a word that
// is no number as 0.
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
    // Set before QApplication is made, which reads the variable to choose its platform. With it
    // unset the scripts draw without a screen; a value from the environment is kept, so a run can
    // still be watched.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set after QApplication, whose constructor may take the locale of the environment. Lua reads
    // numbers with the C library, and under a decimal comma the 0.4 in the script would not be
    // read as meant.
    setlocale(LC_NUMERIC, "C");
    // Checked before any script runs, since a class missing from the table would simply not be
    // tested and nothing later would show it.
    if (!sgLuaFuzzTypesMatch())
        return 2;
    const int iterations = sgLuaFuzzNumber(argc, argv, "--iterations", 2000);
    // Which entry runs the scripts: 1 the toolkit's (SgGraphic::runScript), 2 the well display's,
    // 3 both in turn.
    int entries = 3;
    for (int i = 1; i + 1 < argc; ++i) {
        // Any word other than "graphic" or "display" leaves both entries in turn. A build without
        // the display overrides the choice further down.
        if (!std::strcmp(argv[i], "--entry"))
            entries = !std::strcmp(argv[i + 1], "graphic") ? 1 : !std::strcmp(argv[i + 1], "display") ? 2 : 3;
    }
    SgLuaFuzzRun run;
    run.steps = sgLuaFuzzNumber(argc, argv, "--steps", 80);
    const int first = sgLuaFuzzNumber(argc, argv, "--seed", 1);
    // --trace: each seed told before its script runs (the seed of a crash is the last told).
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        run.verbose = run.verbose || !std::strcmp(argv[i], "--verbose");
        trace = trace || !std::strcmp(argv[i], "--trace");
        run.trace = trace;
        run.noHangs = run.noHangs || !std::strcmp(argv[i], "--no-hangs");
        run.noNumbers = run.noNumbers || !std::strcmp(argv[i], "--no-numbers");
        run.noTemporaries = run.noTemporaries || !std::strcmp(argv[i], "--no-temporaries");
    }
    // Seconds on the clock, counted by alarm(), unlike the limits measured in processor time. It
    // is the last resort for work that neither budget ends.
    const int hangSeconds = sgLuaFuzzNumber(argc, argv, "--hang", 60);
    // Read with atof and not through sgLuaFuzzNumber, so that fractions work: 0.5 gives 500000000
    // ns. Without the option runTimeNs stays 0.
    for (int i = 1; i + 1 < argc; ++i)
        if (!std::strcmp(argv[i], "--time"))
            run.runTimeNs = qint64(std::atof(argv[i + 1]) * 1e9);
    // The script goes through a file because both entries load theirs from one. The folder and the
    // file are removed when main returns, but not when the alarm leaves by _exit.
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("fuzz.lua"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(kSgLuaFuzzScript) < 0)
        return 2;
    // Closed before the first run so that the buffered end of the text is on disk when the script
    // is loaded.
    file.close();
#ifdef SG_LUA_FUZZ_DISPLAY
    QString initError;
    // The temporary folder is given in the place of the configuration folder, which is why
    // loadDisplayScript below can name the script as plain "fuzz.lua".
    if (!PdmvInit(folder.path(), &initError)) {
        std::fprintf(stderr, "%s\n", qPrintable(initError));
        return 2;
    }
    // The display entry's counterpart of setup(): it gives the state the same instruction and time
    // limits and the same globals. It is set once for the whole run and holds run by reference, so
    // it sees the seed that the loop has just set.
    PdmvGraphic::setScriptStateHook([&run](LuaEnv *env) {
        env->setInstructionLimit(50000000);
        env->setRunTimeLimitNs(run.runTimeNs);
        lua_State *L = env->state();
        lua_getglobal(L, "Graphic");
        // The display makes its own graphic, so the pointer is taken from the global of the state.
        // It is null when there is none, and setGlobals is then left out, since it asks the
        // graphic for its painter.
        run.graphic = static_cast<SgGraphic *>(tolua_tousertype(L, -1, nullptr));
        lua_pop(L, 1);
        if (run.graphic)
            run.setGlobals(L);
    });
#else
    // Without the display built in, the toolkit's entry runs all the seeds, whatever --entry says.
    entries = 1;
#endif
    // A script that runs for a minute (--hang seconds) is a hang: the seed is told and the run ends.
    std::signal(SIGALRM, sgLuaFuzzAlarm);
    QElapsedTimer timer;
    timer.start();
    // Counts scripts that ended with an error. That alone is no fault, as a script may run into
    // its limits on purpose; the exit code stays 0 and the number goes into the last line.
    int failed = 0;
    int displayed = 0;
    for (int i = 0; i < iterations; ++i) {
        run.seed = first + i;
        // Written before the alarm is armed, so that the handler does not name the seed before.
        sgLuaFuzzSeed = run.seed;
        if (trace) {
            std::fprintf(stderr, "seed %d\n", run.seed);
            std::fflush(stderr);
        }
        run.memoryLimit = 0;
        // Armed anew for each script and cancelled at the end of the iteration, so it covers the
        // run, the drawing, the collection and the freeing. The floor of 1 is needed because
        // alarm(0) would cancel the alarm and not set it.
        alarm(unsigned(std::max(1, hangSeconds)));
        std::string error;
        // With both entries the parity of the seed decides, even ones going to the display. A seed
        // repeated alone therefore takes the same entry as it did in a long run.
        const bool display = entries == 2 || (entries == 3 && run.seed % 2 == 0);
        bool ok = true;
        if (!display) {
            // Canvas and graphic are new for each script, so nothing carries over from one seed to
            // the next. The canvas is declared first because the graphic draws on it and has to go
            // before it.
            QWidget canvas;
            canvas.resize(320, 240);
            auto graphic = std::make_unique<SgGraphic>("Graphic", &canvas);
            // A fixed resolution keeps the layout from depending on the screen, which a repeatable
            // seed needs.
            graphic->painter()->setResolution(96, 96);
            // Set before runScript, because setup() runs within it and setGlobals reads the
            // painter from here.
            run.graphic = graphic.get();
            const qint64 runStart = sgLuaFuzzCpuNs();
            ok = graphic->runScript(QFile::encodeName(path).toStdString(), error, &SgLuaFuzzRun::setup, &run);
            const qint64 runNs = sgLuaFuzzCpuNs() - runStart;
            // Asked before the host draws, so that a window still open is laid to the script and
            // not to the drawing, which opens scopes of its own.
            if (!sgLuaFuzzWritable(run.seed))
                return 4;
            // Read after the run, since the state is made for the script. It is null when there is
            // none, and the judging and the collection below allow for that.
            lua_State *L = graphic->luaEnv() ? graphic->luaEnv()->state() : nullptr;
            const qint64 drawStart = sgLuaFuzzCpuNs();
            sgLuaFuzzHostDraw(graphic.get(), run.seed / 2);
            // The drawing time is taken as the arguments are evaluated, so it ends before the
            // judging begins. The judging comes before the collection and the freeing, while the
            // script's globals can still be read.
            if (const int fault = sgLuaFuzzJudge(run.seed, L, error, runNs, sgLuaFuzzCpuNs() - drawStart))
                return fault;
            // The collection frees whatever no script value refers to any more, and the layout and
            // drawing after it then visit what is left in the graphic. An area that still pointed
            // to a collected object would read freed memory there, which the sanitizers report.
            if (L)
                sgLuaFuzzCollect(L);
            graphic->resize();
            graphic->redraw();
            // Freed here by hand while the canvas and the alarm are still there. Closing the state
            // runs the remaining finalizers, another place where an object could be freed twice or
            // a destructor could hang.
            graphic.reset();
        } else {
#ifdef SG_LUA_FUZZ_DISPLAY
            ++displayed;
            PdmvCanvas canvas;
            canvas.resize(320, 240);
            // As in the other branch, the host is declared after its canvas and freed before it.
            auto host = std::make_unique<PdmvGraphic>(&canvas);
            // Cleared so that the graphic of an earlier iteration, freed by now, is not left here
            // if the hook finds none in the new state.
            run.graphic = nullptr;
            QString message;
            const qint64 runStart = sgLuaFuzzCpuNs();
            ok = host->loadDisplayScript(QStringLiteral("fuzz.lua"), &message);
            const qint64 runNs = sgLuaFuzzCpuNs() - runStart;
            // Copied to the std::string that both branches share, so that sgLuaFuzzJudge and the
            // report at the end of the iteration work on one kind of message.
            error = message.toStdString();
            if (!sgLuaFuzzWritable(run.seed))
                return 4;
            // A display that did not come up may have no graphic; there is then nothing to draw,
            // judge or collect, and just the error is counted.
            if (host->graphic()) {
                run.graphic = host->graphic();
                lua_State *L = host->luaEnv() ? host->luaEnv()->state() : nullptr;
                const qint64 drawStart = sgLuaFuzzCpuNs();
                // The canvas's own paint too, which draws through the layers of a display that has any.
                if (run.seed / 2 % 6 == 5) {
                    // A full repaint is asked for first, so that grab(), which paints the widget
                    // into a pixmap, goes through the whole drawing and not just the parts that
                    // changed.
                    canvas.setFullRepaint(true);
                    canvas.grab();
                } else {
                    sgLuaFuzzHostDraw(host->graphic(), run.seed / 2);
                }
                if (const int fault = sgLuaFuzzJudge(run.seed, L, error, runNs, sgLuaFuzzCpuNs() - drawStart))
                    return fault;
                // The same order as for the toolkit's entry: collect, then lay out and draw what
                // the collector left, then free the host.
                if (L)
                    sgLuaFuzzCollect(L);
                host->graphic()->resize();
                host->graphic()->redraw();
            }
            host.reset();
#endif
        }
        // Cancelled before the report, so that time spent printing is not counted and no alarm is
        // pending when the loop ends.
        alarm(0);
        if (!ok) {
            ++failed;
            // Three messages are enough to show what kind of error stops the scripts; the rest are
            // just counted.
            if (failed <= 3)
                std::fprintf(stderr, "seed %d: %s\n", run.seed, error.c_str());
            // The script raises this itself before its first step. Every later script would end
            // the same way, so the run stops with the code that also stands for a mismatch of the
            // types.
            if (error.find("no maker for") != std::string::npos)
                return 2;
        }
        // Asked a second time because the drawing, the collection or the freeing since the first
        // check may have left a scope open too.
        if (!sgLuaFuzzWritable(run.seed))
            return 4;
    }
    // Reached when no fault ended the run, so the exit code is 0 even if some scripts stopped with
    // an error. The last seed is first + iterations - 1: 2000 iterations from seed 1 end at 2000.
    // The two counts of handles tell how often the check of reused addresses had something to look
    // at.
    std::printf("%d scripts of %d steps (seeds %d to %d, %d through the display entry) in %.1f s; %d stopped "
                "with an error; %ld handles kept across a free, %ld of them met a new object at their address\n",
                iterations, run.steps, first, first + iterations - 1, displayed, timer.elapsed() / 1000.0, failed,
                sgLuaFuzzStaleTried, sgLuaFuzzStaleReused);
    return 0;
}
