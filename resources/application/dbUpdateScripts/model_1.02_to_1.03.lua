-- Data model 1.02 to 1.03.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.02 -> 1.03")
U.eachCatalogueText("geoData", "DrawingStyle", U.newStyleConstructor)
U.eachCatalogueText("MarkerData", "markerStyle", U.newStyleConstructor)
U.eachCatalogueText("LayerData", "layerStyle", U.newStyleConstructor)
