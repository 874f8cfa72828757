-- The analysis of the chosen zones: header, zone order, the four steps and the pay.
local vsh = require("vsh")
local phi = require("phi")
local sw = require("sw")
local utils = require("pdmUtils")

local say = utils.say

-- The units in which each input is read.
local inputUnits = {GR = "gAPI", SP = "mV", RT = "ohm.m", RHOB = "g/cm3", DT = "us/ft"}
local inputOrder = {"DT", "GR", "RHOB", "RT", "SP"}

-- What the steps share: sizes, depths, input values and the output tables.
local function makeContext(inputs, index)
    local ctx = {size = index:size(), depth = {}, indexValid = {}, values = {}, out = {}}
    ctx.debug = strU == nil or strU.enabled("DEBUG")
    -- The index's own vector: its reads are native calls, in the script's own work unit.
    local depths = index:data()
    depths:setWorkUnit("m")
    for i = 1, ctx.size do
        local value, valid = depths:at(i)
        ctx.depth[i] = utils.isValid(value) and value or nil
        ctx.indexValid[i] = valid and true or false
    end
    -- The deepest valid index point: the bottom of the temperature gradient (the last one,
    -- unless the index is stored upward).
    for i = 1, ctx.size do
        local z = ctx.depth[i]
        if z and ctx.indexValid[i] and (not ctx.bottom or z > ctx.bottom) then
            ctx.bottom = z
        end
    end
    for _, name in ipairs(inputOrder) do
        local curve = inputs[name]
        if curve and curve:setWorkUnit(inputUnits[name]) then
            local values = {}
            local data = curve:data()
            local huge = math.huge
            for i = 1, ctx.size do
                local value, valid = data:at(i)
                if valid and value and value == value and value ~= huge and value ~= -huge then
                    values[i] = value
                end
            end
            ctx.values[name] = values
        end
    end
    -- The output of that name, made at its first need: -999 outside the zone, the fields set
    -- and its announcement printed.
    function ctx.create(name, fields, announcement)
        local output = ctx.out[name]
        if output then
            return output
        end
        output = {}
        for i = 1, ctx.size do
            output[i] = -999
        end
        for key, value in pairs(fields) do
            output[key] = value
        end
        ctx.out[name] = output
        if announcement then
            say(announcement)
        end
        return output
    end
    return ctx
end

local function pay(ctx, zone, first, last)
    local out = ctx.out
    local VSH, PHIE, SW = out.VSH, out.PHIE, out.SW
    if not (VSH and PHIE and SW) then
        return
    end
    local vshMax = utils.param(zone, "VSHMAX", "v/v", ctx)
    local phiMin = utils.param(zone, "PHIMIN", "v/v", ctx)
    local swMax = utils.param(zone, "SWMAX", "v/v", ctx)
    if not (vshMax and phiMin and swMax) then
        return
    end
    local created = out.PAYFLAG == nil
    local flag = ctx.create("PAYFLAG", {semantic = "payflag",
        description = tr("Curva de flags (0/1) para sinalizar pontos com recurso recuperável, utilizada para estimativa do NetPay.")})
    local netpay = ctx.create("NETPAY", {unit = "m", semantic = "netpay",
        description = tr("Curva de NetPay. Nela é apresentado o acumulado da coluna de recurso recuperável conforme a profundidade aumenta.")})
    if created then
        say(tr(" + PAYFLAG : pontos com recurso recuperável"))
        say(tr(" + NETPAY : volume de recurso recuperável"))
    end
    local depth, indexValid = ctx.depth, ctx.indexValid
    -- The net pay accumulates as the depth increases: an index stored upward is walked from
    -- its last point.
    local from, to, step = first, last, 1
    if depth[first] and depth[last] and depth[first] > depth[last] then
        from, to, step = last, first, -1
    end
    local sum = 0
    for i = from, to, step do
        local v, p, s = VSH[i], PHIE[i], SW[i]
        local f = -999
        if v ~= -999 and p ~= -999 and s ~= -999 then
            f = (v <= vshMax and p >= phiMin and s <= swMax) and 1 or 0
        end
        flag[i] = f
        if f == 1 and indexValid[i] then
            -- No thickness across a missing depth.
            local previous = i - step
            if i ~= from and depth[i] and depth[previous] then
                sum = sum + (depth[i] - depth[previous])
            end
        else
            sum = 0
        end
        netpay[i] = f ~= -999 and sum or -999
        if ctx.debug then
            say("DEBUG: PAYFLAG", depth[i], f)
            say("DEBUG: NETPAY", depth[i], netpay[i])
        end
    end
end

function main(inputs, index, zones)
    say("----------------------------------")
    say(tr("  Análise petrofísica de perfis.  "))
    say("----------------------------------")
    local ctx = makeContext(inputs, index)
    say(tr(" Dados de entrada"))
    say(" --")
    say(tr(" Limites do indice: %1 : %2 (%3)"):str(tostring(ctx.depth[1])):str(tostring(ctx.depth[ctx.size]))
        :str(index:unit() or ""))
    say(" --")
    say(tr(" Curvas utilizadas:"))
    say(" --")
    for _, name in ipairs(inputOrder) do
        if inputs[name] then
            say(inputs[name]:name())
        end
    end
    say(" --")

    local ordered = {}
    for position, zone in ipairs(zones) do
        local first, last = zone:indexRange(index, true, true)
        if first then
            ordered[#ordered + 1] = {zone = zone, first = first, last = last, position = position}
        end
    end
    table.sort(ordered, function(x, y)
        if x.first ~= y.first then
            return x.first < y.first
        end
        return x.position < y.position
    end)
    say(tr(" Zonas utilizadas:"))
    say(" --")
    say(table.concat({" |" .. tr(" zona"), tr("| limite inicial"), tr("| limite final"), "|" .. tr(" unidade")}, " "))
    for _, entry in ipairs(ordered) do
        local top, base = entry.zone:limits()
        say(table.concat({"   " .. entry.zone:name(), "   " .. tostring(top), "   " .. tostring(base),
                          "   " .. tostring(entry.zone:unit() or "")}, " "))
    end
    say(" ")
    for _, entry in ipairs(ordered) do
        vsh.run(ctx, entry.zone, entry.first, entry.last)
        phi.run(ctx, entry.zone, entry.first, entry.last)
        sw.run(ctx, entry.zone, entry.first, entry.last)
        pay(ctx, entry.zone, entry.first, entry.last)
    end
    return ctx.out
end
