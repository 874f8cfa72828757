-- Sea level relative to today, m.
bmCreateSeaLevelVar = bmCreateHistoryKind({
    tag = "SeaLevelVar", valueField = "modelVariation", interpField = "slv", required = true, emptyPoint = true,
    zeroFirst = true,
    invalidMessage = "Dado de variação do nível do mar inválido",
    lengthMessage = "Idades e variações da tabela de variação do nível do mar devem ter o mesmo tamanho.",
    firstMessage = "Dados de variação do nível do mar devem começar com uma variação do dia atual (0.0Myr) de 0.0m.",
    ageHeader = "Dados de idade de variação do nível do mar", valueHeader = "Dados de variação do nível do mar",
    headers = {"Age(Myr)", "Var.(m)"}, decimals = {1, 2}})
