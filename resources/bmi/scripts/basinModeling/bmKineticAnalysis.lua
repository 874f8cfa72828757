-- Maturity (EasyRo) and kerogen conversion along the layers' temperature histories.
local maturationKinetics = {EasyRo = "EasyRo", TTI = false}

function bmKineticAnalysisValidMaturationMode(modelName)
    return maturationKinetics[modelName] ~= nil
end

function bmKineticAnalysisMaturationKinetics(maturationModelName)
    local k = maturationKinetics[maturationModelName]
    assert(k ~= nil)
    return k or nil
end

-- Constant heating from Ti to Tf (degC) at heatRate (degC/Myr) in n steps.
function bmKineticAnalysisTestModel(model, roModel, Ti, Tf, heatRate, n)
    assert(type(Ti) == "number" and type(Tf) == "number" and Ti < Tf)
    assert(type(heatRate) == "number" and heatRate > 0)
    assert(type(n) == "number" and n >= 1)
    local result = {temp = {Ti}, f = {0}, dfdt = {0}, HI = model.HI}
    local roDeltaI = {}
    if roModel then
        result.ro = {0.0}
    end
    local group = bmIsKineticGroup(model)
    local deltaI = {}
    if group then
        result.comp = {}
        for j, c in ipairs(model.comp) do
            result.comp[j] = {name = c.name, weight = c.weight, comp_f = {0}, comp_dfdt = {0}}
            deltaI[j] = {}
        end
    end
    local Tstep = (Tf - Ti) / n
    local dt = Tstep / heatRate
    local T1 = Ti
    for s = 2, n + 1 do
        local T2 = T1 + Tstep
        local F
        if group then
            F = 0
            for j, c in ipairs(model.comp) do
                local cf = c.model:convertedFraction(T1, T2, dt, deltaI[j])
                local rc = result.comp[j]
                rc.comp_dfdt[s] = (cf - rc.comp_f[s - 1]) / dt
                rc.comp_f[s] = cf
                F = F + cf * c.weight
            end
        else
            F = model:convertedFraction(T1, T2, dt, deltaI)
        end
        result.temp[s] = T2
        result.dfdt[s] = (F - result.f[s - 1]) / dt
        result.f[s] = F
        if roModel then
            result.ro[s] = bmEasyRoFromFraction(roModel:convertedFraction(T1, T2, dt, roDeltaI))
        end
        T1 = T2
    end
    return result
end

local function isModelRows(def)
    return type(def) == "table" and type(def[1]) == "table"
end

-- The kinetics graphs' entry: a model built from a plain table, tested with EasyRo.
function bmKineticTestModel(modelData, Ti, Tf, heatRate, n)
    if type(modelData) ~= "table" or next(modelData) == nil then
        error(tr("modelData vazio na chamada a bmKineticTestModel()"), 0)
    end
    local keys = bmUtilsSortedKeys(modelData)
    local model
    if #keys == 1 then
        local def = modelData[keys[1]]
        if not isModelRows(def) then
            error(tr("Dados de modelo de cinéticas inválidos na chamada a bmKineticTestModel()"), 0)
        end
        model = bmCreateKinetic(keys[1], def)
        model.HI = def.HI
    else
        local simple = {}
        local compKey
        for _, key in ipairs(keys) do
            local def = modelData[key]
            if not isModelRows(def) then
                error(tr("Dados de modelo de cinéticas inválidos na chamada a bmKineticTestModel()"), 0)
            end
            if def[1].name ~= nil then
                if compKey then
                    error(tr("modelData deve ter apenas um modelo composicional na chamada a bmKineticTestModel()"), 0)
                end
                compKey = key
            else
                simple[key] = bmCreateKinetic(key, def)
                simple[key].HI = def.HI
            end
        end
        if not compKey then
            error(tr("Definição de modelo composicional ausente na chamada a bmKineticTestModel()"), 0)
        end
        local def = modelData[compKey]
        local comp = {}
        for i, c in ipairs(def) do
            local m = simple[c.model]
            if not m then
                error(tr("Objeto de cinética %1 desconhecido referênciado pelo componente %2 do modelo composicional %3 na chamada a bmKineticTestModel()"):strs(
                    tostring(c.model), tostring(i), tostring(compKey)), 0)
            end
            comp[i] = {name = c.name, weight = c.weight, model = m}
        end
        model = bmCreateKineticGroup(compKey, comp)
        model.HI = def.HI
    end
    return bmKineticAnalysisTestModel(model, bmCreateKineticList():model("EasyRo"), Ti, Tf, heatRate, n)
end

function bmKineticAnalysisPreEventLoop(context, iter)
    local input = context.input
    if iter == 1 then
        context.maturation = {}
        for _, m in ipairs(input.constants.maturationModels or {}) do
            context.maturation[m] = true
        end
        if context.maturation.EasyRo then
            context.easyRoModel = input.kineticModels:model("EasyRo")
        end
    end
    local layers = input.layerList
    for i = 1, layers:numLayers() do
        local l = layers[i]
        if context.easyRoModel then
            rawset(l, "easyRoDeltaI", {})
        end
        if l.type == "generator" then
            local tables = {}
            if bmIsKineticGroup(l.kineticModel) then
                for j = 1, #l.kineticModel.comp do
                    tables[j] = {}
                end
            end
            rawset(l, "kineticDeltaI", tables)
        end
        l:clearPaleoMaturityValues()
        l:clearPaleoConvFractionValues()
    end
end

function bmKineticAnalysisProcessEvent(context, ev, evStartAgeIndex)
    if ev.topLayerIndex == nil then
        return
    end
    local input = context.input
    local layers = input.layerList
    local T0 = input.paleoTemperature.temperature[evStartAgeIndex + 1]
    for i = ev.topLayerIndex, layers:numLayers() do
        local l = layers[i]
        local n = #l.paleoAge
        if not l.eroded and n > 0 then
            assert(n >= 2)
            local dt = l.paleoAge[n - 1] - l.paleoAge[n]
            local T1 = l.paleoBaseTemp[n - 1] or T0
            local T2 = l.paleoBaseTemp[n]
            if context.easyRoModel then
                local F = context.easyRoModel:convertedFraction(T1, T2, dt, l.easyRoDeltaI)
                l.paleoEasyRo[n] = bmEasyRoFromFraction(F)
            end
            if l.type == "generator" then
                local k = l.kineticModel
                local frac, rate = l.paleoConvFrac, l.paleoConvRate
                local F
                if bmIsKineticGroup(k) then
                    F = 0
                    for j, c in ipairs(k.comp) do
                        local cf = c.model:convertedFraction(T1, T2, dt, l.kineticDeltaI[j])
                        frac[1 + j][n] = cf
                        rate[1 + j][n] = (cf - (frac[1 + j][n - 1] or 0)) / dt
                        F = F + cf * c.weight
                    end
                else
                    F = k:convertedFraction(T1, T2, dt, l.kineticDeltaI)
                end
                frac[1][n] = F
                rate[1][n] = (F - (frac[1][n - 1] or 0)) / dt
            end
        end
    end
end
