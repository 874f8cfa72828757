-- A view onto one row of the layer list, with its own paleo tables.
Layer = {tag = "Layer"}

local layerTypes = {generator = true, reservoir = true, seal = true, overburden = true, underburden = true}

local function layerIndex(self, key)
    local m = Layer[key]
    if m ~= nil then
        return m
    end
    local list = rawget(self, "list")
    local vec = list and rawget(list, key)
    if type(vec) == "table" and list.vectorNames[key] then
        return vec[rawget(self, "order")]
    end
end

local function layerNewIndex(self, key, value)
    local list = rawget(self, "list")
    if list and list.vectorNames[key] then
        list[key][rawget(self, "order")] = value
    else
        rawset(self, key, value)
    end
end

local layerMeta = {__index = layerIndex, __newindex = layerNewIndex}

function bmIsLayer(l)
    return getmetatable(l) == layerMeta
end

function bmCreateLayer(list, order, userLayer, splitted)
    if not bmIsLayerList(list) then
        error(tr("Lista inválida de camadas"), 0)
    end
    if type(order) ~= "number" or order < 1 or order > #list.name then
        error(tr("Índice inválido de camadas"), 0)
    end
    local l = setmetatable({list = list, order = order, userLayer = userLayer or order, splitted = splitted or false},
        layerMeta)
    l:clearPaleoGeometryValues()
    l:clearPaleoTemperatureValues()
    l:clearPaleoMaturityValues()
    local ok, msg = l:checkData()
    if not ok then
        error(msg, 0)
    end
    return l
end

function Layer:paleoIndex(globalAgeIndex)
    local g = rawget(self, "paleoAgeGlobalIndex")
    if g == nil then
        return nil
    end
    local i = globalAgeIndex - g + 1
    if i >= 1 and i <= #self.paleoAge then
        return i
    end
end

-- The paleo position for an index (a global age position when globalIndex is true).
function Layer:resolveIndex(index, globalIndex)
    if globalIndex then
        return self:paleoIndex(index)
    end
    if index < 1 or index > #self.paleoAge then
        error(tr("Índice inválido de idades"), 0)
    end
    return index
end

function Layer:topBase(index, globalIndex)
    if index == nil then
        return self.top, self.base
    end
    local i = self:resolveIndex(index, globalIndex)
    if i then
        return self.paleoTop[i], self.paleoBase[i], i
    end
end

function Layer:thickness(index, globalIndex)
    local t, b = self:topBase(index, globalIndex)
    if t ~= nil then
        return b - t
    end
end

function Layer:porosity(index, globalIndex)
    local t, b, i = self:topBase(index, globalIndex)
    if t == nil or equal(t, b) then
        return nil
    end
    if i and self.paleoPhi[i] ~= nil then
        return self.paleoPhi[i]
    end
    return self.porosityModel:layerPorosity(t, b)
end

function Layer:density(rhoW, index, globalIndex)
    local phi = self:porosity(index, globalIndex)
    if phi == nil then
        return nil
    end
    return rhoW * phi + self.litho.rho * (1 - phi)
end

function Layer:conductivity(T, index, globalIndex)
    return self.condModel:conductivity(self:porosity(index, globalIndex) or 0, T)
end

function Layer:radiogenicHeatFlow(index, globalIndex)
    local t, b = self:topBase(index, globalIndex)
    return self.radiogenicModel:heatFlow(self:porosity(index, globalIndex) or 0, t, b)
end

function Layer:radiogenicDeltaTemp(cond, z, index, globalIndex)
    local t, b = self:topBase(index, globalIndex)
    return self.radiogenicModel:deltaTemperature(self:porosity(index, globalIndex) or 0, cond, t, b, z)
end

function Layer:hasErosion()
    return (self.erodedThickness or 0) > 0
end

function Layer:clearPaleoGeometryValues()
    rawset(self, "paleoAge", {})
    rawset(self, "paleoTop", {})
    rawset(self, "paleoBase", {})
    rawset(self, "paleoPhi", {})
    rawset(self, "paleoAgeGlobalIndex", nil)
end

function Layer:clearPaleoTemperatureValues()
    rawset(self, "paleoBaseTemp", {})
    rawset(self, "paleoCenterTemp", {})
    rawset(self, "paleoTopHF", {})
    rawset(self, "paleoCond", {})
end

function Layer:clearPaleoMaturityValues()
    rawset(self, "paleoEasyRo", {})
end

function Layer:clearPaleoConvFractionValues()
    local frac, rate = {{}}, {{}}
    local k = self.kineticModel
    if bmIsKineticGroup(k) then
        for j = 1, #k.comp do
            frac[1 + j], rate[1 + j] = {}, {}
        end
    end
    rawset(self, "paleoConvFrac", frac)
    rawset(self, "paleoConvRate", rate)
end

