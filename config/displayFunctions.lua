-- Display scripts of Zorna's well-log displays. The program runs this file in a fresh Lua state
-- for every display it builds (the template sandbox: no io, os, package, debug or loaders), with
-- the toolkit's classes, "ConfigPath" (this folder), "Graphic" (the display's graphic),
-- "ConfigRequire"(name), which loads a track script of the "tracks" folder once, and
-- "ShowsSaved"(object, key, value, ...), whether an object already shows a saved setting.
--
-- What the program needs of this file:
-- * the guideline globals LeftMarginGuide, RightMarginGuide, TopMarginGuide, BottomMarginGuide
--   and BottomHeaderGuide;
-- * "SingleDisplay"(options): the well display object (methods called with the object as self;
--   track positions count from 1);
-- * "MultiDisplay"(n, wells, start, stop, positions, posUnit): the multi-well display object,
--   the wells centred at their positions, the same methods with the well first (counting
--   from 1), and "wellAxe"(well), "wellHeader"(well); the fields "masterAxe",
--   "leftPos", "rightPos", "displayPos", "displayPositionType", "posUnit" and "displays"; the
--   methods "setDisplayPosition", "setVerticalDatum" and "clearVerticalDatum", which report
--   back through the program's "SetAxePosParameters", "WellPositionChanged" and "DatumChanged";
-- * "CurrentChangeStack"(): the display's change history (clearState, beginGroup, endGroup,
--   insideGroup giving the number of open groups); every recorded action is announced with the
--   program's "StackActionAdded"(name);
-- * "CurrentStyleManager"(): an object with "init".
-- * "MultiCrossPlotDisplay"(): the cross plot, a table of its graphic objects under the names
--   "plotArea" (object name "generalPlotAreaOverlay") and "selectionArea" (a transparent plot
--   area over the same two axes, object name "selectionArea"), "hAxe", "vAxe", "titleArea",
--   "subtitleArea", "hAxeTitleArea", "vAxeTitleArea", "linearTitleArea", "gridX", "gridY",
--   "hAxeArea" and "vAxeArea"; the graphic owns them all.
-- * "StatsDisplay"() and "BoxplotDisplay"(): the histogram and the box plot of curve statistics,
--   tables of their graphic objects under the names each chart looks up (listed above each
--   function), each of the class given there.
-- * "GeoDisplay"(): the map, a table of its plot area "plotArea" over the whole canvas and its
--   axes "hAxe" and "vAxe" in metres, which the map display deletes (no area owns them).
-- Display kinds this file does not define fail with "Função <kind> não encontrada".

local g = Graphic
-- Marks a shown text for translation: the sandbox has no tr(), the program translates the text
-- where it shows it (context "luaContext").
local function tr_dummy(text) return text end
g:style():brush():setFgColor(white)

-- Styles handed to areas and series, which only use them: the display deletes them after its
-- graphic (DisplayOwns), where the program gives that function.
function OwnedStyle(...)
  local style = SgStyle:new(...)
  if DisplayOwns then DisplayOwns(style) end
  return style
end

-- Axes that no area owns (plot areas only use theirs) go the same way; one the script deletes
-- itself is forgotten.
function OwnedAxe(...)
  local axe = SgAxe:new(...)
  if DisplayOwns then DisplayOwns(axe) end
  return axe
end

-- Margins of 5 mm, a title band of 8 mm and the track headers below it, 25 mm high for one curve
-- and 12 mm more for each further curve of the fullest log track (up to 8), so that each curve's
-- scale and title keep their room. The bottom of the headers is the log headers' height
-- guideline: a set header height moves it down.
LeftMarginGuide = SgFixedGuideline:new(g, g:leftGuideline(), 5)
RightMarginGuide = SgFixedGuideline:new(g, g:rightGuideline(), -5)
TopMarginGuide = SgFixedGuideline:new(g, g:topGuideline(), -5)
BottomMarginGuide = SgFixedGuideline:new(g, g:bottomGuideline(), 5)
TitleGuide = SgFixedGuideline:new(g, TopMarginGuide, -8)
BottomHeaderGuide = SgAxeGuideline:new(g, TitleGuide, -25, -109, 1, 8)
HeaderHeightGuide = BottomHeaderGuide

------------------------------------------------------------------------------------------------
-- Change history: actions with their undo and redo functions; a group gathers the actions
-- recorded while it is open into one.
------------------------------------------------------------------------------------------------
ChangeHistory = {}
ChangeHistory.__index = ChangeHistory

function ChangeHistory.new()
  return setmetatable({done = {}, undone = {}, groups = {}}, ChangeHistory)
end

function ChangeHistory:clearState(flag)
  self.done, self.undone, self.groups = {}, {}, {}
end

