-- A plot built entirely from Lua: a title, a depth axis area on the left, a porosity axis area
-- above the plot, and the plot area between them with its two axes, each in its own style.
-- Rendered by `sg_render plot_basic.lua --out plot.png` (480 x 360 pixels at 96 dpi).
local g = Graphic
local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()

-- Guidelines: a 10 mm title band, a 12 mm axis band under it, an 18 mm depth column, margins.
local titleBottom = SgFixedGuideline:new(g, t, -10)
local axisBottom = SgFixedGuideline:new(g, titleBottom, -12)
local plotBottom = SgFixedGuideline:new(g, b, 6)
local depthLeft = SgFixedGuideline:new(g, l, 4)
local plotLeft = SgFixedGuideline:new(g, depthLeft, 18)
local plotRight = SgFixedGuideline:new(g, r, -6)
local middle = SgRelativeGuideline:new(g, plotLeft, plotRight, 0.5)

local title = SgTextArea:new(g, "title", l, r, titleBottom, t, "Poço 7-ZRN-1 (Lua)")
title:changeStyle(SgStyle:new(SgPen:new(black, LS_NOLINE), SgBrush:new(FS_SOLID, SgColor(230, 236, 245)),
                              SgFont:new("Arial", 14, dark_blue, TS_BOLD, CENTER)))
title:setTextSize(14, 8)

local porosity = SgAxe:new("porosity", X_AXE, HORIZONTAL, false, "v/v")
porosity:setAutoMode(false)
porosity:setLimits(0, 0.45)
porosity:setStep(0.15, 0.05)
porosity:setShowMinor(true)
porosity:setFormat("%.2f")
porosity:majorStyle():pen():setColor(dark_green)
porosity:axeStyle():pen():setColor(dark_green)

local depth = SgAxe:new("depth", Y_AXE, VERTICAL, false, "m")
depth:setAutoMode(false)
depth:setLimits(2300, 2400)
depth:setStep(20, 5)
depth:setShowMinor(true)
depth:majorStyle():pen():setColor(dark_red)

-- The plot area owns the two axes; the axis areas show them too.
local plot = SgPlotArea:new(g, "plot", plotLeft, plotRight, plotBottom, axisBottom, porosity, depth, true)
plot:changeStyle(SgStyle:new(SgPen:new(dark_gray, LS_CONTINUOUS, 0.3), SgBrush:new(FS_SOLID, SgColor(252, 250, 240))))

local axes = SgAxeArea:new(g, "porosityAxes", plotLeft, plotRight, axisBottom, titleBottom, porosity)
axes:setShowTitles(true)
local depths = SgAxeArea:new(g, "depthAxes", depthLeft, plotLeft, plotBottom, axisBottom, depth)

-- A half-width band in the plot: a text area between the middle guideline and the right.
local note = SgTextArea:new(g, "note", middle, plotRight, plotBottom, SgFixedGuideline:new(g, plotBottom, 10),
                            "reservatório")
note:changeStyle(SgStyle:new(SgPen:new(blue, LS_DASHED, 0.2), SgBrush:new(FS_BDIAGONAL, SgColor(120, 160, 220)),
                             SgFont:new("Arial", 10, black, TS_ITALIC, CENTER)))
note:setLevel(2)
