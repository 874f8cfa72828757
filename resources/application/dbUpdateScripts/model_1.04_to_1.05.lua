-- Data model 1.04 to 1.05.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.04 -> 1.05")
-- The images get their cut.
U.unsetImageColumns({"topToPixelCutImage", "baseToPixelCutImage", "leftToPixelCutImage", "rightToPixelCutImage"})
