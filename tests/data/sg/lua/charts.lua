-- The charts scene built from Lua: a pie of 25/25/50 % in the default sequence with its legend,
-- two rings in one pie area with their ring legend, and a half rose of twelve directions over its
-- polar grid; a text area holds the title. The data are Lua-table sources.
-- Rendered by `sg_render charts.lua --size 640x480 --out charts.png` (96 dpi).
local g = Graphic
g:setMinimumSize(1, 1, PIXELS)

-- An item source over a Lua list of values and an optional list of titles.
local function items(name, values, titles)
    return SgLuaItemDataSrc.new {
        name = name, unity = "", numpoints = #values, titles = titles and 1 or 0,
        range = function() return math.min(unpack(values)), math.max(unpack(values)) end,
        values = function(self, i) return true, values[i + 1] end,
        title = function(self, i) return titles[i + 1] end,
    }
end

-- Millimetres: the graphic is 169 x 127 mm.
local titleTop = SgFixedGuideline:new(g, g:topGuideline(), -2)
local titleBottom = SgFixedGuideline:new(g, titleTop, -9)
local rowTop = SgFixedGuideline:new(g, titleBottom, -2)
local rowBottom = SgFixedGuideline:new(g, rowTop, -48)
local lowTop = SgFixedGuideline:new(g, rowBottom, -2)
local bottom = SgFixedGuideline:new(g, g:bottomGuideline(), 3)
local legendBottom = SgFixedGuideline:new(g, rowTop, -20)
local left = SgFixedGuideline:new(g, g:leftGuideline(), 3)
local pieRight = SgFixedGuideline:new(g, left, 55)
local legendLeft = SgFixedGuideline:new(g, pieRight, 2)
local legendRight = SgFixedGuideline:new(g, legendLeft, 38)
local ringLeft = SgFixedGuideline:new(g, legendRight, 4)
local right = SgFixedGuideline:new(g, g:rightGuideline(), -3)
local roseLeft = SgFixedGuideline:new(g, left, 70)

local title = SgTextArea:new(g, "title", left, right, titleBottom, titleTop, "Pizza, anéis e rosa de direções")
title:setTextSize(14, 8)

-- A pie of percentages, drawn in the default sequence.
local pieArea = SgPieArea:new(g, "pieArea", left, pieRight, rowBottom, rowTop)
local pie = SgPieSeries:new("pie", items("lithology", {25, 25, 50}, {"Sand", "Shale", "Lime"}), true, true)
pieArea:addSeries(pie)
pieArea:setRadius(0.45, 0)
local pieLegend = SgPieLegendArea:new(g, "pieLegend", legendLeft, legendRight, legendBottom, rowTop, 1, 1, pie,
                                      false, "%s: %.1f%%")
pieLegend:setSymbolSize(6)

-- Two rings: the first innermost.
local ringArea = SgPieArea:new(g, "ringArea", ringLeft, right, rowBottom, rowTop)
ringArea:addSeries(SgPieSeries:new("Poço A", items("a", {3, 1, 2, 2}), false, true))
ringArea:addSeries(SgPieSeries:new("Poço B", items("b", {1, 1, 1, 3}), false, true))
ringArea:setStartAngle(90)
local ringLegend = SgRingLegendArea:new(g, "ringLegend", left, roseLeft, bottom, lowTop, ringArea, true)
ringLegend:setRadius(0.47, 0.15)

-- A half rose of twelve directions, 15 degrees each, over its polar grid.
local roseArea = SgPieArea:new(g, "roseArea", roseLeft, right, bottom, lowTop)
local rose = SgRoseSeries:new("rose", items("azimuths", {2, 4, 7, 9, 6, 3, 1, 2, 5, 8, 4, 2}), true)
roseArea:addSeries(rose)
roseArea:setRadius(0.45, 0)
roseArea:addFreeObject(SgRoseGrid:new("roseGrid", roseArea), true, true)
