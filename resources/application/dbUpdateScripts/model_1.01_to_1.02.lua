-- Data model 1.01 to 1.02.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.01 -> 1.02")
U.refuseGroup("ImageData", "1.01")
