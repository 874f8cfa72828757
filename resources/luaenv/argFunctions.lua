-- String helpers for translated texts: "%1 de %2":arg("%d", 3) fills the lowest placeholder,
-- so placeholders may come in any order after translation.
local format, find, sub, tonumber, tostring, assert, select =
    string.format, string.find, string.sub, tonumber, tostring, assert, select

function string.arg(str, formater, ...)
    local lowest = 9999
    local init = 1
    while true do
        local s, e, digits = find(str, "%%(%d+)", init)
        if not s then break end
        local n = tonumber(digits)
        if n < lowest then lowest = n end
        init = e + 1
    end
    assert(lowest ~= 9999)
    local text = format(formater, ...)
    -- Only the first placeholder whose number is exactly the lowest one ("%1", not "%10").
    init = 1
    while true do
        local s, e, digits = find(str, "%%(%d+)", init)
        if not s then break end
        if tonumber(digits) == lowest then
            return sub(str, 1, s - 1) .. text .. sub(str, e + 1)
        end
        init = e + 1
    end
    return str
end

function string.int(str, val, width)
    local f = width and ("%" .. tostring(tonumber(width)) .. "d") or "%d"
    return string.arg(str, f, val)
end

function string.num(str, val, width, prec, fmt)
    local f = width and ("%" .. tostring(width)) or "%"
    if prec then f = f .. "." .. tostring(prec) end
    f = f .. (fmt or "f")
    return string.arg(str, f, val)
end

function string.str(str, val, width)
    local f = width and ("%" .. tostring(tonumber(width)) .. "s") or "%s"
    return string.arg(str, f, val)
end

function string.strs(str, ...)
    for i = 1, select("#", ...) do
        str = string.arg(str, "%s", (select(i, ...)))
    end
    return str
end
