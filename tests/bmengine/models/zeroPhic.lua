-- A compaction coefficient of zero.
Constants = {temperatureMode = ""}
Layers = {name = {"A"}, top = {0}, base = {1000}, litho = {1}, depositionStart = {10}, depositionEnd = {0}}
LithoProperties = {[1] = {name = "S", rho = 2650, phi0 = 0.5, phic = 0, specHeat = 800}}
