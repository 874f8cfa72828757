-- Data model 1.20 to 1.21.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.20 -> 1.21")
local dm = project:dm()
insertNewSemantic(project, { tag = "payflag", title = "Pay flag", father = "petrophysicalcurves" }, dm)
insertNewSemantic(project, { tag = "waterresistivity", title = "Water resistivity", father = "petrophysicalcurves" }, dm)
