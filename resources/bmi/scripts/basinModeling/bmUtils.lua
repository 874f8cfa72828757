-- Vector checks and helpers shared by the engine's modules.

-- Keys of a table in a fixed order (numbers first, then texts), so that reports and results do
-- not depend on the hash order of a run.
function bmUtilsSortedKeys(t)
    local keys = {}
    for k in pairs(t) do
        keys[#keys + 1] = k
    end
    table.sort(keys, function(a, b)
        local ta, tb = type(a), type(b)
        if ta ~= tb then
            return ta < tb
        end
        return a < b
    end)
    return keys
end

-- pairs() in sorted key order.
function bmUtilsSortedPairs(t)
    local keys = bmUtilsSortedKeys(t)
    local i = 0
    return function()
        i = i + 1
        local k = keys[i]
        if k ~= nil then
            return k, t[k]
        end
    end
end

function bmUtilsCheckNumeric(data, dataSize, allowEmpty, errorHeader)
    for i = 1, dataSize do
        local v = data[i]
        if v == nil then
            if not allowEmpty then
                return errorHeader .. tr(": Valor vazio (nil) encontrado na posição ") .. i
            end
        elseif type(v) ~= "number" then
            return errorHeader .. tr(": Tipo inválido para valor na posição ") .. i
        end
    end
end

function bmUtilsCheckOrdered(data, allowEqual, errorHeader)
    if #data == 0 then
        return
    end
    if type(data[1]) ~= "number" then
        return errorHeader .. tr(": Tipo inválido para valor na posição ") .. 1
    end
    for i = 2, #data do
        local v = data[i]
        if type(v) ~= "number" then
            return errorHeader .. tr(": Tipo inválido para valor na posição ") .. i
        end
        if v < data[i - 1] or (not allowEqual and v == data[i - 1]) then
            return errorHeader .. tr(": Ordem de dados inválida na posição ") .. i
        end
    end
end

-- A lithology's name as the report and the messages show it: the catalogue keeps the Portuguese
-- name, read in the run's language (a name without translation stays as it is).
function bmUtilsLithologyName(litho)
    return tr(tostring(type(litho) == "table" and litho.name or litho))
end

-- True for a number that is neither NaN nor infinite.
function bmUtilsIsFinite(v)
    return type(v) == "number" and v == v and v ~= math.huge and v ~= -math.huge
end

local function centred(title, width)
    local free = width - #title
    if free <= 0 then
        return title
    end
    local left = math.floor(free / 2)
    return string.rep(" ", left) .. title .. string.rep(" ", free - left)
end

-- Prints one report table: columns of values under centred titles, a row-number column first.
function bmUtilsPrintTabularData(headers, data, decimals, widths, ident, adjFunc)
    assert(#data >= 1)
    decimals = decimals or {}
    widths = widths or {}
    local pad = string.rep(" ", ident or 0)
    local lines = #data[1]
    local numWidth = math.max(1, math.ceil(math.log10(lines + 1)))
    local colWidths = {}
    for c = 1, #headers do
        local w = widths[c]
        if type(w) == "number" and w < 0 then
            local m = -w
            for r = 1, lines do
                m = math.max(m, #tostring(data[c][r]))
            end
            colWidths[c] = m
        else
            colWidths[c] = math.max(w or 0, #headers[c])
        end
    end
    local parts = {pad, centred("#", numWidth), " "}
    for c = 1, #headers do
        parts[#parts + 1] = centred(headers[c], colWidths[c]) .. " "
    end
    print(table.concat(parts))
    parts = {pad, string.rep("-", numWidth), " "}
    for c = 1, #headers do
        parts[#parts + 1] = string.rep("-", colWidths[c]) .. " "
    end
    print(table.concat(parts))
    if lines == 0 then
        return
    end
    local formats = {}
    for c = 1, #headers do
        local w = colWidths[c]
        local d = decimals[c]
        if type(data[c][1]) == "number" or d ~= nil then
            if type(d) == "string" then
                formats[c] = {numeric = true, fmt = "%" .. w .. d}
            elseif d == 0 then
                formats[c] = {numeric = true, fmt = "%" .. w .. "d "}
            elseif type(d) == "number" then
                formats[c] = {numeric = true, fmt = "%" .. w .. "." .. d .. "f "}
            else
                formats[c] = {numeric = true, fmt = "%" .. w .. "s ", text = true}
            end
        else
            formats[c] = {fmt = "%-" .. w .. "s ", text = true}
        end
    end
    for r = 1, lines do
        parts = {pad, string.format("%" .. numWidth .. "d ", r)}
        for c = 1, #headers do
            local v = data[c][r]
            if adjFunc then
                v = adjFunc(c, v)
            end
            local f = formats[c]
            if v == nil then
                parts[#parts + 1] = string.format((f.numeric and "%" or "%-") .. colWidths[c] .. "s ", "nil")
            elseif f.text then
                parts[#parts + 1] = string.format(f.fmt, tostring(v))
            else
                parts[#parts + 1] = string.format(f.fmt, v)
            end
        end
        print(table.concat(parts))
    end
end

-- The shared shape of the four boundary histories: (age, value) user points interpolated once
-- at every global age.
local History = {}
History.__index = History

function History:checkData()
    local d = self.desc
    local ages, values = self.modelAge, self[d.valueField]
    if #ages ~= #values then
        return false, tr(d.lengthMessage)
    end
    if d.required or #ages > 0 then
        if #ages == 0 or ages[1] ~= 0.0 or (d.zeroFirst and values[1] ~= 0.0) then
            return false, tr(d.firstMessage)
        end
    end
    local msg = bmUtilsCheckOrdered(ages, false, tr(d.ageHeader))
    if msg then
        return false, msg
    end
    msg = bmUtilsCheckNumeric(values, #ages, false, tr(d.valueHeader))
    if msg then
        return false, msg
    end
    return true
end

function History:setData(ages, values, creating)
    if type(ages) ~= "table" or type(values) ~= "table" then
        error(tr(self.desc.invalidMessage), 0)
    end
    local a, v = {}, {}
    for i = 1, #ages do a[i] = ages[i] end
    for i = 1, #values do v[i] = values[i] end
    if self.desc.zeroFirst and #a > 0 and #a == #v then
        if a[1] == 0.0 then
            if v[1] ~= 0.0 then
                error(tr(creating and "Variação do nível do mar atual precisa ser igual a 0.0"
                    or "Variação do nível do mar do dia atual precisa ser igual a 0.0"), 0)
            end
        else
            table.insert(a, 1, 0.0)
            table.insert(v, 1, 0.0)
        end
    end
    self.modelAge = a
    self[self.desc.valueField] = v
    self[self.desc.interpField] = nil
    local ok, msg = self:checkData()
    if not ok then
        error(msg, 0)
    end
end

function History:interpolateValues(ages)
    local out = {}
    if #self.modelAge > 0 then
        for k, age in ipairs(ages) do
            out[k] = clampedLinearInterp(self.modelAge, self[self.desc.valueField], age)
        end
    end
    self[self.desc.interpField] = out
end

function History:numPoints()
    return #self.modelAge
end

function History:print()
    local d = self.desc
    bmUtilsPrintTabularData(d.headers, {self.modelAge, self[d.valueField]}, d.decimals, {10, 10})
end

-- A constructor for one kind of history.
function bmCreateHistoryKind(desc)
    local proto = setmetatable({tag = desc.tag}, History)
    proto.__index = proto
    return function(ages, values)
        local h = setmetatable({desc = desc, modelAge = {}, [desc.valueField] = {}}, proto)
        if ages ~= nil or values ~= nil then
            h:setData(ages, values, true)
        else
            if desc.emptyPoint then
                h.modelAge = {0.0}
                h[desc.valueField] = {0.0}
            end
            local ok, msg = h:checkData()
            if not ok then
                error(msg, 0)
            end
        end
        return h
    end
end
