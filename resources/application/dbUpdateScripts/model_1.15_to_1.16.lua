-- Data model 1.15 to 1.16.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.15 -> 1.16")
U.refuseGroup("FileManagerData", "1.15")
