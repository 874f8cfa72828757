-- The input of a run: constants, layers, events, lithologies, histories and kinetics.
Input = {tag = "Input"}
Input.__index = Input

function bmIsInput(i)
    return getmetatable(i) == Input
end

function bmCreateInput()
    return setmetatable({
        constants = bmCreateConstants(),
        layerList = bmCreateLayerList(),
        eventList = bmCreateEventList(),
        lithoProperties = bmCreateLithoList(),
        waterDepth = bmCreatePwd(),
        seaLevelVar = bmCreateSeaLevelVar(),
        paleoTemperature = bmCreatePaleoTemperature(),
        paleoHeatFlow = bmCreatePaleoHeatFlow(),
        kineticModels = bmCreateKineticList()
    }, Input)
end

-- Reads the index and the named curves of a project group, valid rows only.
local function readGroup(group, names, units, dropEmpty)
    units = units or {}
    local index = group:index()
    local cols = {}
    local unitPos = 1
    local numeric = index:type() == "numeric"
    if numeric then
        if units[1] then index:setWorkUnit(units[1]) end
        unitPos = 2
    end
    local curves = {}
    for i, n in ipairs(names) do
        local c = group:curve(n)
        if c == nil then
            error(tr("Nome de curve inválido: ") .. n, 0)
        end
        local u = units[unitPos + i - 1]
        if u then c:setWorkUnit(u) end
        curves[i] = c
    end
    local out = {}
    local first = numeric and 1 or 0
    for c = 1, #curves + first do out[c] = {} end
    local row = 0
    for pos in index:values("valid") do
        local vals = {}
        for i, c in ipairs(curves) do
            local v, valid = c:at(pos)
            if valid == false or v == "" then v = nil end
            vals[i] = v
        end
        if not (dropEmpty and vals[1] == nil) then
            row = row + 1
            if numeric then
                out[1][row] = (index:at(pos))
            end
            for i = 1, #curves do
                out[i + first][row] = vals[i]
            end
        end
    end
    return out
end

local elementTypes = {
    ["Rocha Geradora"] = "generator", ["Rocha Reservatório"] = "reservoir", ["Rocha Selante"] = "seal",
    ["Rocha Sobreposta"] = "overburden", ["Rocha Sotoposta"] = "underburden"
}

