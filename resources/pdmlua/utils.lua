-- toUniqueName(name, iterator, set): name, or name followed by one more than the largest
-- number that follows name in the names of the set when name itself is taken.
function toUniqueName(name, objSetIterator, objSet)
    local taken = false
    local largest = 0
    for _, object in objSetIterator(objSet) do
        local other = object:name()
        if other == name then
            taken = true
        elseif string.sub(other, 1, #name) == name then
            local n = tonumber(string.sub(other, #name + 1))
            if n and n >= largest then
                largest = n
            end
        end
    end
    if not taken then
        return name
    end
    return name .. string.format("%2d", largest + 1)
end

-- Used by the class scripts while they load; removed from the globals afterwards.
-- An object already in the set is left alone (renaming it would only change its name).
local function holds(iterator, set, object)
    local id = object:id()
    if id == nil or id == "-1" then
        return false
    end
    for _, other in iterator(set) do
        if other:id() == id then
            return true
        end
    end
    return false
end

-- The name object takes as it joins set, unique among the others there, for the native add to
-- give it once its checks pass (a refused add renames nothing); nil to keep its own.
function _pdmLuaJoinName(object, iterator, set)
    if holds(iterator, set, object) then
        return nil
    end
    local name = object:name()
    local unique = toUniqueName(name, iterator, set)
    if unique ~= name then
        return unique
    end
    return nil
end
