-- The layer track: the well's layers as boxes in their catalogue styles with their names; a
-- column filter of types (or the overlap views) is the source's. Answers the program reads:
-- setLayerData(source) -> ok, message.
local Column = ConfigRequire("tracks/columnTrack")
local g = Graphic

local LayerTrack = setmetatable({}, {__index = Column})
LayerTrack.__index = LayerTrack

function LayerTrack:setLayerData(source)
  local ok, message = Column.accept(source)
  if ok then self.plotArea:setData(source) end
  return ok, message
end

function LayerTrack:clearLayerData() self.plotArea:setData(nil) end

function LayerTrack:layerDataAdded(source) self.plotArea:addColumn(source) end

function LayerTrack:layerDataRemoved(source)
  local i = self:columnOf(source)
  if i and i > 0 then self.plotArea:removeColumn(i) end
end

function LayerTrack:loadData() self:reload("layer", LayerTrack.setLayerData) end

return function(display, column, options)
  return Column.new(LayerTrack, "layer", display, column, options, {name = "Camadas", width = 25},
                    function(d, c)
                      local area = SglClassArea:new(g, "Display", c.left, c.right, BottomMarginGuide,
                                                    BottomHeaderGuide, d.xaxe, nil, true)
                      area:setShowNames(true)
                      return area
                    end)
end
