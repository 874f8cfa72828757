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
  if defaults.columnTitles then ColumnTrack.useColumnTitles(track, column) end
  return track
end

-- Markers and layers title each of their columns under the track's title: the header becomes
-- the toolkit's column title area over the plot area, its column titles hidden until the
-- program shows them, so that by default it draws as the plain title did.
function ColumnTrack.useColumnTitles(track, column)
  local old = track.header.area
  local head = SglMultiColTextArea:new(g, "Header", column.left, column.right, track.subtitleGuide, TitleGuide,
                                       track.name, track.plotArea)
  -- A copy of the shared title style: the dialog edits this header's font in place.
  local style = old:style()
  local pen, brush = SgPen:new(dark_gray, LS_CONTINUOUS, 0.2), SgBrush:new(FS_SOLID, white)
  local font = SgFont:new("Arial", 9, black)
  pen:update(style:pen(), true)
  brush:update(style:brush(), true)
  font:update(style:font(), true)
  head:changeStyle(OwnedStyle(pen, brush, font))
  g:removeArea(old)
  old:delete()
  track.header.area = head
  track.areas[1] = head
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

-- The track asks the display for its data source of kind ("marker", "lito", ...) when the
-- display reloads or the track is added to a shown well; a multi-well display needs the well.
-- A track built from a table (a saved state) asked for its columns ("wantedColumns": filter and
-- size each): the first load makes them, one source of the kind each.
function ColumnTrack:reload(kind, setter)
  local source = self:dataSrc(kind, 0)
  if not source then return end
  setter(self, source)
  local wanted = self.wantedColumns
  self.wantedColumns = nil
  -- Only areas of several columns (markers, layers) take more than their source.
  if type(wanted) ~= "table" or not self.plotArea.numColumns then return end
  for i = 2, #wanted do
    local extra = self:dataSrc(kind, 0)
    if extra then self:addSource(extra) end
  end
  for i = 1, math.min(#wanted, self.plotArea:numColumns()) do
    local c = wanted[i]
    if c.filter ~= "" then self.plotArea:setColumnFilter(i - 1, c.filter) end
    if c.size and c.size > 0 then self.plotArea:setColumnSize(i - 1, c.size, c.fixed) end
  end
end

-- The column of an extra source, counted from 0; nil when the area does not show it.
function ColumnTrack:columnOf(source)
  for i = 0, self.plotArea:numColumns() - 1 do
    if self.plotArea:columnData(i) == source then return i end
  end
  return nil
end

return ColumnTrack
