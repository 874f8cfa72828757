-- Data model 1.17 to 1.18.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.17 -> 1.18")
insertNewSemantic(project, { tag = "PI", title = "PI", father = "Pyrolysis" }, project:dm())
U.registryAddTemplates({"config/geochemistry.lua", "config/stratigraphyAndGeochemistry.lua"})
