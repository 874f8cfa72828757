-- The biostratigraphy track: the classes of the well's biostratigraphy curve as light grey
-- boxes with their names. Answers the program reads: setBioStrat(source) -> ok, message.
local Column = ConfigRequire("tracks/columnTrack")

local BioStratTrack = setmetatable({}, {__index = Column})
BioStratTrack.__index = BioStratTrack

BioStratTrack.setBioStrat = Column.setSource
BioStratTrack.clearBioStrat = Column.clearSource

function BioStratTrack:loadData() self:reload("biostrat", BioStratTrack.setBioStrat) end

return function(display, column, options)
  return Column.new(BioStratTrack, "biostrat", display, column, options, {name = Column.tr("Bioestratigrafia"), width = 25},
                    Column.namedArea(SglClassArea))
end
