-- Steady-state conductive temperatures of the sediment column at each event's stop age.
local tolerance = 0.01
local initialEstimate = 20

local modes = {
    SSHF = {paleoTemp = true, paleoHF = true, radHeat = false},
    SSHF_Q = {paleoTemp = true, paleoHF = true, radHeat = true}
}

function bmTempAnalysisValidMode(mode)
    return modes[mode] ~= nil
end

function bmTempAnalysisRequiresData(mode, dataType)
    local m = modes[mode]
    assert(m ~= nil)
    return m[dataType] == true
end

-- Temperatures of a column, top to bottom. Each item: width, cond, qRad (heat the layer produces,
-- mW/m2) and deltaT(cond, z') (radiogenic term at z' below its top). Fills topHF, baseTemp and
-- centerTemp of every item.
function bmTempColumn(items, q0, T0)
    local q = q0
    for i = #items, 1, -1 do
        q = q + (items[i].qRad or 0)
        items[i].topHF = q
    end
    local T = T0
    for i, it in ipairs(items) do
        local qBase = (i == #items) and q0 or items[i + 1].topHF
        local dT = (qBase / 1000) * it.width / it.cond
        local radBase, radCentre = 0, 0
        if it.deltaT then
            radBase, radCentre = it.deltaT(it.cond, it.width), it.deltaT(it.cond, it.width / 2)
        end
        it.baseTemp = T + dT + radBase
        it.centerTemp = T + dT / 2 + radCentre
        T = it.baseTemp
    end
    return items
end

function bmTempAnalysisPreEventLoop(context, iter)
    if iter == 1 then
        context.tempRadiogenic = bmTempAnalysisRequiresData(context.input.constants.temperatureMode, "radHeat")
    end
    local layers = context.input.layerList
    for i = 1, layers:numLayers() do
        local l = layers[i]
        if iter == 1 then
            rawset(l, "oldPaleoCenterTemp", {})
        else
            rawset(l, "oldPaleoCenterTemp", l.paleoCenterTemp)
        end
        l:clearPaleoTemperatureValues()
    end
end

function bmTempAnalysisProcessEvent(context, ev, evStartAgeIndex)
    if ev.topLayerIndex == nil then
        return
    end
    local input = context.input
    local layers = input.layerList
    local k = evStartAgeIndex + 1
    local q0 = input.paleoHeatFlow.heatFlow[k]
    local T0 = input.paleoTemperature.temperature[k]
    local items = {}
    for i = ev.topLayerIndex, layers:numLayers() do
        local l = layers[i]
        if not l.eroded and #l.paleoAge > 0 then
            local n = #l.paleoAge
            local old = l.oldPaleoCenterTemp[n]
            local cond = l:conductivity(old or initialEstimate, n)
            local it = {layer = l, n = n, width = l.paleoBase[n] - l.paleoTop[n], cond = cond}
            if context.tempRadiogenic then
                it.qRad = l:radiogenicHeatFlow(n)
                local top, base = l.paleoTop[n], l.paleoBase[n]
                it.deltaT = function(c, zp)
                    -- top + (base - top) may round past base.
                    return l:radiogenicDeltaTemp(c, math.min(top + zp, base), n)
                end
            end
            items[#items + 1] = it
        end
    end
    bmTempColumn(items, q0, T0)
    for _, it in ipairs(items) do
        local l, n = it.layer, it.n
        l.paleoTopHF[n], l.paleoCond[n] = it.topHF, it.cond
        l.paleoBaseTemp[n], l.paleoCenterTemp[n] = it.baseTemp, it.centerTemp
    end
end

function bmTempAnalysisCheckConvergence(context)
    local layers = context.input.layerList
    local maxDiff = 0
    for i = 1, layers:numLayers() do
        local l = layers[i]
        for n = 1, #l.paleoAge do
            local new = l.paleoCenterTemp[n]
            local old = l.oldPaleoCenterTemp and l.oldPaleoCenterTemp[n]
            if new ~= nil or old ~= nil then
                maxDiff = math.max(maxDiff, math.abs((old or 0) - (new or 0)))
            end
        end
    end
    context.maxTempDifference = maxDiff
    return maxDiff < tolerance
end
