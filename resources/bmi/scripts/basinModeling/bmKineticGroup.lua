-- Compositional kinetic models: weighted components, each a simple model.
KineticGroup = {tag = "KineticGroup"}
KineticGroup.__index = KineticGroup

function bmIsKineticGroup(m)
    return getmetatable(m) == KineticGroup
end

function KineticGroup:checkData()
    local name = tostring(self.name)
    local comp = self.comp
    if type(comp) ~= "table" then
        return false, tr("Tabela inválida de componentes para modelo de cinéticas composicional ") .. name
    end
    if #comp == 0 then
        return false, tr("Tabela vazia de componentes para modelo de cinéticas composicional ") .. name
    end
    local names = {}
    local sum = 0
    for i, c in ipairs(comp) do
        if type(c) ~= "table" then
            return false, tr("Entrada inválida de tabela de componentes (%1) para modelo de cinéticas composicional "):int(i) .. name
        end
        if type(c.name) ~= "string" or c.name == "" then
            return false, tr("Nome inválido para componente %1 no modelo de cinéticas composicional "):int(i) .. name
        end
        if names[c.name] then
            return false, tr("Nomes de componentes devem ser únicos no modelo de cinéticas composicional ") .. name
        end
        names[c.name] = true
        if type(c.weight) ~= "number" then
            return false, tr("Peso inválido para componente %1 no modelo de cinéticas composicional "):int(i) .. name
        end
        if type(c.model) ~= "string" and not bmIsKinetic(c.model) then
            return false, tr("Modelo inválido para componente %1 no modelo de cinéticas composicional "):int(i) .. name
        end
        sum = sum + c.weight
    end
    if sum < 0.999 or sum > 1.001 then
        return false, tr("Pesos de componentes deveriam somar 1.0 no modelo de cinéticas composicional ") .. name
    end
    return true
end

function bmCreateKineticGroup(name, compTable)
    if type(compTable) ~= "table" or #compTable == 0 then
        error(tr("Tabela inválida de componentes para bmCreateKineticGroup"), 0)
    end
    local g = setmetatable({name = name, comp = compTable}, KineticGroup)
    local ok, msg = g:checkData()
    if not ok then
        error(msg, 0)
    end
    return g
end

function KineticGroup:print(ident)
    local pad = string.rep(" ", ident or 0)
    print(pad .. string.format(tr("Nome de modelo de cinéticas composicional: %s"), tostring(self.name)))
    if self.HI then
        print(pad .. string.format(tr("Índice de hidrogênio (mg/g TOC): %.2f"), self.HI))
    end
    local n, w, m = {}, {}, {}
    for i, c in ipairs(self.comp) do
        n[i], w[i] = c.name, c.weight
        m[i] = type(c.model) == "string" and c.model or tostring(c.model.name)
    end
    bmUtilsPrintTabularData({"Comp. Name", "Weight", "Model name"}, {n, w, m}, {nil, 2, nil}, nil, ident)
end
