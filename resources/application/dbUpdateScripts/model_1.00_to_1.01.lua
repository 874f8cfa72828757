-- Data model 1.00 to 1.01.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.00 -> 1.01")
-- The attributes of markers and layers gain the system attributes of quality and display name.
local function withSystemAttributes(text)
    return U.withCatalogueAttribute(U.withCatalogueAttribute(text, "_sys_quality"), "_sys_visname")
end
U.eachCatalogueText("MarkerData", "markerData", withSystemAttributes)
U.eachCatalogueText("LayerData", "layerData", withSystemAttributes)
