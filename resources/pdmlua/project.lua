-- Lua side of the project object: iterators, lookups by position or name, and adds that give
-- their argument a name unique in the project.
local P = metatables.project.__index

local joinName = _pdmLuaJoinName

function P.wells(p)
    local i = 0
    return function()
        i = i + 1
        local w = p:wellByIndex(i)
        if w then return i, w end
    end, p
end

function P.well(p, id)
    if type(id) == "string" then return p:wellByName(id) end
    return p:wellByIndex(id)
end

function P.curveGroups(p)
    local i = 0
    return function()
        i = i + 1
        local g = p:curveGroupByIndex(i)
        if g then return i, g end
    end, p
end

function P.curveGroup(p, id)
    if type(id) == "string" then return p:curveGroupByName(id) end
    return p:curveGroupByIndex(id)
end

local nativeAddWell = rawget(P, "addWell")
function P.addWell(p, well)
    return nativeAddWell(p, well, joinName(well, function(s) return s:wells() end, p))
end

local nativeAddCurveGroup = rawget(P, "addCurveGroup")
function P.addCurveGroup(p, group)
    return nativeAddCurveGroup(p, group, joinName(group, function(s) return s:curveGroups() end, p))
end

return {
    name = "project",
    description = tr("Métodos disponíveis para operar sobre o objeto global \"project\"."),
    methods = {
        {"project:name()", tr("Retorna o nome do projeto atual.")},
        {"project:numWells()", tr("Retorna o número de poços do projeto atual.")},
        {"project:well(index_or_name)", tr("Retorna o objeto que representa o poço identificado pelo seu\nnome ou pelo seu índice na lista de poços do projeto.\nRetorna nil se o poço especificado não for encontrado.")},
        {"project:wells()", tr("Retorna um iterador próprio para ser chamado em um loop\ndo tipo \"for i, w in project:wells() do ... end\", onde\ni é o índice do poço no projeto e w o objeto que representa o poço.")},
        {"project:numCurveGroups()", tr("Retorna o número de grupos do projeto.")},
        {"project:curveGroup(index_or_name)", tr("Retorna o objeto que representa o grupo de curvas identificado pelo \nseu nome ou pelo seu índice na lista de grupos de curvas do projeto.\nRetorna nil se o grupo especificado não for encontrado.")},
        {"project:curveGroups()", tr("Retorna um iterador próprio para ser chamado em um loop\ndo tipo \"for i, g in project:curveGroups() do ... end\", onde\ni é o índice do grupo de curvas no projeto e g o objeto que representa o grupo.")},
        {"project:attributeGroup()", tr("Retorna o grupo de atributos do projeto.")},
        {"project:addWell(well)", tr("Adiciona um novo poço ao projeto\nO parâmetro well deve ter sido criado por chamada a createWell().\nSe o nome do poço não for único, adiciona um sufixo numérico ao mesmo.")},
        {"project:addCurveGroup(group)", tr("Adiciona um novo grupo de curvas ao projeto\nO parâmetro group deve ter sido criado por chamada a createCurveGroup().\nSe o nome do grupo não for único, adiciona um sufixo numérico ao nome.")},
        {"project:setAttributeGroup(group)", tr("Altera o grupo de atributos do projeto.")},
        {"project:removeWell(well)", tr("Remove do projeto (e do DM) o poço referenciado por well.")},
        {"project:removeCurveGroup(group)", tr("Remove do projeto (e do DM) o grupo de curvas referenciado por group.")},
        {"project:nextTagId(tagName)", tr("Busca no projeto o próximo id referenciado por tagName.")},
        {"project:semanticObj(semanticTag)", tr("Retorna um objeto que representa a semântica identificado\npor seu tag ou nil se este não foi encontrado.")},
        {"project:semanticObjMap()", tr("Retorna uma tabela contendo todas as semânticas associadas ao projeto.\nEntradas da tabela retornada estão indexadas pelo tag da semântica.")},
    },
}
