-- Lua side of the index objects.
copyNumericVectorMethods(metatables.numericIndex.__index)
copyConstNumericVectorMethods(metatables.sequentialIndex.__index)

if createIndex then
    local nativeCreate = createIndex
    function createIndex(name, kind)
        return nativeCreate(name, kind, project:dm())
    end
end

local function setSemantic(index, tag)
    return index:setSemanticByTag(tag, project:dm())
end
for _, name in ipairs({"numericIndex", "sequentialIndex", "intervalIndex"}) do
    metatables[name].__index.setSemantic = setSemantic
end

local help = {
    name = "index",
    description = tr("Métodos disponíveis para operar sobre um índice \"i\"."),
    methods = {
        {"i:name()", tr("Retorna o nome do índice i.")},
        {"i:description()", tr("Retorna a descrição do índice i.")},
        {"i:type()", tr("Retorna o tipo do índice i.")},
        {"i:limits()", tr("Retorna os valores inicial e final do índice i.")},
        {"i:size()", tr("Retorna o número de amostras do índice i.")},
        {"i:semantic()", tr("Retorna o tag da semântica do índice i.")},
        {"i:group()", tr("Retorna o grupo de curvas ao qual o índice i pertence.")},
        {"i:find(value, mode)", tr("Retorna a posição do valor no índice i segundo o modo \"exact\", \"next\", \"prev\" ou \"nearest\".")},
        {"i:unit()", tr("Retorna a unidade do índice i.")},
        {"i:data()", tr("Retorna objeto que representa o vetor de dados do índice.\nSeus métodos podem ser acessados diretamente através do índice.\nSe o tipo do índice for igual a \"sequential\", apenas métodos\n\"read-only\" estarão disponíveis.")},
        {"createIndex(name, type)", tr("Cria e retorna um novo índice de tipo especificado pelo parâmetro type, que\npode assumir os seguintes valores: \"numeric\", \"sequential\" ou \"interval\".")},
        {"i:setNumPoints(num)", tr("Altera o número de pontos do índice i.\nApenas para índices de tipo \"sequential\".")},
    },
}
addNumericVectorHelpDefinitions(help.methods, "i:")
return help
