-- Cases of the Lua API of series, pies, legends, markers, images, grids, tips, error bars and
-- fills, run by tests/sg/tst_sgLuaCases.cpp in the shape of sgLuaCases.lua. needs = "plots": the
-- runner provides "Graphic", the sources depthGr (a plain data source of five samples), points
-- (a point source with z values) and items (an item source of 1, 1 and 2 with titles).
return {
    { name = "a spline type puts the interpolator before the data, a line type takes it away", needs = "plots", script = [[
        local s = SgLineSeries("s", depthGr)
        local before = rawequal(s:data(), depthGr)
        s:setType(SPLINE_PLOT)
        local spline = not rawequal(s:data(), depthGr)
        s:setType(LINE_PLOT)
        return before, spline, rawequal(s:data(), depthGr), s:type() ]],
      results = { true, true, true, 0 } },
    { name = "plot types of the series kinds", needs = "plots", script = [[
        local p = SgPointSeries("p", points)
        p:setZMode(Z_SYMBOL)
        return SgPairSeries("q", points):type(), SgHistSeries("h", depthGr, HIST_END):type(), p:type(),
               SgPieSeries("pie", items, true):type(), SgRoseSeries("r", items):type() ]],
      results = { 9, 3, 2, 5, 5 } },
    { name = "a series no x axis has placed has direction 2", needs = "plots", script = [[
        return SgLineSeries("s", depthGr):direction(), SgPointSeries("p", points):showInLegend() ]],
      results = { 2, true } },
    { name = "a point series over z values starts in size mode with a colour scale", needs = "plots", script = [[
        local p = SgPointSeries("p", points)
        return p:zMode(), tolua.type(p:colorScale()), p:zIsColor() ]],
      results = { 1, "SgColorScale", false } },
    { name = "fill axis of a line series", needs = "plots", script = [[
        local s = SgLineSeries("s", depthGr)
        s:setFillAxe(FILL_USER, 12.5)
        local mode, level = s:fillMode(), s:fillAxe()
        s:setFillAxe(FILL_TOP)
        return mode, level, s:fillMode(), s:fillAxe(), s:fillObject(), s:palette(), s:interpolationMode() ]],
      results = { 3, 12.5, 2, 0, nil, nil, true } },
    { name = "the written texts of point, line and histogram series take their defaults", needs = "plots", script = [[
        local g = Graphic
        local x, y = SgAxe:new("x", X_AXE, HORIZONTAL, false), SgAxe:new("y", Y_AXE, VERTICAL, false)
        local a = SgPlotArea:new(g, "a", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(),
                                 g:topGuideline(), x, y, true)
        local p, h = SgPointSeries:new("p", points), SgHistSeries:new("h", depthGr, HIST_BEGIN)
        a:addSeries(p, y, true) a:addSeries(h, y, true)
        g:clearChanges()
        p:setZSizeRule(1, 2, 3, 4)
        p:setShowInLegend(false)
        h:setBarGap(2) h:setMaxBarSize(5)
        local text = g:saveChangesToString()
        return text:find("p:setZSizeRule(1, 2, 3, 4, 1)", 1, true) ~= nil, text:find("setShowInLegend", 1, true),
               text:find("h:setBarGap(2, 1)", 1, true) ~= nil, text:find("h:setMaxBarSize(5, 1)", 1, true) ~= nil ]],
      results = { true, nil, true, true } },
    { name = "a second series turns a pie area's pies into rings", needs = "plots", script = [[
        local g = Graphic
        local a = SgPieArea:new(g, "pies", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline())
        local first, second = SgPieSeries:new("a", items, false), SgPieSeries:new("b", items, false)
        a:addSeries(first)
        local alone = first:type()
        a:addSeries(second)
        return alone, first:type(), second:type() ]],
      results = { 5, 6, 6 } },
    { name = "a sector index is truncated toward zero", needs = "plots", script = [[
        local p = SgPieSeries("p", items, true)
        p:setSectorOffset(2.9, 0.1)
        return pcall(p.setSectorOffset, p, 3, 0.1) ]],
      results = { false, "error in function 'setSectorOffset'.\n     sector 3 is outside the 3 items of the series.\n" } },
    { name = "a rose series' type changes write nothing", needs = "plots", script = [[
        local g = Graphic
        local x, y = SgAxe:new("x", X_AXE, HORIZONTAL, false), SgAxe:new("y", Y_AXE, VERTICAL, false)
        local a = SgPlotArea:new(g, "a", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(),
                                 g:topGuideline(), x, y, true)
        local r = SgRoseSeries:new("r", items)
        a:addSeries(r, y, true)
        g:clearChanges()
        local before = r:type()
        r:setType(RING_PLOT)
        r:setColorSequence(defColorGradient)
        return before, r:type(), g:saveChangesToString() ]],
      results = { 5, 6, "" } },
    { name = "legend defaults and fields", needs = "plots", script = [[
        local g = Graphic
        local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()
        local pies = SgPieArea:new(g, "pies", l, r, b, t)
        local pie = SgPieSeries:new("pie", items, true)
        pies:addSeries(pie)
        local legend = SgPieLegendArea:new(g, "pl", l, r, b, t, VERTICAL, 1, pie, true)
        local colors = SgColorLegendArea:new(g, "cl", l, r, b, t, VERTICAL, 1, SgColorScale:new(), false)
        local rings = SgRingLegendArea:new(g, "rl", l, r, b, t, pies)
        return legend:format(), legend:drawAll(), colors:continuous(), rings:altStyle(),
               tolua.type(rings:ringStyle()), rawequal(rings:ringStyle(), rings:altRingStyle()) ]],
      results = { "%s", true, false, true, "SgStyle", false } },
    { name = "a user legend item's visibility and reference", needs = "plots", script = [[
        local item = SgUserLegendItem(SgStyle:new(SgPen:new(red)), "Arenito")
        local before, ref = item:visible(), item:referenceObject()
        local g = Graphic
        local a = SgTextArea:new(g, "t", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline(), "x")
        item:setVisible(false)
        item:setReferenceObject(a)
        return before, ref, item:visible(), rawequal(item:referenceObject(), a), item.delete ]],
      results = { true, nil, false, true, nil } },
    { name = "an image's alpha is a byte", needs = "plots", script = [[
        local i = SgImage("i")
        local fresh = i:alpha()
        i:setAlpha(300) local a = i:alpha()
        i:setAlpha(-1) local b = i:alpha()
        i:setAlpha(128.9)
        return fresh, a, b, i:alpha() ]],
      results = { 255, 44, 255, 128 } },
    { name = "an image's rectangles", needs = "plots", script = [[
        local i = SgImage("i")
        local fresh = { i:xleft(), i:xright(), i:ybottom(), i:ytop() }
        i:setCutImagePosition(10, 20, 30, 40)
        i:setPos(0, 100, -50, 50)
        return fresh[1], fresh[2], fresh[3], fresh[4], i:ytopCut(), i:ybottomCut(), i:xleftCut(), i:xrightCut(),
               i:xleft(), i:xright(), i:ybottom(), i:ytop() ]],
      results = { 0, 1, 0, 1, 10, 20, 30, 40, 0, 100, -50, 50 } },
    { name = "a missing picture reads as false and leaves the image empty", needs = "plots", script = [[
        local i = SgImage("i")
        local ok = i:loadImage("/nonexistent/picture.png")
        i:initController()
        i:setAxeLogStatus(true, false)
        i:removeImageFromCache()
        i:clear()
        return ok, i:xleftCut(), i:xrightCut() ]],
      results = { false, 0, 0 } },
    { name = "a marker holds one value", needs = "plots", script = [[
        local x = SgAxe:new("x", X_AXE, HORIZONTAL, false)
        local m = SgAxeMarker("m", nil, x, 1)
        m:setVal(3.5)
        m:setArea(nil)
        return m:val(), rawequal(m:axe(), x), tolua.type(m:style()) ]],
      results = { 3.5, true, "SgStyle" } },
    { name = "a grid's axis and its minor lines", needs = "plots", script = [[
        local x = SgAxe:new("x", X_AXE, HORIZONTAL, false)
        local y = SgAxe:new("y", Y_AXE, VERTICAL, false)
        local grid = SgGrid("g", x)
        local first = rawequal(grid:axe(), x)
        grid:setAxe(y)
        grid:setAxe(nil)
        return first, grid:axe(), grid:minorStyle():pen():lineStyle(), grid:style():pen():lineStyle() ]],
      results = { true, nil, 0, 1 } },
    { name = "a tip's value: numbers in its format, other texts as they are", needs = "plots", script = [[
        local t = SgTip("t", 20, 5)
        t:setValue("12") local a = t:value()
        t:setValue("abc") local b = t:value()
        t:setValue(3.14159) local c = t:value()
        t:setFormat("%.3f", 0, 10)
        t:setValue(2)
        return a, b, c, t:value(), t.delete ]],
      results = { "12.0", "abc", "3.1", "2.000", nil } },
    { name = "a tip's size, position and margin defaults", needs = "plots", script = [[
        local t = SgTip("t", 20, 5)
        local unit = t:sizeUnit()
        t:setSize(30, 8, PIXELS) t:setSize(25, 6)
        t:setPos(1, 2, true, true)
        local fx, fy = t:fixedX(), t:fixedY()
        t:setPos(3, 4)
        t:setMargin(2, PIXELS) t:setMargin(1.5)
        t:setTextSize(10.9, 6.2)
        t:setAlign(NORTH)
        return unit, t:width(), t:height(), t:sizeUnit(), fx, fy, t:fixedX(), t:fixedY(), t:x(), t:y(),
               t:margin(), t:marginUnit(), t:desiredTextSize(), t:minimumTextSize(), t:align() == NORTH ]],
      results = { 1, 25, 6, 1, true, true, false, false, 3, 4, 1.5, 1, 10, 6, true } },
    { name = "error bars take a second source or none", needs = "plots", script = [[
        local s = SgLineSeries("s", depthGr)
        local e = SgErrorBar("e", s, depthGr)
        local f = SgErrorBar("f", s, depthGr, depthGr)
        e:setBarSize(3) e:setBarSize(1, PIXELS)
        return tolua.type(e:style()), tolua.type(f) ]],
      results = { "SgStyle", "SgErrorBar" } },
    { name = "a fresh fill object", needs = "plots", script = [[
        local f = SgLineSeriesFillObject("f", SgLineSeries("s", depthGr))
        local series, axe, flag = f:cur()
        local set, low, high = f:range(0, 0)
        local kind, v1, v2 = f:filter(0, 0)
        return f:mode(), f:userAxe(), series, axe, flag, set, low, high, kind, v1, v2, f:filterSrc(), f:stylerObject(),
               f:stylerSrc() ]],
      results = { 1, 0, nil, nil, false, false, 0, 0, 0, 0, 0, nil, nil, nil, false, false } },
    { name = "a fill object's curve, range and filter", needs = "plots", script = [[
        local s, other = SgLineSeries("s", depthGr), SgLineSeries("o", depthGr)
        local x = SgAxe:new("x", X_AXE, HORIZONTAL, false)
        local f = SgLineSeriesFillObject("f", s)
        f:setMode(FILL_CUR) f:setUserAxe(7.5)
        f:setCur(other, x, true)
        local series, axe, flag = f:cur()
        f:setRange(10, 20)
        local set, low, high = f:range(0, 0)
        f:clearRange()
        local cleared = f:range(1, 1)
        f:setFilter(FILTER_GT, 0.5)
        local kind, v1, v2 = f:filter(9, 9)
        f:setFilterSrc(depthGr, true, true)
        local src, first, second = f:filterSrc()
        f:setCur(nil, nil)
        return f:mode(), f:userAxe(), rawequal(series, other), rawequal(axe, x), flag, set, low, high, cleared,
               kind, v1, v2, rawequal(src, depthGr), first, second, f:cur() ]],
      results = { 4, 7.5, true, true, false, true, 10, 20, false, 3, 0.5, 0, true, false, true, nil, nil, false } },
    { name = "a colour styler owns its scale unless told otherwise", needs = "plots", script = [[
        local scale = SgColorScale:new()
        local styler = SgLineSeriesFillObjectColorStyler:new(scale)
        local f = SgLineSeriesFillObject("f", SgLineSeries("s", depthGr))
        f:setStylerObject(styler)
        f:setStylerSrc(depthGr, true, true)
        local src, first, second = f:stylerSrc()
        local kept = SgLineSeriesFillObjectColorStyler(SgColorScale:new(), false)
        return rawequal(styler:scale(), scale), tolua.type(f:stylerObject()), rawequal(src, depthGr), first, second,
               pcall(SgLineSeriesFillObjectColorStyler.new, SgLineSeriesFillObjectColorStyler, scale) ]],
      results = { true, "SgLineSeriesFillObjectColorStyler", true, false, true, false,
                  "error in function 'new'.\n     argument #2 already belongs to another object.\n" } },
    { name = "a filler's use-all-points flag", needs = "plots", script = [[
        local x = SgAxe:new("x", X_AXE, HORIZONTAL, false)
        local y = SgAxe:new("y", Y_AXE, VERTICAL, false)
        local f = SgLineSeriesFiller("f", x, SgLineSeries("a", depthGr), y, SgLineSeries("b", depthGr), y)
        local before = f:useAllPoints()
        f:setUseAllPoints(true)
        return before, f:useAllPoints(), tolua.type(f:style()) ]],
      results = { false, true, "SgStyle" } },
}
