-- The lithology track: the well's lithology code curve, each stretch filled with the pattern
-- of its lithology and named by it; where codes are missing the column stays blank. Answers
-- the program reads: setLito(source) -> ok, message.
local Column = ConfigRequire("tracks/columnTrack")
local g = Graphic

local LitoTrack = setmetatable({}, {__index = Column})
LitoTrack.__index = LitoTrack

function LitoTrack:setLito(source)
  local ok, message = Column.accept(source)
  if ok then self.plotArea:setData(source) end
  return ok, message
end

function LitoTrack:clearLito() self.plotArea:setData(nil) end

function LitoTrack:loadData() self:reload("lito", LitoTrack.setLito) end

return function(display, column, options)
  return Column.new(LitoTrack, "lito", display, column, options, {name = "Litologia", width = 25},
                    function(d, c)
                      return SglLitoArea:new(g, "Display", c.left, c.right, BottomMarginGuide, BottomHeaderGuide,
                                             d.xaxe, nil, nil, true)
                    end)
end
