-- The lithology track: the well's lithology code curve, each stretch filled with the pattern
-- of its lithology and named by it; where codes are missing the column stays blank. Answers
-- the program reads: setLito(source) -> ok, message.
local Column = ConfigRequire("tracks/columnTrack")

local LitoTrack = setmetatable({}, {__index = Column})
LitoTrack.__index = LitoTrack

LitoTrack.setLito = Column.setSource
LitoTrack.clearLito = Column.clearSource

-- A track built from a table shows the lithology curve it names (the first one the display can
-- give); else the well's first lithology curve.
function LitoTrack:loadData()
  local wanted = self.wantedCurves
  self.wantedCurves = nil
  for _, id in ipairs(type(wanted) == "table" and wanted or {}) do
    local source = self:dataSrc("lito", 0, id)
    if source then
      LitoTrack.setLito(self, source)
      return
    end
  end
  self:reload("lito", LitoTrack.setLito)
end

return function(display, column, options)
  return Column.new(LitoTrack, "lito", display, column, options, {name = Column.tr("Litologia"), width = 25},
                    function(d, c)
                      return SglLitoArea:new(Graphic, "Display", c.left, c.right, BottomMarginGuide, BottomHeaderGuide,
                                             d.xaxe, nil, nil, true)
                    end)
end
