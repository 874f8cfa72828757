-- Three layers: a partially eroded top layer, a compositional source rock and a base, under 200 m
-- of water, steady state with radiogenic heat, EasyRo.
Constants = {temperatureMode = "SSHF_Q", maturationModels = {"EasyRo"}}
Layers = {
    name = {"Top", "Source", "Base"},
    top = {200, 2500, 2900},
    base = {2500, 2900, 4000},
    litho = {1, 2, 1},
    depositionStart = {30, 60, 100},
    depositionEnd = {12, 30, 60},
    erodedThickness = {300, 0, 0},
    erosionStart = {10, 0, 0},
    erosionEnd = {0, 0, 0},
    type = {"overburden", "generator", "underburden"},
    kineticModel = {nil, "TypeII", nil},
}
LithoProperties = {
    [1] = {name = "Sandstone", rho = 2650, phi0 = 0.45, phic = 0.0004, cond = 3.0, specHeat = 800, radHeat = 0.8},
    [2] = {name = "Shale", rho = 2700, phi0 = 0.6, phic = 0.0006, cond = 2.0, specHeat = 850, radHeat = 1.5},
}
Pwd = {age = {0, 50, 100}, depth = {200, 500, 100}}
SeaLevelVar = {age = {0, 40}, variation = {0, 20}}
PaleoSedimentTemperature = {age = {0, 60}, temperature = {4, 10}}
PaleoHeatFlow = {age = {0, 100}, heatFlow = {60, 75}}
KineticModels = {
    TypeII = {HI = 500, {name = "Oil", weight = 0.7, model = "TypeIIOil"}, {name = "Gas", weight = 0.3, model = "TypeIIGas"}},
    TypeIIOil = {{0.2, 1e14, 205}, {0.5, 1e14, 213}, {0.3, 1e14, 221}},
    TypeIIGas = {{0.6, 1e14, 225}, {0.4, 1e14, 235}},
}
