-- The simulation engine's entry points: bmExec, the kinetic test model and the lithology mixing.
bmGlobalPathPrefix = "basinModeling/"
dofile(bmGlobalPathPrefix .. "bmMain.lua")

local function prepare(input)
    print(tr("Verificando dados de entrada 1/2"))
    input:checkModel()
    print(tr("Preparando modelo"))
    input:prepareModel()
    print(tr("Verificando dados de entrada 2/2"))
    input:checkModel()
    return input
end

-- Engine failures are raised with their message only (no position).
local function protect(fn, ...)
    local args = {...}
    local n = select("#", ...)
    local ok, result = pcall(function() return fn(unpack(args, 1, n)) end)
    if ok then
        return result
    end
    return nil, tostring(result)
end

function bmLoadDataFromModel(modelName)
    return protect(function()
        print(tr("Carregando dados do modelo ") .. tostring(modelName))
        local input = bmCreateInput()
        input:loadDataFromModel(modelName)
        return prepare(input)
    end)
end

function bmLoadDataFromModelFile(modelFileName)
    return protect(function()
        print(tr("Carregando dados do arquivo: ") .. tostring(modelFileName))
        local input = bmCreateInput()
        input:loadDataFromModelFile(modelFileName)
        return prepare(input)
    end)
end

function bmRun(input, outputFlags)
    return protect(function()
        if not bmIsInput(input) then
            error(tr("Dados de entrada inválidos."), 0)
        end
        return bmAnalysisRun(input, outputFlags)
    end)
end

local function title(text)
    print("")
    print(string.rep("*", 43))
    print("               " .. tr(text))
    print(string.rep("*", 43))
    print("")
end

-- The report of one run; load gives the prepared input or nil and the message.
function bmRunReport(label, load, save)
    print(string.rep("-", 50))
    print(string.format(tr("Modelo: %s"), tostring(label)))
    -- The date in numbers, in the order of the run's language: the system's own language for
    -- dates may differ from it.
    print(string.format(tr("Execução iniciada em: %s"), os.date(tr("%d/%m/%Y %H:%M:%S"))))
    print(string.rep("-", 50))
    print('\n\n')
    local input, msg = load()
    if not input then
        error(msg, 0)
    end
    title(tr_dummy("DADOS DE ENTRADA"))
    input:print()
    title(tr_dummy("EXECUTANDO..."))
    local output
    output, msg = bmRun(input, {merge = true, addPwd = true})
    if not output then
        error(msg, 0)
    end
    title(tr_dummy("DADOS DE SAÍDA"))
    output:print()
    if save then
        output:saveDataToWell()
    end
    return output
end

function bmExec(modelName)
    bmRunReport(modelName, function() return bmLoadDataFromModel(modelName) end, true)
end

-- The lithology mixing of the catalogue: one lithology list per environment.
local mixingList = nil

local function mixingListOrFail()
    if mixingList == nil then
        error(tr("Ambiente de mistura de litologias não iniciado"), 0)
    end
    return mixingList
end

function bmMixingInitEnvironment(lithoTable)
    if mixingList ~= nil then
        error(tr("bmMixingInitEnvironment deve ser chamado somente uma vez"), 0)
    end
    mixingList = bmCreateLithoList()
    if lithoTable ~= nil then
        mixingList:setData(lithoTable)
    end
end

function bmMixingMixLithologies(lithoIds, weights, layered)
    return mixingListOrFail():mixLithologies(lithoIds, weights, layered)
end

function bmMixingRules()
    return mixingListOrFail().mixRules:rules()
end

function bmMixingProperties()
    return mixingListOrFail().mixRules:properties()
end

function bmMixingAddRule(name, mixFunction)
    return mixingListOrFail().mixRules:addRule(name, mixFunction)
end

function bmMixingAddProperty(prop, homogeneousRule, layeredRule)
    return mixingListOrFail().mixRules:addProperty(prop, homogeneousRule, layeredRule)
end

function bmMixingPropertyRules(prop)
    return mixingListOrFail().mixRules:propertyRules(prop)
end
