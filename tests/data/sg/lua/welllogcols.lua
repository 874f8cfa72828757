-- The well-log columns scene built from Lua over the sources sg_render offers: a depth column
-- (1000 to 1100 m, growing downwards), a gamma-ray track under its log-track header, a class
-- column, marker lines, a lithology column of three hatch patterns, hydrocarbon indications
-- alternating left and right, a strip of the well symbols 0 to 28 and the geological age bar.
-- The gamma ray is filled from the left edge in four colours by value, as its header's colour bar
-- shows.
-- Rendered by `sg_render welllogcols.lua --size 680x454 --out welllogcols.png` (96 dpi).
local g = Graphic
local data = SceneData.wellLogCols()
g:setMinimumSize(1, 1, 0)

-- Rows: header 18 mm, tracks, a 14 mm symbol strip and a 10 mm age bar.
local top = SgFixedGuideline:new(g, g:topGuideline(), -3)
local headerBottom = SgFixedGuideline:new(g, top, -18)
local plotTop = SgFixedGuideline:new(g, headerBottom, -1)
local ageBottom = SgFixedGuideline:new(g, g:bottomGuideline(), 3)
local ageTop = SgFixedGuideline:new(g, ageBottom, 10)
local symbolsBottom = SgFixedGuideline:new(g, ageTop, 2)
local symbolsTop = SgFixedGuideline:new(g, symbolsBottom, 14)
local plotBottom = SgFixedGuideline:new(g, symbolsTop, 3)
-- Columns: depth 18 mm, GR 40, classes 22, markers 22, lithology 28, indications 14.
local depthLeft = SgFixedGuideline:new(g, g:leftGuideline(), 4)
local depthRight = SgFixedGuideline:new(g, depthLeft, 18)
local grRight = SgFixedGuideline:new(g, depthRight, 40)
local classRight = SgFixedGuideline:new(g, grRight, 22)
local markerRight = SgFixedGuideline:new(g, classRight, 22)
local litoRight = SgFixedGuideline:new(g, markerRight, 28)
local ihcRight = SgFixedGuideline:new(g, litoRight, 14)
local right = SgFixedGuideline:new(g, g:rightGuideline(), -4)

-- The depth axis is shared by every column; its axis area owns it.
local depth = SgAxe:new("depth", X_AXE, VERTICAL, false, "m")
depth:setLimits(1100, 1000)
depth:setNameExt("DEPT (m)")
local depthArea = SgAxeArea:new(g, "depthArea", depthLeft, depthRight, plotBottom, plotTop, depth, true)
depthArea:setShowTitles(true)
depthArea:setTitleSize(0.35)

-- The gamma-ray track and its header, which owns the curve's axis.
local grAxe = SgAxe:new("gr", Y_AXE, HORIZONTAL, false)
grAxe:setLimits(0, 150)
grAxe:setNameExt("GR (gAPI)")
local grTrack = SgPlotArea:new(g, "grTrack", depthRight, grRight, plotBottom, plotTop, depth, nil)
grTrack:style():pen():setLineStyle(LS_CONTINUOUS)
local grSeries = SgLineSeries:new("gr", data.gr)
grSeries:style():pen():setColor(SgColor(0, 100, 0))
grSeries:style():pen():setWidth(0.25, MM)
grSeries:setInterpolationMode(false)
local gradient = SgColorGradient:new("grFill")
gradient:addColor(255, 240, 0)
gradient:addColor(120, 200, 60)
gradient:addColor(60, 150, 230)
gradient:addColor(150, 90, 60)
local scale = SgColorScale:new(gradient, true)
scale:setNumDivs(4)
scale:setLimits(0, 150)
local fill = SgLineSeriesFillObject:new("grFill", grSeries)
fill:style():brush():setFillStyle(FS_SOLID)
fill:setStylerObject(SgLineSeriesFillObjectColorStyler:new(scale), true)
fill:setStylerSrc(data.grStyle)
grSeries:setFillObject(fill)
-- The fill goes under the curve; the track owns both.
grTrack:addXYObject(fill, grAxe, false)
grTrack:addSeries(grSeries, grAxe, true)
-- No height guideline of its own: the header keeps the room between its guidelines.
local header = SglLogAxeArea:new(g, "grHeader", depthRight, grRight, headerBottom, top, nil, grAxe, true)
header:style():pen():setLineStyle(LS_CONTINUOUS)
header:updateFillObject()

-- Zones and markers.
local classes = SglClassArea:new(g, "classes", grRight, classRight, plotBottom, plotTop, depth, data.zones)
classes:setShowNames(true)
SglMarkerArea:new(g, "markers", classRight, markerRight, plotBottom, plotTop, depth, data.tops)
SglLitoArea:new(g, "lithology", markerRight, litoRight, plotBottom, plotTop, depth, data.lithology)

-- The indications alternate left and right.
local ihc = SglIhcArea:new(g, "ihc", litoRight, ihcRight, plotBottom, plotTop, depth, data.ihc, false)
ihc:dataSeries():setDrawMode(IHC_INTERLEAVED)
ihc:dataSeries():markerStyle():setSize(3.5, MM)

-- Well symbols 0 to 28 along a strip; the strip's plot area owns its axes and the series.
local symbolX = SgAxe:new("symbolX", X_AXE, HORIZONTAL, false)
symbolX:setLimits(0, 29)
local symbolY = SgAxe:new("symbolY", Y_AXE, VERTICAL, false)
symbolY:setLimits(0, 1)
local symbols = SgPlotArea:new(g, "symbols", depthLeft, right, symbolsBottom, symbolsTop, symbolX, symbolY, true)
symbols:style():pen():setLineStyle(LS_CONTINUOUS)
local wells = SglWellSymbolSeries:new("wells", data.wells)
wells:markerStyle():setSize(4, MM)
symbols:addSeries(wells, symbolY, true)

-- The age bar: eras over periods from 0 to 300 Ma. The bar does not own its axis: Lua does,
-- and the global keeps it until the state closes, after the graphic.
ageAxe = SgAxe("age", X_AXE, HORIZONTAL, false, "Ma")
ageAxe:setLimits(0, 300)
SglAgeBarArea:new(g, "ages", depthLeft, right, ageBottom, ageTop, ageAxe)
