-- Lua side of the index objects.
return {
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
    },
}
