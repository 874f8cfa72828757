-- Data model 1.03 to 1.04.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.03 -> 1.04")
-- Markers gain the system attribute of age.
U.eachCatalogueText("MarkerData", "markerData", function(text)
    return U.withCatalogueAttribute(text, "_sys_age")
end)
