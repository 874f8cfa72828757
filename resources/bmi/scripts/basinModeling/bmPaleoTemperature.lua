-- Temperature at the top of the sediments, degC.
bmCreatePaleoTemperature = bmCreateHistoryKind({
    tag = "PaleoTemperature", valueField = "modelTemperature", interpField = "temperature",
    invalidMessage = "Invalid paleo sediment temperature data",
    lengthMessage = "Idade de temperatura paleo e vetores de temperaturas devem ter o mesmo tamanho.",
    firstMessage = "Dados de temperatura paleo devem começar com a temperatura do dia atual (0.0Myr).",
    ageHeader = "Dados de idade de temperatura paleo", valueHeader = "Dados de temperaturas paleo",
    headers = {"Age(Myr)", "Temperature(degC)"}, decimals = {1, 1}})
