-- The position graph of the well positioning dialog ("Posicionamento dos Poços"): the section
-- axis along the bottom and one vertical line per well above it. The program finds this file
-- in the configuration folder only and runs it in the template sandbox (no io, os, package,
-- debug or loaders), with the toolkit's classes.
--
-- SetupWellPosGraph(graphic, nWells, posDataSrc) must return three values: the position axis of
-- the plot, the axis shown under it, and an array of nWells SgAxeMarker, one per well in the
-- display's order. posDataSrc holds one point per well (x the position, y 0); the program sets
-- both axes' limits and every marker's value and colour itself, and keeps the source.

function SetupWellPosGraph(g, nWells, posDataSrc)
  g:style():brush():setFgColor(white)
  local left = SgFixedGuideline:new(g, g:leftGuideline(), 4)
  local right = SgFixedGuideline:new(g, g:rightGuideline(), -4)
  local top = SgFixedGuideline:new(g, g:topGuideline(), -2)
  local bottom = SgFixedGuideline:new(g, g:bottomGuideline(), 1)
  local axisTop = SgFixedGuideline:new(g, bottom, 7)

  -- The plot owns its axes, the scale area its own; markers belong to the plot.
  local position = SgAxe:new("position", X_AXE, HORIZONTAL, false)
  local band = SgAxe:new("band", Y_AXE, VERTICAL, false)
  band:setLimits(-1, 1, true)
  local plot = SgPlotArea:new(g, "positions", left, right, axisTop, top, position, band, true)
  plot:changeStyle(SgStyle:new(SgPen:new(gray, LS_CONTINUOUS, 0.1), SgBrush:new(FS_SOLID, white)))
  local scale = SgAxe:new("scale", X_AXE, HORIZONTAL, false)
  SgAxeArea:new(g, "scale", left, right, bottom, axisTop, scale, true)

  -- A mark at the foot of each well's line.
  local wells = SgPointSeries:new("wells", posDataSrc, false)
  local mark = wells:markerStyle()
  mark:setType(MS_SOLID_TRIANGLE)
  mark:setSize(2.5, 1)
  mark:pen():setColor(black)
  mark:brush():setFgColor(black)
  plot:addSeries(wells, band, true)

  local markers = {}
  for i = 1, nWells do
    local marker = SgAxeMarker:new("well" .. i, plot, position, 0)
    marker:style():pen():setWidth(0.5)
    markers[i] = marker
  end
  return position, scale, markers
end
