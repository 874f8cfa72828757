-- Data model 1.06 to 1.07.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.06 -> 1.07")
-- The limit-backup mark of semantics is not converted yet.
