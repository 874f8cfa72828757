-- The depth track: the display's master axis with its depth labels, titled with its unit.
local Base = ConfigRequire("tracks/trackBase")
local g = Graphic

local DepthTrack = setmetatable({}, {__index = Base})
DepthTrack.__index = DepthTrack

function DepthTrack:setHeaderTitle(title)
  self.header.area:setText(title)
end

return function(display, column, options)
  local track = setmetatable({type = "depth"}, DepthTrack)
  options.name = options.name or "Prof."
  options.width = options.width or 18
  Base.init(track, display, column, options)
  track.width.min = 10
  track.width.max = 40
  local axis = SgAxeArea:new(g, "Display", column.left, column.right, BottomMarginGuide, BottomHeaderGuide, display.xaxe)
  axis:changeStyle(Base.axisStyle)
  track.plotArea = track:addArea(axis)
  track:setHeaderTitle("(" .. (options.unit or "m") .. ")")
  return track
end
