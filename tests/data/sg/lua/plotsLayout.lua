-- A graphic with every kind of plot object, for the replay of change texts: globals named as the
-- objects, as the change text names them. The runner gives the sources depthGr and errors (plain
-- data sources), points (a point source with z values) and items (an item source).
local g = Graphic
CurrentGraphic = g
local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()
local middle = SgRelativeGuideline:new(g, l, r, 0.5)
local low = SgRelativeGuideline:new(g, b, t, 0.5)

depth = SgAxe:new("depth", X_AXE, VERTICAL, true)
gr = SgAxe:new("gr", Y_AXE, HORIZONTAL, false)
res = SgAxe:new("res", Y_AXE, HORIZONTAL, false)
plot = SgPlotArea:new(g, "plot", l, middle, low, t, depth, gr, true)
plot:addAxe(res)

line = SgLineSeries:new("line", depthGr)
plot:addSeries(line, gr, true)
second = SgLineSeries:new("second", errors)
plot:addSeries(second, res, true)
hist = SgHistSeries:new("hist", depthGr, HIST_MIDDLE)
plot:addSeries(hist, gr, true)
cloud = SgPointSeries:new("cloud", points)
plot:addSeries(cloud, gr, true)
pair = SgPairSeries:new("pair", points)
plot:addSeries(pair, res, true)
-- Pie series write their changes from a plain plot area (a pie area writes its own only).
loosePie = SgPieSeries:new("loosePie", items, false)
plot:addSeries(loosePie, gr, true)
rose = SgRoseSeries:new("rose", items)
plot:addSeries(rose, gr, true)

grid = SgGrid:new("grid", depth, plot)
plot:addXObject(grid)
bars = SgErrorBar:new("bars", line, errors)
plot:addXYObject(bars, gr)
marker = SgAxeMarker:new("marker", plot, depth, 1150)
tip = SgTip:new("tip", 20, 6)
plot:addFreeObject(tip)
picture = SgImage:new("picture")
plot:addXYObject(picture, gr)
filler = SgLineSeriesFiller:new("filler", depth, line, gr, second, res)
plot:addXYObject(filler, gr)
fill = SgLineSeriesFillObject:new("fill", line)
line:setFillObject(fill)
plot:addXYObject(fill, gr)

pies = SgPieArea:new(g, "pies", middle, r, low, t)
pie = SgPieSeries:new("pie", items, true)
pies:addSeries(pie)
roseGrid = SgRoseGrid:new("roseGrid", pies)
pies:addFreeObject(roseGrid, true)

legend = SgLegendArea:new(g, "legend", l, middle, b, low, VERTICAL, 1, gr)
legend:addItem(SgUserLegendItem:new(SgStyle:new(SgPen:new(red), SgBrush:new(FS_SOLID, red)), "Arenito"))
ringLegend = SgRingLegendArea:new(g, "ringLegend", middle, r, b, low, pies, true)
pieLegend = SgPieLegendArea:new(g, "pieLegend", middle, r, b, low, VERTICAL, 1, pie, false, "%s: %.1f%%")
colorLegend = SgColorLegendArea:new(g, "colorLegend", l, middle, b, low, HORIZONTAL, 1, cloud:colorScale(), true)
g:clearChanges()
