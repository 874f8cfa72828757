-- Data model 1.19 to 1.20.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.19 -> 1.20")
local dm = project:dm()
local depth = "re{(prof\\.?|Prof\\.?|profundidade|Profundidade)}"
if pcall(removeMnemonicInSemantic, dm, "Depth", depth) then
    addMnemonicInSemantic(dm, "Depth", depth)
end
