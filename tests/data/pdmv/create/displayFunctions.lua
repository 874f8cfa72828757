-- A recording twin of the display script for the creation tests: every call the program makes is
-- told to the test's native "TstRecord"(text) as one line, the tracks described compactly:
-- "depth=<includeDepthTrack> <templateName>{<id>:<dim>,...} ..." with "nil" for a hole in the
-- tracks and "-" for one in a track's curves. The tests append one variant line below.
local g = Graphic
LeftMarginGuide = SgFixedGuideline:new(g, g:leftGuideline(), 10)
RightMarginGuide = SgFixedGuideline:new(g, g:rightGuideline(), -10)
TopMarginGuide = SgFixedGuideline:new(g, g:topGuideline(), -5)
BottomMarginGuide = SgFixedGuideline:new(g, g:bottomGuideline(), 5)
BottomHeaderGuide = SgFixedGuideline:new(g, TopMarginGuide, -15)

local function describe(options)
  local parts = {"depth=" .. tostring(options.includeDepthTrack)}
  local tracks = options.tracks
  for i = 1, table.maxn(tracks) do
    local t = tracks[i]
    if type(t) ~= "table" then
      parts[#parts + 1] = "nil"
    else
      local entries = {}
      if type(t.curves) == "table" then
        for j = 1, table.maxn(t.curves) do
          local e = t.curves[j]
          entries[#entries + 1] = type(e) == "table" and (tostring(e.id) .. ":" .. tostring(e.dim)) or "-"
        end
      end
      parts[#parts + 1] = (t.templateName or "") .. "{" .. table.concat(entries, ",") .. "}"
    end
  end
  return table.concat(parts, " ")
end

local changeStack = {}
function changeStack:clearState(flag) end
function changeStack:insideGroup() return 0 end
function CurrentChangeStack()
  TstRecord("CurrentChangeStack")
  return changeStack
end

local styleManager = {}
function styleManager:init() return true end
function CurrentStyleManager()
  TstRecord("CurrentStyleManager")
  return styleManager
end

WellDisplayObject = {}
function WellDisplayObject:numTracks() return 0 end

function SingleDisplay(options)
  TstRecord("SingleDisplay " .. describe(options))
  LastOptions = options
  WellDisplayObject.xaxe = SgAxe:new("xaxe", X_AXE, VERTICAL, true, "m")
  return WellDisplayObject
end
