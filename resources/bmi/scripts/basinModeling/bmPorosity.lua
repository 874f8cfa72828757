-- Porosity models: porosity against burial depth and the pore-water column of an interval.
PorosityModel = {__prototype = true, name = "PorosityModel", tag = "PorosityModel"}
PorosityModel.__index = PorosityModel

function PorosityModel:init(litho)
    self.litho = litho
end

function PorosityModel:grainColumn(top, bottom)
    assert(bottom > top)
    return bottom - top - self:waterColumn(top, bottom)
end

function PorosityModel:layerPorosity(top, bottom)
    assert(bottom > top)
    return self:waterColumn(top, bottom) / (bottom - top)
end

function PorosityModel:checkData()
    if type(self.litho) ~= "table" then
        return false, tr("Parâmetros de litologias não foram definidos para o modelo de porosidade")
    end
    for _, p in ipairs((self:lithologyParameters())) do
        if type(self.litho[p]) ~= "number" then
            return false, tr("Parâmetro de litologia (%1) inválida para modelo de porosidade %2: "):strs(
                bmUtilsLithologyName(self.litho), self.name) .. p
        end
    end
    return true
end

AthyPorosityModel = setmetatable({__prototype = true, name = "Athy", tag = "AthyPorosityModel"}, PorosityModel)
AthyPorosityModel.__index = AthyPorosityModel

function AthyPorosityModel:lithologyParameters()
    return {"phi0", "phic"}, {"Phi0(V/V)", "Decay(1/m)"}, {2, 5}
end

function AthyPorosityModel:checkData()
    local ok, msg = PorosityModel.checkData(self)
    if not ok then
        return ok, msg
    end
    -- A compaction coefficient of zero (or less) leaves the water column undefined.
    if not (self.litho.phic > 0) or not bmUtilsIsFinite(self.litho.phic) then
        return false, tr("Parâmetro de litologia (%1) inválida para modelo de porosidade %2: "):strs(
            bmUtilsLithologyName(self.litho), self.name) .. "phic"
    end
    return true
end

function AthyPorosityModel:porosity(z)
    return self.litho.phi0 * math.exp(-self.litho.phic * z)
end

function AthyPorosityModel:waterColumn(top, bottom)
    assert(bottom >= top)
    local c = self.litho.phic
    return self.litho.phi0 * (math.exp(-c * top) - math.exp(-c * bottom)) / c
end

PorosityModels = {auto = AthyPorosityModel, athy = AthyPorosityModel}

-- Binds a model to a lithology record and checks it.
function bmCreatePropertyModel(registry, unknownMessage, modelName, litho, ...)
    local proto = registry[modelName]
    if not proto then
        error(tr(unknownMessage), 0)
    end
    local obj = setmetatable({__prototype = false}, proto)
    obj:init(litho, ...)
    local ok, msg = obj:checkData()
    if not ok then
        error(msg, 0)
    end
    return obj
end

function bmCreatePorosityModel(modelName, litho, ...)
    return bmCreatePropertyModel(PorosityModels, "Modelo de porosidade desconhecido", modelName, litho, ...)
end
