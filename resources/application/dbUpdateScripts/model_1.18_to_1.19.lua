-- Data model 1.18 to 1.19.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.18 -> 1.19")
U.refuseGroup("LithologyTable", "1.18")
