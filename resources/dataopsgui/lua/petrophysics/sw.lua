-- Formation-water resistivity corrected for the temperature of each depth, and the water
-- saturation by the zone's equation.
local utils = require("pdmUtils")
local finite = utils.finite
local M = {}

local say = utils.say
local param = utils.param

local surfaceTemperature = 25
local celsiusConstant = 21.5

local function waterResistivity(ctx, zone, first, last)
    local tf = param(zone, "TF", "degC", ctx)
    local rw = param(zone, "RW", "ohm.m", ctx)
    local trw = param(zone, "TRW", "degC", ctx)
    if not (tf and rw and trw) then
        return
    end
    local bottom = ctx.bottom
    if not bottom or bottom <= 0 then
        -- Without a positive bottom depth there is no temperature gradient.
        if not ctx.bottomReported then
            ctx.bottomReported = true
            say(tr(" Profundidade final do índice inválida (%1): resistividade da água e saturação não serão calculadas.")
                :str(tostring(bottom)))
        end
        return
    end
    local o = ctx.create("RW", {unit = "ohm.m", semantic = "waterresistivity",
        description = tr("Resistividade da água da formação corrigida pela temperatura do ponto.")},
        tr(" + RW: resistividade da água da formação"))
    local gradient = (tf - surfaceTemperature) / bottom
    local depth = ctx.depth
    for i = first, last do
        local z = depth[i]
        local v = -999
        if z then
            v = rw * (trw + celsiusConstant) / (surfaceTemperature + gradient * z + celsiusConstant)
            if v ~= v or v == math.huge or v == -math.huge then
                v = -999
            end
        end
        o[i] = v
        if ctx.debug then
            say("DEBUG: RW", z, o[i])
        end
    end
end

-- Saturation of one point; nil when there is none.
local equations = {
    archie = function(a, m, rt, phie, rw)
        return (a * rw / (rt * phie ^ m)) ^ 0.5
    end,
    simandoux = function(a, m, rt, phie, rw, vsh, rsh)
        local t1 = vsh / rsh
        local t2 = 4 * phie * phie / (a * rt * rw)
        local t3 = 2 * phie * phie / (a * rw)
        return (-t1 + (t1 * t1 + t2) ^ 0.5) / t3
    end,
    laminar = function(a, m, rt, phie, rw, vsh, rsh)
        local t1 = phie * phie / (a * rw * (1 - vsh * vsh))
        local t2 = vsh * vsh / rsh
        local t3 = t2 * t2 + 4 * t1 / rt
        if t3 < 0 then
            t3 = 0
        end
        return (-t2 + t3 ^ 0.5) / (2 * t1)
    end,
    ["dual water"] = function(a, m, rt, phie, rw, vsh, rsh)
        local t1 = a * rw / (phie ^ m * rt)
        local t2 = vsh * (rsh - rw) / (2 * rsh)
        local t3 = vsh * (rsh + rw) / (2 * rsh)
        return ((t1 + t2 * t2) ^ 0.5 - t3) / (1 - vsh)
    end,
    indonesia = function(a, m, rt, phie, rw, vsh, rsh)
        local t1 = vsh ^ (1 - vsh / 2) / rsh ^ 0.5
        local t2 = phie ^ (m / 2) / (a * rw) ^ 0.5
        return 1 / (rt * (t1 + t2) ^ 2) ^ 0.5
    end,
}
M.equations = equations

local function saturation(ctx, zone, first, last)
    local group = zone:attributeGroup()
    local attr = group and group:attribute("SatEq")
    local text = attr and attr:value()
    local equation = nil
    if type(text) == "string" then
        equation = strU and strU.getDuplicate(text) or require("strUtils").getDuplicate(text)
        equation = equation and string.lower(equation)
    end
    local a = param(zone, "a", nil, ctx)
    local m = param(zone, "m", nil, ctx)
    local rsh = param(zone, "RSH", "ohm.m", ctx)
    local out, values = ctx.out, ctx.values
    local RW, PHIE, VSH, RT = out.RW, out.PHIE, out.VSH, values.RT
    if not (RW and RT and PHIE and equation and a) then
        return
    end
    if not m and equation ~= "simandoux" and equation ~= "laminar" then
        return
    end
    if equation ~= "archie" and not (rsh and VSH) then
        return
    end
    local o = ctx.create("SW", {unit = "v/v", semantic = "saturation",
        description = tr("Saturação de água na formação. Calculada utilizando o método *%1*."):str(equation)},
        tr(" + SW: saturação de água"))
    local f = equations[equation]
    if not f then
        say(tr(" Equação de saturação desconhecida (%1) na zona %2: a saturação de água não será calculada.")
            :str(equation):str(zone:name()))
    end
    local shaly = equation ~= "archie"
    for i = first, last do
        local rt, phie, rw = RT[i], PHIE[i], RW[i]
        local value = nil
        -- Only physical inputs count: a resistivity, water resistivity or effective porosity at
        -- or below zero (an undeclared -999.25 read as a value) gives no saturation, hence no
        -- pay. A pure shale is wet whatever its porosity.
        if f and rt and rt > 0 and rw > 0 and phie ~= -999 then
            if not shaly then
                if phie > 0 then
                    value = f(a, m, rt, phie, rw)
                end
            else
                local vsh = VSH[i]
                if vsh == 1 then
                    value = 1
                elseif vsh ~= -999 and phie > 0 then
                    value = f(a, m, rt, phie, rw, vsh, rsh)
                end
            end
        end
        if value == nil then
            o[i] = -999
        else
            value = finite(value)
            if value ~= -999 then
                if value < 0 then
                    value = 0
                elseif value > 1 then
                    value = 1
                end
            end
            o[i] = value
        end
        if ctx.debug then
            say("DEBUG: SW", ctx.depth[i], o[i])
        end
    end
end

function M.run(ctx, zone, first, last)
    waterResistivity(ctx, zone, first, last)
    saturation(ctx, zone, first, last)
end

return M
