-- Cases of the Sg Lua module, run by tests/sg/tst_sgLuaCases.cpp. Each case runs in a fresh
-- state with the module open. results: what the script returns, compared value by value through
-- tostring; error: the exact error message; needs: globals the runner provides first
-- ("object": an SgObject named "obj", "palette": an SgPalette, "pattern": an SgPattern).
return {
    -- The module's globals.
    { name = "constants", script = [[
        return LS_DASHED, FS_PATTERN, MS_SOLID_CIRCLE, FILL_LEFT, FILL_BOTTOM, BASE_LEFT, END_FIXED ]],
      results = { 2, 8, 512, 1, 1, 9, 32 } },
    { name = "all constants", script = [=[
        local expected = {
            {"PIXELS", 0},
            {"MM", 1},
            {"HORIZONTAL", 0},
            {"VERTICAL", 1},
            {"X_AXE", 0},
            {"Y_AXE", 1},
            {"LS_NOLINE", 0},
            {"LS_CONTINUOUS", 1},
            {"LS_DASHED", 2},
            {"LS_DOTTED", 3},
            {"LS_DASH_DOT", 4},
            {"LS_DASH_DOT_DOT", 5},
            {"BS_NONE", 0},
            {"BS_CIRCLE", 1},
            {"BS_SQUARE", 2},
            {"BS_DIAMOND", 3},
            {"BS_LINE", 4},
            {"BS_ARROW_60", 5},
            {"BS_ARROW_50", 6},
            {"BS_ARROW_35", 7},
            {"BS_ARROW_20", 8},
            {"FS_NOFILL", 0},
            {"FS_SOLID", 1},
            {"FS_PATTERN", 8},
            {"FS_HORIZONTAL", 2},
            {"FS_VERTICAL", 3},
            {"FS_FDIAGONAL", 4},
            {"FS_BDIAGONAL", 5},
            {"FS_CROSS", 6},
            {"FS_DIAGCROSS", 7},
            {"MS_SQUARE", 1},
            {"MS_CIRCLE", 2},
            {"MS_TRIANGLE", 4},
            {"MS_DIAMOND", 8},
            {"MS_PLUS", 16},
            {"MS_X", 32},
            {"MS_SOLID_SQUARE", 256},
            {"MS_SOLID_CIRCLE", 512},
            {"MS_SOLID_TRIANGLE", 1024},
            {"MS_SOLID_DIAMOND", 2048},
            {"TS_NOTEXT", 0},
            {"TS_PLAIN", 1},
            {"TS_BOLD", 2},
            {"TS_ITALIC", 3},
            {"TS_BOLD_ITALIC", 4},
            {"NORTH", 0},
            {"SOUTH", 1},
            {"EAST", 2},
            {"WEST", 3},
            {"NORTH_EAST", 4},
            {"NORTH_WEST", 5},
            {"SOUTH_EAST", 6},
            {"SOUTH_WEST", 7},
            {"CENTER", 8},
            {"BASE_LEFT", 9},
            {"BASE_CENTER", 10},
            {"BASE_RIGHT", 11},
            {"LDS_DRAWBOX", 1},
            {"LINE_PLOT", 0},
            {"STEPS_PLOT", 1},
            {"POINT_PLOT", 2},
            {"HIST_PLOT", 3},
            {"BAR_PLOT", 4},
            {"PIE_PLOT", 5},
            {"RING_PLOT", 6},
            {"SPLINE_PLOT", 7},
            {"LINEBAR_PLOT", 8},
            {"PAIR_PLOT", 9},
            {"HIST_BEGIN", 0},
            {"HIST_MIDDLE", 1},
            {"HIST_END", 2},
            {"Z_NOREP", 0},
            {"Z_SIZE", 1},
            {"Z_COLOR", 2},
            {"Z_SIZE_COLOR", 3},
            {"Z_SYMBOL", 4},
            {"FILL_BOTTOM", 1},
            {"FILL_LEFT", 1},
            {"FILL_TOP", 2},
            {"FILL_RIGHT", 2},
            {"FILL_USER", 3},
            {"FILL_CUR", 4},
            {"FILTER_ALL", 0},
            {"FILTER_LT", 1},
            {"FILTER_LTE", 2},
            {"FILTER_GT", 3},
            {"FILTER_GTE", 4},
            {"FILTER_EQ", 5},
            {"FILTER_NEQ", 6},
            {"FILTER_BETWEEN", 7},
            {"BEGIN_OFFSET", 1},
            {"END_OFFSET", 2},
            {"BEGIN_MAJOR", 4},
            {"END_MAJOR", 8},
            {"BEGIN_FIXED", 16},
            {"END_FIXED", 32},
        }
        local wrong = {}
        for _, entry in ipairs(expected) do
            if _G[entry[1]] ~= entry[2] then wrong[#wrong + 1] = entry[1] end
        end
        return #expected, table.concat(wrong, " ") ]=],
      results = { 96, "" } },
    { name = "colour variables", script = [[
        local names = { "white", "black", "red", "dark_red", "green", "dark_green", "blue", "dark_blue",
                        "yellow", "dark_yellow", "magenta", "dark_magenta", "cyan", "dark_cyan", "gray",
                        "dark_gray" }
        local out = {}
        for _, n in ipairs(names) do
            local c = _G[n]
            out[#out + 1] = n .. "=" .. c:r() .. "," .. c:g() .. "," .. c:b() .. ":" .. tolua.type(c)
        end
        return table.concat(out, " ") ]],
      results = { "white=255,255,255:const SgColor black=0,0,0:const SgColor red=255,0,0:const SgColor "
                  .. "dark_red=128,0,0:const SgColor green=0,255,0:const SgColor dark_green=0,128,0:const SgColor "
                  .. "blue=0,0,255:const SgColor dark_blue=0,0,128:const SgColor yellow=255,255,0:const SgColor "
                  .. "dark_yellow=128,128,0:const SgColor magenta=255,0,255:const SgColor "
                  .. "dark_magenta=128,0,128:const SgColor cyan=0,255,255:const SgColor "
                  .. "dark_cyan=0,128,128:const SgColor gray=192,192,192:const SgColor "
                  .. "dark_gray=128,128,128:const SgColor" } },
    { name = "a variable read twice is one userdata", script = [[
        local a = white
        local b = white
        return rawequal(a, b), dark_gray:r(), tolua.type(defColorGradient), tolua.type(defColorSequence) ]],
      results = { true, 128, "const SgColorGradient", "const SgColorGradient" } },
    { name = "assigning a variable makes a plain global", script = [[
        white = 1
        return white, black:r() ]],
      results = { 1, 0 } },
    { name = "unknown global is nil", script = [[ return noSuchName ]], results = { nil } },
    { name = "setR on a const colour", script = [[ white:setR(1) ]],
      error = "error in function 'setR'.\n     argument #1 is 'const SgColor'; 'SgColor' expected.\n" },
    { name = "argument types asked again get the same answers", script = [[
        local c = SgColor(1, 2, 3)
        local r = c:r()
        local ok1, e1 = pcall(SgPen.setColor, c, black)
        local ok2, e2 = pcall(SgPen.setColor, c, black)
        local ok3, e3 = pcall(white.setR, white, 1)
        local ok4, e4 = pcall(white.setR, white, 1)
        return r, ok1, ok2, e1 == e2, ok3, ok4, e3 == e4, e1, e3, SgColor(4, 5, 6):r() ]],
      results = { 1, false, false, true, false, false, true,
                  "error in function 'setColor'.\n     argument #1 is 'SgColor'; 'SgPen' expected.\n",
                  "error in function 'setR'.\n     argument #1 is 'const SgColor'; 'SgColor' expected.\n", 4 } },
    { name = "the binding's own event errors name no script line", script = [[
        local ok1, e1 = pcall(function() local c = SgColor(1, 2, 3) return c() end)
        local ok2, e2 = pcall(function() return black + black end)
        return ok1, e1, ok2, e2 ]],
      results = { false, "Attempt to call a non-callable object.", false,
                  "Attempt to perform operation on an invalid operand" } },
    { name = "delete of nil", script = [[ SgPen.delete(nil) ]],
      error = "invalid 'self' in function 'delete'" },
    { name = "class tables and bases", script = [[
        return type(SgColor), tolua.type(SgPen(black)), SgMarkStyle:new(1, 2).pen ~= nil,
               SgObject.new, SgTextBox.delete, SgColor.delete ~= nil, SgPalette.new ]],
      results = { "table", "SgPen", true, nil, nil, true, nil } },

    -- Conversions.
    { name = "call form truncates and keeps the low byte", script = [[
        local c = SgColor(300, -1, 12.9)
        return c:r(), c:g(), c:b() ]],
      results = { 44, 255, 12 } },
    { name = "new called with a dot", script = [[ SgColor.new(1, 2, 3) ]],
      error = "error in function 'new'.\n     argument #1 is 'number'; 'SgColor' expected.\n" },
    { name = "one argument too many", script = [[ white:r(1) ]],
      error = "error in function 'r'.\n     argument #2 is 'number'; '[no object]' expected.\n" },
    { name = "a numeric string for a number", script = [[ return SgColor("12", 0, 0):r() ]], results = { 12 } },
    { name = "a number for a text", script = [[
        local f = SgFont("Arial", 10, black)
        f:setFamily(12)
        return f:family() ]],
      results = { "12" } },
    { name = "nil text is the empty text", script = [[
        local f = SgFont(nil, 10, black)
        local t = SgTextBox(nil, 10, 5, nil)
        local b = SgBrush(white)
        b:setPatternTag(nil)
        local family = f:family()
        f:setFamily("x")
        f:setFamily(nil)
        return family, f:family(), t:text(), b:patternTag() ]],
      results = { "", "", "", "" } },
    { name = "nil for a boolean is false", script = [[
        local f = SgFont("Arial", 10, black)
        f:setTransparent(nil)
        return f:transparent() ]],
      results = { false } },
    { name = "nil for a pointer is a null pointer", script = [[
        local p = SgPen(red, 2, 0.5)
        p:update(nil, true)
        return p:lineStyle(), p:width() ]],
      results = { 2, 0.5 } },
    { name = "nil for a reference", script = [[ SgPen:new(nil) ]],
      error = "error in function 'new'.\n     argument #2 is 'nil'; 'value' expected.\n" },
    { name = "wrong class for an object", script = [[ SgPen:new(SgBrush(white)) ]],
      error = "error in function 'new'.\n     argument #2 is 'SgBrush'; 'const SgColor' expected.\n" },

    -- Objects and peers.
    { name = "script fields live on the object", script = [[
        local s = SgStyle:new(SgPen:new(red))
        local a = s:pen()
        a.note = "kept"
        local b = s:pen()
        local p = SgPen(black)
        p.count = 7
        return rawequal(a, b), b.note, p.count, p:width() ]],
      results = { true, "kept", 7, 0.1 } },
    { name = "the same getter twice", script = [[
        local p = SgPen:new(red)
        return rawequal(p:color(), p:color()) ]],
      results = { true } },

    -- Text boxes and toolkit objects.
    { name = "text box", script = [[
        local s = SgStyle:new(SgPen:new(black))
        local t = SgTextBox:new("Poço 1", 20, 10, s)
        t:setClip(true)
        t:setTextSize(10.9, 6.2)
        t:setMargin(2, PIXELS)
        t:setAltText("alt")
        t:setSize(30, 12)
        t:setWholeText(true)
        return t:text(), t:altText(), t:width(), t:height(), t:clipToMargin(), t:clipToArea(),
               t:desiredTextSize(), t:minimumTextSize(), t:margin(), t:marginUnit(), t:wholeText(),
               rawequal(t:style(), s), rawequal(t:style(), t:style()), t.delete ]],
      results = { "Poço 1", "alt", 30, 12, true, false, 10, 6, 2, 0, true, true, true, nil } },
    { name = "setClip without arguments", script = [[ SgTextBox("a", 1, 1, nil):setClip() ]],
      error = "error in function 'setClip'.\n     argument #2 is '[no object]'; 'boolean' expected.\n" },
    { name = "setMargin needs its unit", script = [[ SgTextBox("a", 1, 1, nil):setMargin(2) ]],
      error = "error in function 'setMargin'.\n     argument #3 is '[no object]'; 'number' expected.\n" },
    { name = "object functions", needs = "object", script = [[
        obj:setUserTag(7.8)
        obj:setLevel(3.9)
        obj:setVisible(nil)
        obj:setNameExt('a "quoted" ext')
        return obj:userTag(), obj:level(), obj:visible(), obj:name(), obj:nameExt(),
               obj:inherits("SgObject"), obj:inherits("SgArea"), obj:inherits(nil),
               rawequal(obj:style(), obj:style()) ]],
      results = { 7, 3, false, "obj", 'a "quoted" ext', true, false, false, true } },

    -- Colours and gradients.
    { name = "colour forms", script = [[
        local a = SgColor:new(16744448)
        local b = SgColor:new(16744448, false)
        local c = SgColor:new(16744448, true)
        local d = SgColor:new(16744448, nil)
        return a:r(), a:g(), a:b(), b:r(), b:g(), b:b(), c:r(), c:b(), d:r(), d:b() ]],
      results = { 255, 128, 0, 0, 128, 255, 0, 255, 0, 255 } },
    { name = "two numbers match no colour form", script = [[ SgColor:new(255, 0) ]],
      error = "error in function 'new'.\n     argument #4 is '[no object]'; 'number' expected.\n" },
    { name = "colour setters keep the low byte", script = [[
        local c = SgColor(0, 0, 0)
        c:setR(511)
        c:setG(-2)
        c:setB(256)
        local d = SgColor(1, 2, 3)
        d:set(257, 258, -1)
        return c:r(), c:g(), c:b(), d:r(), d:g(), d:b() ]],
      results = { 255, 254, 0, 1, 2, 255 } },
    { name = "colour delete", script = [[
        local c = SgColor:new(1, 2, 3)
        c:delete()
        return pcall(c.r, c) ]],
      results = { false, "invalid 'self' in function 'r'" } },
    { name = "const default gradient", script = [[
        local c = defColorGradient:color(0)
        return tolua.type(c), pcall(defColorGradient.numColors, defColorGradient) ]],
      results = { "const SgColor", false,
                  "error in function 'numColors'.\n     argument #1 is 'const SgColorGradient'; 'SgColorGradient' expected.\n" } },
    { name = "gradient", script = [[
        local g = SgColorGradient("escala")
        local empty = g:numColors()
        g:addColor(255, 0, 0)
        g:addColor(SgColor(0, 0, 255))
        local c = g:color(1)
        return empty, g:numColors(), c:r(), c:g(), c:b(), g:color(0):r() ]],
      results = { 0, 2, 0, 0, 255, 255 } },
    { name = "adding a const colour", script = [[ SgColorGradient("g"):addColor(white) ]],
      error = "error in function 'addColor'.\n     argument #2 is 'const SgColor'; 'SgColor' expected.\n" },
    { name = "gradient index out of range", script = [[
        local g = SgColorGradient("g")
        g:addColor(1, 2, 3)
        local ok1, e1 = pcall(g.color, g, 1)
        local ok2, e2 = pcall(g.color, g, -1)
        return ok1, e1, ok2, e2, g:color(0.7):r() ]],
      results = { false, "error in function 'color'.\n     colour 1 is outside the gradient's 1 colours\n",
                  false, "error in function 'color'.\n     colour -1 is outside the gradient's 1 colours\n", 1 } },
    { name = "picks spread over a gradient", script = [[
        local g = SgColorGradient("nine")
        for i = 0, 8 do g:addColor(i, 0, 0) end
        local out = {}
        for i = 0, 4 do out[#out + 1] = g:color(i, 5):r() end
        return table.concat(out, ","), g:color(0, 1):r() == nil ]],
      results = { "0,2,4,6,8", false } },
    { name = "a pick outside the gradient", script = [[
        local g = SgColorGradient("two")
        g:addColor(1, 0, 0)
        g:addColor(2, 0, 0)
        local ok1, e1 = pcall(g.color, g, 3, 3)
        local ok2, e2 = pcall(g.color, g, 0, 0)
        return ok1, e1, ok2, e2 ]],
      results = { false, "error in function 'color'.\n     colour 3 is outside the gradient's 2 colours\n",
                  false, "error in function 'color'.\n     pick 0 of 0 is not a pick of the gradient\n" } },
    { name = "pattern", needs = "pattern", script = [[
        return pattern:name(), pattern:width(), pattern:height() ]],
      results = { 'hachura "fina"', 4, 2 } },
    { name = "palette", needs = "palette", script = [[
        local back = palette:getBackColor(0)
        back:setR(1)
        local fixed = palette:fixedColor()
        fixed:setG(2)
        local pen = SgPen(black)
        local prepared = palette:preparePen(2, pen)
        palette:setFixedColor(blue)
        return #palette:name(), palette:itemName(3), prepared, pen:width(), palette:getBackColor(0):r(),
               palette:fixedColor():g(), tolua.type(back), palette:hasFixedColor(), palette:colorMode() ]],
      results = { 5000, "item 3", true, 3, 255, 0, "SgColor", true, true } },

    -- Pens, brushes, fonts and styles.
    { name = "default pen", script = [[
        local p = SgPen:new(black)
        return p:lineStyle(), p:width(), p:widthUnit(), p:beginStyle(), p:endStyle(), p:beginStyleWidth(),
               p:beginStyleWidthUnit(), p:endStyleWidth(), p:endStyleWidthUnit(), tolua.type(p:color()) ]],
      results = { 1, 0.1, 1, 0, 0, 2, 1, 2, 1, "const SgColor" } },
    { name = "pen setters", script = [[
        local p = SgPen(black, LS_DASHED, 0.5, PIXELS)
        p:setWidth(7456789.12)
        p:setBeginStyle(BS_ARROW_35)
        p:setBeginStyleWidth(3.5, PIXELS)
        p:setEndStyle(BS_CIRCLE)
        p:setEndStyleWidth(1.25)
        p:setLineStyle(LS_DOTTED + 0.9)
        return p:width(), p:widthUnit(), p:beginStyle(), p:beginStyleWidth(), p:beginStyleWidthUnit(),
               p:endStyle(), p:endStyleWidth(), p:endStyleWidthUnit(), p:lineStyle() ]],
      results = { 7456789.12, 1, 7, 3.5, 0, 1, 1.25, 1, 3 } },
    { name = "a pen's colour follows the pen and is const", script = [[
        local p = SgPen:new(black)
        local c = p:color()
        p:setColor(red)
        return c:r(), c:g(), pcall(c.setR, c, 1) ]],
      results = { 255, 0, false, "error in function 'setR'.\n     argument #1 is 'const SgColor'; 'SgColor' expected.\n" } },
    { name = "pen update", script = [[
        local a = SgPen(black)
        local b = SgPen(red, LS_DASHED, 0.5)
        b:setWidth(0.7)
        a:update(b)
        local changed = a:width() .. " " .. a:lineStyle() .. " " .. a:color():r()
        a:update(b, true)
        return changed, a:lineStyle(), a:color():r() ]],
      results = { "0.7 1 0", 2, 255 } },
    { name = "brush forms", script = [[
        local a = SgBrush:new(white)
        local b = SgBrush:new(FS_CROSS, red)
        local c = SgBrush:new(FS_CROSS, red, blue)
        local d = SgBrush:new(nil)
        return a:fillStyle(), a:transparent(), a:alpha(), b:transparent(), b:fgColor():r(),
               c:transparent(), c:bgColor():b(), d:fillStyle(), d:pattern(), d:fgColor():r(), d:bgColor():r() ]],
      results = { 1, true, 255, true, 255, false, 255, 8, nil, 0, 0 } },
    { name = "brush setters", script = [[
        local b = SgBrush(white)
        b:setAlpha(300)
        b:setTransparent(nil)
        b:setFillStyle(FS_DIAGCROSS)
        b:setFgColor(dark_cyan)
        b:setBgColor(yellow)
        b:setPatternTag('areia "grossa"')
        return b:alpha(), b:transparent(), b:fillStyle(), b:fgColor():g(), b:bgColor():r(), b:patternTag() ]],
      results = { 44, false, 7, 128, 255, 'areia "grossa"' } },
    { name = "brush with a pattern", needs = "pattern", script = [[
        local borrowed = SgBrush:new(pattern)
        local own = SgBrush:new(pattern, true)
        local b = SgBrush(white)
        b:setPattern(pattern, true)
        return rawequal(borrowed:pattern(), own:pattern()), own:fillStyle(), tolua.type(own:pattern()),
               rawequal(b:pattern(), own:pattern()) ]],
      results = { false, 8, "const SgPattern", false } },
    { name = "font forms", script = [[
        local a = SgFont:new("Helvetica", 12, black)
        local b = SgFont:new("Helvetica", 12, black, true)
        local c = SgFont:new("Helvetica", 12, black, TS_BOLD)
        local d = SgFont:new("Helvetica", 12.7, black)
        return a:style(), a:alignment(), a:angle(), a:autoColor(), a:transparent(), a:backColor():g(),
               b:autoColor(), b:style(), c:style(), c:autoColor(), d:size() ]],
      results = { 1, 9, 0, false, true, 255, true, 1, 2, false, 12 } },
    { name = "font setters", script = [[
        local f = SgFont("Arial", 10, black, TS_ITALIC, CENTER, 45)
        f:setFamily('Times "New"')
        f:setSize(14.9)
        f:setStyle(TS_BOLD_ITALIC)
        f:setColor(green)
        f:setAlignment(SOUTH_EAST)
        f:setAngle(-30.5)
        f:setBackColor(gray)
        f:setTransparent(false)
        f:setAutoColor(true)
        return f:family(), f:size(), f:style(), f:color():g(), f:alignment(), f:angle(), f:backColor():r(),
               f:transparent(), f:autoColor() ]],
      results = { 'Times "New"', 14, 4, 255, 6, -30.5, 192, false, true } },
    { name = "style parts", script = [[
        local pen = SgPen:new(black)
        local s = SgStyle:new(pen)
        local empty = SgStyle:new(nil)
        local full = SgStyle:new(SgPen:new(red), SgBrush:new(white), SgFont:new("Helvetica", 12, black))
        return rawequal(s:pen(), pen), s:brush(), s:font(), empty:pen(), full:font():family(), full:brush():fillStyle() ]],
      results = { true, nil, nil, nil, "Helvetica", 1 } },
    { name = "mark style", script = [[
        local m = SgMarkStyle:new(MS_CIRCLE + MS_SOLID_SQUARE + 0.9, 2.5)
        local t, s, u = m:type(), m:size(), m:sizeUnit()
        m:setType(MS_X)
        m:setSize(3)
        local v = m:sizeUnit()
        m:setSize(4, PIXELS)
        local full = SgMarkStyle:new(MS_PLUS, 1, MM, SgPen:new(blue), SgBrush:new(red), nil)
        return t, s, u, m:type(), v, m:size(), m:sizeUnit(), m:pen(), full:pen():color():b(), full:brush():fgColor():r() ]],
      results = { 258, 2.5, 1, 32, 1, 4, 0, nil, 255, 255 } },

    -- Ownership.
    { name = "a Lua-owned pen handed to a style", script = [[
        local pen = SgPen(red)
        local s = SgStyle:new(pen)
        pen = nil
        collectgarbage()
        collectgarbage()
        return s:pen():color():r() ]],
      results = { 255 } },
    { name = "delete of a held pen", script = [[
        local s = SgStyle:new(SgPen:new(red))
        s:pen():delete() ]],
      error = "error in function 'delete'.\n     the object belongs to another object and is freed with it.\n" },
    { name = "one pen for two styles", script = [[
        local pen = SgPen:new(red)
        local a = SgStyle:new(pen)
        local b = SgStyle:new(pen) ]],
      error = "error in function 'new'.\n     argument #2 already belongs to another object.\n" },
    { name = "an axis' own scale handed to another axis", script = [[
        local a = SgAxe:new("a", X_AXE, HORIZONTAL, false, "m")
        SgAxe:new("b", X_AXE, HORIZONTAL, false, "m", nil, a:scale()) ]],
      error = "error in function 'new'.\n     argument #8 already belongs to another object.\n" },
    -- A toolkit object a getter reached that the script did not make: the host's series owns it.
    { name = "the host's series' source handed to a new series", needs = "series", script = [[
        SgLineSeries:new("copy", Series:data(), true) ]],
      error = "error in function 'new'.\n     argument #3 already belongs to another object.\n" },
    { name = "the host's series' source read again, then handed over", needs = "series", script = [[
        local source = Series:data()
        local again = Series:data()
        SgLineSeries:new("copy", again, true) ]],
      error = "error in function 'new'.\n     argument #3 already belongs to another object.\n" },
    { name = "a pen taken from another style", script = [[
        local a = SgStyle:new(SgPen:new(red))
        SgMarkStyle:new(1, 2, MM, a:pen()) ]],
      error = "error in function 'new'.\n     argument #5 already belongs to another object.\n" },
    { name = "delete of free objects", script = [[
        local p = SgPen:new(red)
        p:delete()
        local q = SgPen(blue)
        q:delete()
        collectgarbage()
        local s = SgStyle:new(SgPen:new(red), SgBrush:new(white))
        s:delete()
        local ok1, e1 = pcall(p.width, p)
        local ok2, e2 = pcall(q.width, q)
        local ok3, e3 = pcall(s.pen, s)
        return ok1, e1, ok2, e2, ok3, e3 ]],
      results = { false, "invalid 'self' in function 'width'", false, "invalid 'self' in function 'width'",
                  false, "invalid 'self' in function 'pen'" } },
    { name = "delete of a variable", script = [[ white:delete() ]],
      error = "error in function 'delete'.\n     argument #1 is 'const SgColor'; 'SgColor' expected.\n" },
}
