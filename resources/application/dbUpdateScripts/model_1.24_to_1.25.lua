-- Data model 1.24 to 1.25.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.24 -> 1.25")
U.registryAddTemplates({"config/resultPetrophysicalAnalysisTemplate.lua"})
