-- The log track: curves of the well against the display's index axis, one value axis per log.
-- Fields the program reads besides the common ones: "yaxe" (the value axes, yaxe[n] for the
-- n-th log), "hGrid", "vGrid", "plotArea" (the SgPlotArea named "Display" that bears the series)
-- and "data" (the semantic tags of the logs). The header (named "Header") shows every value axis
-- with its title and limits once a log is there; before that it is the track's title.
-- Log positions (pos) count from 1; moveLog's target counts from 0, as moveTrack's does.
local Base = ConfigRequire("tracks/trackBase")
local g = Graphic
-- The display's owned styles (plain ones under a script that does not give them).
local OwnedStyle = OwnedStyle or function(...) return SgStyle:new(...) end
local OwnedAxe = OwnedAxe or function(...) return SgAxe:new(...) end

local LogTrack = setmetatable({}, {__index = Base})
LogTrack.__index = LogTrack

-- The colours new logs get, in turn.
local colors = {SgColor(0, 128, 0), SgColor(200, 0, 0), SgColor(0, 0, 200), SgColor(0, 0, 0), SgColor(160, 0, 160),
                SgColor(0, 140, 140), SgColor(200, 120, 0)}

-- The width keeps its unit: the program's pages give pens in pixels. Pens and brushes keep copies
-- of the colours given (red, green and blue only): the pen's own colour is handed on, none made.
local function copyPen(pen)
  local width = pen:width()
  local copy = SgPen:new(pen:color(), pen:lineStyle(), width)
  copy:setWidth(width, pen:widthUnit())
  return copy
end

local function plainStyle(color)
  return OwnedStyle(SgPen:new(color, LS_CONTINUOUS, 0.2), SgBrush:new(FS_SOLID, white),
                     SgFont:new("Arial", 7, black, TS_PLAIN, CENTER))
end

