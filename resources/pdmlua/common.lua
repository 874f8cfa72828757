-- Every class: the object-attribute group methods take the data manager from the project.
for _, mt in pairs(metatables) do
    for _, field in ipairs({"__index", "__methods"}) do
        local methods = rawget(mt, field)
        if type(methods) == "table" then
            for _, name in ipairs({"createObjAttributeGroup", "removeObjAttributeGroup"}) do
                local native = rawget(methods, name)
                if native then
                    methods[name] = function(...)
                        local args = {...}
                        local n = select("#", ...)
                        args[n + 1] = project:dm()
                        return native(unpack(args, 1, n + 1))
                    end
                end
            end
        end
    end
end

return {
    name = "common",
    description = tr("Métodos disponíveis para operar sobre qualquer tipo de objeto \"o\"."),
    methods = {
        {"o:id()", tr("Retorna uma string contendo o identificador único do objeto o.")},
        {"o:attribute(name)", tr("Retorna o valor do atributo name do objeto o.\nRetorna nil se o atributo não existir.")},
        {"o:attribute(group, name)", tr("Retorna o valor do atributo name do grupo de atributos group do objeto o.\nRetorna nil se o atributo não existir ou se o grupo não for encontrado.")},
        {"o:setAttribute(name, value)", tr("Altera o valor do atributo name do objeto o. Se value == nil, remove o atributo.\nRetorna true em caso de sucesso, nil em caso de erro.")},
        {"o:setAttribute(group, name, value)", tr("Altera o valor do atributo name do grupo de atributos group do objeto o.\nSe value == nil, remove o atributo.\nRetorna true em caso de sucesso, nil em caso de erro.")},
        {"o:objAttributeGroupExists(name)", tr("Retorna true se o grupo de atributos group do objeto o existir.\nRetorna false caso contrário.")},
        {"o:createObjAttributeGroup(name)", tr("Cria o grupo de atributos group do objeto o.\nRetorna true em caso de sucesso, nil em caso de erro.")},
    },
}
