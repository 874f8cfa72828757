-- Shale volume: the linear indices of gamma ray and spontaneous potential, the resistivity
-- index, and their smallest finite value limited to [0, 1].
local utils = require("pdmUtils")
local huge = math.huge
local M = {}

local say = utils.say
local param = utils.param

-- Writes a linear index (x - clean) / (shale - clean) over the zone.
local function linearIndex(ctx, values, clean, shale, output, first, last)
    local span = shale - clean
    for i = first, last do
        local x = values[i]
        local v = -999
        if x then
            v = (x - clean) / span
            if v ~= v or v == huge or v == -huge then
                v = -999
            end
        end
        output[i] = v
    end
end

function M.run(ctx, zone, first, last)
    local grma = param(zone, "GRMA", "gAPI", ctx)
    local grsh = param(zone, "GRSH", "gAPI", ctx)
    local spma = param(zone, "SPMA", "mV", ctx)
    local spsh = param(zone, "SPSH", "mV", ctx)
    local rma = param(zone, "RMA", "ohm.m", ctx)
    local rsh = param(zone, "RSH", "ohm.m", ctx)
    local values, out = ctx.values, ctx.out
    if values.GR and grma and grsh then
        local o = ctx.create("VSHGR", {unit = "v/v",
            description = tr("Volume de folhelho calculado a partir do perfil de gamma-ray.")},
            tr(" + VSHGR: argilosidade a partir de Gamma-Ray"))
        linearIndex(ctx, values.GR, grma, grsh, o, first, last)
    end
    if values.SP and spma and spsh then
        local o = ctx.create("VSHSP", {unit = "v/v",
            description = tr("Volume de folhelho calculado a partir do perfil de potencial espontâneo.")},
            tr(" + VSHSP: argilosidade a partir de Potencial Espontâneo"))
        linearIndex(ctx, values.SP, spma, spsh, o, first, last)
    end
    if values.RT and rma and rsh then
        local o = ctx.create("VSHRT", {unit = "v/v",
            description = tr("Volume de folhelho calculado a partir do perfil de resistividade profunda.")},
            tr(" + VSHRT: argilosidade a partir do perfil Resistividade Profunda"))
        local rt = values.RT
        for i = first, last do
            local r = rt[i]
            local v = -999
            if r then
                v = ((rsh / r) * (rma - r) / (rma - rsh)) ^ 0.5
                if v ~= v or v == huge or v == -huge then
                    v = -999
                end
            end
            o[i] = v
        end
    end
    local e1, e2, e3 = out.VSHGR, out.VSHSP, out.VSHRT
    if e1 or e2 or e3 then
        local o = ctx.create("VSH", {unit = "v/v", semantic = "shalevolume",
            description = tr("Volume de folhelho resultante dos demais cálculos de argilosidade.")
                .. tr(" O valor resultante é o mínimo dentre os demais valores calculados.")},
            tr(" + VSH: argilosidade resultante"))
        local debug = ctx.debug
        for i = first, last do
            -- The smallest estimate that has a value, limited to [0, 1].
            local low = nil
            local e = e1 and e1[i]
            if e and e ~= -999 then
                low = e
            end
            e = e2 and e2[i]
            if e and e ~= -999 and (low == nil or e < low) then
                low = e
            end
            e = e3 and e3[i]
            if e and e ~= -999 and (low == nil or e < low) then
                low = e
            end
            if low == nil then
                low = -999
            elseif low < 0 then
                low = 0
            elseif low > 1 then
                low = 1
            end
            o[i] = low
            if debug then
                say("DEBUG: VSH", ctx.depth[i], low)
            end
        end
    end
    say(tr("INFO: Calculo de volume de folhelho finalizado."))
end

return M
