-- One partially eroded layer over a layer without erosion, geometry only.
Constants = {temperatureMode = ""}
Layers = {
    name = {"X", "Base"},
    top = {0, 100},
    base = {100, 600},
    litho = {"sand", "sand"},
    depositionStart = {50, 80},
    depositionEnd = {40, 50},
    erodedThickness = {50, 0},
    erosionStart = {30, 0},
    erosionEnd = {20, 0},
}
LithoProperties = {
    sand = {name = "Sand", rho = 2650, phi0 = 0.4, phic = 0.0003, cond = 3, specHeat = 800, radHeat = 0.5},
}
