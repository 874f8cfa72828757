-- The layer track: the well's layers as boxes in their catalogue styles with their names; a
-- column filter of types (or the overlap views) is the source's. Answers the program reads:
-- setLayerData(source) -> ok, message.
local Column = ConfigRequire("tracks/columnTrack")

local LayerTrack = setmetatable({}, {__index = Column})
LayerTrack.__index = LayerTrack

LayerTrack.setLayerData = Column.setSource
LayerTrack.clearLayerData = Column.clearSource
LayerTrack.layerDataAdded = Column.addSource
LayerTrack.layerDataRemoved = Column.removeSource

function LayerTrack:loadData() self:reload("layer", LayerTrack.setLayerData) end

return function(display, column, options)
  return Column.new(LayerTrack, "layer", display, column, options, {name = Column.tr("Camadas"), width = 25, columnTitles = true},
                    Column.namedArea(SglClassArea))
end
