-- Data model 1.11 to 1.12.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.11 -> 1.12")
-- Basin models of this step come from the 1.09 step, refused when present.
