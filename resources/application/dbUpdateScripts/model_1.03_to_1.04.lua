-- Data model 1.03 to 1.04.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.03 -> 1.04")
U.refuseGroup("MarkerData", "1.03")
