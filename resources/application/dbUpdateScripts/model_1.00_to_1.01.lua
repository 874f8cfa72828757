-- Data model 1.00 to 1.01.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.00 -> 1.01")
U.refuseGroup("MarkerData", "1.00")
U.refuseGroup("LayerData", "1.00")
