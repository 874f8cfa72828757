-- The well-log scene built from Lua: a depth column (1000 to 1200 m, growing downwards) and five
-- tracks on one vertical depth axis, each under an axis area that shows its scale and title:
-- gamma ray filled to the left edge, density and neutron with runs of invalid samples that break
-- the line, a logarithmic resistivity and a sonic on a reversed scale, over the curves sg_render
-- offers.
-- Rendered by `sg_render welllog.lua --size 680x454 --out welllog.png` (96 dpi).
local g = Graphic
local sources = SceneData.wellLog()
g:setMinimumSize(1, 1, 0)
local top = SgFixedGuideline:new(g, g:topGuideline(), -3)
local headerBottom = SgFixedGuideline:new(g, top, -20)
local plotTop = SgFixedGuideline:new(g, headerBottom, -1)
local bottom = SgFixedGuideline:new(g, g:bottomGuideline(), 3)
local depthLeft = SgFixedGuideline:new(g, g:leftGuideline(), 4)
local depthRight = SgFixedGuideline:new(g, depthLeft, 20)

-- The depth axis is shared by every track; its column owns it.
local depth = SgAxe:new("depth", X_AXE, VERTICAL, false, "m")
depth:setLimits(1200, 1000)
depth:setNameExt("DEPT (m)")
local depthArea = SgAxeArea:new(g, "depthArea", depthLeft, depthRight, bottom, plotTop, depth, true)
depthArea:setShowTitles(true)
depthArea:setTitleSize(0.35)

local curves = {
    {name = "gr", title = "GR (gAPI)", min = 0, max = 150, color = dark_green, fill = SgColor(230, 200, 60)},
    {name = "rhob", title = "RHOB (g/cm3)", min = 1.95, max = 2.95, color = red},
    {name = "nphi", title = "NPHI (v/v)", min = 0.45, max = -0.15, color = blue},
    {name = "ild", title = "ILD (ohm.m)", min = 0.2, max = 2000, log = true, color = black},
    {name = "dt", title = "DT (us/ft)", min = 140, max = 40, color = dark_red},
}
local left = depthRight
for k, c in ipairs(curves) do
    local right = SgFixedGuideline:new(g, left, 30)
    local axe = SgAxe:new(c.name, Y_AXE, HORIZONTAL, false)
    axe:setLimits(c.min, c.max)
    if c.log then
        axe:setLog(true)
    end
    axe:setNameExt(c.title)
    local header = SgAxeArea:new(g, c.name .. "Header", left, right, headerBottom, top, axe, true)
    header:setShowTitles(true)
    header:style():pen():setLineStyle(LS_CONTINUOUS)
    header:style():brush():setFillStyle(FS_SOLID)
    axe:setTextBorderMargin(true)
    local track = SgPlotArea:new(g, c.name .. "Track", left, right, bottom, plotTop, depth, nil)
    track:style():pen():setLineStyle(LS_CONTINUOUS)
    track:style():brush():setFillStyle(FS_SOLID)
    local series = SgLineSeries:new(c.name, sources[k])
    series:style():pen():setColor(c.color)
    series:style():pen():setWidth(0.3, MM)
    series:setInterpolationMode(false)
    if c.fill then
        series:style():brush():setFillStyle(FS_SOLID)
        series:style():brush():setFgColor(c.fill)
        series:setFillAxe(FILL_LEFT)
    end
    track:addSeries(series, axe, true)
    left = right
end
