-- Loaded and backstripped (Airy, water-loaded) basement subsidence per global age.

-- Airy subsidence of a column of thickness S and mean density rhoS under water depth wd.
function bmSubsidenceAiry(S, rhoS, wd, slv, rhoM, rhoW)
    local noSlv = wd + S * (rhoM - rhoS) / (rhoM - rhoW)
    return noSlv - slv * rhoM / (rhoM - rhoW), noSlv
end

function bmSubsidenceAnalysisCalc(context)
    local input = context.input
    local layers = input.layerList
    local rhoM, rhoW = input.constants.rhoM, input.constants.rhoW
    local pwd, slv = input.waterDepth.pwd, input.seaLevelVar.slv
    local airy, airyNo, loaded, loadedNo = {}, {}, {}, {}
    for k, age in ipairs(context.ages) do
        local S, mass = 0, 0
        for i = 1, layers:numLayers() do
            local l = layers[i]
            local t = l:thickness(k, true)
            if t ~= nil and t > 0 then
                local rho = l:density(rhoW, k, true) or 0
                S = S + t
                mass = mass + rho * t
            end
        end
        local rhoS = 0
        if equal(S, 0) then
            S = 0
        else
            rhoS = mass / S
        end
        airy[k], airyNo[k] = bmSubsidenceAiry(S, rhoS, pwd[k], slv[k], rhoM, rhoW)
        local base
        for i = layers:numLayers(), 1, -1 do
            local l = layers[i]
            local p = l:paleoIndex(k)
            if p then
                base = l.paleoBase[p]
                break
            end
        end
        if base == nil then
            error(tr("Nenhuma camada de base encontrada para idade: ") .. tostring(age), 0)
        end
        loadedNo[k] = base + pwd[k]
        loaded[k] = loadedNo[k] - slv[k]
    end
    context.airyBasementSubsidence = airy
    context.airyBasementSubsidenceNoSlv = airyNo
    context.loadedBasementSubsidence = loaded
    context.loadedBasementSubsidenceNoSlv = loadedNo
end
