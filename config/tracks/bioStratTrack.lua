-- The biostratigraphy track: the classes of the well's biostratigraphy curve as light grey
-- boxes with their names. Answers the program reads: setBioStrat(source) -> ok, message.
local Column = ConfigRequire("tracks/columnTrack")
local g = Graphic

local BioStratTrack = setmetatable({}, {__index = Column})
BioStratTrack.__index = BioStratTrack

function BioStratTrack:setBioStrat(source)
  local ok, message = Column.accept(source)
  if ok then self.plotArea:setData(source) end
  return ok, message
end

function BioStratTrack:clearBioStrat() self.plotArea:setData(nil) end

function BioStratTrack:loadData() self:reload("biostrat", BioStratTrack.setBioStrat) end

return function(display, column, options)
  return Column.new(BioStratTrack, "biostrat", display, column, options, {name = "Bioestratigrafia", width = 25},
                    function(d, c)
                      local area = SglClassArea:new(g, "Display", c.left, c.right, BottomMarginGuide,
                                                    BottomHeaderGuide, d.xaxe, nil, true)
                      area:setShowNames(true)
                      return area
                    end)
end
