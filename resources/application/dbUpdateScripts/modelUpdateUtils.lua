-- Shared by the model update scripts.
local U = {}

function U.eachWell(f)
    for i = 1, project:numWells() do
        local w = project:wellByIndex(i)
        if w then f(w) end
    end
end

-- Data this program cannot convert yet stops the update: the project is not opened and the
-- file stays as it was, never half converted.
-- A group without rows (the empty catalogues every new project gets) has nothing to convert.
function U.refuseGroup(groupName, step)
    local group = project:curveGroupByName(groupName)
    local index = group and group:index()
    if group and not (index and index:size() == 0) then
        error(string.format("A conversão do grupo %s (modelo %s) ainda não está disponível nesta versão.",
                            groupName, step), 0)
    end
end

function U.eachAttributeGroup(w, f)
    for i = 1, w:numAttributeGroups() do
        local g = w:attributeGroupByIndex(i)
        if g then f(g) end
    end
end

function U.eachZoneGroup(w, f)
    for i = 1, w:numZones() do
        local z = w:zone(i)
        local g = z and z:attributeGroup()
        if g then f(g) end
    end
end

return U
