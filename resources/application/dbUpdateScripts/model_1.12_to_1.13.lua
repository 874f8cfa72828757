-- Data model 1.12 to 1.13.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.12 -> 1.13")
-- Basin models of this step come from the 1.09 step, refused when present.
