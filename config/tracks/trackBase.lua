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

-- Areas use a style without owning it: every track shares these, made once per display.
local titleStyle = OwnedStyle(SgPen:new(dark_gray, LS_CONTINUOUS, 0.2), SgBrush:new(FS_SOLID, white),
                               SgFont:new("Arial", 9, black, TS_PLAIN, CENTER))
local subtitleStyle = OwnedStyle(SgPen:new(dark_gray, LS_CONTINUOUS, 0.2), SgBrush:new(FS_SOLID, white),
                                  SgFont:new("Arial", 8, black, TS_PLAIN, CENTER))
TrackBase.axisStyle = subtitleStyle

-- The header (title and subtitle) and the plot region of a column.
function TrackBase.init(track, display, column, options)
  track.display = display
  track.xaxe = display.xaxe
  track.name = options.name or ""
  track.templateName = options.templateName or ""
  track.width = {desired = options.width or 25, min = 10, max = 120}
  track.subtitleGuide = SgFixedGuideline:new(g, BottomHeaderGuide, 6)
  local title = SgTextArea:new(g, "Header", column.left, column.right, track.subtitleGuide, TitleGuide, track.name)
  title:changeStyle(titleStyle)
  local subtitle = SgTextArea:new(g, "Subtitle", column.left, column.right, BottomHeaderGuide, track.subtitleGuide, "")
  subtitle:changeStyle(subtitleStyle)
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
function TrackBase:dataSrc(kind, dim)
  if not GetDataSrc then return nil end
  return (GetDataSrc(kind, dim or 0, wellNumber(self.display)))
end

function TrackBase:setLogAxeAutoLimits(index, on)
  local a = self:axe(index) if a then a:setAutoMode(on) self:styleSet("LIMIT_AUTO", a, on) end
end
function TrackBase:setLogAxeManualLimits(index, first, last)
  local a = self:axe(index)
  if a then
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
function TrackBase:setLogAxeTitle(index, title) if index == 0 then self.indexTitle = title end end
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

-- Fonts and colours are copied: the program's objects are only lent.
function TrackBase:setHeaderTitleFont(font, flag)
  self.header.area:changeStyle(OwnedStyle(SgPen:new(dark_gray, LS_CONTINUOUS, 0.2), SgBrush:new(FS_SOLID, white),
                                           SgFont:new(font:family(), font:size(), font:color(), font:style(), CENTER,
                                                      font:angle())))
end
function TrackBase:setHeaderTitleSize(size, minimum) self.header.area:setTextSize(size, minimum) end
function TrackBase:setHeaderColor(color)
  self.header.area:changeStyle(OwnedStyle(SgPen:new(dark_gray, LS_CONTINUOUS, 0.2),
                                           SgBrush:new(FS_SOLID, SgColor(color:r(), color:g(), color:b()))))
end
function TrackBase:setBackgroundColor(color)
  if self.plotArea then
    self.plotArea:changeStyle(OwnedStyle(SgPen:new(dark_gray, LS_CONTINUOUS, 0.2),
                                          SgBrush:new(FS_SOLID, SgColor(color:r(), color:g(), color:b()))))
  end
end
function TrackBase:adjustAxeGrid() return true end
function TrackBase:adjustColspan(n) self.colspan = n end

return TrackBase
