-- What the marker, layer, biostratigraphy, IHC and lithology tracks share: one column area
-- across the track, white, with the display's index axis; the program hands it its data
-- sources, which the area owns (a new source, or clearing, deletes the previous one).
local Base = ConfigRequire("tracks/trackBase")
local g = Graphic
local OwnedStyle = OwnedStyle or function(...) return SgStyle:new(...) end

local ColumnTrack = setmetatable({}, {__index = Base})
ColumnTrack.__index = ColumnTrack

-- make(display, column) -> the column area; kind is the track's "type".
function ColumnTrack.new(class, kind, display, column, options, defaults, make)
  local track = setmetatable({type = kind}, class)
  options.name = options.name or defaults.name
  options.width = options.width or defaults.width
  Base.init(track, display, column, options)
  track.width.min = 8
  track.width.max = 120
  local area = make(display, column)
  area:changeStyle(OwnedStyle(SgPen:new(dark_gray, LS_CONTINUOUS, 0.2), SgBrush:new(FS_SOLID, white),
                              SgFont:new("Arial", 7, black, TS_PLAIN, CENTER)))
  track.plotArea = track:addArea(area)
  return track
end

-- A source handed over: anything but a source is refused with a message.
function ColumnTrack.accept(source)
  if source == nil then return false, "fonte de dados ausente" end
  return true, ""
end

-- The answers most column tracks give under their own names: the source becomes the area's
-- data (or an extra column of it), clearing drops it.
function ColumnTrack:setSource(source)
  local ok, message = ColumnTrack.accept(source)
  if ok then self.plotArea:setData(source) end
  return ok, message
end

function ColumnTrack:clearSource() self.plotArea:setData(nil) end

function ColumnTrack:addSource(source) self.plotArea:addColumn(source) end

function ColumnTrack:removeSource(source)
  local i = self:columnOf(source)
  if i and i > 0 then self.plotArea:removeColumn(i) end
end

-- make() for an area class whose boxes or lines carry their names (SglClassArea, SglMarkerArea).
function ColumnTrack.namedArea(areaClass)
  return function(d, c)
    local area = areaClass:new(g, "Display", c.left, c.right, BottomMarginGuide, BottomHeaderGuide, d.xaxe, nil, true)
    area:setShowNames(true)
    return area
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

-- The track asks the display for its data source of kind ("marker", "lito", ...) when the
-- display reloads or the track is added to a shown well; a multi-well display needs the well.
function ColumnTrack:reload(kind, setter)
  if not GetDataSrc then return end
  local source = GetDataSrc(kind, 0, wellNumber(self.display))
  if not source then return end
  if self.sourceFilter and source.setFilter then source:setFilter(self.sourceFilter) end
  setter(self, source)
end

-- The column of an extra source, counted from 0; nil when the area does not show it.
function ColumnTrack:columnOf(source)
  for i = 0, self.plotArea:numColumns() - 1 do
    if self.plotArea:columnData(i) == source then return i end
  end
  return nil
end

return ColumnTrack
