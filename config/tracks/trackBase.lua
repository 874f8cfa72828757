-- What every track script shares. A track script returns a constructor
--   function(display, column, options) -> track
-- where column = {left, right} are the track's guidelines (the display places them); the
-- display then sets track.kindKey, track.column and track._oid. The track table carries the
-- fields the program reads ("name", "templateName", "type", "header" = {area, subtitle, type},
-- "plotArea", "xaxe", "width" = {desired, min, max}) and the commands below. Axis index 0 is the
-- track's index axis (the display's master axis).
local g = Graphic
-- The display's owned styles (plain ones under a script that does not give them).
local OwnedStyle = OwnedStyle or function(...) return SgStyle:new(...) end

TrackBase = {}
TrackBase.__index = TrackBase

-- A default title is a user text: in the interface's language where the script can translate.
function TrackBase.tr(text)
  return type(tr) == "function" and tr(text) or text
end

-- Areas use a style without owning it: every track shares these, made once per display.
local titleStyle = OwnedStyle(SgPen:new(dark_gray, LS_CONTINUOUS, 0.2), SgBrush:new(FS_SOLID, white),
                               SgFont:new("Arial", 9, black, TS_PLAIN, CENTER))
local subtitleStyle = OwnedStyle(SgPen:new(dark_gray, LS_CONTINUOUS, 0.2), SgBrush:new(FS_SOLID, white),
                                  SgFont:new("Arial", 8, black, TS_PLAIN, CENTER))
TrackBase.axisStyle = subtitleStyle
-- The subtitle row's height in mm, and the most it may take: the header band is 25 mm at least
-- and the title above the row keeps the rest.
TrackBase.subtitleHeight = 6
TrackBase.maxSubtitleHeight = 20

-- The header (title and subtitle) and the plot region of a column.
function TrackBase.init(track, display, column, options)
  track.display = display
  track.xaxe = display.xaxe
  track.name = options.name or ""
  track.templateName = options.templateName or ""
  track.width = {desired = options.width or 25, min = 10, max = 120}
  track.width.auto = track.width.desired
  track.subtitleGuide = SgFixedGuideline:new(g, BottomHeaderGuide, TrackBase.subtitleHeight)
  local title = SgTextArea:new(g, "Header", column.left, column.right, track.subtitleGuide, TitleGuide, track.name)
  title:changeStyle(titleStyle)
  -- A spanning text area: the one kind of subtitle that saved displays and templates keep.
  local subtitle = SgTextAreaColspan:new(g, "Subtitle", column.left, column.right, BottomHeaderGuide,
                                         track.subtitleGuide, "")
  subtitle:changeStyle(subtitleStyle)
  -- The row's height is the guide above it; the area answers it as its own height.
  subtitle:setHeight(TrackBase.subtitleHeight)
  track.header = {area = title, subtitle = subtitle, type = options.headerType or "text"}
  track.areas = {title, subtitle}
  return track
end

