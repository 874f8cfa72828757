-- Radiogenic heat models: only the grains produce heat.
RadiogenicModel = {__prototype = true, name = "RadiogenicModel", tag = "RadiogenicModel"}
RadiogenicModel.__index = RadiogenicModel

function RadiogenicModel:init(litho)
    self.litho = litho
end

function RadiogenicModel:checkData()
    if type(self.litho) ~= "table" then
        return false, tr("Parâmetros de litologias não foram definidos para o modelo de calor radiogênico")
    end
    for _, p in ipairs((self:lithologyParameters())) do
        if type(self.litho[p]) ~= "number" then
            return false, tr("Parâmetros de litologia (%1) inválidos para modelo de calor radiogênico %2: "):strs(
                bmUtilsLithologyName(self.litho), self.name) .. p
        end
    end
    return true
end

SingleRadiogenicModel = setmetatable({__prototype = true, name = "Single", tag = "SingleRadiogenicModel"},
    RadiogenicModel)
SingleRadiogenicModel.__index = SingleRadiogenicModel

function SingleRadiogenicModel:lithologyParameters()
    return {"radHeat"}, {"Rad.Heat(uW/m3)"}, {2}
end

-- mW/m2 produced between top and base.
function SingleRadiogenicModel:heatFlow(phi, top, base)
    assert(top <= base)
    return (base - top) * self.litho.radHeat / 1000 * (1 - phi)
end

-- K added at depth z by the heat produced inside the layer, for a constant conductivity.
function SingleRadiogenicModel:deltaTemperature(phi, cond, top, base, z)
    assert(top <= base and top <= z and z <= base)
    local w = base - top
    local zp = z - top
    return (self.litho.radHeat / 1e6) * zp * (w - zp / 2) / cond * (1 - phi)
end

RadiogenicModels = {auto = SingleRadiogenicModel, single = SingleRadiogenicModel}

function bmCreateRadiogenicModel(modelName, litho, ...)
    return bmCreatePropertyModel(RadiogenicModels, "Modelo de calor radiogênico desconhecido", modelName, litho, ...)
end
