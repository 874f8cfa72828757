-- Data-model helpers of the analysis: index copy, zone parameters, finite numbers.
local M = {}

local huge = math.huge

-- False for +inf, -inf, NaN and anything that is not a number.
function M.isValid(x)
    return type(x) == "number" and x == x and x ~= huge and x ~= -huge
end

-- A computed value, or -999 when it is not finite: later steps never see NaN or inf.
function M.finite(x)
    if x == x and x ~= huge and x ~= -huge then
        return x
    end
    return -999
end

-- A number text in the C form ("0.81", "1e-3"), whatever decimal mark the process uses.
local decimalMark = string.sub(tostring(0.5), 2, 2)
function M.toNumber(v)
    if type(v) == "number" then
        return v
    end
    if type(v) ~= "string" or not string.find(v, "^%s*[+-]?%d*%.?%d*[eE]?[+-]?%d*%s*$") then
        return nil
    end
    if decimalMark ~= "." then
        v = string.gsub(v, "%.", decimalMark)
    end
    return tonumber(v)
end

-- The zone's parameter in the unit (nil: read as a plain number); nil when it is missing,
-- not numeric, not convertible or not finite.
function M.getZoneAttrValue(zone, name, unit)
    local group = zone:attributeGroup()
    if not group then
        return nil
    end
    local attr = group:attribute(name)
    if not attr then
        return nil
    end
    local value
    if unit then
        value = attr:value(unit)
    else
        value = M.toNumber(attr:value())
    end
    if not M.isValid(value) then
        return nil
    end
    return value
end

-- Prints through the analysis' print (Lua's own when loaded alone).
function M.say(...)
    (printU or print)(...)
end

-- A zone parameter, with its debugging line.
function M.param(zone, name, unit, ctx)
    local value = M.getZoneAttrValue(zone, name, unit)
    if ctx.debug then
        M.say("DEBUG: " .. name, value)
    end
    return value
end

-- A new numeric index with the name, unit, semantic, datum attributes and every value (base
-- unit) with its validity flag of the given one.
function M.copyNumIndex(index)
    local copy = createIndex(index:name(), "numeric")
    copy:setUnit(index:unit())
    local semantic = index:semantic()
    if semantic and semantic ~= "" then
        copy:setSemantic(semantic)
    end
    for _, key in ipairs({"datumVertical", "userOffset", "userOffsetUnit"}) do
        local value = index:attribute(key)
        if value ~= nil then
            copy:setAttribute(key, value)
        end
    end
    local source = index:data()
    local values, invalid, complete = {}, {}, true
    for i = 1, index:size() do
        local value, valid = source:at(i, "baseUnit")
        values[i] = value
        complete = complete and value ~= nil
        if not valid then
            invalid[#invalid + 1] = i
        end
    end
    if complete then
        copy:appendValues(values, "baseUnit")
    else
        -- Missing depths are appended one by one as NA.
        copy:beginUpdate()
        for i = 1, index:size() do
            copy:insert(values[i])
        end
        copy:endUpdate()
    end
    for _, i in ipairs(invalid) do
        copy:setValid(i, false)
    end
    return copy
end

return M
