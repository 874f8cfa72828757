-- Burial geometry: decompaction at deposition, compaction on burial, uplift on erosion.
local tolerance = 0.01
local maxMoveIterations = 100

-- New bottom of a layer moved from (top, bottom) to newTop, keeping its grain thickness.
function bmGeomMoveLayer(porosityModel, top, bottom, newTop)
    local thick = bottom - top
    local K = newTop + thick - porosityModel:waterColumn(top, bottom)
    local newBottom = newTop + thick
    local change = math.huge
    for _ = 1, maxMoveIterations do
        local next = K + porosityModel:waterColumn(newTop, newBottom)
        change = math.abs(next - newBottom)
        newBottom = next
        if change <= tolerance then
            break
        end
    end
    if not (change <= tolerance) then
        error(tr("Nenhuma convergência ao descompactar camada"), 0)
    end
    return newBottom
end

function bmGeomAnalysisPreEventLoop(context, iter)
    local layers = context.input.layerList
    local pwd0 = context.input.waterDepth.modelDepth[1]
    for i = 1, layers:numLayers() do
        local l = layers[i]
        if iter == 1 and l.deepestTop == nil then
            if l:hasErosion() then
                l.initialDeepestTop = 0.0
            else
                l.initialDeepestTop = l.top - pwd0
            end
        else
            l.initialDeepestTop = l.deepestTop
        end
        l.deepestTop = 0.0
        l.eroded = false
        l:clearPaleoGeometryValues()
    end
end

local function append(l, age, top, base, phi)
    local n = #l.paleoAge + 1
    l.paleoAge[n], l.paleoTop[n], l.paleoBase[n], l.paleoPhi[n] = age, top, base, phi
end

local function deposition(context, ev, index)
    local layers = context.input.layerList
    local L = layers[ev.layerIndex]
    local d0 = L.initialDeepestTop
    local newBase = bmGeomMoveLayer(L.porosityModel, d0, d0 + L:thickness() + L.erodedThickness, 0.0)
    L.deepestTop = 0.0
    assert(#L.paleoAge == 0)
    rawset(L, "paleoAgeGlobalIndex", index)
    append(L, ev.start, 0, 0, nil)
    append(L, ev.stop, 0, newBase, L.porosityModel:layerPorosity(0, newBase))
    local above = newBase
    for k = ev.layerIndex + 1, layers:numLayers() do
        local l = layers[k]
        if not l.eroded and #l.paleoAge > 0 then
            local n = #l.paleoAge
            local last = l.paleoBase[n] - l.paleoTop[n]
            local newTop = above
            local newBottom, phi
            if newTop > l.deepestTop then
                newBottom = bmGeomMoveLayer(l.porosityModel, l.deepestTop, l.deepestTop + last, newTop)
                l.deepestTop = newTop
                phi = l.porosityModel:layerPorosity(newTop, newBottom)
            else
                newBottom = newTop + last
                phi = l.paleoPhi[n]
            end
            append(l, ev.stop, newTop, newBottom, phi)
            above = newBottom
        end
    end
end

local function erosion(context, ev)
    local layers = context.input.layerList
    local L = layers[ev.layerIndex]
    local n = #L.paleoAge
    if n == 0 or not equal(L.paleoTop[n], 0.0) then
        error(tr("Camada erodida precisa ser a camada superior"), 0)
    end
    local removed = L.paleoBase[n] - L.paleoTop[n]
    append(L, ev.stop, 0, 0, nil)
    L.eroded = true
    for k = ev.layerIndex + 1, layers:numLayers() do
        local l = layers[k]
        local m = #l.paleoAge
        if not l.eroded and m > 0 then
            local base = l.paleoBase[m] - removed
            assert(gte(base, 0.0))
            append(l, ev.stop, l.paleoTop[m] - removed, base, l.paleoPhi[m])
        end
    end
end

local function hiatus(context, ev)
    local layers = context.input.layerList
    if ev.topLayerIndex == nil then
        return
    end
    for k = ev.topLayerIndex, layers:numLayers() do
        local l = layers[k]
        if not l.eroded then
            local m = #l.paleoAge
            assert(m >= 2)
            append(l, ev.stop, l.paleoTop[m], l.paleoBase[m], l.paleoPhi[m])
        end
    end
end

function bmGeomAnalysisProcessEvent(context, ev, evStartAgeIndex)
    if ev.type == "deposition" then
        deposition(context, ev, evStartAgeIndex)
    elseif ev.type == "erosion" then
        erosion(context, ev)
    else
        hiatus(context, ev)
    end
end

function bmGeomAnalysisCheckConvergence(context)
    local layers = context.input.layerList
    local maxDiff = 0
    for i = 1, layers:numLayers() do
        local l = layers[i]
        local d = math.abs(l.deepestTop - l.initialDeepestTop)
        if d ~= d then
            maxDiff = d
            break
        end
        maxDiff = math.max(maxDiff, d)
    end
    context.maxGeomDifference = maxDiff
    return maxDiff < tolerance
end
