-- Data model 1.08 to 1.09.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.08 -> 1.09")
for _, name in ipairs({ "LayerGlobalGroup", "MarkerGlobalGroup" }) do
    local g = project:curveGroupByName(name)
    if g then project:removeCurveGroup(g) end
end
U.eachWell(function(w)
    for _, name in ipairs({ tr("Camadas"), tr("Marcadores") }) do
        local g = w:curveGroupByName(name, project:dm())
        if g then w:removeCurveGroup(g) end
    end
end)
