-- Data model 1.25 to 1.26.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.25 -> 1.26")
-- The images get their logarithmic scales.
U.unsetImageColumns({"verticalLog", "horizontalLog"})
