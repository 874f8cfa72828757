-- The map of the well positioning dialog ("Posicionamento dos Poços"): the wells of the display
-- and the line of its sections (or a line through the wells in display order), east to the
-- right and north up at one scale. The program finds this file in the configuration folder
-- only and runs it in the template sandbox (no io, os, package, debug or loaders).
--
-- SetupWellMapGraph(graphic, wellSymbolSerie, wellLineSerie): place both series in the graphic.
-- The program keeps the two series and their sources: add them without handing them over.
-- It colours the well symbols itself (the selected well red, the others blue).

function SetupWellMapGraph(g, wellSymbolSerie, wellLineSerie)
  g:style():brush():setFgColor(white)
  local left = SgFixedGuideline:new(g, g:leftGuideline(), 3)
  local right = SgFixedGuideline:new(g, g:rightGuideline(), -3)
  local top = SgFixedGuideline:new(g, g:topGuideline(), -3)
  local bottom = SgFixedGuideline:new(g, g:bottomGuideline(), 3)
  local east = SgAxe:new("east", X_AXE, HORIZONTAL, false)
  local north = SgAxe:new("north", Y_AXE, VERTICAL, false)
  -- A tenth of the extent around the wells, so that no symbol is cut at the edge.
  east:setAdjustMode(BEGIN_OFFSET + END_OFFSET, 0.1, 0.1)
  north:setAdjustMode(BEGIN_OFFSET + END_OFFSET, 0.1, 0.1)
  local map = SgPlotArea:new(g, "map", left, right, bottom, top, east, north, true)
  map:setIsometricAxes(true)
  map:changeStyle(SgStyle:new(SgPen:new(gray, LS_CONTINUOUS, 0.1), SgBrush:new(FS_SOLID, white)))
  wellLineSerie:changeStyle(SgStyle:new(SgPen:new(dark_gray, LS_CONTINUOUS, 0.3)))
  map:addSeries(wellLineSerie, north, false)
  wellSymbolSerie:markerStyle():setSize(4, 1)
  map:addSeries(wellSymbolSerie, north, false)
end
