-- Which update scripts take a database or model from one version to another.
function getUpdateScripts(versions, scriptMask, fromVersion, toVersion)
    local fromPos, toPos
    for i, v in ipairs(versions) do
        if v == fromVersion then fromPos = i end
        if v == toVersion then toPos = i end
    end
    if not fromPos then
        return nil, tr("Versão original (%1) desconhecida."):arg("%s", tostring(fromVersion))
    end
    if not toPos then
        return nil, tr("Versão destino (%1) desconhecida."):arg("%s", tostring(toVersion))
    end
    if fromPos >= toPos then
        return nil, tr("Não é possível converter uma base/modelo para uma versão anterior da mesma (%1 -> %2).")
            :arg("%s", fromVersion):arg("%s", toVersion)
    end
    local scripts = {}
    for i = fromPos, toPos - 1 do
        local name = string.gsub(scriptMask, "FROM", versions[i])
        name = string.gsub(name, "TO", versions[i + 1])
        scripts[#scripts + 1] = name
    end
    return scripts
end
