-- Two layers without erosion, steady state with radiogenic heat, EasyRo.
Constants = {temperatureMode = "SSHF_Q", maturationModels = {"EasyRo"}}
Layers = {
    name = {"Upper", "Lower"},
    top = {0, 500},
    base = {500, 1500},
    litho = {1, 1},
    depositionStart = {20, 50},
    depositionEnd = {0, 20},
}
LithoProperties = {
    [1] = {name = "Shale", rho = 2650, phi0 = 0.5, phic = 0.0005, cond = 2.5, specHeat = 800, radHeat = 1.0},
}
PaleoSedimentTemperature = {age = {0}, temperature = {20}}
PaleoHeatFlow = {age = {0}, heatFlow = {60}}
