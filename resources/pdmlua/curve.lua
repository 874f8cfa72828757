-- Lua side of the curve objects.
local function setSemantic(curve, tag)
    return curve:setSemanticByTag(tag, project:dm())
end
for _, name in ipairs({"numericCurve", "textCurve", "scriptedCurve", "multipleCurve"}) do
    metatables[name].__index.setSemantic = setSemantic
end

if createCurve then
    local nativeCreate = createCurve
    function createCurve(name, kind, ndim)
        return nativeCreate(name, kind, ndim or 1, project:dm())
    end
end

copyNumericVectorMethods(metatables.numericCurve.__index)
copyTextVectorMethods(metatables.textCurve.__index)
copyMultipleNumericVectorMethods(metatables.multipleCurve.__index)

local help = {
    name = "curve",
    description = tr("Métodos disponíveis para operar sobre uma curva \"c\"."),
    methods = {
        {"c:name()", tr("Retorna o nome da curva c.")},
        {"c:description()", tr("Retorna a descrição da curva c.")},
        {"c:type()", tr("Retorna o tipo da curva c (\"numeric\", \"text\", \"script\" ou \"multiple\").")},
        {"c:semantic()", tr("Retorna tag identificando a semântica associada com a curva c.")},
        {"c:group()", tr("Retorna o grupo de curvas ao qual a curva c pertence.")},
        {"c:dimensions()", tr("Retorna o número de dimensões da curva c. Será diferente de 1 apenas para\ncurvas de tipo igual a \"multiple\".")},
        {"c:unit()", tr("Retorna a unidade dos dados contidos na curva c.\nApenas para curvas de tipo \"numeric\" e \"script\".")},
        {"c:unit(dim)", tr("Retorna a unidade dos dados contidos na dimensão dim da curva c.\nApenas para curvas de tipo \"multiple\".")},
        {"c:dimName(dim)", tr("Retorna o nome da dimensão dim da curva c.\nApenas para curvas de tipo \"multiple\".")},
        {"c:data()", tr("Retorna objeto que representa o vetor de dados da curva.\nSeus métodos podem ser acessados diretamente através da curva.")},
        {"c:data(dim)", tr("Retorna objeto que representa o vetor de dados da dimensão dim da curva.\nApenas para curvas de tipo \"multiple\".\nSeus métodos podem ser acessados diretamente através da curva, recebendo\ncomo um primeiro parâmetro adicional a dimensão a ser operada.")},
        {"createCurve(name, type, ndim)", tr("Cria e retorna uma nova curva de tipo especificado pelo parâmetro type, que\npode assumir os seguintes valores: \"numeric\", \"text\" \"script\" ou \"multiple\".\nSe o tipo for igual a \"multiple\", o terceiro parâmetro, ndim, define o número\nde dimensões da curva.")},
        {"c:setName(name)", tr("Altera o nome da curva c.")},
        {"c:setDescription(desc)", tr("Altera a descrição da curva c.")},
        {"c:setSemantic(tag)", tr("Altera a semântica da curva c.  Se tag não corresponder a uma semântica\nválida, retorna nil. Retorna true em caso de sucesso.")},
        {"c:setUnit(unit)", tr("Altera a unidade a curva c.\nApenas para curvas de tipo \"numeric\" e \"script\".")},
        {"c:setUnit(dim, unit)", tr("Altera a unidade da dimensão dim da curva c.\nApenas para curvas de tipo \"multiple\".")},
        {"c:setDimName(dim, name)", tr("Altera o nome da dimensão dim da curva c.\nApenas para curvas de tipo \"multiple\".")},
        {"c:setNaValue(val)", tr("Altera o valor utilizado internamente para representar valores NA (not available).\nSe val == nil, indica que a curva não deve possuir representação para valores NA.")},
        {"c:setNaValue(dim, val)", tr("Altera o valor utilizado internamente para representar valores NA (not available)\npara a dimensão dim da curva c. Se val == nil, indica que a curva não deve possuir\nrepresentação para valores NA. Apenas para curvas do tipo \"multiple\".")},
    },
}
addNumericVectorHelpDefinitions(help.methods, "c:")
return help
