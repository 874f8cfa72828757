-- The marker track: the well's markers (formation tops) as lines with their names, in the
-- styles of the catalogue. Answers the program reads: setMarkerData(source) -> ok, message.
local Column = ConfigRequire("tracks/columnTrack")

local MarkerTrack = setmetatable({}, {__index = Column})
MarkerTrack.__index = MarkerTrack

MarkerTrack.setMarkerData = Column.setSource
MarkerTrack.clearMarkerData = Column.clearSource
MarkerTrack.markerDataAdded = Column.addSource
MarkerTrack.markerDataRemoved = Column.removeSource

function MarkerTrack:loadData() self:reload("marker", MarkerTrack.setMarkerData) end

return function(display, column, options)
  return Column.new(MarkerTrack, "marker", display, column, options, {name = "Marcadores", width = 25, columnTitles = true},
                    Column.namedArea(SglMarkerArea))
end
