-- Data model 1.26 to 1.27.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.26 -> 1.27")
local dm = project:dm()
insertNewSemantic(project, { tag = "conductivityshortspacing", title = "Conductivity short spacing" }, dm)
insertNewSemantic(project, { tag = "conductivitylongspacing", title = "Conductivity long spacing" }, dm)
for _, pair in ipairs({ { "deepresistivity", "LONG" }, { "shallowresistivity", "SHRT" },
                        { "gammaray", "NGAM" }, { "sonic", "SVEL" } }) do
    if not pcall(addMnemonicInSemantic, dm, pair[1], pair[2]) then
        warnUser(string.format("Semântica %s não encontrada.", pair[1]))
    end
end
