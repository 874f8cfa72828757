-- A recording fake of the display scripts: every call the program makes appends
-- {name, arguments...} to the global CallLog, and each function answers what the tests program
-- through the global Answers (set by the tests between calls).
CallLog = {}
Answers = {}

local function record(name, ...)
  CallLog[#CallLog + 1] = {name, ...}
end

local g = Graphic
LeftMarginGuide = SgFixedGuideline:new(g, g:leftGuideline(), 10)
RightMarginGuide = SgFixedGuideline:new(g, g:rightGuideline(), -10)
TopMarginGuide = SgFixedGuideline:new(g, g:topGuideline(), -5)
BottomMarginGuide = SgFixedGuideline:new(g, g:bottomGuideline(), 5)
BottomHeaderGuide = SgFixedGuideline:new(g, TopMarginGuide, -15)

local function displayFunction(kind)
  return function(...)
    record(kind, ...)
    return {kind = kind}
  end
end

MultiCrossPlotDisplay = displayFunction("MultiCrossPlotDisplay")
GeoDisplay = displayFunction("GeoDisplay")
HistoDisplay = displayFunction("HistoDisplay")
PlotDisplay = displayFunction("PlotDisplay")
StatsDisplay = displayFunction("StatsDisplay")
BoxplotDisplay = displayFunction("BoxplotDisplay")
EventChartDisplay = displayFunction("EventChartDisplay")

-- The change history: groups nest, insideGroup answers Answers.insideGroup when set.
local changeStack = {depth = 0}
function changeStack:clearState(flag) record("clearState", flag) self.depth = 0 end
function changeStack:beginGroup(name) record("beginGroup", name) self.depth = self.depth + 1 end
function changeStack:endGroup() record("endGroup") self.depth = self.depth - 1 end
function changeStack:insideGroup()
  record("insideGroup")
  if Answers.insideGroup ~= nil then return Answers.insideGroup end
  return self.depth
end
-- What a script does after recording an action.
function changeStack:record(name) StackActionAdded(name) end
ChangeStack = changeStack

function CurrentChangeStack()
  record("CurrentChangeStack")
  return changeStack
end

local styleManager = {}
function styleManager:init() record("init") return true end
function CurrentStyleManager()
  record("CurrentStyleManager")
  return styleManager
end

FakeTrack = ConfigRequire("tracks/fakeTrack")

-- The well display object: each method records its call and answers Answers[name] (a table of
-- results, or a function of the arguments). It has no "showWellName".
local wellDisplay = {}
for _, name in ipairs({"numTracks", "track", "trackList", "addTrack", "removeTrack", "moveTrack", "trackSize",
                       "trackAutoSize", "setTrackSize", "loadData", "setTitle", "setDisplayColor", "setHeaderColor",
                       "setShowWellName"}) do
  wellDisplay[name] = function(self, ...)
    record(name, ...)
    local answer = Answers[name]
    if type(answer) == "function" then return answer(...) end
    if type(answer) == "table" then return unpack(answer) end
    return answer
  end
end
WellDisplayObject = wellDisplay

function SingleDisplay(...)
  record("SingleDisplay", ...)
  return wellDisplay
end

-- Track tables of the fake, for the answers of "track" and "trackList".
FakeTracks = {
  {name = "profundidade", _oid = 1, type = "depth"},
  {name = "entre camadas", _oid = 2, type = "classBetweenLayers"},
  {name = "perfis", _oid = 12, type = "log", templateName = "modelo"},
}
