-- Conductivity models: bulk thermal conductivity from porosity and temperature.
ConductivityModel = {__prototype = true, name = "ConductivityModel", tag = "ConductivityModel"}
ConductivityModel.__index = ConductivityModel

function ConductivityModel:init(litho)
    self.litho = litho
end

function ConductivityModel:geometricMix(fluidCond, grainCond, phi)
    return fluidCond ^ phi * grainCond ^ (1 - phi)
end

function ConductivityModel:lithologyParameters()
    return {"cond"}, {"Cond(W/m.K)"}, {2}
end

function ConductivityModel:checkData()
    if type(self.litho) ~= "table" then
        return false, tr("Parâmetros de litologias não foram definidos para model de condutividade")
    end
    for _, p in ipairs((self:lithologyParameters())) do
        if type(self.litho[p]) ~= "number" then
            return false, tr('Parâmetros da litologia ("%1") inválidos para o modelo de condutividade "%2": %3'):strs(
                bmUtilsLithologyName(self.litho), self.name, p)
        end
    end
    return true
end

SekiguchiDemingConductivityModel = setmetatable(
    {__prototype = true, name = "SekiguchiDeming", tag = "SekiguchiDemingConductivityModel"}, ConductivityModel)
SekiguchiDemingConductivityModel.__index = SekiguchiDemingConductivityModel

-- Water conductivity with T in degC; the formula changes at 137 degC.
function bmSekiguchiWaterConductivity(T)
    if T < 137 then
        return 0.565 + 1.88e-3 * T - 7.23e-6 * T * T
    end
    return 0.602 + 1.31e-3 * T - 5.14e-6 * T * T
end

function SekiguchiDemingConductivityModel:conductivity(phi, T)
    local TK = T + 273.15
    local grain = 358 * (1.0227 * self.litho.cond - 1.882) * (1 / TK - 0.00068) + 1.84
    return self:geometricMix(bmSekiguchiWaterConductivity(T), grain, phi)
end

ConstantConductivityModel = setmetatable(
    {__prototype = true, name = "Constant", tag = "ConstantConductivityModel"}, ConductivityModel)
ConstantConductivityModel.__index = ConstantConductivityModel

function ConstantConductivityModel:init(litho, waterCond)
    self.litho = litho
    self.waterCond = waterCond
end

function ConstantConductivityModel:lithologyParameters()
    return {"cond"}, {"Cond(W/m.K)"}, {2}, "waterCond=" .. tostring(self.waterCond)
end

function ConstantConductivityModel:checkData()
    if type(self.waterCond) ~= "number" then
        return false, tr("Condutividade da água não foi definida para o modelo de condutividade")
    end
    return ConductivityModel.checkData(self)
end

function ConstantConductivityModel:conductivity(phi, T)
    return self:geometricMix(self.waterCond, self.litho.cond, phi)
end

ConductivityModels = {
    auto = SekiguchiDemingConductivityModel,
    SekiguchiDeming = SekiguchiDemingConductivityModel,
    constant = ConstantConductivityModel
}

function bmCreateConductivityModel(modelName, litho, ...)
    return bmCreatePropertyModel(ConductivityModels, "Modelo de condutividade desconhecido", modelName, litho, ...)
end
