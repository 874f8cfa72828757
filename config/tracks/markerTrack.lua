-- The marker track: the well's markers (formation tops) as lines with their names, in the
-- styles of the catalogue. Answers the program reads: setMarkerData(source) -> ok, message.
local Column = ConfigRequire("tracks/columnTrack")
local g = Graphic

local MarkerTrack = setmetatable({}, {__index = Column})
MarkerTrack.__index = MarkerTrack

function MarkerTrack:setMarkerData(source)
  local ok, message = Column.accept(source)
  if ok then self.plotArea:setData(source) end
  return ok, message
end

function MarkerTrack:clearMarkerData() self.plotArea:setData(nil) end

function MarkerTrack:markerDataAdded(source) self.plotArea:addColumn(source) end

function MarkerTrack:markerDataRemoved(source)
  local i = self:columnOf(source)
  if i and i > 0 then self.plotArea:removeColumn(i) end
end

function MarkerTrack:loadData() self:reload("marker", MarkerTrack.setMarkerData) end

return function(display, column, options)
  return Column.new(MarkerTrack, "marker", display, column, options, {name = "Marcadores", width = 25},
                    function(d, c)
                      local area = SglMarkerArea:new(g, "Display", c.left, c.right, BottomMarginGuide,
                                                     BottomHeaderGuide, d.xaxe, nil, true)
                      area:setShowNames(true)
                      return area
                    end)
end
