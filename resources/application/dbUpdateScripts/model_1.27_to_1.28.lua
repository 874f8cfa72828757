-- Data model 1.27 to 1.28.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.27 -> 1.28")
insertNewSemantic(project, { tag = "totaldissolvedsalts", title = "Total dissolved salts" }, project:dm())