function Layer:checkData()
    local function fail(msg)
        return false, tr("Camada ") .. tostring(self.name) .. ": " .. tr(msg)
    end
    if self.userLayer > self.order then
        return fail("Referência de camadas de usuário precisa ser <= à ordem de camadas na lista de camadas")
    end
    if self.name == nil or self.top == nil or self.base == nil or self.litho == nil or self.depositionStart == nil
        or self.depositionEnd == nil then
        return fail("Informação básica de camadas ausente (nome, topo, base, litologia, começo ou fim da deposição)")
    end
    if self.top > self.base then
        return fail("Topo da camada deve ser <= à base da camada")
    end
    if self.depositionStart <= self.depositionEnd then
        return fail("Começo de deposição da camada deve ser > que o fim")
    end
    local es, ee, et = self.erosionStart or 0, self.erosionEnd or 0, self.erodedThickness or 0
    if es ~= 0 or ee ~= 0 or et ~= 0 then
        if es > self.depositionEnd then
            return fail("Começo de erosão da camada deve ser <= ao fim da deposição")
        end
        if es <= ee then
            return fail("Começo de erosão da camada deve ser > que o fim")
        end
        if et <= 0 then
            return fail("Erosão da camada deve ter espessura > 0.0")
        end
    end
    if self.top == self.base and et <= 0 then
        return fail("Camada sem espessura do dia atual precisa estar associada a uma erosão.")
    end
    if et > 0 and self.top ~= self.base then
        return fail("Camadas com erosão NÃO devem ter uma espessura do dia atual (camadas estão sempre erodidas).")
    end
    if self.type ~= nil and not layerTypes[self.type] then
        return fail("Tipo inválido de camada")
    end
    if self.kineticModel ~= nil and self.type ~= "generator" then
        return fail("Modelo de cinéticas não deve ser definido apenas para gerador de camadas")
    end
    if self.type == "generator" and self.kineticModel == nil then
        return fail("Gerador de camadas deve ter um modelo de cinéticas associado.")
    end
    if self.porosityModel == nil then
        return fail("Modelo ausente de porosidade para camada.")
    end
    local n = #self.paleoAge
    if #self.paleoTop ~= n or #self.paleoBase ~= n then
        return fail("Valores paleo inconsistentes para camada.")
    end
    return true
end

local function modelParameters(model)
    local params, _, decs, extra = model:lithologyParameters()
    local parts = {}
    for i, p in ipairs(params) do
        local v = model.litho[p]
        local d = decs and decs[i]
        if type(v) == "number" and d then
            parts[#parts + 1] = p .. "=" .. string.format("%." .. d .. "f", v)
        else
            parts[#parts + 1] = p .. "=" .. tostring(v)
        end
    end
    local text = table.concat(parts, ", ")
    if extra then
        text = text .. ", " .. extra
    end
    return text
end

local function modelName(m)
    if type(m) == "table" then
        return tostring(m.name)
    end
    return tostring(m)
end

-- The element of the petroleum system in the words of the stratigraphy table.
local function elementLabel(t)
    if t == "generator" then return tr("Rocha Geradora") end
    if t == "reservoir" then return tr("Rocha Reservatório") end
    if t == "seal" then return tr("Rocha Selante") end
    if t == "overburden" then return tr("Rocha Sobreposta") end
    if t == "underburden" then return tr("Rocha Sotoposta") end
    return tostring(t)
end

function Layer:print()
    print(string.format(tr("Camada %s(%s): %s (Tipo = %s)"), tostring(self.order), tostring(self.userLayer),
        tostring(self.name), elementLabel(self.type)))
    print(string.format(tr("  Topo        = %8.2f m,   Base     = %8.2f m"), self.top, self.base))
    print(string.format(tr("  Dep. começo = %8.1f Myr, Dep. fim = %8.1f Myr"), self.depositionStart,
        self.depositionEnd))
    if self:hasErosion() then
        print(string.format(tr("  Ero. começo = %8.1f Myr, Ero. fim = %8.1f Myr, Ero. espessura = %8.2f m"),
            self.erosionStart, self.erosionEnd, self.erodedThickness))
    end
    print(string.format(tr("  Litologia  = %s"), bmUtilsLithologyName(self.litho)))
    local pm = self.porosityModel
    if type(pm) == "table" then
        print(string.format(tr("  Modelo.Por  = %s%s"), pm.name, " (" .. modelParameters(pm) .. ")"))
    else
        print(string.format(tr("  Modelo.Por  = %s%s"), tostring(pm), ""))
    end
    if type(self.condModel) == "table" then
        print(string.format(tr("  Modelo.Cond = %s (%s)"), self.condModel.name, modelParameters(self.condModel)))
    end
    if type(self.radiogenicModel) == "table" then
        print(string.format(tr("  Modelo.Calor.Rad = %s (%s)"), self.radiogenicModel.name,
            modelParameters(self.radiogenicModel)))
    end
    if self.kineticModel ~= nil then
        print(string.format(tr("  Modelo de Cinéticas = %s"), modelName(self.kineticModel)))
    end
end
