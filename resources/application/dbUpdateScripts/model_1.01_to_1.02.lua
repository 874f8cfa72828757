-- Data model 1.01 to 1.02.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.01 -> 1.02")
-- The images get the typed values and pixels of their two marks, and an identity each.
U.unsetImageColumns({"upperToLimit", "lowerToLimit", "rightToLimit", "leftToLimit",
                     "x1ToPixelImage", "x2ToPixelImage", "y1ToPixelImage", "y2ToPixelImage"})
U.addImageColumn("imageId", "text", function() return project:nextTagId("image") end)
