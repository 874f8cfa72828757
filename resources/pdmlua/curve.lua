-- Lua side of the curve objects.
return {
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
    },
}
