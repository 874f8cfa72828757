-- Cases of the layout classes of the Sg Lua module (guidelines, axes, areas, text areas, the
-- graphic, buffers and scales), run by tests/sg/tst_sgLuaCases.cpp in the shape of
-- sgLuaCases.lua. needs = "graphic": the runner provides "Graphic", an SgGraphic on a 400 x 300
-- pixel canvas at 96 dpi.
return {
    -- Guidelines.
    { name = "fixed guideline in millimetres and pixels", needs = "graphic", script = [[
        local g = Graphic
        local mm = SgFixedGuideline:new(g, g:leftGuideline(), 5)
        local px = SgFixedGuideline:new(g, g:leftGuideline(), 5, PIXELS)
        g:resize()
        return string.format("%.1f %.1f", mm:pos() * 400, px:pos() * 400) ]],
      results = { "18.9 5.0" } },
    { name = "plain guideline lies at 0", needs = "graphic", script = [[
        return SgGuideline:new(Graphic, VERTICAL):pos(), SgGuideline:new(Graphic, VERTICAL, 0.25):pos() ]],
      results = { 0, 0.25 } },
    { name = "maximum guideline needs its second argument", needs = "graphic", script = [[
        local a = SgFixedGuideline:new(Graphic, Graphic:leftGuideline(), 5)
        SgMaxGuideline:new(Graphic, a) ]],
      error = "error in function 'new'.\n     argument #4 is '[no object]'; 'const SgGuideline' expected.\n" },
    { name = "maximum guideline with one member", needs = "graphic", script = [[
        local a = SgFixedGuideline:new(Graphic, Graphic:leftGuideline(), 5)
        return tolua.type(SgMaxGuideline:new(Graphic, a, nil)), tolua.type(SgMinGuideline(Graphic, a, a)) ]],
      results = { "SgMaxGuideline", "SgMinGuideline" } },
    { name = "an object pushed again is its userdata, of the class it has", needs = "graphic", script = [[
        local g = Graphic
        local a = SgFixedGuideline:new(g, g:leftGuideline(), 5)
        local p = SgPlotArea:new(g, "p", a, g:rightGuideline(), g:bottomGuideline(), g:topGuideline())
        local left = p:left()
        local s = SgStyle:new(SgPen:new(black))
        return rawequal(left, a), tolua.type(left), tolua.type(a), rawequal(g:leftGuideline(), g:leftGuideline()),
               tolua.type(g:leftGuideline()), rawequal(s:pen(), s:pen()), tolua.type(s:pen()) ]],
      results = { true, "SgFixedGuideline", "SgFixedGuideline", true, "const SgGuideline", true, "SgPen" } },
    { name = "a required reference refuses nil", needs = "graphic", script = [[
        SgFixedGuideline:new(Graphic, nil, 5) ]],
      error = "error in function 'new'.\n     argument #3 is 'nil'; 'value' expected.\n" },
    { name = "limited guideline copy", needs = "graphic", script = [[
        local a = SgLimitedGuideline:new(Graphic, Graphic:leftGuideline(), 1, 2, 30, 60)
        local b = SgLimitedGuideline:new(a)
        return tolua.type(b), rawequal(a, b) ]],
      results = { "SgLimitedGuideline", false } },
    { name = "limited guideline from a plain guideline: error of the first constructor", script = [[
        SgLimitedGuideline:new(SgGuideline(nil, 1)) ]],
      error = "error in function 'new'.\n     argument #2 is 'SgGuideline'; 'SgGraphic' expected.\n" },
    { name = "axis guideline copy has no areas", needs = "graphic", script = [[
        local a = SgAxeGuideline:new(Graphic, Graphic:leftGuideline(), 10, 20, 1, 3)
        return tolua.type(SgAxeGuideline:new(a)) ]],
      results = { "SgAxeGuideline" } },
    { name = "a column border is const", needs = "graphic", script = [[
        local c = SgColumnGuidelineGroup:new(Graphic, Graphic:leftGuideline(), Graphic:rightGuideline())
        c:addColumn(10, 5, 20)
        return c:firstGuideline(0):pos() ]],
      error = "error in function 'pos'.\n     argument #1 is 'const SgGuideline'; 'SgGuideline' expected.\n" },
    { name = "insertColumn truncates its index", needs = "graphic", script = [[
        local c = SgColumnGuidelineGroup:new(Graphic, Graphic:leftGuideline(), Graphic:rightGuideline())
        c:addColumn(10, 5, 20)
        c:addColumn(10, 5, 20)
        c:insertColumn(1.9, 20, 10, -1)
        Graphic:resize()
        return c:columnSize(0), c:columnSize(1) > 20, c:columnSize(2),
               rawequal(c:secondGuideline(0), c:firstGuideline(1)) ]],
      results = { 10, true, 10, true } },
    { name = "column index outside the columns", needs = "graphic", script = [[
        local c = SgColumnGuidelineGroup:new(Graphic, Graphic:leftGuideline(), Graphic:rightGuideline())
        c:addColumn(10, 5, 20)
        c:removeColumn(1) ]],
      error = "error in function 'removeColumn'.\n     index 1 is outside the 1 columns.\n" },
    { name = "column indexes checked by every function", needs = "graphic", script = [[
        local c = SgColumnGuidelineGroup:new(Graphic, Graphic:leftGuideline(), Graphic:rightGuideline())
        c:addColumn(10, 5, 20)
        local answers = {}
        for _, call in ipairs({
            function() c:columnSize(-1) end, function() c:firstGuideline(1) end,
            function() c:secondGuideline(1e300) end, function() c:setColumnSize(2, 1, 1, 1) end,
            function() c:insertColumn(2, 1, 1, 1) end, function() c:insertColumn(0 / 0, 1, 1, 1) end }) do
            answers[#answers + 1] = tostring(pcall(call))
        end
        c:insertColumn(1, 10, 5, 20)
        return table.concat(answers, " "), tolua.type(c:secondGuideline(1)) ]],
      results = { "false false false false false false", "const SgGuideline" } },
    { name = "delete of a guideline the graphic holds", needs = "graphic", script = [[
        SgGuideline:new(Graphic, VERTICAL, 0.5):delete() ]],
      error = "error in function 'delete'.\n     the object belongs to its owner (a graphic, a group or an area).\n" },
    { name = "delete of a guideline of the script", script = [[
        local g = SgGuideline:new(nil, VERTICAL, 0.5)
        g:delete()
        return pcall(g.pos, g) ]],
      results = { false, "invalid 'self' in function 'pos'" } },
    { name = "a member group guideline needs its group", script = [[
        SgGroupedGuideline:new(nil, nil) ]],
      error = "error in function 'new'.\n     argument #3 is 'nil'; 'value' expected.\n" },
    { name = "a minimum guideline refuses a member computed from it", needs = "graphic", script = [[
        local m = SgMinGuideline:new(Graphic, Graphic:leftGuideline(), nil)
        local f = SgFixedGuideline:new(Graphic, m, 5)
        m:addGuideline(f)
        m:addGuideline(m)
        Graphic:resize()
        return m:pos() ]],
      results = { 0 } },

    -- Axes.
    { name = "axis type and direction are truncated", script = [[
        local a = SgAxe("x", 0.9, 1.7, false)
        return a:type(), a:direction(), a:multiLine(), a:unit() ]],
      results = { 0, 1, false, "" } },
    { name = "setAutoMode with nil switches automatic limits off", script = [[
        local a = SgAxe("x", X_AXE, HORIZONTAL, false)
        local before = a:autoMode()
        a:setAutoMode(nil)
        return before, a:autoMode() ]],
      results = { true, false } },
    { name = "limits returns the limits, not its placeholders", script = [[
        local a = SgAxe("x", X_AXE, HORIZONTAL, false)
        a:setAutoMode(false)
        a:setLimits(2, 7456789.12)
        return a:limits(0, 0) ]],
      results = { 2, 7456789.12 } },
    { name = "limits needs its two placeholders", script = [[
        SgAxe("x", X_AXE, HORIZONTAL, false):limits() ]],
      error = "error in function 'limits'.\n     argument #2 is '[no object]'; 'number' expected.\n" },
    { name = "style and axeStyle are the same object", script = [[
        local a = SgAxe("x", X_AXE, HORIZONTAL, false)
        return rawequal(a:style(), a:axeStyle()), tolua.type(a:majorStyle()), tolua.type(a:scale()) ]],
      results = { true, "SgStyle", "SgScale" } },
    { name = "removing a series that is not attached", script = [[
        local a = SgAxe("x", X_AXE, HORIZONTAL, false)
        return a:removeSeries(nil), a:removeCalcSeries(nil), a:addSeries(nil) ]],
      results = { false, false, false } },
    { name = "a logarithmic scale is refused on limits below 0", script = [[
        local a = SgAxe("x", X_AXE, HORIZONTAL, false)
        a:setAutoMode(false)
        a:setLimits(-1, 10)
        local refused = a:setLog(true)
        a:setLimits(1, 10)
        return refused, a:setLog(true), a:log() ]],
      results = { false, true, true } },
    { name = "nil axes for synchronisation do nothing", script = [[
        local a = SgAxe("x", X_AXE, HORIZONTAL, false)
        a:setSyncAxe(nil)
        a:setStyleSyncAxe(nil)
        a:adjustAxe(nil, 0, 1, 0, 1)
        return a:autoMode() ]],
      results = { true } },
    { name = "an axis takes the scale it is given", script = [[
        local s = SgNumericScale:new()
        local a = SgAxe("x", X_AXE, HORIZONTAL, false, "m", nil, s)
        return rawequal(a:scale(), s), a:unit() ]],
      results = { true, "m" } },

    -- Areas.
    { name = "plot area without axes", needs = "graphic", script = [[
        local g = Graphic
        local p = SgPlotArea:new(g, "p", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline())
        return tolua.type(p), tolua.type(p:left()), p:xRegularAxe() ]],
      results = { "SgPlotArea", "const SgGuideline", nil } },
    { name = "plot area with axes", needs = "graphic", script = [[
        local g = Graphic
        local x, y = SgAxe:new("x", X_AXE, HORIZONTAL, false), SgAxe:new("y", Y_AXE, VERTICAL, false)
        local p = SgPlotArea:new(g, "p", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(),
                                 g:topGuideline(), x, y, true)
        return pcall(x.delete, x) ]],
      results = { false, "error in function 'delete'.\n     the object belongs to its owner (a graphic, a group or an area).\n" } },
    { name = "plot area with an x axis only", needs = "graphic", script = [[
        local g = Graphic
        SgPlotArea:new(g, "p", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline(),
                       SgAxe("x", X_AXE, HORIZONTAL, false)) ]],
      error = "error in function 'new'.\n     argument #9 is '[no object]'; 'SgAxe' expected.\n" },
    { name = "axis area of an axis and of a controller", needs = "graphic", script = [[
        local g = Graphic
        local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()
        local a = SgAxeArea:new(g, "a", l, r, b, t, SgAxe:new("x", X_AXE, VERTICAL, false))
        local c = SgAxeArea:new(g, "c", l, r, b, t, SgAxeController(SgAxe:new("y", Y_AXE, HORIZONTAL, false)))
        return tolua.type(a), tolua.type(c), a:showAxes(), a:showTitles(), a:titleSize() ]],
      results = { "SgAxeArea", "SgAxeArea", true, false, 0.4 } },
    { name = "the last axis of an axis area stays", needs = "graphic", script = [[
        local g = Graphic
        local x = SgAxe:new("x", X_AXE, VERTICAL, false)
        local a = SgAxeArea:new(g, "a", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline(), x)
        a:removeAxe(x)
        a:moveAxe(x, 0)
        a:moveAxe(x, 5)
        a:moveAxe(nil, 1)
        g:clearChanges()
        x:setShowMinor(true)
        return g:saveChangesToString() ]],
      results = { "\nx:setShowMinor(true)\n" } },
    { name = "setters that record no change", needs = "graphic", script = [[
        local g = Graphic
        local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()
        local a = SgAxeArea:new(g, "a", l, r, b, t, SgAxe:new("x", X_AXE, VERTICAL, false))
        local x = SgAxe:new("px", X_AXE, HORIZONTAL, false)
        local p = SgPlotArea:new(g, "p", l, r, b, t, x, SgAxe:new("py", Y_AXE, VERTICAL, false), true)
        local txt = SgTextArea:new(g, "t", l, r, b, t, "Title")
        g:clearChanges()
        a:setLeft(r) a:setClipBorder(false) a:setInteraction(true) a:setTitleSize(0.2)
        x:setLimitsOffset(3) x:setAxeOffset(2) x:setSizeUnit(PIXELS) x:setTextBorderMargin(true) x:setMultiLine(true)
        txt:setTextBoxLimitEnabled(true) txt:setTextBoxTitleEnabled(false) txt:setTextBoxLimitType(1, false)
        return g:saveChangesToString(), a:clipBorder(), a:hasInteraction(), x:limitsOffset(), x:multiLine() ]],
      results = { "", false, true, 3, true } },
    { name = "area guidelines and clipping", needs = "graphic", script = [[
        local g = Graphic
        local a = SgTextArea:new(g, "t", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline(), "T")
        a:setTop(g:leftGuideline())
        local before = a:clip()
        a:setClip(false)
        a:setTextSize(14, 6)
        return rawequal(a:top(), g:leftGuideline()), before, a:clip(), a:desiredTextSize(), a:minimumTextSize() ]],
      results = { true, true, false, 14, 6 } },
    { name = "a style for an area is required", needs = "graphic", script = [[
        local g = Graphic
        local a = SgTextArea:new(g, "t", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline(), "T")
        a:changeStyle(nil) ]],
      error = "error in function 'changeStyle'.\n     argument #2 is 'nil'; 'value' expected.\n" },
    { name = "a style of Lua given to an area stays with the area until the script deletes it", needs = "graphic", script = [[
        local g = Graphic
        local a = SgTextArea:new(g, "t", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline(), "T")
        a:changeStyle(SgStyle(SgPen(SgColor(200, 10, 10)), SgBrush(SgColor(1, 2, 3)), SgFont("Arial", 10, black)))
        collectgarbage()
        collectgarbage()
        g:resize()
        g:redraw()
        local style = a:style()
        local red = style:pen():color():r()
        style:delete()
        g:resize()
        g:redraw()
        return red, a:style():pen():color():r(), rawequal(a:style(), style) ]],
      results = { 200, 0, false } },
    { name = "objects of a plot area must be given", needs = "graphic", script = [[
        local g = Graphic
        local p = SgPlotArea:new(g, "p", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline())
        p:addXObject(nil) ]],
      error = "error in function 'addXObject'.\n     argument #2 is 'nil'; 'value' expected.\n" },

    -- Text areas.
    { name = "text area angle: recorded only when given", needs = "graphic", script = [[
        local g = Graphic
        local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()
        plain = SgTextArea:new(g, "plain", l, r, b, t, "A")
        turned = SgTextArea:new(g, "turned", l, r, b, t, "B", 90)
        local text = g:saveChangesToString()
        return plain:angle(), turned:angle(), text:find("plain:setAngle", 1, true) == nil,
               text:find("setAngle(90)", 1, true) ~= nil ]],
      results = { 0, 90, true, true } },
    { name = "text area margin and limits", needs = "graphic", script = [[
        local g = Graphic
        local a = SgTextArea:new(g, "t", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline(), "T")
        a:setMargin(2)
        local unit = a:marginUnit()
        a:setMargin(2, 0.7)
        a:setTextBoxLimitType(1.5, true)
        a:setTextBoxLimitSize(0.25)
        a:setText(nil)
        return unit, a:marginUnit(), a:textBoxLimitDir(), a:textBoxLimitIsBottomRight(), a:textBoxLimitSize(), a:text() ]],
      results = { 1, 0, 1, true, 0.25, "" } },
    { name = "height of a text area never given one", needs = "graphic", script = [[
        local g = Graphic
        local bottom = SgGuideline:new(g, HORIZONTAL, 0.2)
        local a = SgTextArea:new(g, "t", g:leftGuideline(), g:rightGuideline(), bottom, g:topGuideline(), "T")
        return a:height(), a:height(), a:setHeight(10), a:height() ]],
      results = { 0, 0, true, 10 } },
    { name = "height of a text area on a fixed bottom guideline", needs = "graphic", script = [[
        local g = Graphic
        local bottom = SgFixedGuideline:new(g, g:topGuideline(), -12)
        local a = SgTextArea:new(g, "t", g:leftGuideline(), g:rightGuideline(), bottom, g:topGuideline(), "T")
        local before = a:height()
        return before, a:setHeight(20), a:height() ]],
      results = { 12, true, 20 } },
    { name = "column-spanning text area", needs = "graphic", script = [[
        local g = Graphic
        local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()
        local c = SgTextAreaColspan:new(g, "c", l, r, b, t, "C")
        local other = SgTextAreaColspan:new(g, "o", l, r, b, t, "O")
        local guide = SgFixedGuideline:new(g, l, 30)
        c:setColspanGuide(nil)
        local kept = rawequal(c:right(), r)
        c:setColspanGuide(guide)
        c:setColspan(2.7)
        other:setOwnerColspan(c)
        return kept, rawequal(c:right(), guide), c:colspan(), rawequal(other:ownerColspan(), c),
               rawequal(c:bottomGuide(), c:bottom()), tolua.type(c:bottomGuide()) ]],
      results = { true, true, 2, true, true, "const SgGuideline" } },
    { name = "adjustTopGuideline on another area", needs = "graphic", script = [[
        local g = Graphic
        local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()
        local c = SgTextAreaColspan:new(g, "c", l, r, b, t, "C")
        local d = SgTextAreaColspan:new(g, "d", l, r, b, t, "D")
        local target = SgTextArea:new(g, "t", l, r, b, t, "T")
        local guide = SgFixedGuideline:new(g, b, 10)
        c:adjustTopGuideline(guide, nil)
        c:adjustTopGuideline(nil, target)
        local untouched = rawequal(target:top(), t)
        d:adjustTopGuideline(guide, target)
        c:setIgnoreGuideline(nil, true)
        return untouched, rawequal(target:top(), guide), rawequal(c:top(), t) ]],
      results = { true, true, true } },

    -- The graphic and its buffers.
    { name = "painter buffers", script = [[
        local a, b = SgPainterBuffer(true), SgPainterBuffer(true, true)
        b:setTransparent(false)
        return a:transparent(), b:transparent() ]],
      results = { true, false } },
    { name = "a painter buffer takes two arguments", script = [[
        local ok, message = pcall(SgPainterBuffer, true, true, true)
        return message ]],
      results = { "error in function 'new'.\n     argument #4 is 'boolean'; '[no object]' expected.\n" } },
    { name = "layer buffer levels are truncated", script = [[
        local a, b = SgLayerBuffer(-100, 100, false), SgLayerBuffer(1.9, -1.9, false)
        local first, last = a:firstLevel(), a:lastLevel()
        a:setLevels(3, 4)
        return first, last, b:firstLevel(), b:lastLevel(), a:firstLevel(), a:lastLevel() ]],
      results = { -100, 100, 1, -1, 3, 4 } },
    { name = "addArea returns the object passed in", needs = "graphic", script = [[
        local g = Graphic
        local a = SgTextArea:new(nil, "t", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline(), "T")
        local same = rawequal(g:addArea(a), a)
        local held = pcall(a.delete, a)
        g:removeArea(a)
        a:delete()
        return same, held ]],
      results = { true, false } },
    { name = "a guideline added to the graphic is the graphic's", needs = "graphic", script = [[
        local g = SgGuideline:new(nil, VERTICAL, 0.3)
        local same = rawequal(Graphic:addGuideline(g), g)
        return same, pcall(g.delete, g) ]],
      results = { true, false, "error in function 'delete'.\n     the object belongs to its owner (a graphic, a group or an area).\n" } },
    { name = "minimum size", needs = "graphic", script = [[
        local g = Graphic
        g:setMinimumSize(-1, 50)
        local w, h = g:getMinimumSizeMM(0, 0)
        g:setMinimumSize(120, 80, PIXELS)
        local pw, ph = g:getMinimumSizePIXELS(0, 0)
        return w >= 0, h, pw, ph ]],
      results = { true, 50, 120, 80 } },
    { name = "the minimum size getters need their placeholders", needs = "graphic", script = [[
        Graphic:getMinimumSizeMM() ]],
      error = "error in function 'getMinimumSizeMM'.\n     argument #2 is '[no object]'; 'number' expected.\n" },
    { name = "border guidelines are const", needs = "graphic", script = [[
        Graphic:leftGuideline():setVisible(false) ]],
      error = "error in function 'setVisible'.\n     argument #1 is 'const SgGuideline'; 'SgObject' expected.\n" },
    { name = "nil as the graphic of a method", needs = "graphic", script = [[
        Graphic.drawLayer(nil, SgLayerBuffer(0, 1, true), true) ]],
      error = "invalid 'self' in function 'drawLayer'" },
    { name = "graphic name and style", needs = "graphic", script = [[
        return Graphic:name(), tolua.type(Graphic:style()), Graphic:saveChangesToString() ]],
      results = { "cases", "SgStyle", "" } },

    -- Scales.
    { name = "a colour scale without a gradient uses the default one", script = [[
        local s = SgColorScale:new()
        local same = rawequal(s:gradient(), defColorGradient)
        s:setGradient(defColorGradient, true)
        s = nil
        collectgarbage()
        return same, defColorGradient:color(0):r() >= 0 ]],
      results = { true, true } },
    { name = "a default gradient is never owned", script = [[
        local s = SgColorScale(defColorSequence, true)
        s = nil
        collectgarbage()
        return defColorSequence:color(0):r() >= 0, tolua.type(defColorSequence) ]],
      results = { true, "const SgColorGradient" } },
    { name = "a gradient of three colours lowers the divisions", script = [[
        local s = SgColorScale()
        s:setNumDivs(10)
        local before = s:numMajorMarks()
        local g = SgColorGradient:new("three")
        g:addColor(255, 0, 0) g:addColor(0, 255, 0) g:addColor(0, 0, 255)
        s:setGradient(g, true)
        return before, s:numMajorMarks(), tolua.type(s:color(0.5)) ]],
      results = { 11, 4, "const SgColor" } },
    { name = "setLimits answers whether the limits changed", script = [[
        local s = SgNumericScale()
        return s:setLimits(0, 1), s:setLimits(0, 2), s:limits(5, 5) ]],
      results = { false, true, 0, 2 } },
    { name = "a negative pixel width leaves a bounded scale", script = [[
        local s = SgNumericScale()
        s:setWidth(-1, 10)
        s:setAutoStepSizes(2, 5)
        return s:numMajorMarks() <= 100000, type(s:formatValue(0)), s:majorMark(1000) ]],
      results = { true, "string", 1000 } },
    { name = "labels read by a script keep the point in Portuguese", needs = "portuguese", script = [[
        local s = SgNumericScale()
        s:setLimits(0, 2)
        s:setFormat("%.1f")
        s:setAutoMode(false)
        s:setStep(0.5, 0)
        local marks = s:numMajorMarks()
        return marks, s:formatValue(1), tonumber(s:formatValue(1)) ]],
      results = { 5, "0.5", 0.5 } },
    { name = "regular scale", script = [[
        local s = SgRegularScale(4.8)
        s:setLimits(0, 10)
        local marks = s:numMajorMarks()
        s:setNumDivs(0)
        return marks, s:numMajorMarks(), s:log(), s:setLog(true) ]],
      results = { 5, 5, false, false } },
    { name = "scale functions check self", script = [[
        SgScale.setLimits(nil, 0, 1) ]],
      error = "invalid 'self' in function 'setLimits'" },
    { name = "an axis controller needs its axis", script = [[
        SgAxeController(nil) ]],
      error = "error in function 'new'.\n     argument #2 is 'nil'; 'value' expected.\n" },
}
