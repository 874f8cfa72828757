-- Physical constants and solution options of a model.
Constants = {tag = "Constants"}
Constants.__index = Constants

local constantFields = {"rhoM", "rhoW", "temperatureMode", "condModel", "condModelParam", "radiogenicModel",
                        "radiogenicModelParam", "maturationModels"}

function bmCreateConstants()
    return setmetatable({
        rhoM = 3300,
        rhoW = 1030,
        temperatureMode = "SSHF_Q",
        condModel = "auto",
        condModelParam = 0.596,
        radiogenicModel = "auto",
        maturationModels = {"EasyRo"}
    }, Constants)
end

function Constants:hasTemperature()
    return self.temperatureMode ~= nil and self.temperatureMode ~= ""
end

function Constants:setData(t)
    for _, f in ipairs(constantFields) do
        if t[f] ~= nil then
            self[f] = t[f]
        end
    end
    local ok, msg = self:checkData()
    if not ok then
        error(msg, 0)
    end
end

function Constants:checkData()
    if self.rhoM == nil then
        return false, tr("Constantes: Densidade do manto ausente.")
    end
    if self.rhoW == nil then
        return false, tr("Constantes: Densidade da água ausente.")
    end
    if self:hasTemperature() then
        if not bmTempAnalysisValidMode(self.temperatureMode) then
            return false, tr("Constantes: Modo de cálculo de temperatura desconhecido.")
        end
        if self.condModel == nil then
            return false, tr("Constantes: Tipo de modelo de condutividade ausente.")
        end
        if ConductivityModels[self.condModel] == nil then
            return false, tr("Constantes: Tipo de modelo de condutividade desconhecido.")
        end
        if bmTempAnalysisRequiresData(self.temperatureMode, "radHeat") then
            if self.radiogenicModel == nil then
                return false, tr("Constantes: Tipo de modelo de calor radiogênico ausente.")
            end
            if RadiogenicModels[self.radiogenicModel] == nil then
                return false, tr("Constantes: Tipo de modelo de calor radiogênico desconhecido.")
            end
        end
        if self.maturationModels ~= nil then
            if type(self.maturationModels) ~= "table" then
                return false, tr("Constantes: Lista de modelos de maturação inválida.")
            end
            for _, m in ipairs(self.maturationModels) do
                if not bmKineticAnalysisValidMaturationMode(m) then
                    return false, tr("Constantes: Modelo de maturação inválido: %1"):str(tostring(m))
                end
            end
        end
    end
    return true
end

function Constants:print()
    print(string.format(tr("Densidade do manto (rhoM): %.2f kg/m3"), self.rhoM))
    print(string.format(tr("Densidade da água (rhoW): %.2f kg/m3"), self.rhoW))
    print(string.format(tr("Modo de cálculo da temperatura: %s"), tostring(self.temperatureMode)))
    if self.condModel then
        print(string.format(tr("Modelo de condutividade: %s"), tostring(self.condModel)))
        if self.condModelParam ~= nil then
            if self.condModel == "constant" then
                print(string.format(tr("Condutividade da água: %.3f W/m.K"), self.condModelParam))
            else
                print(string.format(tr("Parâmetro de modelo de condutividade: %s"), tostring(self.condModelParam)))
            end
        end
    end
    if self.radiogenicModel then
        print(string.format(tr("Modelo de calor radiogênico: %s"), tostring(self.radiogenicModel)))
    end
    if type(self.maturationModels) == "table" then
        print(string.format(tr("Modelo de maturação: %s"), table.concat(self.maturationModels, ", ")))
    end
end
