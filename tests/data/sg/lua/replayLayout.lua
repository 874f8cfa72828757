-- A layout for the replay of change texts: globals named as the objects, as the change text
-- names them (one name holds quotes and is reached through _G).
local g = Graphic
local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()
local left = SgFixedGuideline:new(g, l, 15)
local top = SgFixedGuideline:new(g, t, -12)
_G['title "quoted"'] = SgTextArea:new(g, 'title "quoted"', l, r, top, t, "Poço 1")
plot = SgPlotArea:new(g, "plot", left, r, b, top, SgAxe:new("xaxe", X_AXE, HORIZONTAL, false),
                      SgAxe:new("yaxe", Y_AXE, VERTICAL, true), true)
depthAxe = SgAxe:new("depthAxe", Y_AXE, VERTICAL, true)
depth = SgAxeArea:new(g, "depth", l, left, b, top, depthAxe, true)
g:clearChanges()
