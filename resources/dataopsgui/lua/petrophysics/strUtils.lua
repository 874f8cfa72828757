-- Texts: splitting and joining, print levels, the repeated name of a list.
local M = {}

-- Levels from the lowest; a message whose first word before ":" names a level below the
-- current one is not printed.
local levelRank = {DEBUG = 1, INFO = 2, [""] = 3}
local currentRank = nil

function M.split(text, sep)
    local parts = {}
    local s = tostring(text or "")
    local start = 1
    while true do
        local i, j = string.find(s, sep, start, true)
        local part = string.sub(s, start, (i or 0) - 1)
        if not i then
            part = string.sub(s, start)
        end
        -- Blanks around a part are not part of it ("Archie, Simandoux").
        part = string.match(part, "^%s*(.-)%s*$")
        if part ~= "" then
            parts[#parts + 1] = part
        end
        if not i then
            break
        end
        start = j + 1
    end
    return parts
end

function M.join(list, sep)
    return table.concat(list, sep)
end

function M.setPrintLevel(level)
    currentRank = levelRank[level]
end

-- True when a message of that level would be printed (lets loops skip building it).
function M.enabled(level)
    local rank = levelRank[level]
    return not (currentRank and rank and rank < currentRank)
end

function M.print(...)
    local n = select("#", ...)
    local parts = {}
    for i = 1, n do
        parts[i] = tostring((select(i, ...)))
    end
    if currentRank and n > 0 then
        local name = string.match(parts[1], "^([^:]*):")
        local rank = name and levelRank[name]
        if rank and rank < currentRank then
            return
        end
    end
    print(table.concat(parts, " "))
end

-- The first element that repeats an earlier one, else the first element.
function M.getDuplicate(text)
    local parts = M.split(text, ",")
    local seen = {}
    for _, part in ipairs(parts) do
        if seen[part] then
            return part
        end
        seen[part] = true
    end
    return parts[1]
end

return M
