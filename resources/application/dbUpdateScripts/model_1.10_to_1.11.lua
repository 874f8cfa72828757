-- Data model 1.10 to 1.11.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.10 -> 1.11")
-- Basin models of this step come from the previous one, refused when present.
