-- Data model 1.07 to 1.08.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.07 -> 1.08")
U.refuseGroup("ImageData", "1.07")
