-- A recording twin of the display script for the multi-well state readers: "MultiDisplay" keeps
-- what it receives in the global Received and answers a minimal display table.
local g = Graphic
LeftMarginGuide = SgFixedGuideline:new(g, g:leftGuideline(), 10)
RightMarginGuide = SgFixedGuideline:new(g, g:rightGuideline(), -10)
TopMarginGuide = SgFixedGuideline:new(g, g:topGuideline(), -5)
BottomMarginGuide = SgFixedGuideline:new(g, g:bottomGuideline(), 5)
BottomHeaderGuide = SgFixedGuideline:new(g, TopMarginGuide, -15)

Received = nil

function MultiDisplay(n, t, start, stop, positions, posUnit)
  Received = {n = n, display = t, start = start, stop = stop, positions = positions, posUnit = posUnit}
  return {displays = {}}
end
