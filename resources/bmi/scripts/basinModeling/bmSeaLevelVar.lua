-- Sea level relative to today, m.
bmCreateSeaLevelVar = bmCreateHistoryKind({
    tag = "SeaLevelVar", valueField = "modelVariation", interpField = "slv", required = true, emptyPoint = true,
    zeroFirst = true,
    invalidMessage = "Dado de variação do nível do mar inválido",
    lengthMessage = "Idade de SeaLevelVariation e vetores de variação devem ter o mesmo tamanho.",
    firstMessage = "Dados de SeaLevelVariation devem começar com uma variação do dia atual (0.0Myr) de 0.0m.",
    ageHeader = "Dados de idade de SeaLevelVariation", valueHeader = "Dados de variação de SeaLevelVariation",
    headers = {"Age(Myr)", "Var.(m)"}, decimals = {1, 2}})
