-- Data model 1.04 to 1.05.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.04 -> 1.05")
U.refuseGroup("ImageData", "1.04")
