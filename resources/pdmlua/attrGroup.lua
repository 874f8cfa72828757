-- Lua side of the attribute group object.
local G = metatables.attributeGroup.__methods
local joinName = _pdmLuaJoinName

function G.findAttribute(g, tag)
    return g:findAttributeByTag(tag, project:dm())
end

local nativeAddAttribute = rawget(G, "addAttribute")
function G.addAttribute(g, attr)
    return nativeAddAttribute(g, attr, joinName(attr, function(s) return pairs(s:attributeMap()) end, g))
end

local nativeRemoveAttribute = rawget(G, "removeAttribute")
if nativeRemoveAttribute then
    function removeAttribute(g, attr)
        return nativeRemoveAttribute(g, attr, project:dm())
    end
    G.removeAttribute = removeAttribute
end

if createAttributeGroup then
    local nativeCreate = createAttributeGroup
    function createAttributeGroup(name)
        return nativeCreate(name, project:dm())
    end
end

return {
    name = "attributeGroup",
    description = tr("Métodos disponíveis para operar sobre um grupo de atributos \"g\"."),
    methods = {
        {"g:name()", tr("Retorna o nome do grupo de atributos g.")},
        {"g:attributeMap()", tr("Retorna uma tabela contendo todos os atributos associados ao grupo de atributos g.\nEntradas da tabela retornada estão indexadas pelo nome do atributo.")},
        {"g:attribute(name)", tr("Retorna o atributo de nome name presente no grupo de atributos g ou nil se não encontrado.")},
        {"g:findAttribute(tag)", tr("Retorna tabela contendo todos os atributos presentes no grupo de atributos g cuja semântica\nseja igual a tag.  Se não houver atributos com este tag, retorna tabela vazia. Se o tag\nfor desconhecido, retorna nil.")},
        {"createAttributeGroup(name)", tr("Cria e retorna um novo grupo de atributos.")},
        {"g:setName(name)", tr("Altera o nome do grupo de atributos g.")},
        {"g:addAttribute(attr)", tr("Adiciona um novo atributo ao grupo g.\nO parâmetro attr deve ter sido criado por chamada a createAttribute().\nSe o nome do atributo não for único, adiciona um sufixo numérico ao nome.")},
        {"g:removeAttribute(attr)", tr("Remove do grupo g (e do DM) o atributo referenciado por attr.")},
    },
}
