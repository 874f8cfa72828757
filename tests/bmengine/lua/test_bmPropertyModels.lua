-- Porosity, conductivity and radiogenic heat models against the published reference values.
local litho = {name = "Shale", phi0 = 0.5, phic = 0.0005, cond = 2.5, radHeat = 1.0}
local athy = bmCreatePorosityModel("auto", litho)
local sd = bmCreateConductivityModel("SekiguchiDeming", litho)
local const = bmCreateConductivityModel("constant", {name = "C", cond = 2.5}, 0.596)
local rad = bmCreateRadiogenicModel("single", {name = "R", radHeat = 1.0})

bmtTable({
    {"Athy water column 0-1000", athy:waterColumn(0, 1000), 393.47},
    {"Athy porosity 0-1000", athy:layerPorosity(0, 1000), 0.3935},
    {"Athy surface porosity", athy:porosity(0), 0.5},
    {"Athy grain column", athy:grainColumn(0, 1000), 1000 - 393.469},
    {"Sekiguchi 20 degC", sd:conductivity(0.2, 20), 1.8789},
    {"Sekiguchi 100 degC", sd:conductivity(0.2, 100), 1.8174},
    {"water below 137", bmSekiguchiWaterConductivity(136.9999), 0.6869},
    {"water at 137", bmSekiguchiWaterConductivity(137), 0.6850},
    {"grain at 20 degC", sd:conductivity(0, 20), 2.4998},
    {"constant phi 0", const:conductivity(0, 300), 2.5},
    {"constant phi 1", const:conductivity(1, 300), 0.596},
    {"radiogenic heat flow", rad:heatFlow(0, 0, 1000), 1.0},
    {"radiogenic dT base", rad:deltaTemperature(0, 2, 0, 1000, 1000), 0.25},
    {"radiogenic dT centre", rad:deltaTemperature(0, 2, 0, 1000, 500), 0.1875},
    {"radiogenic porosity", rad:heatFlow(0.5, 0, 1000), 0.5},
}, function(r) bmtNear(r[1], r[2], r[3]) end)

bmtTable({
    {"porosity unknown", function() bmCreatePorosityModel("Athy", litho) end, "Modelo de porosidade desconhecido"},
    {"porosity no litho", function() bmCreatePorosityModel("athy", nil) end,
        "Parâmetros de litologias não foram definidos para o modelo de porosidade"},
    {"phic text", function() bmCreatePorosityModel("athy", {name = "S", phi0 = 0.5, phic = "x"}) end,
        "Parâmetro de litologia (S) inválida para modelo de porosidade Athy: phic"},
    -- A zero compaction coefficient would make the water column 0/0.
    {"phic zero", function() bmCreatePorosityModel("athy", {name = "S", phi0 = 0.5, phic = 0}) end,
        "Parâmetro de litologia (S) inválida para modelo de porosidade Athy: phic"},
    {"conductivity unknown", function() bmCreateConductivityModel("x", litho) end,
        "Modelo de condutividade desconhecido"},
    {"conductivity no litho", function() bmCreateConductivityModel("auto", nil) end,
        "Parâmetros de litologias não foram definidos para model de condutividade"},
    {"conductivity parameter", function() bmCreateConductivityModel("auto", {name = "S"}) end,
        'Parâmetros da litologia ("S") inválidos para o modelo de condutividade "SekiguchiDeming": cond'},
    {"constant without water", function() bmCreateConductivityModel("constant", litho) end,
        "Condutividade da água não foi definida para o modelo de condutividade"},
    {"radiogenic unknown", function() bmCreateRadiogenicModel("Single", litho) end,
        "Modelo de calor radiogênico desconhecido"},
    {"radiogenic no litho", function() bmCreateRadiogenicModel("auto", nil) end,
        "Parâmetros de litologias não foram definidos para o modelo de calor radiogênico"},
    {"radiogenic parameter", function() bmCreateRadiogenicModel("auto", {name = "S"}) end,
        "Parâmetros de litologia (S) inválidos para modelo de calor radiogênico Single: radHeat"},
}, function(r) bmtFails(r[1], r[2], r[3]) end)
