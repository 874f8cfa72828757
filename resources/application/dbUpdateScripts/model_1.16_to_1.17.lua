-- Data model 1.16 to 1.17.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.16 -> 1.17")
local dm = project:dm()
local function retag(old, new)
    if dm and pcall(alterSemanticTag, dm, old, new) then return end
    warnUser(string.format("Semântica %s não encontrada.", old))
end
retag("bulk density correction", "bulk_density_correction")
retag("photoelectric factor", "photoelectric_factor")
if not pcall(addMnemonicInSemantic, dm, "Permeability", "PERM") then
    warnUser("Semântica Permeability não encontrada.")
end
U.registryRemovePath("config/topFormationDisplayTemplate.lua")
