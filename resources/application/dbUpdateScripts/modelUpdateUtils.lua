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

-- Adds a column that the image group lacks; row i gets valueOf(i). Numeric columns carry the
-- NA marker -999 ("not set").
function U.addImageColumn(name, kind, valueOf)
    local g = project:curveGroupByName("ImageData")
    if not g or g:curve(name) then return end
    local index = g:index()
    local rows = index and index:size() or 0
    local c = createCurve(name, kind)
    if kind == "numeric" then c:setNaValue(-999) else c:setNaValue("") end
    for i = 1, rows do c:insert(valueOf(i)) end
    g:addCurve(c)
end

function U.unsetImageColumns(names)
    for _, name in ipairs(names) do
        U.addImageColumn(name, "numeric", function() return -999 end)
    end
end

-- The project's file registry (group "FileManagerData"): its four columns as value vectors.
function U.registryColumns(g)
    local tag, path, kind, loc = g:curve("Tag"), g:curve("Path"), g:curve("Type"), g:curve("Loc")
    if not (tag and path and kind and loc) then
        error("Estrutura inválida para dados de arquivos pertencentes ao projeto", 0)
    end
    return tag:data(), path:data(), kind:data(), loc:data()
end

-- Appends well templates of the installation (location 4), tagged after the highest tag.
function U.registryAddTemplates(paths)
    local g = project:curveGroupByName("FileManagerData")
    if not g then return end
    local tag = U.registryColumns(g)
    local last = 0
    for i = 1, tag:size() do
        local n = tonumber(string.match(tag:at(i) or "", "^ft(%d+)$"))
        if n and n > last then last = n end
    end
    for _, p in ipairs(paths) do
        g:addRows()
        local t, path, kind, loc = U.registryColumns(g)
        local row = t:size()
        last = last + 1
        t:replace(row, string.format("ft%04d", last))
        path:replace(row, p)
        kind:replace(row, "WellTemplate")
        loc:replace(row, 4)
    end
end

-- Removes the registry rows of a stored path.
function U.registryRemovePath(p)
    local g = project:curveGroupByName("FileManagerData")
    if not g then return end
    local _, path = U.registryColumns(g)
    for i = path:size(), 1, -1 do
        if path:at(i) == p then g:removeRows(i, 1) end
    end
end

-- Every text of a column of a project curve group through f; a changed text is stored.
function U.eachCatalogueText(groupName, curveName, f)
    local g = project:curveGroupByName(groupName)
    local c = g and g:curve(curveName)
    if not c then return end
    for i = 1, c:size() do
        local old = c:at(i) or ""
        local new = f(old)
        if new ~= old then c:replace(i, new) end
    end
end

-- A marker or layer attribute text ("name|value:name|value") with the attribute name, without a
-- value, appended when the text lacks it.
function U.withCatalogueAttribute(text, name)
    if string.find(":" .. text, ":" .. name .. "|", 1, true) then return text end
    if text == "" then return name .. "|" end
    return text .. ":" .. name .. "|"
end

-- The style texts of the catalogues: the old style constructor call becomes SgStyle:new.
function U.newStyleConstructor(text)
    return (string.gsub(text, "SgStyle%(", "SgStyle:new("))
end

-- The index of every curve group of the project and of its wells.
function U.eachIndex(f)
    local function visit(owner)
        for i = 1, owner:numCurveGroups() do
            local g = owner:curveGroupByIndex(i)
            local index = g and g:index()
            if index then f(index, g) end
        end
    end
    visit(project)
    U.eachWell(visit)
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
