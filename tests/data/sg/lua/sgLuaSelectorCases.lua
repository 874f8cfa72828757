-- Cases of the series selector's Lua API, run by tests/sg/tst_sgLuaCases.cpp in the shape of
-- sgLuaCases.lua. needs = "series": the runner provides "Graphic" (as for the layout cases) and
-- "Series", a line series of three samples.
return {
    { name = "a fresh selector selects the whole series", needs = "series", script = [[
        local s = SgSeriesSelector:new_local("sel", Series)
        local before = s:selectWholeSeries()
        s:addPoint(4)
        return before, s:selectWholeSeries(), tolua.type(s), rawequal(s:series(), Series) ]],
      results = { true, false, "SgSeriesSelector", true } },
    { name = "a point is listed once and removed", needs = "series", script = [[
        local s = SgSeriesSelector("sel", Series)
        s:addPoint(4) s:addPoint(4)
        s:removePoint(4)
        s:setSelectWholeSeries(false)
        return s:selectWholeSeries() ]],
      results = { false } },
    { name = "clearing the points keeps the whole-series flag", needs = "series", script = [[
        local s = SgSeriesSelector("sel", Series)
        s:addPoint(1)
        s:setSelectWholeSeries(true)
        s:clearPointList()
        return s:selectWholeSeries() ]],
      results = { true } },
    { name = "style and markStyle are the same object", needs = "series", script = [[
        local s = SgSeriesSelector("sel", Series)
        return rawequal(s:style(), s:markStyle()), tolua.type(s:markStyle()) ]],
      results = { true, "SgMarkStyle" } },
    { name = "indexes are unsigned: a negative or fractional one is taken modulo 2^32", needs = "series", script = [[
        local s = SgSeriesSelector("sel", Series)
        s:addPoint(-1) s:addPoint(2.9) s:removePoint(4294967295) s:removePoint(2)
        return s:selectWholeSeries() ]],
      results = { false } },
    { name = "no delete", needs = "series", script = [[
        return SgSeriesSelector("sel", Series).delete ]],
      results = { nil } },
    { name = "a selector made for an area and an axis belongs to the area", needs = "series", script = [[
        local g = Graphic
        local x, y = SgAxe:new("x", X_AXE, HORIZONTAL, false), SgAxe:new("y", Y_AXE, VERTICAL, false)
        local p = SgPlotArea:new(g, "p", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(),
                                 g:topGuideline(), x, y, true)
        local s = SgSeriesSelector("sel", Series, p, y)
        s = nil
        collectgarbage("collect")
        g:resize()
        g:redraw()
        return "drawn" ]],
      results = { "drawn" } },
    { name = "the series is needed", needs = "series", script = [[
        SgSeriesSelector:new("sel", nil) ]],
      error = "error in function 'new'.\n     argument #3 is 'nil'; 'value' expected.\n" },
    { name = "a wrong self", needs = "series", script = [[
        local s = SgSeriesSelector("sel", Series)
        s.addPoint(nil, 4) ]],
      error = "invalid 'self' in function 'addPoint'" },
}
