-- Heat flow at the base of the sediments, mW/m2.
bmCreatePaleoHeatFlow = bmCreateHistoryKind({
    tag = "PaleoHeatFlow", valueField = "modelHeatFlow", interpField = "heatFlow",
    invalidMessage = "Invalid paleo heat flow data",
    lengthMessage = "Idade de fluxo térmico paleo e vetores de fluxo térmico devem ter o mesmo tamanho.",
    firstMessage = "Dados de fluxo térmico paleo devem começar com o fluxo térmico do dia atual (0.0Myr).",
    ageHeader = "Dados de idade de fluxo térmico paleo", valueHeader = "Dados de fluxo térmico paleo",
    headers = {"Age(Myr)", "HeatFlow(mW/m2)"}, decimals = {1, 2}})
