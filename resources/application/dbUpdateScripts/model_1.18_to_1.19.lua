-- Data model 1.18 to 1.19.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.18 -> 1.19")

-- The lithology patterns took English names. A stored name that is not in the table stays as
-- it is (a pattern of the user's own keeps its name).
local englishNames = {
    ["padrao"] = "default", ["padrão"] = "default", ["padraoLitologia"] = "defaultPattern",
    ["arenito"] = "sandstone", ["arenito_fino"] = "fineSandstone", ["arenitoFino"] = "fineSandstone",
    ["arenito_grosso"] = "coarseSandstone", ["arenitoGrosso"] = "coarseSandstone",
    ["arenito_argiloso"] = "siltstone", ["siltito"] = "siltstone", ["argilito"] = "shale",
    ["folhelho"] = "shale", ["marga"] = "marl", ["calcario"] = "limestone", ["calcário"] = "limestone",
    ["calcilutito"] = "limestone", ["calcarenito"] = "limestone", ["giz"] = "limestone",
    ["dolomito"] = "dolomite", ["conglomerado"] = "conglomerate", ["brecha"] = "conglomerate",
    ["diamictito"] = "conglomerate", ["halita"] = "halite", ["sal"] = "halite", ["evaporito"] = "halite",
    ["anidrita"] = "anhydrite", ["gipsita"] = "anhydrite", ["carvao"] = "coal", ["carvão"] = "coal",
    ["linhito"] = "coal", ["embasamento"] = "basement", ["granito"] = "granite",
    ["granodiorito"] = "granite", ["gnaisse"] = "gneiss", ["xisto"] = "gneiss", ["basalto"] = "basalt",
    ["vulcanica"] = "basalt", ["vulcânica"] = "basalt", ["diabasio"] = "diabase", ["diabásio"] = "diabase",
}

U.eachCatalogueText("LithologyTable", "Pattern", function(old)
    local bare = string.gsub(old, "%.png$", "")
    return englishNames[bare] or old
end)
