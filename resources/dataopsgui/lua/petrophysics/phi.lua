-- Porosity: density and sonic porosities, their shale corrections, Hunt-Raymer, and the
-- effective porosity as the mean of the corrected ones.
local utils = require("pdmUtils")
local finite = utils.finite
local huge = math.huge
local M = {}

local say = utils.say
local param = utils.param

function M.run(ctx, zone, first, last)
    local rhoma = param(zone, "RHOMA", "g/cm3", ctx)
    local rhof = param(zone, "RHOF", "g/cm3", ctx)
    local rhosh = param(zone, "RHOSH", "g/cm3", ctx)
    local dtma = param(zone, "DTMA", "us/ft", ctx)
    local dtsh = param(zone, "DTSH", "us/ft", ctx)
    local dtf = param(zone, "DTF", "us/ft", ctx)
    local values, out = ctx.values, ctx.out

    local phidsh = nil
    if rhosh and rhoma and rhof then
        phidsh = finite((rhosh - rhoma) / (rhof - rhoma))
        if phidsh == -999 then
            phidsh = nil
        end
    end
    local k = 1
    if dtsh then
        k = dtsh / 100
        if k < 1 then
            k = 1
        end
    end
    local phissh = nil
    if dtsh and dtma and dtf then
        phissh = finite(((dtsh - dtma) / (dtf - dtma)) / k)
        if phissh == -999 then
            phissh = nil
        end
    end

    if values.RHOB and rhoma and rhof then
        local rhob = values.RHOB
        local phid = ctx.create("PHID", {unit = "v/v",
            description = tr("Porosidade da formação calculada a partir do perfil de densidade.")},
            tr(" + PHID: porosidade densidade"))
        local span = rhof - rhoma
        for i = first, last do
            local x = rhob[i]
            local v = -999
            if x then
                v = (x - rhoma) / span
                if v ~= v or v == huge or v == -huge then
                    v = -999
                end
            end
            phid[i] = v
        end
        local vsh = out.VSH
        if vsh and phidsh then
            local phide = ctx.create("PHIDE", {unit = "v/v",
                description = tr("Porosidade efetiva estimada com base na porosidade-densidade (PHID) e argilosidade (VSH).")},
                tr(" + PHIDE: porosidade densidade efetiva"))
            for i = first, last do
                local p, v = phid[i], vsh[i]
                local e = -999
                if p ~= -999 and v ~= -999 then
                    e = p - phidsh * v
                    if e ~= e or e == huge or e == -huge then
                        e = -999
                    end
                end
                phide[i] = e
            end
        end
    end

    if values.DT and dtma and dtsh and dtf then
        local dt = values.DT
        local phis = ctx.create("PHIS", {unit = "v/v",
            description = tr("Porosidade da formação calculada a partir do perfil sônico.")},
            tr(" + PHIS: porosidade sônica"))
        local span = dtf - dtma
        for i = first, last do
            local x = dt[i]
            local v = -999
            if x then
                v = ((x - dtma) / span) / k
                if v ~= v or v == huge or v == -huge then
                    v = -999
                end
            end
            phis[i] = v
        end
        local vsh = out.VSH
        if vsh then
            local phishr = ctx.create("PHISHR", {unit = "v/v",
                description = tr("Porosidade efetiva estimada utilizando o método de Hunt-Raymer, utilizando o perfil sônico e argilosidade (VSH) da formação.")},
                tr(" + PHISHR: porosidade sônica Hunt-Raymer"))
            local h = dtma / (2 * dtf)
            for i = first, last do
                local x, v = dt[i], vsh[i]
                local e = -999
                if x and v ~= -999 then
                    local dtc = x - v * (dtsh - dtma)
                    e = 1 - h - (h * h - dtma / dtf + dtma / dtc) ^ 0.5
                    if e ~= e or e == huge or e == -huge then
                        e = -999
                    end
                end
                phishr[i] = e
            end
            if phissh then
                local phise = ctx.create("PHISE", {unit = "v/v",
                    description = tr("Porosidade efetiva estimada com base na porosidade-sônica (PHIS) e argilosidade (VSH).")},
                    tr(" + PHISE: porosidade sônica efetiva"))
                for i = first, last do
                    local p, v = phis[i], vsh[i]
                    local e = -999
                    if p ~= -999 and v ~= -999 then
                        e = p - phissh * v
                        if e ~= e or e == huge or e == -huge then
                            e = -999
                        end
                    end
                    phise[i] = e
                end
            end
        end
    end

    local e1, e2, e3 = out.PHISE, out.PHIDE, out.PHISHR
    if e1 or e2 or e3 then
        local phie = ctx.create("PHIE", {unit = "v/v", semantic = "effectiveporosity",
            description = tr("Porosidade efetiva estimada. Esta é tomada como a média das demais estimativas de efetivas porosidades calculadas (PHISE,PHIDE,PHISHR).")},
            tr(" + PHIE: porosidade efetiva"))
        local debug = ctx.debug
        for i = first, last do
            -- The mean of the estimates that have a value.
            local sum, count = 0, 0
            local e = e1 and e1[i]
            if e and e ~= -999 then
                sum, count = sum + e, count + 1
            end
            e = e2 and e2[i]
            if e and e ~= -999 then
                sum, count = sum + e, count + 1
            end
            e = e3 and e3[i]
            if e and e ~= -999 then
                sum, count = sum + e, count + 1
            end
            phie[i] = count > 0 and sum / count or -999
            if debug then
                say("DEBUG: PHIE", ctx.depth[i], phie[i])
            end
        end
    end
    say(tr("INFO: Calculo de porosidade efetiva finalizado."))
end

return M
