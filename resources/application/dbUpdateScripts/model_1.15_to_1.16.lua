-- Data model 1.15 to 1.16.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.15 -> 1.16")
U.registryAddTemplates({"config/signatureDisplayTemplate.lua", "config/completionLogDisplayTemplate.lua",
                        "config/coreDisplayTemplate.lua", "config/densityNeutronDisplayTemplate.lua",
                        "config/lithologyDisplayTemplate.lua", "config/resistivitySonicDisplayTemplate.lua"})
