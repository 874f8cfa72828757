-- The kinetics editor's activation-energy histogram. The program runs this file in a fresh
-- Lua state (the template sandbox: no io, os, package, debug or loaders) with the toolkit's
-- classes, "ConfigPath" (this folder) and "Graphic" (the graph's graphic), then calls
-- KineticsHistoDisplay("") and reads from the table it returns: "plotArea" (SgPlotArea),
-- "xAxe" and "yAxe" (SgAxe) and "leftGuideline" (SgFixedGuideline, the left edge of the plot
-- area; the program sets its distance from the left margin to fit the unit's labels). The
-- program adds the bars, the energy labels of the x axis, the y limits and the units.

local g = Graphic
g:style():brush():setFgColor(white)

local function owned(object)
  if DisplayOwns then DisplayOwns(object) end
  return object
end

function KineticsHistoDisplay(title)
  local d = {}
  local left = SgFixedGuideline:new(g, g:leftGuideline(), 3)
  local right = SgFixedGuideline:new(g, g:rightGuideline(), -4)
  local top = SgFixedGuideline:new(g, g:topGuideline(), -4)
  local bottom = SgFixedGuideline:new(g, g:bottomGuideline(), 3)
  local plotBottom = SgFixedGuideline:new(g, bottom, 14)
  d.leftGuideline = SgFixedGuideline:new(g, left, 13)

  -- The axis names are their titles; the program adds the units.
  d.xAxe = SgAxe:new("Energia de ativação", X_AXE, HORIZONTAL, false)
  d.yAxe = SgAxe:new("Proporção", Y_AXE, VERTICAL, false)
  -- The program deletes the two controllers after the graphic.
  d.xAxeController = SgAxeController:new(d.xAxe)
  d.yAxeController = SgAxeController:new(d.yAxe)
  local xController, yController = d.xAxeController, d.yAxeController
  local plot = SgPlotArea:new(g, "plotArea", d.leftGuideline, right, plotBottom, top, d.xAxe, d.yAxe, true)
  plot:changeStyle(owned(SgStyle:new(SgPen:new(black, LS_CONTINUOUS, 0.2), SgBrush:new(FS_SOLID, white))))
  d.plotArea = plot
  local gridY = SgGrid:new("gridY", d.yAxe, plot)
  plot:addYObject(gridY, d.yAxe)
  d.xAxeArea = SgAxeArea:new(g, "xAxeArea", d.leftGuideline, right, bottom, plotBottom, xController)
  d.yAxeArea = SgAxeArea:new(g, "yAxeArea", left, d.leftGuideline, plotBottom, top, yController)
  d.xAxeArea:setShowTitles(true)
  d.yAxeArea:setShowTitles(true)
  return d
end
