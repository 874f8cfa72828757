-- Lua side of the curve group object.
local G = metatables.curveGroup.__methods
local joinName = _pdmLuaJoinName

function G.findCurve(g, tag)
    return g:findCurveByTag(tag, project:dm())
end

local nativeAddCurve = rawget(G, "addCurve")
function G.addCurve(g, curve)
    return nativeAddCurve(g, curve, joinName(curve, function(s) return pairs(s:curveMap()) end, g))
end

local nativeRemoveCurve = rawget(G, "removeCurve")
if nativeRemoveCurve then
    function removeCurve(g, curve)
        return nativeRemoveCurve(g, curve, project:dm())
    end
    G.removeCurve = removeCurve
end

if createCurveGroup then
    local nativeCreate = createCurveGroup
    function createCurveGroup(name)
        return nativeCreate(name, project:dm())
    end
end

return {
    name = "curveGroup",
    description = tr("Métodos disponíveis para operar sobre um grupo de curvas \"g\"."),
    methods = {
        {"g:name()", tr("Retorna o nome do grupo de curvas g.")},
        {"g:index()", tr("Retorna o objeto que representa o índice associado ao grupo de curvas g.")},
        {"g:curveMap()", tr("Retorna uma tabela contendo todas as curvas associadas ao grupo de curvas g.\nEntradas da tabela retornada estão indexadas pelo nome da curva.")},
        {"g:curve(name)", tr("Retorna a curva de nome name presente no grupo de curvas g ou nil se não encontrada.")},
        {"g:findCurve(tag)", tr("Retorna tabela contendo todas as curvas presentes no grupo de curvas g cuja semântica\nseja igual a tag.  Se não houver curvas com este tag, retorna tabela vazia. Se o tag\nfor desconhecido, retorna nil.")},
        {"g:attributeGroup()", tr("Retorna o grupo de atributos associado ao grupo g.")},
        {"g:well()", tr("Retorna o poço ao qual o grupo de curvas g está associado ou nil se este estiver\nassociado ao projeto.")},
        {"createCurveGroup(name)", tr("Cria e retorna um novo grupo de curvas.")},
        {"g:setName(name)", tr("Altera o nome do grupo de curvas g.")},
        {"g:setIndex(index)", tr("Altera o índice do grupo de curvas g.  O novo índice deve ter sido criado\nvia chamada a createIndex().")},
        {"g:addCurve(curve)", tr("Adiciona uma nova curva ao grupo g.\nO parâmetro curve deve ter sido criado por chamada a createCurve().\nSe o nome da curva não for único, adiciona um sufixo numérico ao nome.")},
        {"g:removeCurve(curve)", tr("Remove do grupo g (e do DM) a curva referenciada por curve.")},
        {"g:setAttributeGroup(group)", tr("Altera o grupo de atributos associado ao grupo g. Grupo já deve ter sido\nadicionado ao poço.")},
        {"g:setWell(well)", tr("Altera o poço ao qual este grupo está associado\n")},
        {"g:addRows(pos, count)", tr("Adiciona count novas linhas ao índice e curvas do grupo g, na posição pos.\nLinhas existentes são movidas para abrir espaço. Se count == nil, será inserida\napenas uma linha. Se pos == nil as novas linhas serão inseridas no final do\nconjunto de dados atual dos índices e curvas pertencentes ao grupo g.")},
        {"g:removeRows(pos, count)", tr("Remove um conjunto de linhas do índice e de todas as curvas do grupo g.\nO parâmetro pos indica a primeira linha a ser removida e count o número\nde linhas removidas (se ausente, apenas uma linha será removida).")},
        {"g:clearRows()", tr("Remove todas as linhas das curvas e índice do grupo g.")},
        {"g:beginUpdate()", tr("Inicia modo em que sinais de alteração dos dados de curvas e índices do grupo\ng são postergados até chamada a g:endUpdate()")},
        {"g:endUpdate()", tr("Finaliza modo de edição iniciado por g:beginUpdate()")},
    },
}
