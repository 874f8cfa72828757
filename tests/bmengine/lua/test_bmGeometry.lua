-- Decompaction, Airy backstripping and the thermal column against the reference values.
local athy = bmCreatePorosityModel("athy", {name = "S", phi0 = 0.5, phic = 0.0005})
local base = bmGeomMoveLayer(athy, 500, 1500, 0)
bmtNear("decompacted base", base, 1123.30)
bmtNear("decompacted porosity", athy:layerPorosity(0, base), 0.3826)
bmtNear("reburied base", bmGeomMoveLayer(athy, 0, base, 500), 1500, 1e-5)

local phi = athy:layerPorosity(0, 1000)
local rhoS = 1030 * phi + 2650 * (1 - phi)
bmtNear("mean density", rhoS, 2012.58)
local airy, noSlv = bmSubsidenceAiry(1000, rhoS, 0, 0, 3300, 1030)
bmtNear("Airy subsidence", airy, 567.15)
bmtNear("Airy no slv", noSlv, 567.15)
local airySlv = bmSubsidenceAiry(0, 0, 100, 10, 3300, 1030)
bmtNear("Airy empty column with sea level", airySlv, 100 - 10 * 3300 / 2270)

local rad = bmCreateRadiogenicModel("single", {name = "R", radHeat = 1.0})
bmtTable({
    {"SSHF", nil, 60, 50, 35},
    {"SSHF_Q", rad, 61, 50.25, 35.1875},
}, function(r)
    local item = {width = 1000, cond = 2}
    if r[2] then
        item.qRad = r[2]:heatFlow(0, 0, 1000)
        item.deltaT = function(c, z) return r[2]:deltaTemperature(0, c, 0, 1000, z) end
    end
    bmTempColumn({item}, 60, 20)
    bmtNear(r[1] .. " top heat flow", item.topHF, r[3])
    bmtNear(r[1] .. " base temperature", item.baseTemp, r[4])
    bmtNear(r[1] .. " centre temperature", item.centerTemp, r[5])
end)

-- Two layers: the upper base temperature is the lower top; heat flow passes through.
local upper = {width = 500, cond = 2, qRad = 0.5, deltaT = function(c, z) return rad:deltaTemperature(0, c, 0, 500, z) end}
local lower = {width = 1000, cond = 2, qRad = 1, deltaT = function(c, z) return rad:deltaTemperature(0, c, 0, 1000, z) end}
bmTempColumn({upper, lower}, 60, 20)
bmtNear("upper top heat flow", upper.topHF, 61.5)
bmtNear("lower top heat flow", lower.topHF, 61)
bmtNear("upper base", upper.baseTemp, 20 + 0.061 * 500 / 2 + 1e-6 * 500 * 250 / 2)
bmtNear("lower base", lower.baseTemp, upper.baseTemp + 30.25)

bmtFails("move does not converge", function()
    bmGeomMoveLayer({waterColumn = function(_, t, b) return 2 * (b - t) * (1 + t / 100) end}, 0, 100, 50)
end, "Nenhuma convergência ao descompactar camada")
