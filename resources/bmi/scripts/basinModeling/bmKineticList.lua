-- The kinetic models of a run, with the built-in EasyRo model.
KineticList = {tag = "KineticList"}
KineticList.__index = KineticList

local easyRoWeights = {0.03, 0.03, 0.04, 0.04, 0.05, 0.05, 0.06, 0.04, 0.04, 0.07,
                       0.06, 0.06, 0.06, 0.05, 0.05, 0.04, 0.03, 0.02, 0.02, 0.01}

-- Sweeney and Burnham (1990): A = 1e13 1/s, E = 34..72 kcal/mol; the weights add up to 0.85.
function bmCreateEasyRoKinetic()
    local rows = {}
    for i, w in ipairs(easyRoWeights) do
        rows[i] = {w, 1.0e13, (32 + 2 * i) * 4.1868}
    end
    return bmCreateKinetic("EasyRo", rows, true)
end

function bmCreateKineticList()
    local l = setmetatable({models = {}, used = {}}, KineticList)
    l:addKineticModel(bmCreateEasyRoKinetic())
    return l
end

function KineticList:addKineticModel(model)
    if not bmIsKinetic(model) and not bmIsKineticGroup(model) then
        error(tr("Parâmetro inválido para addKineticModel"), 0)
    end
    self.models[model.name] = model
end

function KineticList:setModelInUse(modelName)
    local m = self.models[modelName]
    if not m then
        error(tr("Nome de modelo desconhecido"), 0)
    end
    if bmIsKineticGroup(m) then
        for _, c in ipairs(m.comp) do
            local key = type(c.model) == "string" and c.model or c.model.name
            if not self.models[key] then
                error(tr("Referência de modelo desconhecida"), 0)
            end
            c.model = self.models[key]
            self.used[key] = true
        end
    end
    self.used[modelName] = true
end

function KineticList:model(name)
    return self.models[name]
end

-- Models in use (all with all), in name order, an empty line between two.
function KineticList:print(all, ident)
    local first = true
    for name, m in bmUtilsSortedPairs(self.models) do
        if all or self.used[name] then
            if not first then
                print("")
            end
            first = false
            m:print(ident)
        end
    end
end