-- The header turns from the title text into the well-log header on the first log, and back on
-- the last. Its rows end at the track's subtitle; its curves and its height move the display's
-- header bottom (HeaderHeightGuide, when the display gives one), which every track shares.
function LogTrack:showAxesHeader(axe)
  if self.axesHeader then
    self.axesHeader:addAxe(axe)
    return
  end
  g:removeArea(self.titleHeader)
  -- Kept to come back on the last log's removal; the display deletes it if it is still off then.
  if DisplayKeepsSpareArea then DisplayKeepsSpareArea(self.titleHeader) end
  local header = SglLogAxeArea:new(g, "Header", self.column.left, self.column.right, self.subtitleGuide, TitleGuide,
                                   HeaderHeightGuide, axe)
  header:changeStyle(plainStyle(dark_gray))
  if self.titleStyle then header:changeTitleStyle(self.titleStyle) end
  if self.titleTextSize then header:setTextSize(self.titleTextSize[1], self.titleTextSize[2]) end
  self.axesHeader = header
  self.header.area = header
  self.header.type = "log"
  self.areas[#self.areas + 1] = header
  if HeaderHeightGuide then HeaderHeightGuide:addArea(header) end
  if self.headerHeight then header:setHeight(self.headerHeight) end
end

-- The title font of the axes header is its title style (the one the saved state keeps); it and the
-- text sizes stay with the track when the header changes.
function LogTrack:setHeaderTitleFont(font, flag)
  self.titleStyle = OwnedStyle(SgPen:new(black, LS_NOLINE, 0.1), SgBrush:new(FS_NOFILL, white),
                               SgFont:new(font:family(), font:size(), font:color(), font:style(), CENTER,
                                          font:angle()))
  if self.axesHeader then
    self.axesHeader:changeTitleStyle(self.titleStyle)
  else
    Base.setHeaderTitleFont(self, font, flag)
  end
end

function LogTrack:setHeaderTitleSize(size, minimum)
  self.titleTextSize = {size, minimum}
  Base.setHeaderTitleSize(self, size, minimum)
end

function LogTrack:hideAxe(axe)
  local header = self.axesHeader
  if not header then return end
  if #self.logs > 0 then
    header:removeAxe(axe)
    return
  end
  g:removeArea(header)
  if HeaderHeightGuide then HeaderHeightGuide:removeArea(header) end
  for i, a in ipairs(self.areas) do
    if a == header then table.remove(self.areas, i) break end
  end
  header:delete()
  self.axesHeader = nil
  g:addArea(self.titleHeader)
  self.header.area = self.titleHeader
  self.header.type = "text"
end

-- A lent source stays the program's (it frees it with the display); others go to the series.
function LogTrack:newLog(source, dim, id, tag, lent)
  local n = #self.logs + 1
  local name = "log" .. self._oid .. "_" .. self.nextLog
  self.nextLog = self.nextLog + 1
  local axe = OwnedAxe(name, Y_AXE, HORIZONTAL, false)
  axe:setNameExt(id)
  axe:setTextBorderMargin(true)
  axe:setTextSize(7, 5)
  local series = SgLineSeries:new(name, source, not lent)
  series:setInterpolationMode(false)
  local color = colors[(n - 1) % #colors + 1]
  series:changeStyle(OwnedStyle(SgPen:new(color, LS_CONTINUOUS, 0.3)))
  axe:axeStyle():pen():setColor(color)
  self.plotArea:addSeries(series, axe, true)
  local log = {axe = axe, series = series, source = source, dim = dim, id = id, tag = tag}
  self.logs[n] = log
  self.yaxe[n] = axe
  self.data[n] = tag
  self:showAxesHeader(axe)
  if StyleManagerAttach then StyleManagerAttach(series, "TRACK" .. tostring(self._oid), nil) end
  return true
end

function LogTrack:addLog(source, dim, id, tag, lent)
  if not source then return false, "sem dados" end
  return self:newLog(source, dim, tostring(id), tag, lent)
end

function LogTrack:addLogs(sources, dims, tags, ids)
  local n = 0
  for k = 1, #sources do
    if self:newLog(sources[k], dims[k], tostring(ids[k]), tags[k]) then n = n + 1 end
  end
  self.data.multi = n > 1 or nil
  return n, ""
end

local function rebuildLists(self)
  for i = #self.yaxe, 1, -1 do self.yaxe[i] = nil end
  for i = #self.data, 1, -1 do self.data[i] = nil end
  for i, log in ipairs(self.logs) do
    self.yaxe[i] = log.axe
    self.data[i] = log.tag
  end
end

function LogTrack:removeLog(pos)
  local log = self.logs[pos]
  if not log then return false end
  self:dropBackup(log)
  table.remove(self.logs, pos)
  rebuildLists(self)
  self:hideAxe(log.axe)
  -- The area owns the series, the series its source; the axis goes with them.
  self.plotArea:removeAxe(log.axe)
  log.axe:delete()
  return true
end

function LogTrack:moveLog(pos, to)
  local log = self.logs[pos]
  if not log or to < 0 or to >= #self.logs then return false end
  table.remove(self.logs, pos)
  table.insert(self.logs, to + 1, log)
  rebuildLists(self)
  if self.axesHeader then self.axesHeader:moveAxe(log.axe, to + 1 - pos) end
  return true
end

function LogTrack:clearLogs()
  while #self.logs > 0 do
    self:removeLog(#self.logs)
  end
  self.data.multi = nil
end

function LogTrack:destroy()
  self:clearLogs()
  Base.destroy(self)
end

function LogTrack:setLogAxeTitle(index, title)
  if index == 0 then return Base.setLogAxeTitle(self, index, title) end
  local a = self:axe(index)
  if a then a:setNameExt(title) end
end

-- A backup axis: the log's curve drawn again on a second scale (where it wraps past the first),
-- that scale shown in the header with the log's. The header records it; this track makes it,
-- the display deletes it. The program's style manager may replace it: it is always asked of the
-- header, never kept here.
function LogTrack:backupAxe(log)
  return self.axesHeader and log and self.axesHeader:backupAxe(log.axe) or nil
end

function LogTrack:dropBackup(log)
  local backup = self:backupAxe(log)
  if not backup then return end
  self.axesHeader:removeBackupAxe(log.axe)
  -- The plot area lets the series go without deleting it: the log's own axis still holds it.
  self.plotArea:removeAxe(backup)
  backup:delete()
end

function LogTrack:makeBackup(log, left, right)
  local backup = self:backupAxe(log)
  if not backup then
    backup = OwnedAxe(log.axe:name() .. "Backup", Y_AXE, HORIZONTAL, false)
    backup:setTextBorderMargin(true)
    backup:setTextSize(7, 5)
    self.plotArea:addSeries(log.series, backup, false)
    self.axesHeader:addBackupAxe(log.axe, backup)
  end
  if left and right and left ~= right then backup:setLimits(left, right) end
  return backup
end

-- has: whether the log at index has a backup between left and right (the curve style's limits).
function LogTrack:setLogAxeBackup(index, has, left, right)
  self.backup = self.backup or {}
  self.backup[index] = has and {left, right} or nil
  local a = self:axe(index)
  self:styleSet("LIMIT_L_BKUP", a, left)
  self:styleSet("LIMIT_R_BKUP", a, right)
  self:styleSet("LIMIT_HAS_BKUP", a, has)
  local log = self.logs[index]
  if not log or not self.axesHeader then return end
  if has and left and right and left ~= right then
    self:makeBackup(log, left, right)
  else
    self:dropBackup(log)
  end
end

-- Whether object already shows a value a saved display or a template gives (the program's
-- ShowsSaved): what it shows is left out, and without ShowsSaved every value is applied.
local function shows(object, key, ...)
  return ShowsSaved ~= nil and object ~= nil and ShowsSaved(object, key, ...) == true
end

-- An axis scale as a saved display or a template gives it, under the keys' prefix ("axe" for the
-- log's own axis, "backup" for its backup): ..Log (a backup's only), ..ShowMinor, ..ScaleMode,
-- the step as ..Step, ..IntervalValue or the text ..Interval, ..Subdivision, ..TextMargin.
local function applyScale(axe, scale, p)
  if not axe or type(scale) ~= "table" then return end
  if p == "backup" and scale.backupLog ~= nil then axe:setLog(scale.backupLog == true) end
  local minor = scale[p .. "ShowMinor"]
  if minor ~= nil and not shows(axe, "showMinor", minor == true) then axe:setShowMinor(minor == true) end
  local step = tonumber(scale[p .. "Step"]) or tonumber(scale[p .. "IntervalValue"]) or tonumber(scale[p .. "Interval"])
  if scale[p .. "ScaleMode"] == false and step and step > 0 then
    local divisions = tonumber(scale[p .. "Subdivision"]) or 0
    local minorStep = divisions > 0 and step / (divisions + 1) or 0
    if not shows(axe, "step", step, minorStep) then axe:setStep(step, minorStep) end
  end
  local margin = tonumber(scale[p .. "TextMargin"])
  if margin and not shows(axe, "textMargin", margin) then axe:setTextMargin(margin) end
end

-- A logarithmic scale needs positive limits, backup limits and values: refused otherwise (the
-- axis checks the values), and the answer says whether the change was made.
function LogTrack:setLogAxeLogMode(index, on)
  local a = self:axe(index)
  if not a then return false end
  if a:log() == (on == true) then return true end
  if on then
    local function positive(axe)
      local lo, hi = axe:limits(0, 0)
      return lo and hi and lo > 0 and hi > 0
    end
    if not a:autoMode() and not positive(a) then return false end
    local backup = self:backupAxe(self.logs[index])
    if backup and not positive(backup) then return false end
  end
  if not a:setLog(on == true) then return false end
  self:styleSet("LIMIT_LOG", a, on == true)
  return true
end

-- The steps of an axis: automatic, or the major step and minor step given.
function LogTrack:setLogAxeManualSpacerLimits(index, autoStep, step, minor)
  local a = self:axe(index)
  if not a then return end
  if autoStep then
    -- The scale computes its steps again; the forced notice redraws the axis.
    a:scale():setAutoMode(true)
    a:setAutoMode(a:autoMode(), true)
  elseif type(step) == "number" and step ~= 0 then
    a:setStep(math.abs(step), math.abs(tonumber(minor) or 0))
  end
end

function LogTrack:setLogAxeBackupScale(index, scale)
  applyScale(self:backupAxe(self.logs[index]), scale, "backup")
end

-- How the header shows the log at index: presentation 0 chosen by the room, 1 scale, 2 limits,
-- 3 title over a line; its title vertical or not.
function LogTrack:setLogAxeHeader(index, presentation, vertical)
  local log = self.logs[index]
  if not log or not self.axesHeader then return end
  if type(presentation) == "number" then self.axesHeader:setHeaderPresentation(log.axe, presentation) end
  if vertical ~= nil then self.axesHeader:setTitleVertical(log.axe, vertical == true) end
end

-- The header's height: mm from the display's title band to the plot for one curve (each further
-- curve of the fullest track adds its row); false when it is less than the display's least.
-- Kept for the header of the first log when there is none yet.
function LogTrack:setHeaderHeight(height)
  if type(height) ~= "number" or height <= 0 then return false end
  if self.axesHeader and not self.axesHeader:setHeight(height) then return false end
  self.headerHeight = height
  return true
end

-- A reader's "axes" (header settings and backup axes, by log position "id" from 0) and "height".
function LogTrack:applyHeaderTable(t)
  if type(t.axes) == "table" then
    for i = 1, table.maxn(t.axes) do
      local a = t.axes[i]
      local log = type(a) == "table" and type(a.id) == "number" and self.logs[a.id + 1]
      if log then
        local presentation, vertical = a.header, a.vertical
        if type(presentation) == "number" and shows(self.axesHeader, "headerPresentation", presentation, log.axe) then
          presentation = nil
        end
        if vertical ~= nil and shows(self.axesHeader, "titleVertical", vertical == true, log.axe) then
          vertical = nil
        end
        if presentation ~= nil or vertical ~= nil then self:setLogAxeHeader(a.id + 1, presentation, vertical) end
        applyScale(log.axe, a, "axe")
        if a.backup then
          local left, right = tonumber(a.backupLeft), tonumber(a.backupRight)
          if not left or not right or left == right then left, right = log.axe:limits(0, 0) end
          self:makeBackup(log, left, right)
          self:setLogAxeBackupScale(a.id + 1, a)
        end
      end
    end
  end
  local height = tonumber(t.height)
  if height and not shows(self.axesHeader, "height", height) then self:setHeaderHeight(height) end
end

-- Settings of one log go to its series and to the style manager, which keeps them for the display.
function LogTrack:logStyleSet(pos, key, value)
  local l = self.logs[pos]
  if l then self:styleSet(key, l.series, value) end
  return l
end
function LogTrack:setLogDisplayType(pos, kind)
  local l = self:logStyleSet(pos, "PLOT_TYPE", kind)
  if l then l.displayType = kind l.series:setType(kind) end
end
function LogTrack:setLogInterpMode(pos, on)
  local l = self:logStyleSet(pos, "INTERP_MODE", on) if l then l.series:setInterpolationMode(on) end
end
function LogTrack:setLogClassifyMode(pos, on)
  local l = self:logStyleSet(pos, "CLASSIFY_MODE", on) if l then l.classify = on end
end
function LogTrack:setLogClassifyFilter(pos, text)
  local l = self:logStyleSet(pos, "CLASSIFY_FILTER", text) if l then l.classifyFilter = text end
end

function LogTrack:setLogLineStyle(pos, pen, flag)
  local l = self:logStyleSet(pos, "LINE_PEN", pen)
  if not l then return end
  l.series:changeStyle(OwnedStyle(copyPen(pen)))
  l.axe:axeStyle():pen():setColor(pen:color())
end

function LogTrack:setLogMarkerStyle(pos, pen, brush, kind, size, n, flag)
  local l = self.logs[pos]
  if not l then return end
  self:styleSet("MARK_PEN", l.series, pen)
  self:styleSet("MARK_BRUSH", l.series, brush)
  self:styleSet("MARK_TYPE", l.series, kind)
  self:styleSet("MARK_SIZE", l.series, size)
  local c = brush:fgColor()
  -- The size comes in pixels, like the pens.
  l.series:changeMarkerStyle(SgMarkStyle:new(kind, size, 0, copyPen(pen),
                                             SgBrush:new(brush:fillStyle(), SgColor(c:r(), c:g(), c:b()))))
end

-- The source of a fill's filter or styler: the one lent with the fill, else the source of this
-- track's log of that curve and dimension, else one the display makes (kept by the display).
function LogTrack:fillSource(given, kind, dim)
  if given then return given end
  if not kind then return nil end
  for _, l in ipairs(self.logs) do
    if l.id == tostring(kind) and (l.dim or 0) == (dim or 0) then return l.source end
  end
  local source = self:dataSrc(tostring(kind), dim)
  if source and DisplayOwns then DisplayOwns(source) end
  return source
end

-- A colour styler (style mode 3) over a gradient of the list, or a lithology styler (2, or 5 over
-- the other source lent with the fill, else the well's lithology too); nil otherwise.
function LogTrack:fillStyler(fill)
  local mode = fill.styleMode or 0
  if mode == 3 then
    local gradient = fill.styleColorGradient
    if not gradient and GetGradient and fill.styleGradient then gradient = GetGradient(fill.styleGradient) end
    local scale = SgColorScale:new(gradient, false)
    scale:setLimits(fill.styleMin or 0, fill.styleMax or 0)
    return SgLineSeriesFillObjectColorStyler:new(scale, true),
           self:fillSource(fill.styleDataSrc, fill.styleCurId, fill.styleCurDim)
  elseif mode == 2 or mode == 5 then
    local source = self:fillSource(fill.styleDataSrc, "lito", 0)
    if source then return SglLitoLineSeriesFillObjectStyler:new(source), nil end
  end
  return nil, nil
end

-- The fill table's keys: fillMode, fillAxe, fillCurIndex (a log position), rangeFirst/rangeLast,
-- rangeFilter with rangeVal1/rangeVal2 and rangeCurId/rangeCurDim (the curve the filter tests),
-- styleMode with the colour-scale keys, styleBrush; styleDataSrc and styleColorGradient when lent.
function LogTrack:setLogFillStyle(pos, fill, flag)
  local l = self.logs[pos]
  if not l then return end
  l.fillTable = fill
  local object = l.fill
  if not object then
    if CreateLineSeriesFillObject then
      object = CreateLineSeriesFillObject(l.axe:name() .. "Fill", l.series)
    else
      object = SgLineSeriesFillObject:new(l.axe:name() .. "Fill", l.series)
    end
    -- The area draws and owns it, below every curve; it goes with the log's axis.
    object:setLevel(-1)
    self.plotArea:addXYObject(object, l.axe, false)
    l.fill = object
  end
  object:setMode(fill.fillMode or FILL_LEFT)
  if fill.fillAxe then object:setUserAxe(fill.fillAxe) end
  local other = fill.fillCurIndex and self.logs[fill.fillCurIndex]
  if other then object:setCur(other.series, other.axe) end
  if fill.rangeFirst and fill.rangeLast then
    object:setRange(fill.rangeFirst, fill.rangeLast)
  else
    object:clearRange()
  end
  local filter = fill.rangeFilter or FILTER_ALL
  object:setFilter(filter, fill.rangeVal1 or 0, fill.rangeVal2 or 0)
  object:setFilterSrc(filter ~= FILTER_ALL and self:fillSource(nil, fill.rangeCurId, fill.rangeCurDim) or nil)
  local styler, stylerSource = self:fillStyler(fill)
  object:setStylerObject(styler, true)
  object:setStylerSrc(stylerSource)
  if fill.styleBrush then
    local b, brush = fill.styleBrush, object:style():brush()
    local c, bg = b:fgColor(), b:bgColor()
    brush:setFillStyle(b:fillStyle())
    brush:setPatternTag(b:patternTag())
    brush:setFgColor(SgColor(c:r(), c:g(), c:b()))
    brush:setBgColor(SgColor(bg:r(), bg:g(), bg:b()))
    brush:setTransparent(b:transparent())
    brush:setAlpha(b:alpha())
  end
  l.series:setFillObject(object)
end

function LogTrack:grid(vertical)
  return vertical and self.vGrid or self.hGrid
end

function LogTrack:setGridVisible(vertical, visible) self:grid(vertical):setVisible(visible) end
local function setGridPen(p, pen)
  p:setColor(pen:color())
  p:setLineStyle(pen:lineStyle())
  p:setWidth(pen:width(), pen:widthUnit())
end
function LogTrack:setGridMajorLineStyle(vertical, pen, flag) setGridPen(self:grid(vertical):style():pen(), pen) end
function LogTrack:setGridMinorLineStyle(vertical, pen, flag) setGridPen(self:grid(vertical):minorStyle():pen(), pen) end
-- The vertical grid follows the track's regular value axis, the horizontal one the index axis.
function LogTrack:setGridStep(vertical, major, minor)
  if vertical then
    self.gridAxe:setStep(major, minor)
  else
    self.gridSteps = {major, minor}
  end
end

function LogTrack:loadData() end

return function(display, column, options)
  local track = setmetatable({type = "log", logs = {}, yaxe = {}, data = {}, nextLog = 1}, LogTrack)
  options.name = options.name or Base.tr("Perfis")
  options.width = options.width or 40
  Base.init(track, display, column, options)
  track.column = column
  track.titleHeader = track.header.area
  track.width.min = 15
  track.width.max = 200
  -- The plot region: the index axis of the display and a value axis of its own for the
  -- vertical grid; the logs bring theirs.
  track.gridAxe = OwnedAxe("grid", Y_AXE, HORIZONTAL, false)
  track.gridAxe:setAutoMode(false)
  track.gridAxe:setLimits(0, 10)
  track.gridAxe:setStep(1, 0)
  local area = SgPlotArea:new(g, "Display", column.left, column.right, BottomMarginGuide, BottomHeaderGuide,
                              display.xaxe, track.gridAxe, false)
  area:changeStyle(OwnedStyle(SgPen:new(dark_gray, LS_CONTINUOUS, 0.2), SgBrush:new(FS_SOLID, white)))
  track.plotArea = track:addArea(area)
  track.hGrid = SgGrid:new("hGrid", display.xaxe, area)
  track.vGrid = SgGrid:new("vGrid", track.gridAxe, area)
  track.hGrid:style():pen():setColor(SgColor(200, 200, 200))
  track.vGrid:style():pen():setColor(SgColor(200, 200, 200))
  area:addXObject(track.hGrid)
  area:addYObject(track.vGrid, track.gridAxe)
  return track
end
