-- Simple kinetic models: parallel first-order Arrhenius reactions.
bmSecondsPerMyr = 60 * 60 * 24 * 365.25 * 1e6
bmGasConstant = 8.3144621
bmKelvinOffset = 273.15

Kinetic = {tag = "Kinetic"}
Kinetic.__index = Kinetic

function Kinetic:numReactions()
    return #self.wAE
end

-- Weight, frequency factor (1/s) and activation energy (J/mol) of reaction i.
function Kinetic:reactionParameters(i)
    local r = self.wAE[i]
    if type(i) ~= "number" or r == nil then
        error(tr("Índice inválido de reação"), 0)
    end
    return r[1], r[2], r[3] * 1000
end

function Kinetic:checkData()
    local name = tostring(self.name)
    if type(self.wAE) ~= "table" then
        return false, tr("Tabela inválida de wAE para modelo de cinéticas ") .. name
    end
    if #self.wAE == 0 then
        return false, tr("Tabela vazia de wAE para modelo de cinéticas ") .. name
    end
    local sum = 0
    local A1 = type(self.wAE[1]) == "table" and self.wAE[1][2] or nil
    local single = true
    for i, r in ipairs(self.wAE) do
        if type(r) ~= "table" then
            return false, tr("Entrada inávlida (%1) de tabela wAE para modelo de cinéticas "):int(i) .. name
        end
        if type(r[1]) ~= "number" then
            return false, tr("Peso inválido para reação %1 no modelo de cinéticas "):int(i) .. name
        end
        if type(r[2]) ~= "number" then
            return false, tr("Fator de frequência inválido para reação %1 no modelo de cinéticas "):int(i) .. name
        end
        if type(r[3]) ~= "number" then
            return false, tr("Energia de ativação inválida para reação %1 no modelo de cinéticas "):int(i) .. name
        end
        sum = sum + r[1]
        if r[2] ~= A1 then
            single = false
        end
    end
    if self.singleA ~= single then
        return false, tr("singleA flag inválida para modelo de cinéticas ") .. name
    end
    if self.normWeights and (sum < 0.999 or sum > 1.001) then
        return false, tr("Peso de reação deveria somar 1.0 no modelo de cinéticas %1 (%2)"):str(name):num(sum, nil, nil, "g")
    end
    return true
end

function bmCreateKinetic(name, energyTable, nonNormalWeights)
    if type(energyTable) ~= "table" or #energyTable == 0 then
        error(tr("Tabela inválida de energia para bmCreateKinetic"), 0)
    end
    local k = setmetatable({name = name, wAE = energyTable, normWeights = not nonNormalWeights}, Kinetic)
    local single = true
    for _, r in ipairs(energyTable) do
        if type(r) ~= "table" or type(energyTable[1]) ~= "table" or r[2] ~= energyTable[1][2] then
            single = false
        end
    end
    k.singleA = single
    local ok, msg = k:checkData()
    if not ok then
        error(msg, 0)
    end
    return k
end

function bmIsKinetic(m)
    return getmetatable(m) == Kinetic
end

local exp = math.exp

-- Converted fraction at the end of one step from T1 to T2 (degC) over dt (Myr); deltaI holds the
-- accumulated integrals of the reactions and is updated in place. It runs for every layer,
-- reaction and time step of a model: the constants are read once a call and the temperature
-- integral (a rational approximation for a linear heating rate, T in K) is written out in the
-- loop, not called twice a reaction.
function Kinetic:convertedFraction(T1, T2, dt, deltaI)
    if not (type(dt) == "number" and dt > 0) then
        error(tr("Passo de tempo inválido (%1 Myr) no modelo de cinéticas %2"):num(dt, nil, nil, "g"):str(
            tostring(self.name)), 0)
    end
    local R = bmGasConstant
    local K1 = T1 + bmKelvinOffset
    local K2 = T2 + bmKelvinOffset
    local seconds = dt * bmSecondsPerMyr
    local constant = equal(K1, K2)
    local H = (K2 - K1) / seconds
    local RK1, RK2 = R * K1, R * K2
    local F = 0
    local wAE = self.wAE
    -- As ipairs walks it: up to the first missing entry.
    local i, r = 1, wAE[1]
    while r ~= nil do
        local f, A, E = r[1], r[2], r[3] * 1000
        local dI
        if constant then
            dI = A * exp(-E / RK1) * seconds
        else
            local x2 = E / RK2
            local x1 = E / RK1
            dI = (K2 * A * (1 - (x2 * x2 + 2.334733 * x2 + 0.250621) / (x2 * x2 + 3.330657 * x2 + 1.681534)) * exp(-x2)
                - K1 * A * (1 - (x1 * x1 + 2.334733 * x1 + 0.250621) / (x1 * x1 + 3.330657 * x1 + 1.681534)) * exp(-x1)) / H
        end
        local acc = (deltaI[i] or 0) + dI
        deltaI[i] = acc
        F = F + f * (1 - exp(-acc))
        i = i + 1
        r = wAE[i]
    end
    return F
end

function bmEasyRoFromFraction(F)
    return math.exp(-1.6 + 3.7 * F)
end

function Kinetic:print(ident)
    ident = ident or 0
    local pad = string.rep(" ", ident)
    print(string.format(tr("%sNome do modelo de cinéticas: %s"), pad, tostring(self.name)))
    if self.HI then
        print(pad .. string.format(tr("Índice de hidrogênio (mg/g TOC): %.2f"), self.HI))
    end
    local w, A, E = {}, {}, {}
    for i, r in ipairs(self.wAE) do
        w[i], A[i], E[i] = r[1], r[2], r[3]
    end
    if self.singleA then
        print(pad .. string.format(tr("Fator de frequência (1/s): %g"), A[1]))
        bmUtilsPrintTabularData({"Weight", "Act. Energy (kJ/mol)"}, {w, E}, {4, 1}, nil, ident)
    else
        bmUtilsPrintTabularData({"Weight", "Freq. Factor (1/s)", "Act. Energy (kJ/mol)"}, {w, A, E}, {4, "g", 1},
            nil, ident)
    end
end
