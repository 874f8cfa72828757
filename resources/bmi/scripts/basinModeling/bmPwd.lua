-- Paleo water depth (bathymetry), m below sea level.
bmCreatePwd = bmCreateHistoryKind({
    tag = "Pwd", valueField = "modelDepth", interpField = "pwd", required = true, emptyPoint = true,
    invalidMessage = "Dados pwd inválidos",
    lengthMessage = "Idade pwd e vetores de profundidades devem ter o mesmo tamanho.",
    firstMessage = "Dados pwd devem começar com a batimertria atual (0.0Myr).",
    ageHeader = "Dados de idades pwd", valueHeader = "Dados de profundidade pwd",
    headers = {"Age(Myr)", "Depth(m)"}, decimals = {1, 2}})