function TrackBase:addArea(area)
  self.areas[#self.areas + 1] = area
  return area
end

-- Takes the track's areas out of the graphic and deletes them.
function TrackBase:destroy()
  for _, area in ipairs(self.areas) do
    g:removeArea(area)
    area:delete()
  end
  self.areas = {}
end

function TrackBase:axe(index)
  if index == 0 then return self.xaxe end
  return self.yaxe and self.yaxe[index] or nil
end

-- Tells the display's style manager what the program chose for a series or an axis of this
-- track, so that it stays with the display's styles; without a manager nothing is kept.
function TrackBase:styleSet(key, target, value)
  if StyleManagerSetStyle and target then
    StyleManagerSetStyle(key, "TRACK" .. tostring(self._oid), target, value)
  end
end

-- The well's place (from 1) among the wells of a multi-well display; nil in a single well.
local function wellNumber(display)
  local owner = display and display.owner
  if type(owner) ~= "table" or type(owner.wells) ~= "table" then return nil end
  for i, w in ipairs(owner.wells) do
    if w == display then return i end
  end
  return nil
end

-- The display's data source of kind ("lito", "marker", ... or a curve identity) for this
-- track's well; nil when the display gives none (a multi-well display needs the well).
-- curve: for "lito", the identity of the lithology curve wanted instead of the well's first.
function TrackBase:dataSrc(kind, dim, curve)
  if not GetDataSrc then return nil end
  return (GetDataSrc(kind, dim or 0, wellNumber(self.display), curve))
end

function TrackBase:setLogAxeAutoLimits(index, on)
  local a = self:axe(index) if a then a:setAutoMode(on) self:styleSet("LIMIT_AUTO", a, on) end
end
-- Manual mode with these limits.
function TrackBase:setLogAxeManualLimits(index, first, last)
  local a = self:axe(index)
  if a then
    if a:autoMode() then
      a:setAutoMode(false)
      self:styleSet("LIMIT_AUTO", a, false)
    end
    a:setLimits(first, last)
    self:styleSet("LIMIT_FIRST", a, first)
    self:styleSet("LIMIT_LAST", a, last)
  end
end
function TrackBase:setLogAxeInv(index, inverted)
  local a = self:axe(index) if a then a:setInv(inverted) self:styleSet("LIMIT_INV", a, inverted) end
end
function TrackBase:setLogAxeLimits(index, first, last) local a = self:axe(index) if a then a:setLimits(first, last) end end
function TrackBase:setLogAxeStep(index, major, minor) local a = self:axe(index) if a then a:setStep(major, minor) end end
function TrackBase:setLogAxeShowMinor(index, show) local a = self:axe(index) if a then a:setShowMinor(show) end end
function TrackBase:setLogAxeLogMode(index, on) return false end
-- The index axis is shared by the well's tracks (and, on a multi-well display, follows the
-- display's master axis): its title names both, so the log configuration shows it.
function TrackBase:setLogAxeTitle(index, title)
  if index ~= 0 then return end
  self.indexTitle = title
  if self.xaxe then self.xaxe:setNameExt(title) end
  local owner = self.display and self.display.owner
  if owner and owner.xaxe then owner.xaxe:setNameExt(title) end
end
function TrackBase:setLogAxeUnit(index, unit)
  local a = self:axe(index) if a then a:setUnit(unit) self:styleSet("WORK_UNIT", a, unit) end
end
function TrackBase:setLogAxeWorkDatum(index, kind, tvd)
  self.workDatum = {kind = kind, tvd = tvd}
  local a = self:axe(index)
  if a then
    self:styleSet("WORK_DATUM", a, kind)
    self:styleSet("WORK_TVD", a, tvd)
  end
end
function TrackBase:setLogAxeManualSpacerLimits(index, on, first, last) end
function TrackBase:setLogAxeFormat(index, format)
  local a = self:axe(index) if a then a:setFormat(format) self:styleSet("LIMIT_FORMAT", a, format) end
end
function TrackBase:setLogAxeTipFormat(index, format)
  self.tipFormat = format
  self:styleSet("LIMIT_TIP_FORMAT", self:axe(index), format)
end

-- Fonts and colours are copied: the program's objects are only lent. An area's style may be
-- shared by every track: a change gives the area a copy of it with that part changed, so the
-- header colour, its font and the column names' font keep each other. change(pen, brush, font)
-- edits the copies, or returns a new font to take instead of the copy of the old one. A new font
-- given as font replaces the old one whatever it was: no copy of the old is made.
local function restyle(area, change, font)
  local old = area:style()
  local pen, brush = SgPen:new(dark_gray, LS_CONTINUOUS, 0.2), SgBrush:new(FS_SOLID, white)
  if old then
    local oldPen, oldBrush = old:pen(), old:brush()
    if oldPen then pen:update(oldPen, true) end
    if oldBrush then brush:update(oldBrush, true) end
    local oldFont = not font and old:font()
    if oldFont then
      font = SgFont:new("Arial", 9, black)
      font:update(oldFont, true)
    end
  end
  local other = change and change(pen, brush, font)
  if other and font then font:delete() end
  area:changeStyle(OwnedStyle(pen, brush, other or font))
end

local function copyFont(font, angle)
  return SgFont:new(font:family(), font:size(), font:color(), font:style(), CENTER, angle or font:angle())
end

local function paint(area, color)
  if not area or not color then return end
  restyle(area, function(pen, brush)
    -- The brush keeps a copy (a colour is red, green and blue only): no new colour is made.
    brush:setFgColor(color)
    brush:setFillStyle(FS_SOLID)
  end)
end

function TrackBase:setHeaderTitleFont(font, flag)
  restyle(self.header.area, nil, copyFont(font))
end
function TrackBase:setHeaderTitleSize(size, minimum) self.header.area:setTextSize(size, minimum) end
function TrackBase:setHeaderColor(color) paint(self.header.area, color) end
function TrackBase:setBackgroundColor(color) paint(self.plotArea, color) end

-- The subtitle row's height in mm; false (nothing changed) outside 0 < height <= the most.
function TrackBase:setSubtitleHeight(height)
  local area = self.header.subtitle
  if not area or type(height) ~= "number" or not (height > 0 and height <= TrackBase.maxSubtitleHeight) then
    return false
  end
  self.subtitleGuide:setOffset(height)
  area:setHeight(height)
  return true
end

-- The subtitle row: s.text, s.color (the row's colour), s.font, s.vertical (the text at 90
-- degrees), s.textSize and s.minTextSize, s.colspan, s.height (mm); what s lacks stays as it is.
function TrackBase:setSubtitle(s)
  local area = self.header.subtitle
  if not area then return end
  if type(s.text) == "string" then area:setText(s.text) end
  if s.height then self:setSubtitleHeight(s.height) end
  paint(area, s.color)
  if s.font or s.vertical ~= nil then
    local angle = nil
    if s.vertical ~= nil then angle = s.vertical and 90 or 0 end
    if s.font then
      restyle(area, nil, copyFont(s.font, angle))
    else
      restyle(area, function(pen, brush, font)
        if not font then return SgFont:new("Arial", 8, black, TS_PLAIN, CENTER, angle or 0) end
        if angle then font:setAngle(angle) end
      end)
    end
  end
  if (s.textSize or 0) > 0 then area:setTextSize(s.textSize, s.minTextSize or 0) end
  if s.colspan then self:adjustColspan(s.colspan) end
end

function TrackBase:adjustAxeGrid() return true end
function TrackBase:adjustColspan(n)
  self.colspan = n
  -- The row keeps the count, as saved displays read it back.
  if self.header.subtitle and self.header.subtitle.setColspan then self.header.subtitle:setColspan(n) end
end

return TrackBase
