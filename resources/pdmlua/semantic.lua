-- The semantic object has native read methods only; this is its help.
return {
    name = "semantic",
    description = tr("Métodos disponíveis para operar sobre uma semântica \"s\"."),
    methods = {
        {"s:name()", tr("Retorna o nome da semântica s.")},
        {"s:description()", tr("Retorna a descrição da semântica s.")},
    },
}
