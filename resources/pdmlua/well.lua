-- Lua side of the well object.
local W = metatables.well.__methods
local joinName = _pdmLuaJoinName

local function iterate(getter)
    return function(w)
        local i = 0
        return function()
            i = i + 1
            local o = w[getter](w, i)
            if o then return i, o end
        end, w
    end
end

W.curveGroups = iterate("curveGroupByIndex")
W.attributeGroups = iterate("attributeGroupByIndex")
W.zones = iterate("zone")

function W.curveGroup(w, id)
    if type(id) == "string" then return w:curveGroupByName(id, project:dm()) end
    return w:curveGroupByIndex(id)
end

function W.attributeGroup(w, id)
    if type(id) == "string" then return w:attributeGroupByName(id, project:dm()) end
    return w:attributeGroupByIndex(id)
end

function W.findCurve(w, tag)
    return w:findCurveByTag(tag, project:dm())
end

local nativeAddCurveGroup = rawget(W, "addCurveGroup")
function W.addCurveGroup(w, group)
    return nativeAddCurveGroup(w, group, joinName(group, function(s) return s:curveGroups() end, w))
end

local nativeAddAttributeGroup = rawget(W, "addAttributeGroup")
function W.addAttributeGroup(w, group)
    return nativeAddAttributeGroup(w, group, joinName(group, function(s) return s:attributeGroups() end, w))
end

local nativeAddZone = rawget(W, "addZone")
function W.addZone(w, zone)
    return nativeAddZone(w, zone, joinName(zone, function(s) return s:zones() end, w))
end

local nativeRemoveCurveGroup = rawget(W, "removeCurveGroup")
if nativeRemoveCurveGroup then
    function removeCurveGroup(w, group, noDM)
        if noDM then return nativeRemoveCurveGroup(w, group) end
        return nativeRemoveCurveGroup(w, group, project:dm())
    end
    W.removeCurveGroup = removeCurveGroup
end

local nativeRemoveAttributeGroup = rawget(W, "removeAttributeGroup")
if nativeRemoveAttributeGroup then
    function removeAttributeGroup(w, group)
        return nativeRemoveAttributeGroup(w, group, project:dm())
    end
    W.removeAttributeGroup = removeAttributeGroup
end

local nativeRemoveZone = rawget(W, "removeZone")
if nativeRemoveZone then
    function removeZone(w, zone)
        return nativeRemoveZone(w, zone, project:dm())
    end
    W.removeZone = removeZone
end

if createWell then
    local nativeCreateWell = createWell
    function createWell(name)
        return nativeCreateWell(name, project:dm())
    end
end

return {
    name = "well",
    description = tr("Métodos disponíveis para operar sobre um poço \"w\"."),
    methods = {
        {"w:name()", tr("Retorna o nome do poço w.")},
        {"w:coord()", tr("Retorna as coordenadas x,y do poço w, seguidas por string descrevendo\na projeção em que as coordenadas x e y estão descritas.")},
        {"w:pseudoWell()", tr("Retorna um booleano indicando se o poço w é ou não um pseudo-poço.")},
        {"w:reclassification()", tr("Retorna a reclassificação do poço w.")},
        {"w:numCurveGroups()", tr("Retorna o número de grupos de curvas do poço w.")},
        {"w:curveGroup(index_or_name)", tr("Retorna o objeto que representa o grupo de curvas identificado pelo \nseu nome ou pelo seu índice na lista de grupos de curvas do poço.\nRetorna nil se o grupo especificado não for encontrado.")},
        {"w:curveGroups()", tr("Retorna um iterador próprio para ser chamado em um loop\ndo tipo \"for i, g in w:curveGroups() do ... end\", onde\ni é o índice do grupo de curvas no poço e g o objeto que representa o grupo.")},
        {"w:globalAttributeGroup()", tr("Retorna o grupo global de atributos do poço w.")},
        {"w:numAttributeGroups()", tr("Retorna o número de grupos de atributos do poço w (exclui o grupo global).")},
        {"w:attributeGroup(index_or_name)", tr("Retorna o grupo de atributos identificado por seu nome ou seu\níndice na lista de grupos de atributos do poço.  Retorna nil se o\ngrupo especificado não for encontrado.")},
        {"w:attributeGroups()", tr("Retorna um iterador próprio para ser chamado em um loop do tipo\n\"for i, g in w:attributeGroups() do ... end\", onde i é o índice do\ngrupo de atributos no poço e g o objeto que representa o grupo.")},
        {"w:numZones()", tr("Retorna o número de zonas do poço w.")},
        {"w:zone(index)", tr("Retorna a zona identificada por seu índice na lista de zonas do poço.\nRetorna nil se o índice for inválido.")},
        {"w:zones()", tr("Retorna um iterador próprio para ser chamado em um loop do tipo\n\"for i, z in w:zones() do ... end\", onde i é o índice da zona\nno poço e z o objeto que representa a zona.")},
        {"w:curve(name)", tr("Retorna tabela contendo todas as curvas de nome name presentes nos grupos de curvas\nassociados com o poço w.  Se não houver curvas com este nome, retorna tabela vazia.")},
        {"w:findCurve(tag)", tr("Retorna tabela contendo todas as curvas presentes nos grupos de curvas associados\ncom o poço w cuja semântica seja igual a tag.  Se não houver curvas com este tag,\nretorna tabela vazia. Se o tag for desconhecido, retorna nil.")},
        {"createWell(name)", tr("Cria e retorna um novo poço.")},
        {"w:setName(name)", tr("Altera o nome do poço w.")},
        {"w:setCoord(x, y, proj)", tr("Altera coordenadas x e y do poço w e sua projeção (se proj não for nil).")},
        {"w:setPseudoWell(mode)", tr("Altera a marcação indicando se o poço w é ou não um pseudo-poço.")},
        {"w:setReclassification(class)", tr("Altera a reclassificação do poço w.")},
        {"w:addCurveGroup(group)", tr("Adiciona um novo grupo de curvas ao poço w.\nO parâmetro group deve ter sido criado por chamada a createCurveGroup().\nSe o nome do grupo não for único, adiciona um sufixo numérico ao nome.")},
        {"w:setGlobalAttributeGroup(group)", tr("Altera o grupo global de atributos do poço w.")},
        {"w:addAttributeGroup(group)", tr("Adiciona um novo grupo de atributos ao poço w.\nO parâmetro group deve ter sido criado por chamada a createAttributeGroup().\nSe o nome do grupo não for único, adiciona um sufixo numérico ao nome.")},
        {"w:addZone(zone)", tr("Adiciona uma nova zona ao poço w. O parâmetro zone deve ter sido criado por\nchamada a createZone().  Se o nome da zona não for único, adiciona um sufixo\nnumérico ao nome.")},
        {"w:removeCurveGroup(group, noDM)", tr("Remove do poço w (e do DM) o grupo de curvas referenciado por group.\nSe o parâmetro opcional noDM for true, não remove do DM")},
        {"w:removeAttributeGroup(group)", tr("Remove do poço w (e do DM) o grupo de atributos referenciado por group.")},
        {"w:removeZone(zone)", tr("Remove do poço w (e do DM) a zona referenciada por zone.")},
    },
}