function ChangeHistory:beginGroup(name)
  self.groups[#self.groups + 1] = {name = name, actions = {}}
end

function ChangeHistory:insideGroup()
  return #self.groups
end

local function runAll(actions, field, reverse)
  local first, last, step = 1, #actions, 1
  if reverse then first, last, step = #actions, 1, -1 end
  for i = first, last, step do
    local f = actions[i][field]
    if f then f() end
  end
end

local function groupAction(group)
  return {
    name = group.name,
    undo = function() runAll(group.actions, "undo", true) end,
    redo = function() runAll(group.actions, "redo", false) end,
  }
end

function ChangeHistory:push(action)
  local open = self.groups[#self.groups]
  if open then
    open.actions[#open.actions + 1] = action
  else
    self.done[#self.done + 1] = action
    self.undone = {}
  end
end

function ChangeHistory:endGroup()
  local group = table.remove(self.groups)
  if group and #group.actions > 0 then
    self:push(groupAction(group))
  end
end

-- Records a change already made; undo and redo are functions (either may be nil).
function ChangeHistory:record(name, undo, redo)
  self:push({name = name, undo = undo, redo = redo})
  -- The program gives the function once the display has its change stack.
  if StackActionAdded then StackActionAdded(name) end
end

function ChangeHistory:count() return #self.done end
function ChangeHistory:canUndo() return #self.done > 0 end
function ChangeHistory:canRedo() return #self.undone > 0 end
function ChangeHistory:lastName() local a = self.done[#self.done] return a and a.name end

function ChangeHistory:undo()
  local action = table.remove(self.done)
  if not action then return false end
  if action.undo then action.undo() end
  self.undone[#self.undone + 1] = action
  return true
end

function ChangeHistory:redo()
  local action = table.remove(self.undone)
  if not action then return false end
  if action.redo then action.redo() end
  self.done[#self.done + 1] = action
  return true
end

History = ChangeHistory.new()

function CurrentChangeStack()
  return History
end

------------------------------------------------------------------------------------------------
-- Style manager: the program's bindings do the work; the object only has to exist.
------------------------------------------------------------------------------------------------
StyleManager = {ready = false}
function StyleManager:init()
  self.ready = true
  return true
end

function CurrentStyleManager()
  return StyleManager
end

------------------------------------------------------------------------------------------------
-- The well display object.
------------------------------------------------------------------------------------------------
-- Track kind names of addTrack: their script in the "tracks" folder and the kind key the
-- program knows them by.
TrackKinds = {
  DepthTrack = {script = "tracks/depthTrack", key = "depth"},
  LeftDepthTrack = {script = "tracks/depthTrack", key = "depth"},
  RightDepthTrack = {script = "tracks/depthTrack", key = "depth"},
  LogTrack = {script = "tracks/logTrack", key = "log"},
  LitoTrack = {script = "tracks/litoTrack", key = "lito"},
  MarkerTrack = {script = "tracks/markerTrack", key = "marker"},
  IhcTrack = {script = "tracks/ihcTrack", key = "ihc"},
  ImageTrack = {script = "tracks/imageTrack", key = "image"},
  BioStratTrack = {script = "tracks/bioStratTrack", key = "biostrat"},
  LayerTrack = {script = "tracks/layerTrack", key = "layer"},
}

WellDisplay = {}
WellDisplay.__index = WellDisplay

-- A depth axis of manual limits, running downwards (limits given high first).
local function depthAxe(name, unit, top, bottom)
  local axe = OwnedAxe(name, X_AXE, VERTICAL, true, unit or "m")
  axe:setAutoMode(false)
  axe:setLimits(bottom or 1000, top or 0)
  return axe
end

-- options.xaxe and options.owner: a well of a multi-well display, on the display's master axis,
-- placed by its owner; options.number names its picking area.
function WellDisplay.new(options)
  options = options or {}
  local self = setmetatable({tracks = {}, nextOid = 1, wellName = options.title or "", showName = true,
                             owner = options.owner}, WellDisplay)
  if options.xaxe then
    self.xaxe = options.xaxe
  else
    -- The master axis: depth downwards, shared by every track.
    self.xaxe = depthAxe("xaxe", options.unit, options.top, options.bottom)
  end
  -- A well of a multi-well display is centred at its position between the margins, but no
  -- further right than leaves room for the wells after it (its "latest" centre) and no closer
  -- than the gap to the previous well (its "packed" centre). The graphic is at least as wide as
  -- the packed wells, so that every well has its own width whatever the others' are.
  if self.owner then
    self.regular = SgRelativeGuideline:new(g, LeftMarginGuide, RightMarginGuide, 0.5)
    self.latest = SgFixedGuideline:new(g, RightMarginGuide, 0)
    self.spread = SgMinGuideline:new(g, self.regular, self.latest)
    self.packed = SgFixedGuideline:new(g, options.previous and options.previous.right or LeftMarginGuide, 0)
    self.centre = SgMaxGuideline:new(g, self.spread, self.packed)
    self.base = SgFixedGuideline:new(g, self.centre, 0)
  end
  local origin = self.base or LeftMarginGuide
  self.left = SgFixedGuideline:new(g, origin, 0)
  self.right = SgFixedGuideline:new(g, origin, 0)
  -- One plot area spans the well's tracks (depth picking); added first, so the tracks' areas
  -- lie above it for the tasks that look for the area under the mouse. It only uses its axes:
  -- the display owns them (OwnedAxe), and the tracks share the depth axis.
  self.wellArea = SgPlotArea:new(g, "wellTracks" .. tostring(options.number or 1), self.left, self.right,
                                 BottomMarginGuide, BottomHeaderGuide, self.xaxe,
                                 OwnedAxe("wellPosition", Y_AXE, HORIZONTAL, false), not DisplayOwns)
  -- A well of a multi-well display has its name over its own tracks, in a header row: it stays
  -- with the track headers when the header is fixed and is picked like them.
  local titleRight = self.owner and self.right or RightMarginGuide
  local titleLeft = self.owner and self.left or LeftMarginGuide
  local title = SgTextArea:new(g, self.owner and "Header" or "Title", titleLeft, titleRight, TitleGuide,
                               TopMarginGuide, self.wellName)
  title:changeStyle(OwnedStyle(SgPen:new(black, LS_NOLINE), SgBrush:new(FS_NOFILL, white),
                                SgFont:new("Arial", 12, black, TS_BOLD, CENTER)))
  -- Scrolled across, a correlation keeps the name over the part of the well in view.
  if self.owner then title:setKeepTextInView(true) end
  self.display = {header = {area = title}}
  self.header = self.display.header
  return self
end

-- Places the tracks side by side from x (mm from the left margin), each at its width in mm;
-- returns where the well ends.
function WellDisplay:placeFrom(x)
  self.left:setOffset(x)
  for _, t in ipairs(self.tracks) do
    t.column.left:setOffset(x)
    x = x + t.width.desired
    t.column.right:setOffset(x)
  end
  self.right:setOffset(x)
  return x
end

-- The wells of a multi-well display are placed by their owner, one after the other.
-- The width of the well's tracks (mm).
function WellDisplay:width()
  local width = 0
  for _, t in ipairs(self.tracks) do width = width + t.width.desired end
  return width
end

function WellDisplay:layout()
  if self.owner then return self.owner:layout() end
  self:placeFrom(0)
end

function WellDisplay:numTracks()
  return #self.tracks
end

function WellDisplay:track(i)
  local t = self.tracks[i]
  if not t then return nil end
  return t, t.kindKey
end

function WellDisplay:trackList(key, value)
  local list, kinds = {}, {}
  for _, t in ipairs(self.tracks) do
    if key == nil or key == "" or t[key] == value then
      list[#list + 1] = t
      kinds[#kinds + 1] = t.kindKey
    end
  end
  return list, kinds
end

function WellDisplay:addTrack(kindName, pos, options)
  local kind = TrackKinds[kindName]
  if not kind then return false end
  local ok, make = pcall(ConfigRequire, kind.script)
  if not ok or type(make) ~= "function" then return false end
  pos = math.max(1, math.min(pos or (#self.tracks + 1), #self.tracks + 1))
  -- A track keeps the name it was asked by: the viewer names depth tracks by their place.
  options = options or {}
  if options.templateName == nil or options.templateName == "" then
    local named = {}
    for k, v in pairs(options) do named[k] = v end
    named.templateName = kindName
    options = named
  end
  local origin = self.base or LeftMarginGuide
  local column = {left = SgFixedGuideline:new(g, origin, 0), right = SgFixedGuideline:new(g, origin, 0)}
  local track = make(self, column, options)
  track.kindKey = kind.key
  track.kindName = kindName
  track.column = column
  -- A saved track keeps its number: its styles are kept under it.
  local oid = options.oid
  if type(oid) ~= "number" or oid < 1 or oid ~= math.floor(oid) then oid = nil end
  for _, other in ipairs(self.tracks) do
    if other._oid == oid then oid = nil break end
  end
  track._oid = oid or self.nextOid
  self.nextOid = math.max(self.nextOid, track._oid + 1)
  table.insert(self.tracks, pos, track)
  self:layout()
  return true, track
end

function WellDisplay:removeTrack(i)
  local t = table.remove(self.tracks, i)
  if not t then return false end
  if t.destroy then t:destroy() end
  -- Its guidelines stay with the graphic: at the origin they no longer widen it.
  t.column.left:setOffset(0)
  t.column.right:setOffset(0)
  self:layout()
  return true
end

-- from counts from 1; to is the 0-based position the track goes to.
function WellDisplay:moveTrack(from, to)
  local t = self.tracks[from]
  if not t or to < 0 or to >= #self.tracks then return false end
  table.remove(self.tracks, from)
  table.insert(self.tracks, to + 1, t)
  self:layout()
  return true
end

function WellDisplay:trackSize(i)
  local t = self.tracks[i]
  return t and t.width.desired or 0
end

function WellDisplay:trackAutoSize(i)
  local t = self.tracks[i]
  return t ~= nil and t.autoSize == true
end

-- -1 asks for the track's automatic width (the one it was made with); other sizes are kept
-- within the track's limits, and a size that is not above 0 changes nothing.
function WellDisplay:setTrackSize(i, size)
  local t = self.tracks[i]
  if not t or type(size) ~= "number" or size ~= size then return end
  local newSize, newAuto
  if size == -1 then
    newSize, newAuto = t.width.auto or t.width.desired, true
  elseif size > 0 then
    newSize, newAuto = math.max(t.width.min, math.min(t.width.max, size)), nil
  else
    return
  end
  local oldSize, oldAuto = t.width.desired, t.autoSize
  t.width.desired, t.autoSize = newSize, newAuto
  self:layout()
  History:record("Largura de trilha alterada",
                 function() t.width.desired, t.autoSize = oldSize, oldAuto self:layout() end,
                 function() t.width.desired, t.autoSize = newSize, newAuto self:layout() end)
end

function WellDisplay:loadData()
  for _, t in ipairs(self.tracks) do
    if t.loadData then t:loadData() end
    local pending = t.pendingFills
    t.pendingFills = nil
    if pending then pending() end
  end
end

function WellDisplay:setTitle(title)
  self.wellName = title
  self.header.area:setText(self.showName and title or "")
end

function WellDisplay:showWellName()
  return self.showName
end

function WellDisplay:setShowWellName(show)
  self.showName = show
  self.header.area:setText(show and self.wellName or "")
end

-- Colours are copied, not kept: the program's objects are only lent.
function WellDisplay:setDisplayColor(color)
  g:style():brush():setFgColor(SgColor(color:r(), color:g(), color:b()))
end

-- The well's header: the band with its name above its tracks (what "wellHeader" gives and the
-- saved displays keep). Each well has a style of its own, changed in place; the band is filled
-- from then on.
function WellDisplay:setHeaderColor(color)
  local brush = self.header.area:style():brush()
  brush:setFgColor(SgColor(color:r(), color:g(), color:b()))
  brush:setFillStyle(FS_SOLID)
end

-- Whether the well's header band already has that colour.
function WellDisplay:hasHeaderColor(color)
  local c = self.header.area:style():brush():fgColor()
  return c:r() == color:r() and c:g() == color:g() and c:b() == color:b()
end

-- The kind of a track table: its template name, else what its entries hold.
local entryKinds = {lithologyinternalcode = "LitoTrack", markerdata = "MarkerTrack", layerdata = "LayerTrack",
                    biostratigraphy = "BioStratTrack"}

local function trackKindOf(t)
  if t.templateName and TrackKinds[t.templateName] then return t.templateName end
  if t.indexAutoMode ~= nil then return "DepthTrack" end
  local curves = t.curves
  if type(curves) ~= "table" then return nil end
  -- The readers leave holes where nothing fits: walk to table.maxn, skip the nils.
  for j = 1, table.maxn(curves) do
    local e = curves[j]
    if type(e) == "table" then
      if e.type == "ihc" then return "IhcTrack" end
      return entryKinds[e.semantic] or "LogTrack"
    end
  end
  return "LogTrack"
end

local function eachEntry(t, f)
  local curves = t.curves
  if type(curves) ~= "table" then return end
  for j = 1, table.maxn(curves) do
    local e = curves[j]
    if type(e) == "table" then f(e) end
  end
end

-- The depth window and unit: a manual depth track's limits, else the span of the sources.
local function depthWindow(tracks, options)
  local top, bottom, unit = options.top, options.bottom, options.unit
  for i = 1, table.maxn(tracks) do
    local t = tracks[i]
    -- A saved axis keeps its limits as they were set: the bottom first.
    if type(t) == "table" and t.indexAutoMode == false and t.indexFirst ~= t.indexLast then
      top, bottom = top or t.indexLast, bottom or t.indexFirst
    end
  end
  local low, high
  for i = 1, table.maxn(tracks) do
    local t = tracks[i]
    if type(t) == "table" then
      eachEntry(t, function(e)
        if e.dataSrc and e.dataSrc.domain then
          -- Column sources (markers, layers, classes) answer no domain and hand back what they
          -- are given: NaN, which the test below passes over, never a depth of 0.
          local lo, hi = e.dataSrc:domain(0 / 0, 0 / 0)
          if lo and hi and lo <= hi then
            low = low and math.min(low, lo) or lo
            high = high and math.max(high, hi) or hi
          end
          if not unit and e.dataSrc.unitX then
            local u = e.dataSrc:unitX()
            if u and u ~= "" then unit = u end
          end
        end
      end)
    end
  end
  return top or low, bottom or high, unit
end

-- A toolkit value of a reader's table: a template gives colours, fonts and pens as Lua texts,
-- evaluated only by the program's EvalStyleText.
local function styleValue(v)
  if type(v) == "string" then return TemplateStyle(v, nil) end
  return v
end

-- A colour the readers handed on (a state's object or a template's text); nil for anything else
-- a template's text may give.
local function colorValue(v)
  local c = styleValue(v)
  if type(c) ~= "userdata" then return nil end
  local ok, r, gr, b = pcall(function() return c:r(), c:g(), c:b() end)
  if ok and type(r) == "number" and type(gr) == "number" and type(b) == "number" then return c end
  return nil
end

-- Whether object already shows a value a saved display or a template gives (the program's
-- ShowsSaved, which compares as the display's state keeps it): a track built from a table leaves
-- out what a new track already has. Without ShowsSaved every value is applied.
local function shows(object, key, ...)
  return ShowsSaved ~= nil and object ~= nil and ShowsSaved(object, key, ...) == true
end

local function applyFill(track, log, fill, byId)
  local copy = {}
  for k, v in pairs(fill) do copy[k] = v end
  local brush = styleValue(fill.styleBrush)
  copy.styleBrush = type(brush) == "userdata" and brush or nil
  if fill.fillCurId then copy.fillCurIndex = byId[fill.fillCurId .. ":" .. tostring(fill.fillCurDim or 0)] end
  track:setLogFillStyle(log, copy, false)
end

local function fillLogTrack(track, t)
  local byId, fills = {}, {}
  eachEntry(t, function(e)
    if e.dataSrc and track:addLog(e.dataSrc, e.dim or 0, e.id, e.semantic, true) then
      local pos = #track.logs
      -- As when the program adds a track's first log: it names an untitled index axis.
      if pos == 1 and track.xaxe and track.xaxe:nameExt() == "" then track:setLogAxeTitle(0, "Indice") end
      -- The header names the curve, not its identity, and the unit its values are drawn in.
      if e.dataSrc.name then
        local title, unit = e.dataSrc:name(), e.dataSrc.unitY and e.dataSrc:unitY() or ""
        if unit ~= "" then title = title .. " (" .. unit .. ")" end
        track:setLogAxeTitle(pos, title)
      end
      byId[tostring(e.id) .. ":" .. tostring(e.dim or 0)] = pos
      if type(e.fillInfo) == "table" then fills[#fills + 1] = {pos, e.fillInfo} end
    end
  end)
  local function apply() for _, f in ipairs(fills) do applyFill(track, f[1], f[2], byId) end end
  apply()
  -- While the display is being made the program has not given GetGradient and GetDataSrc yet: a
  -- colour scale's gradient and a curve of another track come with the display's first loadData.
  if #fills > 0 and not (GetGradient and GetDataSrc) then track.pendingFills = apply end
  for _, side in ipairs({"h", "v"}) do
    local vertical = side == "v"
    local grid = track.grid and track:grid(vertical)
    local visible = t[side .. "GridVisible"]
    if visible ~= nil and not shows(grid, "visible", visible) then track:setGridVisible(vertical, visible) end
    local major, minor = styleValue(t[side .. "MajorPen"]), styleValue(t[side .. "MinorPen"])
    if type(major) == "userdata" and not shows(grid, "pen", major) then
      track:setGridMajorLineStyle(vertical, major, false)
    end
    if type(minor) == "userdata" and not shows(grid, "minorPen", minor) then
      track:setGridMinorLineStyle(vertical, minor, false)
    end
    local step, minorStep = t[side .. "GridMajor"], t[side .. "GridMinor"] or 0
    -- The vertical grid's step is that of the track's grid axis.
    if t[side .. "RegularGrid"] and step and not (vertical and shows(track.gridAxe, "step", step, minorStep)) then
      track:setGridStep(vertical, step, minorStep)
    end
  end
end

-- The pictures of an image table: each between its depths (both 0: not placed), with its cut.
local function fillImageTrack(track, t)
  eachEntry(t, function(e)
    if type(e.imageId) ~= "string" or not track:addImage(e.imageId, e.imagePath) then return end
    local top, bottom = tonumber(e.topImage) or 0, tonumber(e.bottomImage) or 0
    if top ~= 0 or bottom ~= 0 then track:setImageLimits(e.imageId, bottom, top, false) end
    local cuts = {e.topCutImage or 0, e.bottomCutImage or 0, e.leftCutImage or 0, e.rightCutImage or 0}
    if cuts[1] ~= 0 or cuts[2] ~= 0 or cuts[3] ~= 0 or cuts[4] ~= 0 then
      track:setCutImagePosition(e.imageId, cuts[1], cuts[2], cuts[3], cuts[4])
    end
  end)
end

-- The columns a column track's table asks for (filter and size each). The sources in the table
-- stay the program's: the track fetches its own (which its area then owns) when it loads data.
local function wantedColumns(t)
  local columns = {}
  eachEntry(t, function(e)
    columns[#columns + 1] = {filter = type(e.filter) == "string" and e.filter or "",
                             size = tonumber(e.columnSize), fixed = e.fixedColumnSize == true}
  end)
  return columns
end

-- The identities of the curves a track's table names (a lithology track's stored curve).
local function wantedCurves(t)
  local ids = {}
  eachEntry(t, function(e)
    if e.id ~= nil and e.id ~= "" then ids[#ids + 1] = tostring(e.id) end
  end)
  return ids
end

-- The subtitle row, header and background colours of a track's table (a saved state's objects
-- or a template's texts).
local function dressTrack(track, t)
  if t.subtitle ~= nil and track.setSubtitle then
    local font, color = styleValue(t.subtitleFont), styleValue(t.subtitleColor)
    local s = {text = tostring(t.subtitle), color = type(color) == "userdata" and color or nil,
               font = type(font) == "userdata" and font or nil, vertical = t.subtitleVertical,
               textSize = tonumber(t.subtitleTextSize), minTextSize = tonumber(t.subtitleMinTextSize),
               colspan = tonumber(t.subtitleColspan), height = tonumber(t.subtitleHeight)}
    -- What the row already shows stays out: the font is given at the angle the row's
    -- vertical setting asks for.
    local row = track.header and track.header.subtitle
    if shows(row, "text", s.text) then s.text = nil end
    if s.height and shows(row, "height", s.height) then s.height = nil end
    if s.color and shows(row, "color", s.color) then s.color = nil end
    if s.font then
      local angle = nil
      if s.vertical ~= nil then angle = s.vertical and 90 or 0 end
      if shows(row, "font", s.font, angle) then s.font, s.vertical = nil, nil end
    end
    if (s.textSize or 0) > 0 and shows(row, "textSize", s.textSize, s.minTextSize or 0) then
      s.textSize, s.minTextSize = nil, nil
    end
    if s.colspan and shows(row, "colspan", s.colspan) then s.colspan = nil end
    if next(s) ~= nil then track:setSubtitle(s) end
  end
  local header, background = styleValue(t.headerColor), styleValue(t.backgroundColor)
  local area = track.header and track.header.area
  if type(header) == "userdata" and track.setHeaderColor and not shows(area, "color", header) then
    track:setHeaderColor(header)
  end
  if type(background) == "userdata" and track.setBackgroundColor and not shows(track.plotArea, "color", background) then
    track:setBackgroundColor(background)
  end
end

-- Value axes adjusted to another of the track ("axes" entries with a master).
local function adjustLogAxes(track, t)
  if type(t.axes) ~= "table" then return end
  for i = 1, table.maxn(t.axes) do
    local a = t.axes[i]
    if type(a) == "table" and a.hasMaster and type(a.id) == "number" and type(a.masterIndex) == "number" then
      local own, master = track.logs[a.id + 1], track.logs[a.masterIndex + 1]
      if own and master and own ~= master then
        own.axe:adjustAxe(master.axe, a.masterLeft or 0, a.masterRight or 0, a.secondaryLeft or 0,
                          a.secondaryRight or 0)
      end
    end
  end
end

-- Builds one track from a reader's table; false when its kind has no script here.
local function addTrackFromTable(display, t, unit)
  local kind = trackKindOf(t)
  if not kind then return false end
  local options = {templateName = t.templateName, width = t.trackSize, unit = unit, oid = t.trackId}
  if t.title and t.title ~= "" then options.name = t.title end
  if not display:addTrack(kind, nil, options) then return false end
  local track = display.tracks[#display.tracks]
  -- The logs first: a log track's header becomes its axes header, which takes the title font.
  if track.addLog then
    fillLogTrack(track, t)
    adjustLogAxes(track, t)
    if track.applyHeaderTable then track:applyHeaderTable(t) end
  end
  if track.addImage then fillImageTrack(track, t) end
  if track.reload then
    track.wantedColumns = wantedColumns(t)
    track.wantedCurves = wantedCurves(t)
  end
  -- A log track's title font is that of its axes header once it has one.
  local font = styleValue(t.titleFont)
  local title = track.header and track.header.area
  local shown = track.axesHeader and shows(track.axesHeader, "titleFont", font) or
                not track.axesHeader and shows(title, "font", font)
  if type(font) == "userdata" and track.setHeaderTitleFont and not shown then track:setHeaderTitleFont(font, false) end
  if (t.titleTextSize or 0) > 0 and track.setHeaderTitleSize
     and not shows(title, "textSize", t.titleTextSize, t.titleTextMinSize or 0) then
    track:setHeaderTitleSize(t.titleTextSize, t.titleTextMinSize or 0)
  end
  if t.indexFormat and track.setLogAxeFormat and not shows(track.xaxe, "format", t.indexFormat) then
    track:setLogAxeFormat(0, t.indexFormat)
  end
  if t.indexTipFormat and track.setLogAxeTipFormat then track:setLogAxeTipFormat(0, t.indexTipFormat) end
  dressTrack(track, t)
  return true
end

-- The tracks [1..n] (holes allowed) of a reader's tables or kind names, in order.
local function addTracks(display, tracks, unit)
  for i = 1, table.maxn(tracks) do
    local t = tracks[i]
    if type(t) == "string" then
      display:addTrack(t)
    elseif type(t) == "table" then
      addTrackFromTable(display, t, unit)
    end
  end
end

-- options.tracks: the reader's track tables [1..n] (holes allowed), or kind names;
-- options.includeDepthTrack: the depth track goes first (plain data).
-- The index axis as the first depth track of a saved display had it. seriesless: an axis that
-- draws no series (a multi-well display's master axis), which automatic limits would leave at
-- 0 to 1: it keeps the span of the data it was made with.
local function applyIndexAxe(axe, tracks, seriesless)
  for i = 1, table.maxn(tracks) do
    local t = tracks[i]
    if type(t) == "table" and t.indexAutoMode ~= nil then
      if t.indexLog ~= nil and not shows(axe, "log", t.indexLog == true) then axe:setLog(t.indexLog) end
      if t.indexAutoMode then
        if not seriesless then
          axe:setAutoMode(true)
          if t.indexInv ~= nil then axe:setInv(t.indexInv) end
        end
      elseif t.indexFirst ~= t.indexLast then
        if not shows(axe, "limits", t.indexFirst, t.indexLast) then axe:setLimits(t.indexFirst, t.indexLast, true) end
        local major, minor = t.indexMajor or 0, t.indexMinor or 0
        if major ~= 0 and not shows(axe, "step", major, minor) then axe:setStep(major, minor) end
      end
      if t.indexShowMinor ~= nil and not shows(axe, "showMinor", t.indexShowMinor == true) then
        axe:setShowMinor(t.indexShowMinor)
      end
      return
    end
  end
end

function SingleDisplay(options)
  options = options or {}
  local tracks = options.tracks or {"DepthTrack"}
  local top, bottom, unit = depthWindow(tracks, options)
  local display = WellDisplay.new({title = options.title, top = top, bottom = bottom, unit = unit})
  if options.includeDepthTrack then display:addTrack("DepthTrack", nil, {unit = unit}) end
  addTracks(display, tracks, unit)
  applyIndexAxe(display.xaxe, tracks)
  return display
end

------------------------------------------------------------------------------------------------
-- The multi-well display object: the wells side by side on one master axis, each a well display
-- of its own. The program calls its track methods with the well first (counting from 1).
------------------------------------------------------------------------------------------------
MultiWellDisplay = {wellGap = 12}
MultiWellDisplay.__index = MultiWellDisplay

-- The fraction of the way from the left to the right limit where a well is centred.
function MultiWellDisplay:wellFraction(i)
  local left, right = self.leftPos or 0, self.rightPos or 100
  local pos = (self.displayPos or {})[i]
  if type(pos) == "number" and right ~= left then return (pos - left) / (right - left) end
  return 0.5
end

-- The band the wells take side by side (mm), each its own width, the gap between them.
function MultiWellDisplay:packedBand()
  local band = 0
  for i, w in ipairs(self.wells) do band = band + (i > 1 and self.wellGap or 0) + w:width() end
  return band
end

-- Each well centred at its position's fraction of the way from the left to the right limit,
-- moved left when the wells after it would not fit and right when it would touch the one before:
-- a wide well anywhere leaves the others side by side from the left, none pushed off the page.
function MultiWellDisplay:layout()
  -- While the wells are being made every track added would lay out all the wells made so far:
  -- the display is laid out once they are all there.
  if self.building then return end
  for i, w in ipairs(self.wells) do
    local half = w:width() / 2
    w.regular:setOffset(self:wellFraction(i))
    w.latest:setOffset(0)
    w.packed:setOffset((i > 1 and self.wellGap or 0) + half)
    w.base:setOffset(-half)
    w:placeFrom(0)
  end
  -- The least width follows the wells' widths (offsets alone do not tell the graphic), and is
  -- that of the packed wells, so that the scroll reaches the last one whole. It is taken before
  -- the latest centres are set: the graphic would count their offsets back from the right margin
  -- as width of their own.
  g:setMinimumSize(-1, -1)
  local least = g:getMinimumSizeMM(0, 0)
  local needed = self:packedBand() + 11
  if type(least) ~= "number" or least < needed then least = needed end
  local after = 0
  for i = #self.wells, 1, -1 do
    local w = self.wells[i]
    local half = w:width() / 2
    w.latest:setOffset(-(after + half))
    after = after + w:width() + self.wellGap
  end
  g:setMinimumSize(least, -1)
end

function MultiWellDisplay:numWells()
  return #self.wells
end

-- Each well method again, with the well first; an unknown well answers nothing.
for _, name in ipairs({"numTracks", "track", "trackList", "removeTrack", "moveTrack", "trackSize",
                       "trackAutoSize", "setTrackSize", "setTitle", "showWellName", "setShowWellName",
                       "setHeaderColor"}) do
  MultiWellDisplay[name] = function(self, well, ...)
    local w = self.wells[well]
    if not w then return nil end
    return w[name](w, ...)
  end
end

-- A track the program adds to a shown well reads its data at once: the tracks a display is
-- built with get theirs from the builder.
function MultiWellDisplay:addTrack(well, ...)
  local w = self.wells[well]
  if not w then return nil end
  local ok, track = w:addTrack(...)
  if ok and track.loadData then track:loadData() end
  return ok
end

function MultiWellDisplay:wellAxe(well)
  local w = self.wells[well]
  return w and w.xaxe
end

function MultiWellDisplay:wellHeader(well)
  local w = self.wells[well]
  return w and w.header.area
end

-- Positions: kind ("regular", "proportional", "user"), limits, one position per well, unit.
function MultiWellDisplay:setDisplayPosition(kind, left, right, positions, unit)
  if type(positions) ~= "table" or #positions ~= #self.wells or type(left) ~= "number"
     or type(right) ~= "number" then
    return false
  end
  local copy = {}
  for i = 1, #positions do copy[i] = positions[i] end
  self.displayPositionType, self.leftPos, self.rightPos = kind, left, right
  self.displayPos, self.posUnit = copy, unit or ""
  self:layout()
  if SetAxePosParameters then SetAxePosParameters(kind, copy, left, right) end
  if WellPositionChanged then WellPositionChanged(copy) end
  return true
end

-- The vertical datum: one depth per well, drawn at the base well's; the program moves the
-- wells' axes when told through "DatumChanged".
function MultiWellDisplay:setVerticalDatum(depths, base)
  if type(depths) ~= "table" or #depths ~= #self.wells or not self.wells[base] then return false end
  local copy = {}
  for i = 1, #depths do copy[i] = depths[i] end
  self.datumDepths, self.datumBase = copy, base
  if DatumChanged then DatumChanged(base, copy) end
  return true
end

function MultiWellDisplay:clearVerticalDatum()
  self.datumDepths, self.datumBase = nil, nil
  if DatumChanged then DatumChanged(1, {}) end
end

function MultiWellDisplay:loadData()
  for _, w in ipairs(self.wells) do w:loadData() end
end

function MultiWellDisplay:setDisplayColor(color)
  g:style():brush():setFgColor(SgColor(color:r(), color:g(), color:b()))
end

-- n wells: t[1..n] their tables (tracks in [1..], holes allowed, and "title"),
-- t.includeDepthTrack (plain data: each well starts with a depth track), t.displayColor (a
-- colour, or a template's text), t.displayPositionType; positions[1..n] between start and stop,
-- where the wells stand (regular ones when missing). The position unit is kept as given.
function MultiDisplay(n, t, start, stop, positions, posUnit)
  t = type(t) == "table" and t or {}
  local tables = {}
  for i = 1, math.min(tonumber(n) or 0, table.maxn(t)) do
    if type(t[i]) == "table" then tables[#tables + 1] = t[i] end
  end
  local all = {}
  for _, w in ipairs(tables) do
    for i = 1, table.maxn(w) do all[#all + 1] = w[i] end
  end
  -- The depths are in the display's unit, whatever unit each well's index keeps.
  local top, bottom, unit = depthWindow(all, {unit = type(t.depthUnit) == "string" and t.depthUnit ~= ""
                                                     and t.depthUnit or nil})
  local self = setmetatable({wells = {}}, MultiWellDisplay)
  self.xaxe = depthAxe("xaxe", unit, top, bottom)
  self.masterAxe = self.xaxe
  local count = #tables
  self.displayPositionType = type(t.displayPositionType) == "string" and t.displayPositionType or "regular"
  self.leftPos = type(start) == "number" and start or 0
  self.rightPos = type(stop) == "number" and stop or 100
  self.posUnit = type(posUnit) == "string" and posUnit or ""
  self.displayPos = {}
  for i = 1, count do
    local pos = type(positions) == "table" and positions[i]
    self.displayPos[i] = type(pos) == "number" and pos or (100 / count) * (i - 0.5)
  end
  -- The positions as the program's point data source (x the positions, y 0).
  if GetWellPosDataSrc then self.posDataSrc = GetWellPosDataSrc() end
  local saved = styleValue(t.displayColor)
  local color = saved ~= nil and not shows(g, "color", saved) and colorValue(saved)
  if color then self:setDisplayColor(color) end
  self.building = true
  for k, w in ipairs(tables) do
    -- Each well draws on its own axis, which the program makes follow the master axis (with
    -- the well's datum offset).
    local well = WellDisplay.new({title = w.title, xaxe = depthAxe("xaxe" .. k, unit, top, bottom), owner = self,
                                  number = k, previous = self.wells[k - 1]})
    self.wells[k] = well
    if t.includeDepthTrack then well:addTrack("LeftDepthTrack", nil, {unit = unit}) end
    addTracks(well, w, unit)
    -- A saved state or a template may have hidden the well's name or coloured its header band
    -- (which keeps its own look when the colour is the one it has).
    if w.showWellName == false then well:setShowWellName(false) end
    local saved = styleValue(w.wellHeaderColor)
    local header = saved ~= nil and not shows(well.header.area, "color", saved) and colorValue(saved)
    if header and not well:hasHeaderColor(header) then well:setHeaderColor(header) end
  end
  applyIndexAxe(self.xaxe, all, true)
  self.displays = self.wells
  self.building = nil
  self:layout()
  return self
end

------------------------------------------------------------------------------------------------
-- What the template readers hand on. A curves array has a hole wherever a template's curve was
-- not found among the shown ones: "#" and ipairs may stop at the first hole, so the walk goes
-- to table.maxn. Colours, fonts and pens of a template arrive as Lua texts; they are evaluated
-- only by the program's EvalStyleText (a sandbox of its own), never by loadstring here.
------------------------------------------------------------------------------------------------
function TemplateEntries(curves)
  local list = {}
  if type(curves) ~= "table" then return list end
  for j = 1, table.maxn(curves) do
    local entry = curves[j]
    if type(entry) == "table" then list[#list + 1] = entry end
  end
  return list
end

-- The value a template text gives, or default when the text is absent, fails or gives nil.
function TemplateStyle(text, default)
  if type(text) ~= "string" or text == "" or not EvalStyleText then return default end
  local value = EvalStyleText(text)
  if value == nil then return default end
  return value
end

------------------------------------------------------------------------------------------------
-- Cross plot: title, subtitle and the regression equation above the plot; the vertical axis
-- and its title on the left, the horizontal axis and its title below.
------------------------------------------------------------------------------------------------
-- A chart's value axes are labelled at their round marks only: their limits follow the data
-- (percentiles, a margin beyond the extreme points), and a label of such a limit crowded the
-- round label beside it.
local function roundLabelsOnly(...)
  for _, axe in ipairs({...}) do axe:setTextDrawBounds(false) end
end

function MultiCrossPlotDisplay()
  local titleBottom = SgFixedGuideline:new(g, TopMarginGuide, -8)
  local subtitleBottom = SgFixedGuideline:new(g, titleBottom, -6)
  local plotTop = SgFixedGuideline:new(g, subtitleBottom, -6)
  local vTitleRight = SgFixedGuideline:new(g, LeftMarginGuide, 8)
  local plotLeft = SgFixedGuideline:new(g, vTitleRight, 16)
  local hTitleTop = SgFixedGuideline:new(g, BottomMarginGuide, 7)
  local plotBottom = SgFixedGuideline:new(g, hTitleTop, 10)

  local hAxe = SgAxe:new("hAxe", X_AXE, HORIZONTAL, false)
  local vAxe = SgAxe:new("vAxe", Y_AXE, VERTICAL, false)
  roundLabelsOnly(hAxe, vAxe)
  -- Room at both ends of the automatic limits, so that the points at the extremes show whole.
  hAxe:setAdjustMode(BEGIN_OFFSET + END_OFFSET, 0.03, 0.03)
  vAxe:setAdjustMode(BEGIN_OFFSET + END_OFFSET, 0.03, 0.03)
  local plot = SgPlotArea:new(g, "generalPlotAreaOverlay", plotLeft, RightMarginGuide, plotBottom, plotTop,
                              hAxe, vAxe, true)
  plot:changeStyle(SgStyle:new(SgPen:new(black, LS_CONTINUOUS, 0.2), SgBrush:new(FS_SOLID, white)))
  local selection = SgPlotArea:new(g, "selectionArea", plotLeft, RightMarginGuide, plotBottom, plotTop,
                                   hAxe, vAxe, false)
  selection:changeStyle(SgStyle:new(SgPen:new(black, LS_NOLINE, 0.1), SgBrush:new(FS_NOFILL, white)))

  local gridX = SgGrid:new("gridX", hAxe, plot)
  local gridY = SgGrid:new("gridY", vAxe, plot)
  plot:addXObject(gridX)
  plot:addYObject(gridY, vAxe)

  local d = {kind = "MultiCrossPlotDisplay", plotArea = plot, selectionArea = selection, hAxe = hAxe, vAxe = vAxe,
             gridX = gridX, gridY = gridY}
  d.titleArea = SgTextArea:new(g, "title", LeftMarginGuide, RightMarginGuide, titleBottom, TopMarginGuide, "")
  d.subtitleArea = SgTextArea:new(g, "subtitle", LeftMarginGuide, RightMarginGuide, subtitleBottom, titleBottom, "")
  d.linearTitleArea = SgTextArea:new(g, "linearTitle", plotLeft, RightMarginGuide, plotTop, subtitleBottom, "")
  d.hAxeArea = SgAxeArea:new(g, "hAxeArea", plotLeft, RightMarginGuide, hTitleTop, plotBottom, hAxe)
  d.vAxeArea = SgAxeArea:new(g, "vAxeArea", vTitleRight, plotLeft, plotBottom, plotTop, vAxe)
  d.hAxeTitleArea = SgTextArea:new(g, "hAxeTitle", plotLeft, RightMarginGuide, BottomMarginGuide, hTitleTop, "")
  d.vAxeTitleArea = SgTextArea:new(g, "vAxeTitle", LeftMarginGuide, vTitleRight, plotBottom, plotTop, "")
  d.vAxeTitleArea:setAngle(90)
  return d
end

-- The map: one plot area over the whole canvas, so that the compass rose and the scale bar sit in
-- the corners of the visible canvas; the map display owns both axes.
function GeoDisplay()
  local d = {kind = "GeoDisplay"}
  d.hAxe = SgAxe:new("hAxe", X_AXE, HORIZONTAL, false, "m")
  d.vAxe = SgAxe:new("vAxe", Y_AXE, VERTICAL, false, "m")
  d.plotArea = SgPlotArea:new(g, "plotArea", g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(),
                              g:topGuideline(), d.hAxe, d.vAxe, false)
  d.plotArea:changeStyle(SgStyle:new(SgPen:new(white, LS_NOLINE, 0), SgBrush:new(FS_SOLID, white)))
  return d
end

-- The plot area "plotArea" of a chart (owning its axes "hAxe" and "vAxe"), its grids "gridX" and
-- "gridY" and the axis controllers "hAxeController" and "vAxeController", put into d.
local function chartPlot(d, left, right, bottom, top)
  d.hAxe = SgAxe:new("hAxe", X_AXE, HORIZONTAL, false)
  d.vAxe = SgAxe:new("vAxe", Y_AXE, VERTICAL, false)
  roundLabelsOnly(d.hAxe, d.vAxe)
  d.hAxeController = SgAxeController:new(d.hAxe)
  d.vAxeController = SgAxeController:new(d.vAxe)
  local plot = SgPlotArea:new(g, "plotArea", left, right, bottom, top, d.hAxe, d.vAxe, true)
  plot:changeStyle(SgStyle:new(SgPen:new(black, LS_CONTINUOUS, 0.2), SgBrush:new(FS_SOLID, white)))
  d.plotArea = plot
  d.gridX = SgGrid:new("gridX", d.hAxe, plot)
  d.gridY = SgGrid:new("gridY", d.vAxe, plot)
  plot:addXObject(d.gridX)
  plot:addYObject(d.gridY, d.vAxe)
  return plot
end

local function markerStyle(marker, color, lineStyle, width, fill)
  local pen = marker:style():pen()
  pen:setColor(color)
  pen:setLineStyle(lineStyle)
  pen:setWidth(width, MM)
  if fill then
    local brush = marker:style():brush()
    brush:setFillStyle(fill)
    brush:setFgColor(color)
  end
end

------------------------------------------------------------------------------------------------
-- Statistics histogram: title and subtitle on top, the frequency axis on the left, the value
-- axis and its title below, the statistics legend at the bottom. The chart sizes the title band
-- ("glh_title_bottom", "glh_title_middle") and the legend band ("glh_legend_top",
-- "glh_top_stats", "glh_bottom_stats"); the figures here are those of a shown legend and no
-- title. Names and classes: "plotArea" SgPlotArea; "hAxe", "vAxe", "svAxe" SgAxe;
-- "hAxeController", "vAxeController" SgAxeController; "titleArea", "subtitleArea",
-- "hAxeTitleArea", "vAxeTitleArea" SgTextArea; "hAxeArea", "vAxeArea" SgAxeArea; "gridX",
-- "gridY" SgGrid; "statisticsLegendArea" SgLegendArea; the markers "meanMarker", "medianMarker",
-- "stdDev1Marker", "stdDev2Marker", "stdDev3Marker", "iqrMarker", "p5Marker", "p1Marker",
-- "lowerOutliersMarker", "upperOutliersMarker" SgAxeMarker (on the value axis);
-- "glh_title_middle" SgRelativeGuideline; "glh_title_bottom", "glh_top_stats",
-- "glh_bottom_stats" SgLimitedGuideline; "glh_legend_top" SgLegendGuideline. The plot area owns
-- its axes and markers; the display deletes the two controllers and "svAxe".
------------------------------------------------------------------------------------------------
function StatsDisplay()
  local d = {kind = "StatsDisplay"}
  d.glh_title_bottom = SgLimitedGuideline:new(g, TopMarginGuide, 0, 0, 100, 200, MM)
  d.glh_title_middle = SgRelativeGuideline:new(g, TopMarginGuide, d.glh_title_bottom, 0.6)
  local plotTop = SgFixedGuideline:new(g, d.glh_title_bottom, -4)

  -- The chart's legend band tells whether the legend is shown (it lies on the bottom margin
  -- when not); the legend itself takes two items a row, each row its height, so that whole
  -- texts fit a histogram half a window wide, and the value axis, its title and the
  -- plot stand above it.
  d.glh_legend_top = SgLegendGuideline:new(g, BottomMarginGuide, 6, 9, 1, 2, MM)
  d.glh_top_stats = SgLimitedGuideline:new(g, BottomMarginGuide, 6, 10, 100, 200, MM)
  d.glh_bottom_stats = SgLimitedGuideline:new(g, BottomMarginGuide, 20, 25, 100, 200, MM)
  local legendRows = SgLegendGuideline:new(g, BottomMarginGuide, 5.5, 23.5, 1, 5, MM)
  -- Far above the page while the band is open, on the bottom margin while it is closed.
  local legendShown = SgRelativeGuideline:new(g, BottomMarginGuide, d.glh_legend_top, 1000)
  local legendTop = SgMinGuideline:new(g, legendRows, legendShown)
  local hTitleBottom = SgMaxGuideline:new(g, d.glh_top_stats, SgFixedGuideline:new(g, legendTop, 1))
  local hTitleTop = SgFixedGuideline:new(g, hTitleBottom, 6)
  local plotBottom = SgMaxGuideline:new(g, d.glh_bottom_stats, SgFixedGuideline:new(g, hTitleTop, 8))
  local vTitleRight = SgFixedGuideline:new(g, LeftMarginGuide, 8)
  local plotLeft = SgFixedGuideline:new(g, vTitleRight, 14)

  local plot = chartPlot(d, plotLeft, RightMarginGuide, plotBottom, plotTop)
  -- Frequencies from 0, so that the lowest bar shows, with a little room above the highest.
  d.vAxe:setAdjustMode(BEGIN_FIXED + END_OFFSET, 0, 0.05)
  d.svAxe = OwnedAxe("svAxe", Y_AXE, VERTICAL, false)

  d.titleArea = SgTextArea:new(g, "title", LeftMarginGuide, RightMarginGuide, d.glh_title_middle, TopMarginGuide, "")
  d.subtitleArea = SgTextArea:new(g, "subtitle", LeftMarginGuide, RightMarginGuide, d.glh_title_bottom,
                                  d.glh_title_middle, "")
  d.hAxeArea = SgAxeArea:new(g, "hAxeArea", plotLeft, RightMarginGuide, hTitleTop, plotBottom, d.hAxeController)
  d.vAxeArea = SgAxeArea:new(g, "vAxeArea", vTitleRight, plotLeft, plotBottom, plotTop, d.vAxeController)
  d.hAxeTitleArea = SgTextArea:new(g, "hAxeTitle", plotLeft, RightMarginGuide, hTitleBottom, hTitleTop, "")
  d.vAxeTitleArea = SgTextArea:new(g, "vAxeTitle", LeftMarginGuide, vTitleRight, plotBottom, plotTop, "")
  d.vAxeTitleArea:setAngle(90)

  d.statisticsLegendArea = SgLegendArea:new(g, "statisticsLegendArea", plotLeft, RightMarginGuide,
                                            BottomMarginGuide, legendTop, 0, 2, nil)
  d.statisticsLegendArea:setItemLimit(2)
  -- A row's height holds 8 points: every row the same size, whichever is a pixel shorter.
  d.statisticsLegendArea:setTextSize(8, 7)
  d.glh_legend_top:addArea(d.statisticsLegendArea)
  legendRows:addArea(d.statisticsLegendArea)

  -- Statistic markers: lines for the mean and the median, bands (outlined) for the ranges.
  local markers = {
    {"meanMarker", tr_dummy("Média"), red, LS_CONTINUOUS, 0.4},
    {"medianMarker", tr_dummy("Mediana"), blue, LS_CONTINUOUS, 0.4},
    {"stdDev1Marker", tr_dummy("Média ± 1 desvio padrão"), dark_green, LS_DASHED, 0.2},
    {"stdDev2Marker", tr_dummy("Média ± 2 desvios padrão"), dark_yellow, LS_DASHED, 0.2},
    {"stdDev3Marker", tr_dummy("Média ± 3 desvios padrão"), dark_red, LS_DASHED, 0.2},
    {"iqrMarker", tr_dummy("Intervalo interquartil"), dark_blue, LS_DOTTED, 0.3},
    {"p5Marker", tr_dummy("Percentis 5 a 95"), dark_magenta, LS_DASH_DOT, 0.2},
    {"p1Marker", tr_dummy("Percentis 1 a 99"), dark_cyan, LS_DASH_DOT_DOT, 0.2},
  }
  for _, m in ipairs(markers) do
    local marker = SgAxeMarker:new(m[1], plot, d.hAxe, 0)
    marker:setNameExt(m[2])
    markerStyle(marker, m[3], m[4], m[5])
    d[m[1]] = marker
  end
  -- Outlier ranges: shaded from the axis end to the first outlier; hidden until there are any.
  local outliers = {{"lowerOutliersMarker", tr_dummy("Outliers inferiores")},
                    {"upperOutliersMarker", tr_dummy("Outliers superiores")}}
  for _, m in ipairs(outliers) do
    local marker = SgAxeMarker:new(m[1], plot, d.hAxe, 0)
    marker:setNameExt(m[2])
    markerStyle(marker, SgColor(255, 200, 200), LS_NOLINE, 0.1, FS_SOLID)
    marker:setVisible(false)
    d[m[1]] = marker
  end
  return d
end

------------------------------------------------------------------------------------------------
-- Box plot: title and subtitle on top, the boxes' axis (one label per box) on the left, the
-- value axis below with its title (the unit) under it, and the legend of the outlier and extreme
-- marks at the top right, which the chart makes between the four legend guidelines (the
-- bottom one follows its items). Names and classes: "vAxe", "hAxe" SgAxe; "vAxeArea",
-- "hAxeArea" SgAxeArea; "TitleArea", "SubTitleArea", "vAxeTitleArea" SgTextArea; "plotArea"
-- SgPlotArea; "vAxeController", "hAxeController" SgAxeController; "gridX", "gridY" SgGrid;
-- "glv_left_legend", "glv_right_legend", "glh_top_legend" SgGuideline; "glh_bottom_legend"
-- SgLegendGuideline. The plot area owns its axes; the display deletes the two controllers.
------------------------------------------------------------------------------------------------
function BoxplotDisplay()
  local d = {kind = "BoxplotDisplay"}
  local titleBottom = SgFixedGuideline:new(g, TopMarginGuide, -8)
  local subtitleBottom = SgFixedGuideline:new(g, titleBottom, -6)
  local plotTop = SgFixedGuideline:new(g, subtitleBottom, -4)
  d.glv_right_legend = SgFixedGuideline:new(g, RightMarginGuide, 0)
  d.glv_left_legend = SgFixedGuideline:new(g, RightMarginGuide, -28)
  d.glh_top_legend = SgFixedGuideline:new(g, subtitleBottom, -4)
  d.glh_bottom_legend = SgLegendGuideline:new(g, d.glh_top_legend, -6, -11, 1, 2, MM)
  local plotRight = SgFixedGuideline:new(g, d.glv_left_legend, -4)
  local plotLeft = SgFixedGuideline:new(g, LeftMarginGuide, 38)
  -- The value-axis title (the unit) goes under the value axis, not beside the box labels.
  local vTitleTop = SgFixedGuideline:new(g, BottomMarginGuide, 7)
  local plotBottom = SgFixedGuideline:new(g, vTitleTop, 10)

  local plot = chartPlot(d, plotLeft, plotRight, plotBottom, plotTop)
  -- Room on both sides so that the marks at the ends of the values show whole.
  d.hAxe:setAdjustMode(BEGIN_OFFSET + END_OFFSET, 0.05, 0.05)

  d.TitleArea = SgTextArea:new(g, "title", LeftMarginGuide, RightMarginGuide, titleBottom, TopMarginGuide, "")
  d.SubTitleArea = SgTextArea:new(g, "subtitle", LeftMarginGuide, RightMarginGuide, subtitleBottom, titleBottom, "")
  d.hAxeArea = SgAxeArea:new(g, "hAxeArea", plotLeft, plotRight, vTitleTop, plotBottom, d.hAxeController)
  d.vAxeArea = SgAxeArea:new(g, "vAxeArea", LeftMarginGuide, plotLeft, plotBottom, plotTop, d.vAxeController)
  d.vAxeTitleArea = SgTextArea:new(g, "vAxeTitle", plotLeft, plotRight, BottomMarginGuide, vTitleTop, "")
  return d
end

------------------------------------------------------------------------------------------------
-- Burial-history chart of a basin model (modelName): title and subtitle on top, the depth axis
-- (depth grows downwards) on the left, the age axis (oldest on the left, the present day at
-- the right end) below; on the right the lithology bar, its formation scale and the main
-- legend, which the chart makes on these guidelines. The chart sizes the title band
-- ("glhTitleBottom", "glhAgeAreaTop"); the figures here are those of a title and a subtitle.
-- Names and classes: "plotArea" SgPlotArea; "hAxe", "vAxe" SgAxe; "hAxeController",
-- "vAxeController" SgAxeController; "titleArea", "subtitleArea" SgTextArea; "hAxeArea",
-- "vAxeArea" SgAxeArea; "gridX", "gridY" SgGrid; "glhTitleBottom" SgRelativeGuideline;
-- "glhAgeAreaTop" SgLimitedGuideline; "glvLithoAreaLeft", "glvLithoAreaRight",
-- "glhLithoAreaBottom", "glhLithoAreaTop", "glvFormationScaleLeft", "glvFormationScaleRight",
-- "glhFormationScaleBottom", "glhFormationScaleTop", "glvLithoLegendLeft",
-- "glvLithoLegendRight", "glhLithoLegendTop" SgGuideline; "glhLithoLegendBottom"
-- SgLegendGuideline. The plot area owns its axes; the session frees the two controllers.
------------------------------------------------------------------------------------------------
function HistoDisplay(modelName)
  local d = {kind = "HistoDisplay", modelName = modelName}
  d.glhAgeAreaTop = SgLimitedGuideline:new(g, TopMarginGuide, -12, -22, 100, 200, MM)
  d.glhTitleBottom = SgRelativeGuideline:new(g, TopMarginGuide, d.glhAgeAreaTop, 0.6)
  local plotTop = SgFixedGuideline:new(g, d.glhAgeAreaTop, -4)
  local plotBottom = SgFixedGuideline:new(g, BottomMarginGuide, 14)
  d.glvLithoLegendRight = SgFixedGuideline:new(g, RightMarginGuide, 0)
  d.glvLithoLegendLeft = SgFixedGuideline:new(g, RightMarginGuide, -36)
  d.glhLithoLegendTop = SgFixedGuideline:new(g, plotTop, 0)
  d.glhLithoLegendBottom = SgLegendGuideline:new(g, d.glhLithoLegendTop, -6, -11, 1, 2, MM)
  d.glvFormationScaleRight = SgFixedGuideline:new(g, d.glvLithoLegendLeft, -4)
  d.glvFormationScaleLeft = SgFixedGuideline:new(g, d.glvFormationScaleRight, -16)
  d.glhFormationScaleTop = SgFixedGuideline:new(g, plotTop, 0)
  d.glhFormationScaleBottom = SgFixedGuideline:new(g, plotBottom, 0)
  d.glvLithoAreaRight = SgFixedGuideline:new(g, d.glvFormationScaleLeft, 0)
  d.glvLithoAreaLeft = SgFixedGuideline:new(g, d.glvLithoAreaRight, -14)
  d.glhLithoAreaTop = SgFixedGuideline:new(g, plotTop, 0)
  d.glhLithoAreaBottom = SgFixedGuideline:new(g, plotBottom, 0)
  -- The overlay legends share a column left of the lithology bar: isobands above, isolines below.
  d.glvIsobandsLegendRight = SgFixedGuideline:new(g, d.glvLithoAreaLeft, -2)
  d.glvIsobandsLegendLeft = SgFixedGuideline:new(g, d.glvIsobandsLegendRight, -24)
  d.glvIsolinesLegendRight = SgFixedGuideline:new(g, d.glvLithoAreaLeft, -2)
  d.glvIsolinesLegendLeft = SgFixedGuideline:new(g, d.glvIsolinesLegendRight, -24)
  d.glhIsobandsLegendTop = SgFixedGuideline:new(g, plotTop, 0)
  d.glhIsobandsLegendBottom = SgRelativeGuideline:new(g, plotTop, plotBottom, 0.55)
  d.glhIsolinesLegendTop = SgFixedGuideline:new(g, d.glhIsobandsLegendBottom, -2)
  d.glhIsolinesLegendBottom = SgFixedGuideline:new(g, plotBottom, 0)
  local plotRight = SgFixedGuideline:new(g, d.glvIsobandsLegendLeft, -2)
  local plotLeft = SgFixedGuideline:new(g, LeftMarginGuide, 22)

  local plot = chartPlot(d, plotLeft, plotRight, plotBottom, plotTop)
  d.hAxe:setInv(true)
  d.vAxe:setInv(true)

  d.titleArea = SgTextArea:new(g, "title", LeftMarginGuide, RightMarginGuide, d.glhTitleBottom, TopMarginGuide, "")
  d.subtitleArea = SgTextArea:new(g, "subtitle", LeftMarginGuide, RightMarginGuide, d.glhAgeAreaTop,
                                  d.glhTitleBottom, "")
  d.hAxeArea = SgAxeArea:new(g, "hAxeArea", plotLeft, plotRight, BottomMarginGuide, plotBottom, d.hAxeController)
  d.vAxeArea = SgAxeArea:new(g, "vAxeArea", LeftMarginGuide, plotLeft, plotBottom, plotTop, d.vAxeController)
  -- The axis titles (age and depth with their units) come from the chart.
  d.hAxeArea:setShowTitles(true)
  d.vAxeArea:setShowTitles(true)
  return d
end

------------------------------------------------------------------------------------------------
-- Petroleum-system event chart of a basin model (modelName): title and subtitle on top, the
-- element names on the left (one band of 1/8 each, "Rocha Geradora" at the top), the time axis
-- in Myr below (oldest on the left). Names and classes: "plotArea" SgPlotArea (named
-- "generalPlotAreaOverlay" in the graphic, where the mouse task looks for it); "hAxe", "vAxe"
-- SgAxe; "hAxeArea" SgAxeArea; "titleArea", "subtitleArea" SgTextArea; "hAxeController"
-- SgAxeController. The plot area owns its axes and the bars; the session frees the controller.
------------------------------------------------------------------------------------------------
function EventChartDisplay(modelName)
  local d = {kind = "EventChartDisplay", modelName = modelName}
  local titleBottom = SgFixedGuideline:new(g, TopMarginGuide, -8)
  local subtitleBottom = SgFixedGuideline:new(g, titleBottom, -6)
  local plotTop = SgFixedGuideline:new(g, subtitleBottom, -4)
  local hTitleTop = SgFixedGuideline:new(g, BottomMarginGuide, 4)
  local plotBottom = SgFixedGuideline:new(g, hTitleTop, 10)
  local plotLeft = SgFixedGuideline:new(g, LeftMarginGuide, 40)

  d.hAxe = SgAxe:new("hAxe", X_AXE, HORIZONTAL, false)
  d.vAxe = SgAxe:new("vAxe", Y_AXE, VERTICAL, false)
  d.hAxe:setInv(true)
  d.hAxe:setNameExt("Myr")
  roundLabelsOnly(d.hAxe)
  -- Row 0 at the top: "above" a bar is the band of the row before it.
  d.vAxe:setAutoMode(false)
  d.vAxe:setLimits(0, 1)
  d.vAxe:setInv(true)
  d.hAxeController = SgAxeController:new(d.hAxe)
  local plot = SgPlotArea:new(g, "generalPlotAreaOverlay", plotLeft, RightMarginGuide, plotBottom, plotTop,
                              d.hAxe, d.vAxe, true)
  plot:changeStyle(SgStyle:new(SgPen:new(black, LS_CONTINUOUS, 0.2), SgBrush:new(FS_SOLID, white)))
  d.plotArea = plot
  d.gridX = SgGrid:new("gridX", d.hAxe, plot)
  plot:addXObject(d.gridX)

  d.titleArea = SgTextArea:new(g, "title", LeftMarginGuide, RightMarginGuide, titleBottom, TopMarginGuide, "")
  d.subtitleArea = SgTextArea:new(g, "subtitle", LeftMarginGuide, RightMarginGuide, subtitleBottom, titleBottom, "")
  d.hAxeArea = SgAxeArea:new(g, "hAxeArea", plotLeft, RightMarginGuide, hTitleTop, plotBottom, d.hAxeController)

  local elements = {"Rocha Geradora", "Rocha Reservatório", "Rocha Selante", "Rocha Sobreposta",
                    "From. Armadilhas", "Ger / Mig / Acum.", "Preservação", "Momento Crítico"}
  local above = plotTop
  for i, name in ipairs(elements) do
    local below = SgRelativeGuideline:new(g, plotTop, plotBottom, i / 8)
    local label = SgTextArea:new(g, "element" .. i, LeftMarginGuide, plotLeft, below, above, name)
    label:changeStyle(SgStyle:new(SgPen:new(black, LS_CONTINUOUS, 0.1), SgBrush:new(FS_SOLID, SgColor(235, 235, 235)),
                                  SgFont:new("Arial", 9, black, TS_BOLD, CENTER)))
    above = below
  end
  return d
end

------------------------------------------------------------------------------------------------
-- Basin-modelling x-y plot (curves of one model group against its index, usually the age):
-- title and subtitle on top, the geological age bar under them, the y axis on the left, the x
-- axis below, and room on the right for the curve legend that the chart makes. The chart
-- places "glhTitleBottom" and "glhAgeAreaTop" by the titles present, "glvLegendLeft" and
-- "glvRight2" when it makes the legend. Names and classes: "plotArea" SgPlotArea; "xAxe",
-- "yAxe" SgAxe; "xAxeController", "yAxeController" SgAxeController; "titleArea",
-- "subtitleArea" SgTextArea; "xAxeArea", "yAxeArea" SgAxeArea; "ageArea" SglAgeBarArea;
-- "glhTitleBottom" SgRelativeGuideline; "glhAgeAreaTop", "glvLegendLeft", "glvRight2"
-- SgLimitedGuideline; "glvLegendRight", "glhLegendTop" SgFixedGuideline; "glhLegendBottom"
-- SgLegendGuideline. The plot area owns its axes; the session frees the two controllers.
------------------------------------------------------------------------------------------------
function PlotDisplay(groupName, title)
  local d = {kind = "PlotDisplay", groupName = groupName}
  d.glhAgeAreaTop = SgLimitedGuideline:new(g, TopMarginGuide, -12, -22, 100, 200, MM)
  d.glhTitleBottom = SgRelativeGuideline:new(g, TopMarginGuide, d.glhAgeAreaTop, 0.6)
  local ageBottom = SgFixedGuideline:new(g, d.glhAgeAreaTop, -8)
  local plotTop = SgFixedGuideline:new(g, ageBottom, -1)
  local plotBottom = SgFixedGuideline:new(g, BottomMarginGuide, 14)
  d.glvLegendRight = SgFixedGuideline:new(g, RightMarginGuide, 0)
  d.glvLegendLeft = SgLimitedGuideline:new(g, RightMarginGuide, 0, 0, 100, 250, MM)
  d.glvRight2 = SgLimitedGuideline:new(g, d.glvLegendLeft, 0, 0, 100, 250, MM)
  d.glhLegendTop = SgFixedGuideline:new(g, plotTop, 0)
  d.glhLegendBottom = SgLegendGuideline:new(g, d.glhLegendTop, -6, -11, 1, 2, MM)
  local plotLeft = SgFixedGuideline:new(g, LeftMarginGuide, 22)

  d.xAxe = SgAxe:new("xAxe", X_AXE, HORIZONTAL, false)
  d.yAxe = SgAxe:new("yAxe", Y_AXE, VERTICAL, false)
  roundLabelsOnly(d.xAxe, d.yAxe)
  d.xAxeController = SgAxeController:new(d.xAxe)
  d.yAxeController = SgAxeController:new(d.yAxe)
  local plot = SgPlotArea:new(g, "plotArea", plotLeft, d.glvRight2, plotBottom, plotTop, d.xAxe, d.yAxe, true)
  plot:changeStyle(SgStyle:new(SgPen:new(black, LS_CONTINUOUS, 0.2), SgBrush:new(FS_SOLID, white)))
  d.plotArea = plot
  d.gridX = SgGrid:new("gridX", d.xAxe, plot)
  d.gridY = SgGrid:new("gridY", d.yAxe, plot)
  plot:addXObject(d.gridX)
  plot:addYObject(d.gridY, d.yAxe)

  d.titleArea = SgTextArea:new(g, "title", LeftMarginGuide, RightMarginGuide, d.glhTitleBottom, TopMarginGuide,
                               title or "")
  d.subtitleArea = SgTextArea:new(g, "subtitle", LeftMarginGuide, RightMarginGuide, d.glhAgeAreaTop,
                                  d.glhTitleBottom, "")
  d.ageArea = SglAgeBarArea:new(g, "ageArea", plotLeft, d.glvRight2, ageBottom, d.glhAgeAreaTop, d.xAxe)
  d.xAxeArea = SgAxeArea:new(g, "xAxeArea", plotLeft, d.glvRight2, BottomMarginGuide, plotBottom, d.xAxeController)
  d.yAxeArea = SgAxeArea:new(g, "yAxeArea", LeftMarginGuide, plotLeft, plotBottom, plotTop, d.yAxeController)
  -- The axis titles carry the curve names and units the chart writes.
  d.xAxeArea:setShowTitles(true)
  d.yAxeArea:setShowTitles(true)
  return d
end