function Input:setConstantsData(data)
    if type(data) == "table" and getmetatable(data) == nil then
        self.constants:setData(data)
        return
    end
    local t = {}
    local function value(name, unit)
        local a = data:attribute(name)
        if a then
            return a:value(unit)
        end
    end
    t.rhoM = value("rhoM", "kg/m3")
    t.rhoW = value("rhoW", "kg/m3")
    t.temperatureMode = value("temperatureMode")
    t.condModel = value("condModel")
    t.condModelParam = value("condModelParam", (t.condModel == "constant") and "W/m.K" or nil)
    t.radiogenicModel = value("radiogenicModel")
    t.radiogenicModelParam = value("radiogenicModelParam")
    local mm = value("maturationModels")
    if mm ~= nil then
        t.maturationModels = {}
        for w in string.gmatch(tostring(mm), "%w+") do
            t.maturationModels[#t.maturationModels + 1] = w
        end
    end
    self.constants:setData(t)
end

function Input:setLayerData(data)
    if type(data) == "table" and getmetatable(data) == nil then
        self.layerList:setData(data)
        return
    end
    local cols = readGroup(data, {"Name", "Style", "Lithology", "Deposition Age Begin", "Deposition Age End",
        "Eroded Thickness", "Erosion Age Begin", "Erosion Age End", "Element", "Kinetics"},
        {"m", nil, nil, nil, "Myr", "Myr", "m", "Myr", "Myr"})
    local n = #cols[1] - 1
    local d = {name = {}, style = {}, top = {}, base = {}, litho = {}, depositionStart = {}, depositionEnd = {},
               erodedThickness = {}, erosionStart = {}, erosionEnd = {}, type = {}, kineticModel = {},
               porosityModel = {}}
    local fields = {"name", "style", "litho", "depositionStart", "depositionEnd", "erodedThickness",
                    "erosionStart", "erosionEnd"}
    for i = 1, n + 1 do
        if i <= n then
            d.top[i], d.base[i] = cols[1][i], cols[1][i + 1]
            d.porosityModel[i] = "auto"
            d.type[i] = elementTypes[cols[10][i]]
            local k = cols[11][i]
            d.kineticModel[i] = (k ~= nil and k ~= "") and k or nil
        end
        -- The base row carries only the deepest base: any other value makes the vectors differ.
        for f, name in ipairs(fields) do
            local v = cols[f + 1][i]
            if v ~= nil then
                d[name][i] = v
            end
        end
    end
    self.layerList:setData(d)
end

local function setHistory(history, data, valueName, curveName, unit)
    if type(data) == "table" and getmetatable(data) == nil then
        history:setData(data.age, data[valueName])
        return
    end
    local cols = readGroup(data, {curveName}, {"Myr", unit}, true)
    history:setData(cols[1], cols[2])
end

function Input:setPwdData(data)
    setHistory(self.waterDepth, data, "depth", "PWD", "m")
end

function Input:setSeaLevelVariationData(data)
    setHistory(self.seaLevelVar, data, "variation", "SLV", "m")
end

function Input:setPaleoTemperatureData(data)
    setHistory(self.paleoTemperature, data, "temperature", "SWIT", "degC")
end

function Input:setPaleoHeatFlowData(data)
    setHistory(self.paleoHeatFlow, data, "heatFlow", "HF", "mW/m2")
end

local lithoColumns = {"Name", "rho", "phi0", "phic", "cond", "specHeat", "radHeat"}
local lithoUnits = {nil, "kg/m3", "V/V", "1/m", "W/(m.K)", "J/(kg.K)", "uW/m3"}
local lithoSkipped = {Pattern = true, Color = true, Parent = true, Shortname = true}

local function readLithologies(group, into)
    local names = {}
    for i, n in ipairs(lithoColumns) do names[i] = n end
    local extra = {}
    for name in bmUtilsSortedPairs(group:curveMap()) do
        local known = lithoSkipped[name]
        for _, n in ipairs(lithoColumns) do
            if n == name then known = true end
        end
        if not known then
            names[#names + 1] = name
            extra[#extra + 1] = name
        end
    end
    local units = {nil}
    for i = 1, #lithoColumns do units[i + 1] = lithoUnits[i] end
    local cols = readGroup(group, names, units)
    for r = 1, #cols[1] do
        local id = cols[1][r]
        if into[id] ~= nil then
            error(tr("Definições de lithologias duplicadas para ") .. tostring(id), 0)
        end
        local rec = {}
        for i, n in ipairs(names) do
            local key = (i == 1) and "name" or n
            rec[key] = cols[i + 1][r]
        end
        into[id] = rec
    end
end

function Input:setLithologyPropertiesData(data, data2)
    if type(data) == "table" and getmetatable(data) == nil then
        self.lithoProperties:setData(data)
        return
    end
    local map = {}
    readLithologies(data, map)
    if data2 then
        readLithologies(data2, map)
    end
    self.lithoProperties:setData(map)
end

local function kineticObject(name, def)
    if type(def) ~= "table" or type(def[1]) ~= "table" then
        error(tr("Dados do modelo de cinéticas inválidos"), 0)
    end
    local m
    if def[1].name ~= nil then
        local comp = {}
        for i, c in ipairs(def) do
            comp[i] = {name = c.name, weight = c.weight, model = c.model}
        end
        m = bmCreateKineticGroup(name, comp)
    else
        local rows = {}
        for i, r in ipairs(def) do rows[i] = r end
        m = bmCreateKinetic(name, rows)
    end
    m.HI = def.HI
    return m
end

function Input:setKineticData(data, data2)
    local defs = data
    if data == nil and data2 ~= nil then
        defs = {}
        for name, group in bmUtilsSortedPairs(data2) do
            local cols = readGroup(group, {"Kinetics::CompNameCur", "Kinetics::CompProportionCur"},
                {nil, "V/V"})
            local compNames, props = cols[1], cols[2]
            if #compNames == 0 then
                error(tr("Tabela de cinéticas inválida"), 0)
            end
            local HI = tonumber(group:attribute("Kinetics::HydrogenIndex"))
            local function dataOf(groupName)
                local g = project:curveGroup(groupName)
                if g == nil then
                    error(tr("Tabela de definições de cinéticas não foi encontrada no projeto para ") .. groupName, 0)
                end
                local c = readGroup(g, {"Kinetics::DataFreqFactCur", "Kinetics::DataProportionCur"},
                    {"kJ/mol", "1/s", "V/V"})
                local rows = {HI = HI}
                for r = 1, #c[1] do
                    rows[r] = {c[3][r], c[2][r], c[1][r]}
                end
                return rows
            end
            local groupName = group:name()
            if #compNames > 1 then
                local comp = {HI = HI}
                for i, cn in ipairs(compNames) do
                    local modelName = name .. "_" .. cn
                    comp[i] = {name = cn, weight = props[i], model = modelName}
                    defs[modelName] = dataOf(groupName .. "::Component::" .. cn)
                end
                defs[name] = comp
            else
                defs[name] = dataOf(groupName .. "::Component::" .. compNames[1])
            end
        end
    end
    for name, def in bmUtilsSortedPairs(defs or {}) do
        self.kineticModels:addKineticModel(kineticObject(name, def))
    end
    for name, m in bmUtilsSortedPairs(self.kineticModels.models) do
        if bmIsKineticGroup(m) then
            for i, c in ipairs(m.comp) do
                if type(c.model) == "string" then
                    local target = self.kineticModels.models[c.model]
                    if not bmIsKinetic(target) then
                        error(tr("Objeto de cinética %1 desconhecido referenciado por %2 do modelo composicional %3"):strs(
                            c.model, i, name), 0)
                    end
                    c.model = target
                end
            end
        end
    end
end

function Input:loadDataFromModel(modelName)
    local suffix = "_" .. modelName
    local attrs = project:attributeGroup("_" .. modelName)
    if attrs then
        self:setConstantsData(attrs)
    end
    local layers = project:curveGroup("Modeling_Stratigraphic_Data" .. suffix)
    if layers == nil then
        error(tr("Grupo de camadas não encontrado no modelo de poço."), 0)
    end
    self:setLayerData(layers)
    local litho = project:lithoProperties()
    if litho == nil then
        error(tr("Grupo de litologias não encontrado no projeto"), 0)
    end
    self:setLithologyPropertiesData(litho, project:curveGroup("Modeling_Litho_Data" .. suffix))
    local g = project:curveGroup("Modeling_PWD_Data" .. suffix)
    if g then self:setPwdData(g) end
    g = project:curveGroup("Modeling_SWIT_Data" .. suffix)
    if g then self:setPaleoTemperatureData(g) end
    g = project:curveGroup("Modeling_HF_Data" .. suffix)
    if g then self:setPaleoHeatFlowData(g) end
    g = project:curveGroup("Modeling_SeaLevel_Data" .. suffix)
    if g then self:setSeaLevelVariationData(g) end
    local kinetics = {}
    local any = false
    for i = 1, self.layerList:numLayers() do
        local k = self.layerList.kineticModel[i]
        if type(k) == "string" and kinetics[k] == nil then
            local kg = project:curveGroup("Kinetics::" .. k)
            if kg == nil then
                error(tr("Tabela de definições de cinéticas não encontrada no projeto para ") .. k, 0)
            end
            kinetics[k] = kg
            any = true
        end
    end
    if any then
        self:setKineticData(nil, kinetics)
    end
    self.model = {modelName = modelName}
end

-- Runs a model file's text in an empty environment of its own, within an instruction budget,
-- and returns the globals it defined. The program supplies its own reader (a sandboxed state).
if bmReadModelFile == nil then
    function bmReadModelFile(fileName)
        local f, err = io.open(fileName, "rb")
        if not f then
            error(tr("Arquivo de modelo não pôde ser aberto: ") .. tostring(err), 0)
        end
        local text = f:read("*a")
        f:close()
        if string.sub(text, 1, 1) == "\27" then
            error(tr("Arquivo de modelo deve ser texto Lua (código pré-compilado recusado)."), 0)
        end
        local chunk, msg = loadstring(text, "=" .. fileName)
        if not chunk then
            error(msg, 0)
        end
        local env = {}
        setfenv(chunk, env)
        local co = coroutine.create(chunk)
        -- 50 million instructions and 64 MB: far above any model the checks admit.
        local steps = 0
        debug.sethook(co, function()
            steps = steps + 1
            if steps > 5000 then
                error(tr("Arquivo de modelo excedeu o limite de instruções."), 0)
            end
            if collectgarbage("count") > 64 * 1024 then
                error(tr("Arquivo de modelo excedeu o limite de memória."), 0)
            end
        end, "", 10000)
        local ok, e = coroutine.resume(co)
        if not ok then
            error(e, 0)
        end
        if coroutine.status(co) ~= "dead" then
            error(tr("Arquivo de modelo deve ser texto Lua (código pré-compilado recusado)."), 0)
        end
        return env
    end
end

function Input:loadDataFromModelFile(modelFile)
    local env = bmReadModelFile(modelFile)
    if env.Constants ~= nil then
        self:setConstantsData(env.Constants)
    end
    if env.Layers == nil then
        error(tr("Tabela de camadas não encontrada no arquivo de modelos."), 0)
    end
    self:setLayerData(env.Layers)
    if env.LithoProperties == nil then
        error(tr("Tabela LithoProperties não encontrada no arquivo de modelo."), 0)
    end
    self:setLithologyPropertiesData(env.LithoProperties)
    if env.Pwd ~= nil then self:setPwdData(env.Pwd) end
    if env.SeaLevelVar ~= nil then self:setSeaLevelVariationData(env.SeaLevelVar) end
    if env.PaleoSedimentTemperature ~= nil then self:setPaleoTemperatureData(env.PaleoSedimentTemperature) end
    if env.PaleoHeatFlow ~= nil then self:setPaleoHeatFlowData(env.PaleoHeatFlow) end
    if env.KineticModels ~= nil then self:setKineticData(env.KineticModels) end
end

function Input:prepareModel()
    local c = self.constants
    local condName, radName
    if c:hasTemperature() then
        condName = c.condModel
        if bmTempAnalysisRequiresData(c.temperatureMode, "radHeat") then
            radName = c.radiogenicModel
        end
    end
    local layers, lithos = self.layerList, self.lithoProperties
    for i = 1, layers:numLayers() do
        local l = layers[i]
        local rec = lithos.properties[l.litho]
        if rec == nil then
            error(tr("Camada de litologias desconhecida"), 0)
        end
        l.litho = rec
        local pmName = l.porosityModel
        l.porosityModel = bmCreatePorosityModel(pmName, rec, l.porosityParams)
        lithos:addPropertyModel(rec.key, PorosityModels[pmName], "porosity")
        if condName then
            l.condModel = bmCreateConductivityModel(condName, rec, c.condModelParam)
            lithos:addPropertyModel(rec.key, ConductivityModels[condName], "conductivity")
        end
        if radName then
            l.radiogenicModel = bmCreateRadiogenicModel(radName, rec, c.radiogenicModelParam)
            lithos:addPropertyModel(rec.key, RadiogenicModels[radName], "radiogenic heat")
        end
        if type(l.kineticModel) == "string" then
            local name = l.kineticModel
            if self.kineticModels:model(name) == nil then
                error(tr("Modelo de cinéticas desconhecido"), 0)
            end
            self.kineticModels:setModelInUse(name)
            l.kineticModel = self.kineticModels:model(name)
        end
    end
    local ok, msg = lithos:checkData()
    if not ok then
        error(msg, 0)
    end
    if c:hasTemperature() then
        for _, m in ipairs(c.maturationModels or {}) do
            local k = bmKineticAnalysisMaturationKinetics(m)
            if k then
                self.kineticModels:setModelInUse(k)
            end
        end
    end
    self.eventList:setData(layers)
end

function Input:checkModel()
    local layers, lithos, c = self.layerList, self.lithoProperties, self.constants
    if layers:numLayers() > 0 and layers.top[1] ~= self.waterDepth.modelDepth[1] then
        error(tr("O topo do valor da primeira camada deveria ser igual ao dia atual da batimetria."), 0)
    end
    for i = 1, layers:numLayers() do
        local l = layers[i]
        if type(l.litho) == "table" then
            if lithos.properties[l.litho.key] ~= l.litho then
                error(tr("Invalid lithology reference for layer"), 0)
            end
        elseif lithos.properties[l.litho] == nil then
            error(tr("Tipo de litologia desconhecido: ") .. tostring(l.litho), 0)
        end
    end
    local withTemp = c:hasTemperature()
    if withTemp then
        if bmTempAnalysisRequiresData(c.temperatureMode, "paleoTemp") and self.paleoTemperature:numPoints() == 0 then
            error(tr("Temperaturas  paleo não foram configuradas para o modelo"), 0)
        end
        if bmTempAnalysisRequiresData(c.temperatureMode, "paleoHF") and self.paleoHeatFlow:numPoints() == 0 then
            error(tr("Valores de fluxo térmico paleo náo foram configurados para o modelo"), 0)
        end
    end
    local prepared = false
    for i = 1, layers:numLayers() do
        local l = layers[i]
        local pm = l.porosityModel
        if type(pm) == "table" then
            if pm.__prototype ~= false or type(pm.litho) ~= "table" then
                error(tr("Referência inválida de modelo de porosidade para camada"), 0)
            end
            prepared = true
        elseif PorosityModels[pm] == nil then
            error(tr("Modelo de porosidade desconhecido: ") .. tostring(pm), 0)
        end
        if prepared and withTemp then
            if l.condModel == nil then
                error(tr("Modelo de condutividade não foi definido para camada"), 0)
            end
            if type(l.condModel) ~= "table" or l.condModel.__prototype ~= false then
                error(tr("Referência inválida de modelo de condutividade para camada"), 0)
            end
            if bmTempAnalysisRequiresData(c.temperatureMode, "radHeat") then
                if l.radiogenicModel == nil then
                    error(tr("Modelo de calor radiogênico não foi definido para camada"), 0)
                end
                if type(l.radiogenicModel) ~= "table" or l.radiogenicModel.__prototype ~= false then
                    error(tr("Referência inválida de modelo de calor radiogênico para camada"), 0)
                end
            end
        end
        local k = l.kineticModel
        if k ~= nil then
            if type(k) == "table" then
                if not bmIsKinetic(k) and not bmIsKineticGroup(k) then
                    error(tr("Objeto de modelo de cinética inválido"), 0)
                end
                if bmIsKineticGroup(k) then
                    for _, comp in ipairs(k.comp) do
                        if not bmIsKinetic(comp.model) then
                            error(tr("Componente de modelo de cinética inválido: ") .. tostring(comp.model), 0)
                        end
                    end
                end
            elseif prepared then
                error(tr("Modelo de cinética não foi preparado"), 0)
            elseif self.kineticModels:model(k) == nil then
                error(tr("Modelo de cinética desconhecido: ") .. tostring(k), 0)
            end
        end
    end
    if withTemp then
        for _, m in ipairs(c.maturationModels or {}) do
            local k = bmKineticAnalysisValidMaturationMode(m) and bmKineticAnalysisMaturationKinetics(m)
            if k and self.kineticModels:model(k) == nil then
                error(tr("Modelo de cinética necessário desconhecido: ") .. k, 0)
            end
        end
    end
end

local function section(title, fn)
    print(string.rep("-", 24))
    print(tr(title))
    fn()
    print(string.rep("-", 24))
end

function Input:print()
    local parts = {
        {tr_dummy("Constantes:"), function() self.constants:print() end},
        {tr_dummy("Camadas:"), function() self.layerList:print() end},
        {tr_dummy("Eventos:"), function() self.eventList:print() end},
        {tr_dummy("Profundidade paleo da água:"), function() self.waterDepth:print() end},
        {tr_dummy("Variação do nível do mar:"), function() self.seaLevelVar:print() end},
        {tr_dummy("Propriedades de litologias:"), function() self.lithoProperties:print() end},
        {tr_dummy("Temperatura paleo:"), function() self.paleoTemperature:print() end},
        {tr_dummy("Fluxo térmico paleo:"), function() self.paleoHeatFlow:print() end},
        {tr_dummy("Modelos de cinéticas:"), function() self.kineticModels:print() end}
    }
    for i, p in ipairs(parts) do
        if i > 1 then
            print("")
        end
        section(p[1], p[2])
    end
end
