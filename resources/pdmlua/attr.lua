-- Lua side of the attribute object.
local A = metatables.attribute.__index

function A.setSemantic(a, tag)
    return a:setSemanticByTag(tag, project:dm())
end

if createAttribute then
    local nativeCreate = createAttribute
    function createAttribute(name, value, unit)
        return nativeCreate(name, value, unit, project:dm())
    end
end

return {
    name = "attribute",
    description = tr("Métodos disponíveis para operar sobre um atributo \"a\"."),
    methods = {
        {"a:name()", tr("Retorna o nome (mnemônico) do atributo a.")},
        {"a:value()", tr("Retorna o valor do atributo a.  Tipo retornado depende do valor do atributo.")},
        {"a:value(unit)", tr("Retorna o valor do atributo a convertido para a unidade unit. Se o atributo não\nfor numérico ou sua unidade não for conversível para a unidade requisitada,\nretorna nil.")},
        {"a:description()", tr("Retorna a descrição do atributo a.")},
        {"a:semantic()", tr("Retorna tag identificando a semântica associada com o atributo a.")},
        {"a:unit()", tr("Retorna a unidade dos dados contidos no atributo a.")},
        {"createAttribute(name, value, unit)", tr("Cria e retorna um novo atributo com nome, valor e unidade especificados.")},
        {"a:setName(name)", tr("Altera o nome do atributo a.")},
        {"a:setValue(value)", tr("Altera o valor do atributo a. Retorna true.")},
        {"a:setValue(value, unit)", tr("Altera o valor do atributo a convertendo value da unidade unit para a unidade do\natributo.  Se as unidades não forem conversíveis, retorna nil e não efetua a\nalteração do valor. Caso contrário, retorna true")},
        {"a:setDescription(desc)", tr("Altera a descrição do atributo a.")},
        {"a:setSemantic(tag)", tr("Altera a semântica do atributo a.  Se tag não corresponder a uma semântica\nválida, retorna nil. Retorna true em caso de sucesso.")},
        {"a:setUnit(unit)", tr("Altera a unidade do atributo a.")},
    },
}
