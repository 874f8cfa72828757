-- The IHC track: the well's hydrocarbon indications as symbols (one per code) at their
-- intervals. Answers the program reads: setIhc(source) -> ok, message. The draw mode and the
-- styles the program sets are kept for the next source.
local Column = ConfigRequire("tracks/columnTrack")
local g = Graphic
local OwnedStyle = OwnedStyle or function(...) return SgStyle:new(...) end

local IhcTrack = setmetatable({}, {__index = Column})
IhcTrack.__index = IhcTrack

function IhcTrack:applyStyles()
  local series = self.plotArea:dataSeries()
  if not series then return end
  if self.drawMode then series:setDrawMode(self.drawMode) end
  if self.linePen then series:changeStyle(OwnedStyle(self.linePen)) end
  local m, mark = self.markerStyle, series:markerStyle()
  if m and mark then
    mark:setType(m.kind)
    -- The size is in millimetres, as the area's own 5 mm.
    mark:setSize(m.size)
    if mark:pen() then mark:pen():setColor(m.color) end
    if mark:brush() then mark:brush():setFgColor(m.color) end
  end
end

function IhcTrack:setIhc(source)
  local ok, message = Column.setSource(self, source)
  if ok then self:applyStyles() end
  return ok, message
end

IhcTrack.clearIhc = Column.clearSource

function IhcTrack:setIhcDrawMode(mode)
  self.drawMode = mode
  self:applyStyles()
end

function IhcTrack:setIhcLineStyle(pen, flag)
  -- The new pen keeps a copy of the colour.
  self.linePen = SgPen:new(pen:color(), pen:lineStyle(), pen:width())
  self:applyStyles()
end

function IhcTrack:setIhcMarkerStyle(color, kind, size)
  self.markerStyle = {color = SgColor(color:r(), color:g(), color:b()), kind = kind, size = size}
  self:applyStyles()
end

function IhcTrack:loadData() self:reload("ihc", IhcTrack.setIhc) end

return function(display, column, options)
  return Column.new(IhcTrack, "ihc", display, column, options, {name = Column.tr("IHC"), width = 15},
                    function(d, c)
                      return SglIhcArea:new(g, "Display", c.left, c.right, BottomMarginGuide, BottomHeaderGuide,
                                            d.xaxe, nil, true)
                    end)
end
