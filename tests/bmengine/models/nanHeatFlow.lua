-- A heat flow that is not a number reaches the temperatures.
Constants = {temperatureMode = "SSHF"}
Layers = {name = {"A"}, top = {0}, base = {1000}, litho = {1}, depositionStart = {10}, depositionEnd = {0}}
LithoProperties = {[1] = {name = "S", rho = 2650, phi0 = 0.5, phic = 0.0005, cond = 2.5, specHeat = 800}}
PaleoSedimentTemperature = {age = {0}, temperature = {20}}
PaleoHeatFlow = {age = {0}, heatFlow = {0 / 0}}
