-- The decorated track built from Lua: depth 1000 at the top to 1300 at the bottom, values 0 to
-- 100; a yellow band from 1180 to 1220, dotted minor and solid major grid lines on both axes, a
-- curve with error bars (lower errors from a second source) and a red marker at 1060. The data
-- are Lua-table sources. The band is a two-sample series filled to the left edge.
-- Rendered by `sg_render decorations.lua --size 200x300 --out decorations.png` (96 dpi).
local g = Graphic

-- A point source over two Lua lists.
local function points(name, xs, ys)
    return SgLuaDataSrc.new {
        name = name, unitx = "m", unity = "",
        domain = function() return xs[1], xs[#xs] end,
        range = function() return math.min(unpack(ys)), math.max(unpack(ys)) end,
        setCurrentDomain = function() end,
        currentDomainLimits = function() return true, 0, #xs - 1 end,
        values = function(self, i) return true, xs[i + 1], ys[i + 1] end,
    }
end

local depth = SgAxe:new("depth", X_AXE, VERTICAL, false)
depth:setLimits(1300, 1000)
-- Steps run the axis's way: from 1300 down to 1000.
depth:setStep(-100, -20)
local value = SgAxe:new("gr", Y_AXE, HORIZONTAL, false)
value:setLimits(0, 100)
value:setStep(25, 5)
local area = SgPlotArea:new(g, "plot", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(),
                            g:topGuideline(), depth, value, true)
g:style():brush():setFgColor(white)

local band = SgLineSeries:new("band", points("b", {1180, 1220}, {100, 100}), true)
band:style():pen():setColor(dark_yellow)
band:style():brush():setFillStyle(FS_SOLID)
band:style():brush():setFgColor(yellow)
band:setFillAxe(FILL_LEFT)
area:addSeries(band, value, true)

for _, axe in ipairs({depth, value}) do
    local grid = SgGrid:new(axe == depth and "gd" or "gv", axe, area)
    grid:minorStyle():pen():setLineStyle(LS_DOTTED)
    if axe == depth then area:addXObject(grid) else area:addYObject(grid, value) end
end

local d = {1030, 1070, 1110, 1150, 1190, 1230, 1270}
local series = SgLineSeries:new("s", points("d", d, {40, 55, 62, 48, 30, 45, 70}), true)
series:style():pen():setColor(blue)
area:addSeries(series, value, true)
local bars = SgErrorBar:new("e", series, points("u", d, {5, 8, 12, 6, 9, 4, 10}),
                            points("l", d, {5, 4, 6, 10, 3, 8, 5}), true)
bars:setBarSize(3, MM)
area:addXYObject(bars, value)
local marker = SgAxeMarker:new("top", area, depth, 1060)
marker:style():pen():setColor(red)
marker:style():pen():setWidth(0.5, MM)
