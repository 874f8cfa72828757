-- The lithologies a model may use, the property models bound to each, and their mixing.
LithoList = {tag = "LithoList"}
LithoList.__index = LithoList

function bmCreateLithoList()
    return setmetatable({properties = {}, used = {}, mixRules = bmCreateLithoMixingRules()}, LithoList)
end

function LithoList:setData(properties)
    self.properties = properties or {}
    for id, rec in pairs(self.properties) do
        rec.key = id
        if rec.name == nil then
            rec.name = id
        end
    end
    local ok, msg = self:checkData()
    if not ok then
        error(msg, 0)
    end
end

function LithoList:addPropertyModel(litho, model, modelType)
    if self.properties[litho] == nil then
        error(tr("Tipo de litologia desconhecido"), 0)
    end
    if type(model) ~= "table" or model.__prototype ~= true then
        error(tr("Modelo de propriedades deveria ser um protótipo e não um objeto"), 0)
    end
    local models = self.used[litho]
    if not models then
        models = {list = {}}
        self.used[litho] = models
    end
    for _, m in ipairs(models.list) do
        if m.model == model then
            return
        end
    end
    models.list[#models.list + 1] = {model = model, kind = modelType}
end

function LithoList:checkData()
    for _, id in ipairs(bmUtilsSortedKeys(self.used)) do
        local rec = self.properties[id]
        if rec == nil or rec.key ~= id then
            return false, tr("Dados inválidos de chave de litologias para ") .. tostring(id)
        end
        if rec.name == nil then
            return false, tr("Nome de litologia ausente para ") .. tostring(id)
        end
        if rec.rho == nil then
            return false, tr("Propriedade de densidade ausente para ") .. tostring(rec.name)
        end
        if rec.specHeat == nil then
            return false, tr("Propriedade de capacidade de calor específico ausente para ") .. tostring(rec.name)
        end
        for _, m in ipairs(self.used[id].list) do
            for _, p in ipairs((m.model:lithologyParameters())) do
                if rec[p] == nil then
                    return false, tr("Faltando %2 propriedade de %1 para "):str(m.kind):str(p) .. tostring(rec.name)
                end
            end
        end
    end
    return true
end

function LithoList:mixLithologies(lithoIds, weights, layered)
    -- Assertions of the mixing, with a text the catalogue can show.
    assert(#lithoIds == #weights,
        tr("Listas de litologias e de frações de tamanhos diferentes ao misturar litologias"))
    local total = 0
    for i = 1, #weights do
        total = total + weights[i]
    end
    assert(equal(total, 1.0), tr("As frações das litologias não somam 1 ao misturar litologias"))
    for i = 1, #lithoIds do
        if self.properties[lithoIds[i]] == nil then
            error(tr("Id de litologia desconhecido ao misturar litologias"), 0)
        end
    end
    local result = {}
    for _, prop in ipairs(self.mixRules:properties()) do
        local values = {}
        local complete = true
        for i = 1, #lithoIds do
            local v = self.properties[lithoIds[i]][prop]
            if v == nil then
                complete = false
                break
            end
            values[i] = v
        end
        if complete then
            result[prop] = self.mixRules:mixFunction(prop, layered)(values, weights)
        end
    end
    return result
end

local kindOrder = {porosity = 1, conductivity = 2, ["radiogenic heat"] = 3}

function LithoList:print(all)
    local ids = {}
    for _, id in ipairs(bmUtilsSortedKeys(all and self.properties or self.used)) do
        ids[#ids + 1] = id
    end
    local headers, columns, decimals, props = {"Name", "Dens(kg/m3)"}, {{}, {}}, {nil, 0}, {"name", "rho"}
    local seen = {name = true, rho = true, key = true}
    local models = {}
    for _, id in ipairs(ids) do
        for _, m in ipairs(self.used[id] and self.used[id].list or {}) do
            models[#models + 1] = m
        end
    end
    table.sort(models, function(a, b)
        local ka, kb = kindOrder[a.kind] or 4, kindOrder[b.kind] or 4
        if ka ~= kb then return ka < kb end
        return a.model.tag < b.model.tag
    end)
    for _, m in ipairs(models) do
        local params, heads, decs = m.model:lithologyParameters()
        for i, p in ipairs(params) do
            if not seen[p] then
                seen[p] = true
                props[#props + 1] = p
                headers[#headers + 1] = heads and heads[i] or p
                decimals[#props] = decs and decs[i]
            end
        end
    end
    if all then
        local extra = {}
        for _, id in ipairs(ids) do
            for k in pairs(self.properties[id]) do
                if not seen[k] then
                    seen[k] = true
                    extra[#extra + 1] = k
                end
            end
        end
        table.sort(extra, function(a, b) return tostring(a) < tostring(b) end)
        for _, k in ipairs(extra) do
            props[#props + 1] = k
            headers[#headers + 1] = tostring(k)
        end
    end
    for c = 1, #props do
        columns[c] = {}
        for r, id in ipairs(ids) do
            local v = self.properties[id][props[c]]
            if c == 1 then v = bmUtilsLithologyName(v) end
            columns[c][r] = v
        end
    end
    bmUtilsPrintTabularData(headers, columns, decimals, {-15})
end
