-- The layers of a model, youngest first, stored column by column.
LayerList = {tag = "LayerList"}
LayerList.__index = LayerList

local vectorNames = {"name", "style", "top", "base", "litho", "depositionStart", "depositionEnd", "erodedThickness",
                     "erosionStart", "erosionEnd", "type", "kineticModel", "porosityModel", "porosityParams",
                     "color", "condModel", "radiogenicModel", "initialDeepestTop", "deepestTop", "eroded"}
local requiredNames = {"name", "top", "base", "litho", "depositionStart", "depositionEnd"}

function bmIsLayerList(l)
    return getmetatable(l) == LayerList
end

function bmCreateLayerList()
    local l = setmetatable({vectorNames = {}}, LayerList)
    for _, n in ipairs(vectorNames) do
        l.vectorNames[n] = true
        l[n] = {}
    end
    return l
end

function LayerList:numLayers()
    return #self.name
end

function LayerList:addVector(name)
    self.vectorNames[name] = true
    self[name] = {}
end

function LayerList:setData(data)
    if type(data) ~= "table" then
        error(tr("Parâmetro inválido para lista de camadas"), 0)
    end
    for _, n in ipairs(requiredNames) do
        if type(data[n]) ~= "table" then
            error(tr("Parâmetro inválido para lista de camadas"), 0)
        end
    end
    local n = #data.top
    for _, v in ipairs({"base", "litho", "depositionStart", "depositionEnd"}) do
        if #data[v] ~= n then
            error(tr("Todas as tabelas de listas de camadas necessárias devem ter o mesmo número de valores"), 0)
        end
    end
    -- Copies element by element: vectors may hold absent entries.
    local rows = {}
    for i = 1, n do
        local row = {}
        for _, v in ipairs(vectorNames) do
            if type(data[v]) == "table" then
                row[v] = data[v][i]
            end
        end
        row.erodedThickness = row.erodedThickness or 0.0
        row.erosionStart = row.erosionStart or 0.0
        row.erosionEnd = row.erosionEnd or 0.0
        row.porosityModel = row.porosityModel or "auto"
        rows[i] = row
    end
    local out, users, splits = {}, {}, {}
    for j, row in ipairs(rows) do
        if row.erodedThickness > 0 and row.top ~= row.base then
            local eroded, kept = {}, {}
            for k, v in pairs(row) do
                eroded[k], kept[k] = v, v
            end
            local thick = row.base - row.top
            local splitAge = row.depositionStart + (row.depositionEnd - row.depositionStart) * thick /
                (thick + row.erodedThickness)
            eroded.name = tostring(row.name) .. "_eroded"
            eroded.base = eroded.top
            eroded.depositionStart = splitAge
            kept.depositionEnd = splitAge
            kept.erodedThickness, kept.erosionStart, kept.erosionEnd = 0.0, 0.0, 0.0
            out[#out + 1], users[#out + 1], splits[#out + 1] = eroded, j, true
            out[#out + 1], users[#out + 1], splits[#out + 1] = kept, j, true
        else
            out[#out + 1], users[#out + 1], splits[#out + 1] = row, j, false
        end
    end
    for _, v in ipairs(vectorNames) do
        self[v] = {}
    end
    for i, row in ipairs(out) do
        for _, v in ipairs(vectorNames) do
            self[v][i] = row[v]
        end
    end
    for i = 1, #out do
        self[i] = nil
    end
    for i = 1, #out do
        self[i] = bmCreateLayer(self, i, users[i], splits[i])
    end
    local ok, msg = self:checkData()
    if not ok then
        error(msg, 0)
    end
end

function LayerList:checkData()
    local n = #self.name
    local count = 0
    while self[count + 1] ~= nil do
        count = count + 1
    end
    if count ~= n then
        return false, tr("Número inválido de objetos de camadas na lista de camadas")
    end
    for _, v in ipairs({"top", "base", "litho", "depositionStart", "depositionEnd"}) do
        if #self[v] ~= n then
            return false, tr("Todas as tabelas de listas de camadas necessárias devem ter o mesmo número de valores")
        end
    end
    for i = 1, n do
        local l = self[i]
        if rawget(l, "list") ~= self or rawget(l, "order") ~= i then
            return false, tr("Conexão inválida entre Camada e lista de camadas")
        end
        local ok, msg = l:checkData()
        if not ok then
            return false, msg
        end
    end
    local msg = bmUtilsCheckOrdered(self.top, true, tr("Dados de topos de camadas"))
        or bmUtilsCheckOrdered(self.base, true, tr("Dados de bases de camadas"))
        or bmUtilsCheckOrdered(self.depositionStart, false, tr("Dados de começo de deposições de camadas"))
        or bmUtilsCheckOrdered(self.depositionEnd, false, tr("Dados de fim de deposições de camadas"))
        or bmUtilsCheckNumeric(self.erodedThickness, n, false, tr("Dados de espessura erodidas de camadas"))
        or bmUtilsCheckNumeric(self.erosionStart, n, false, tr("Dados de começo de erosões de camadas"))
        or bmUtilsCheckNumeric(self.erosionEnd, n, false, tr("Dados de final de erosões de camadas"))
    if msg then
        return false, msg
    end
    for i = 1, n - 1 do
        if self.base[i] ~= self.top[i + 1] then
            return false, tr("Camadas devem ser contínuas (base[i] == top[i+1])")
        end
    end
    return true
end

function LayerList:print()
    for i = 1, #self.name do
        self[i]:print()
    end
end
