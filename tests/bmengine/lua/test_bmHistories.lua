-- Boundary-condition histories.
local pwd = bmCreatePwd({0, 50}, {200, 1000})
pwd:interpolateValues({80, 25, 0})
bmtNear("pwd 80 Myr clamped", pwd.pwd[1], 1000)
bmtNear("pwd 25 Myr", pwd.pwd[2], 600)
bmtNear("pwd now", pwd.pwd[3], 200)

local slv = bmCreateSeaLevelVar({5, 10}, {3, 4})
bmtEqual("sea level gets present point", slv.modelAge[1], 0.0)
bmtEqual("sea level present value", slv.modelVariation[1], 0.0)
bmtEqual("sea level points", #slv.modelAge, 3)

local single = bmCreatePaleoHeatFlow({0}, {60})
single:interpolateValues({100, 0})
bmtEqual("single point everywhere", single.heatFlow[1], 60)
local empty = bmCreatePaleoTemperature()
empty:interpolateValues({10, 0})
bmtEqual("no points, no values", #empty.temperature, 0)

bmtTable({
    {"pwd from 5 Myr", function() bmCreatePwd({5}, {100}) end, "Dados pwd devem começar com a batimertria atual (0.0Myr)."},
    {"pwd lengths", function() bmCreatePwd({0, 5}, {100}) end, "Idade pwd e vetores de profundidades devem ter o mesmo tamanho."},
    {"pwd repeated age", function() bmCreatePwd({0, 5, 5}, {1, 2, 3}) end, "Dados de idades pwd: Ordem de dados inválida na posição 3"},
    {"pwd text depth", function() bmCreatePwd({0, 5}, {1, "x"}) end, "Dados de profundidade pwd: Tipo inválido para valor na posição 2"},
    {"pwd missing", function() bmCreateInput():setPwdData({age = {0}}) end, "Dados pwd inválidos"},
    {"sea level 3 m now", function() bmCreateSeaLevelVar({0}, {3}) end, "Variação do nível do mar atual precisa ser igual a 0.0"},
    {"sea level 3 m now set", function() bmCreateSeaLevelVar():setData({0}, {3}) end,
        "Variação do nível do mar do dia atual precisa ser igual a 0.0"},
    {"sea level missing", function() bmCreateInput():setSeaLevelVariationData({}) end, "Dado de variação do nível do mar inválido"},
    {"temperature from 5", function() bmCreatePaleoTemperature({5}, {20}) end,
        "Dados de temperatura paleo devem começar com a temperatura do dia atual (0.0Myr)."},
    {"temperature missing", function() bmCreateInput():setPaleoTemperatureData({}) end, "Invalid paleo sediment temperature data"},
    {"heat flow from 5", function() bmCreatePaleoHeatFlow({5}, {20}) end,
        "Dados de fluxo térmico paleo devem começar com o fluxo térmico do dia atual (0.0Myr)."},
    {"heat flow lengths", function() bmCreatePaleoHeatFlow({0, 1}, {20}) end,
        "Idade de fluxo térmico paleo e vetores de fluxo térmico devem ter o mesmo tamanho."},
    {"heat flow missing", function() bmCreateInput():setPaleoHeatFlowData({}) end, "Invalid paleo heat flow data"},
}, function(r) bmtFails(r[1], r[2], r[3]) end)
