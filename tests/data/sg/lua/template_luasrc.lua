-- A template that plots a damped sine held in Lua through a Lua-table source.
-- COUNT (samples) and testLineSeries come from the test's set-up; the source's limits
-- function prints the run number, so that a test sees which environment answers.
local g = CurrentGraphic
local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()
local count = COUNT or 1000

local xs, ys = {}, {}
for i = 0, count - 1 do
    local x = 10 * i / (count - 1)
    xs[i] = x
    ys[i] = math.exp(-x / 6) * math.sin(2 * x)
end

source = SgLuaDataSrc.new {
    name = "damped", unitx = "s", unity = "m",
    run = RUN,
    domain = function(self) return 0, 10 end,
    range = function(self) return -1, 1 end,
    setCurrentDomain = function(self, min, max) end,
    currentDomainLimits = function(self)
        if self.run then print("limits " .. self.run) end
        return true, 0, count - 1
    end,
    values = function(self, i) return true, xs[i], ys[i] end,
}

local xAxe = SgAxe:new("time", X_AXE, HORIZONTAL, false, "s")
xAxe:setAutoMode(false)
xAxe:setLimits(0, 10)
local yAxe = SgAxe:new("amplitude", Y_AXE, VERTICAL, false, "m")
yAxe:setAutoMode(false)
yAxe:setLimits(-1, 1)
local plot = SgPlotArea:new(g, "plot" .. (RUN or ""), SgFixedGuideline:new(g, l, 4), SgFixedGuideline:new(g, r, -4),
                            SgFixedGuideline:new(g, b, 4), SgFixedGuideline:new(g, t, -4), xAxe, yAxe, true)
series = testLineSeries("damped", source)
plot:addSeries(series, yAxe, true)
