-- The image track: pictures attached to the well (core photographs, scanned logs), each drawn
-- between two depths of the display's index axis across the whole width of the column. Images
-- are known by their names; the program gives their files, their limits and their cut.
-- Answers the program reads: imageCount() -> n, containsImage(name) -> bool,
-- addImage(name, file) -> ok, message, getImageId(i) -> name (i counts from 1).
local Base = ConfigRequire("tracks/trackBase")
local g = Graphic
local OwnedAxe = OwnedAxe or function(...) return SgAxe:new(...) end

local ImageTrack = setmetatable({}, {__index = Base})
ImageTrack.__index = ImageTrack

local function find(self, name)
  for i, entry in ipairs(self.images) do
    if entry.name == name then return i, entry end
  end
  return nil
end

function ImageTrack:imageCount()
  return #self.images
end

function ImageTrack:containsImage(name)
  return find(self, name) ~= nil
end

function ImageTrack:getImageId(i)
  local entry = self.images[i]
  if not entry then error("imagem " .. tostring(i) .. " inexistente") end
  return entry.name
end

function ImageTrack:addImage(name, file)
  if find(self, name) then return false, "imagem repetida" end
  local image = SgImage:new(name)
  if not image:loadImage(file) then
    image:delete()
    return false, "Não foi possível ler o arquivo " .. tostring(file)
  end
  -- Hidden until the program gives its limits.
  image:setVisible(false)
  self.plotArea:addXObject(image, true, true)
  self.images[#self.images + 1] = {name = name, image = image}
  return true, ""
end

function ImageTrack:removeImage(name)
  local i, entry = find(self, name)
  if not i then return end
  table.remove(self.images, i)
  self.plotArea:removeObject(entry.image)
end

-- lower (deeper) first; the picture spans the column's width.
function ImageTrack:setImageLimits(name, lower, upper, flag)
  local _, entry = find(self, name)
  if not entry then error("imagem " .. tostring(name) .. " inexistente") end
  entry.lower, entry.upper = lower, upper
  -- The track is vertical: across is the world x (0 to 1), depth the world y.
  entry.image:setPos(0, 1, lower, upper)
  entry.image:setVisible(true)
end

-- The part of the picture shown: the rows of its top and bottom cuts and the columns of its left
-- and right cuts, in pixels from the top left corner; 0 and 0 in a direction keep all of it. A cut
-- that leaves nothing, or lies off the picture, is refused with the reason: the whole picture
-- stays.
function ImageTrack:setCutImagePosition(name, top, bottom, left, right)
  local _, entry = find(self, name)
  if not entry then error("imagem " .. tostring(name) .. " inexistente", 0) end
  local image = entry.image
  local function fits(a, b, size)
    return (a == 0 and b == 0) or (a >= 0 and a < b and b <= size)
  end
  if not fits(top, bottom, image:height()) or not fits(left, right, image:width()) then
    image:setCutImagePosition(0, 0, 0, 0)
    error(string.format("o recorte (linhas %d a %d, colunas %d a %d) não cabe na imagem de %d x %d pixels",
                        top, bottom, left, right, image:width(), image:height()), 0)
  end
  image:setCutImagePosition(top, bottom, left, right)
end

-- The logarithmic states of the axes the picture was drawn on (a scanned log); the toolkit's
-- picture keeps them for an axis controller.
function ImageTrack:setAxeLogStatus(name, vertical, horizontal)
  local _, entry = find(self, name)
  if not entry then error("imagem " .. tostring(name) .. " inexistente") end
  entry.verticalLog, entry.horizontalLog = vertical, horizontal
  entry.image:setAxeLogStatus(vertical, horizontal)
end

function ImageTrack:destroy()
  for _, entry in ipairs(self.images) do
    self.plotArea:removeObject(entry.image)
  end
  self.images = {}
  Base.destroy(self)
end

function ImageTrack:loadData() end

return function(display, column, options)
  local track = setmetatable({type = "image", images = {}}, ImageTrack)
  options.name = options.name or "Imagens"
  options.width = options.width or 30
  Base.init(track, display, column, options)
  track.width.min = 10
  track.width.max = 200
  track.imageAxe = OwnedAxe("imageWidth", Y_AXE, HORIZONTAL, false)
  track.imageAxe:setAutoMode(false)
  track.imageAxe:setLimits(0, 1)
  local area = SgPlotArea:new(g, "Display", column.left, column.right, BottomMarginGuide, BottomHeaderGuide,
                              display.xaxe, track.imageAxe, false)
  area:changeStyle(SgStyle:new(SgPen:new(dark_gray, LS_CONTINUOUS, 0.2), SgBrush:new(FS_SOLID, white)))
  track.plotArea = track:addArea(area)
  return track
end
