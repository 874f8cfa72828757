-- The refinement loop: geometry, temperatures and maturity until two passes agree.
local maxIterations = 200

local function finite(v)
    return v == nil or bmUtilsIsFinite(v)
end

-- A NaN never converges: stop at the event that produced it, naming the layer.
local function checkFinite(context, ev)
    local layers = context.input.layerList
    for i = 1, layers:numLayers() do
        local l = layers[i]
        local n = #l.paleoAge
        if n > 0 then
            local bad = not (finite(l.paleoTop[n]) and finite(l.paleoBase[n]) and finite(l.paleoPhi[n])
                and finite(l.paleoBaseTemp[n]) and finite(l.paleoCenterTemp[n]) and finite(l.paleoEasyRo[n]))
            for _, t in ipairs(l.paleoConvFrac or {}) do
                bad = bad or not finite(t[n])
            end
            if bad then
                error(tr("Camada ") .. tostring(l.name) .. ": " ..
                    tr("Valor inválido (NaN ou infinito) calculado no evento %1-%2 Myr (%3)"):strs(
                        ev.start, ev.stop, ev.type), 0)
            end
        end
    end
end

function bmAnalysisRun(input, outputFlags)
    print(tr("Começando análise..."))
    local context = {input = input, skipTemperature = not input.constants:hasTemperature()}
    local events = input.eventList
    local numEvents = events:numEvents()
    local converged = false
    for iter = 1, maxIterations do
        print(tr("  Começando iteração da análise #") .. iter)
        if iter == 1 then
            local ages = {}
            if numEvents > 0 then
                ages[1] = events[1].start
            end
            for i = 1, numEvents do
                ages[i + 1] = events[i].stop
            end
            context.ages = ages
            input.waterDepth:interpolateValues(ages)
            input.seaLevelVar:interpolateValues(ages)
            input.paleoTemperature:interpolateValues(ages)
            input.paleoHeatFlow:interpolateValues(ages)
        end
        bmGeomAnalysisPreEventLoop(context, iter)
        if not context.skipTemperature then
            bmTempAnalysisPreEventLoop(context, iter)
            bmKineticAnalysisPreEventLoop(context, iter)
        end
        for i = 1, numEvents do
            local ev = events[i]
            print(string.format(tr("    Processando evento %d/%d: %.1f-%.1f Myr (%s, %s/%s)"), i, numEvents, ev.start,
                ev.stop, ev.type, tostring(ev.layerIndex), tostring(ev.topLayerIndex)))
            bmGeomAnalysisProcessEvent(context, ev, i)
            if not context.skipTemperature then
                bmTempAnalysisProcessEvent(context, ev, i)
                bmKineticAnalysisProcessEvent(context, ev, i)
            end
            checkFinite(context, ev)
        end
        bmSubsidenceAnalysisCalc(context)
        local geom = bmGeomAnalysisCheckConvergence(context)
        print(string.format(tr("    Diferença geométrica máxima = %.3f m"), context.maxGeomDifference))
        if context.skipTemperature then
            converged = geom
        else
            local temp = bmTempAnalysisCheckConvergence(context)
            print(string.format(tr("    Diferença máxima de temperatura = %.3f degC"), context.maxTempDifference))
            converged = geom and temp
        end
        if converged then
            context.iterations = iter
            break
        end
    end
    if not converged then
        error(tr("Convergência de modelo não alcançada após iterações"), 0)
    end
    print(tr("Gerando dados de saída..."))
    return bmCreateOutput(context, outputFlags)
end
