-- Data model 1.13 to 1.14.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.13 -> 1.14")
updateVertexesProjection(project)
