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
        {"c:type()", tr("Retorna o tipo da curva c.")},
        {"c:semantic()", tr("Retorna o tag da semântica da curva c.")},
        {"c:group()", tr("Retorna o grupo de curvas ao qual a curva c pertence.")},
        {"c:dimensions()", tr("Retorna o número de dimensões da curva c.")},
        {"c:setName(name)", tr("Altera o nome da curva c.")},
        {"c:setDescription(desc)", tr("Altera a descrição da curva c.")},
        {"c:setSemantic(tag)", tr("Altera a semântica da curva c.")},
        {"c:data()", tr("Retorna o conjunto de dados da curva c.")},
        {"c:naValue()", tr("Retorna o valor NA da curva c.")},
        {"c:unit()", tr("Retorna a unidade da curva c.")},
        {"createCurve(name, type, ndim)", tr("Cria e retorna uma nova curva do tipo \"numeric\", \"text\", \"multiple\" ou \"script\".")},
    },
}
addNumericVectorHelpDefinitions(help.methods, "c:")
return help
