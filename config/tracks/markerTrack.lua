-- The marker track: the well's markers (formation tops) as lines with their names, in the
-- styles of the catalogue. Answers the program reads: setMarkerData(source) -> ok, message.
-- In a single-well display the lines also cross the well's other tracks: a second marker area,
-- without names, fill or border, spans every track above their areas and draws the lines of
-- what the track's columns show, with their type filters (a multi-well display draws its tops
-- over and between the wells by itself).
local Column = ConfigRequire("tracks/columnTrack")
local g = Graphic
local OwnedStyle = OwnedStyle or function(...) return SgStyle:new(...) end

local MarkerTrack = setmetatable({}, {__index = Column})
MarkerTrack.__index = MarkerTrack

-- Above the tracks' areas (level 0), under the fixed header rows.
MarkerTrack.linesLevel = 10

MarkerTrack.setMarkerData = Column.setSource
MarkerTrack.clearMarkerData = Column.clearSource
MarkerTrack.markerDataAdded = Column.addSource
MarkerTrack.markerDataRemoved = Column.removeSource

function MarkerTrack:loadData() self:reload("marker", MarkerTrack.setMarkerData) end

local function addLines(track, display)
  if display.owner or not display.left or not display.right then return end
  local lines = SglMarkerArea:new(g, "MarkerLines", display.left, display.right, BottomMarginGuide,
                                  BottomHeaderGuide, display.xaxe, nil, false)
  lines:setShowNames(false)
  lines:changeStyle(OwnedStyle(SgPen:new(black, LS_NOLINE, 0.1), SgBrush:new(FS_NOFILL, white),
                               SgFont:new("Arial", 7, black, TS_PLAIN, CENTER)))
  lines:setLineSource(track.plotArea)
  lines:setLevel(MarkerTrack.linesLevel)
  track.lines = track:addArea(lines)
end

return function(display, column, options)
  local track = Column.new(MarkerTrack, "marker", display, column, options,
                           {name = Column.tr("Marcadores"), width = 25, columnTitles = true}, Column.namedArea(SglMarkerArea))
  addLines(track, display)
  return track
end
