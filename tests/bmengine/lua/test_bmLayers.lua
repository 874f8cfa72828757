-- Layer list, the split of partial erosions and the event list.
local function layers(over)
    local d = {name = {"A", "B"}, top = {0, 100}, base = {100, 300}, litho = {1, 1},
               depositionStart = {20, 50}, depositionEnd = {0, 20}}
    for k, v in pairs(over or {}) do d[k] = v end
    return d
end

local split = bmCreateLayerList()
split:setData({name = {"X"}, top = {0}, base = {100}, litho = {1}, depositionStart = {50}, depositionEnd = {40},
               erodedThickness = {50}, erosionStart = {30}, erosionEnd = {20}})
bmtEqual("split rows", split:numLayers(), 2)
bmtEqual("eroded name", split[1].name, "X_eroded")
bmtNear("eroded deposition start", split[1].depositionStart, 43.3333)
bmtEqual("eroded deposition end", split[1].depositionEnd, 40)
bmtEqual("eroded top = base", split[1].base, 0)
bmtEqual("eroded erosion", split[1].erosionStart .. "/" .. split[1].erosionEnd, "30/20")
bmtEqual("kept name", split[2].name, "X")
bmtNear("kept deposition end", split[2].depositionEnd, 43.3333)
bmtEqual("kept no erosion", split[2].erodedThickness, 0)
bmtEqual("user rows", split[1].userLayer .. split[2].userLayer, "11")
bmtCheck("splitted", split[1].splitted and split[2].splitted)

local events = bmCreateEventList()
events:setData(split)
bmtEqual("split events", events:numEvents(), 4)
bmtEqual("hiatus between", events[3].type, "hiatus")
bmtEqual("erosion top layer", events[4].topLayerIndex, 2)

local function layerFails(name, over, msg)
    bmtFails(name, function() bmCreateLayerList():setData(layers(over)) end, msg)
end
bmtTable({
    {"no basics", {litho = {1, nil}}, "Todas as tabelas de listas de camadas necessárias devem ter o mesmo número de valores"},
    {"missing vector", {depositionEnd = false}, "Parâmetro inválido para lista de camadas"},
    {"top above base", {top = {0, 100}, base = {100, 50}}, "Camada B: Topo da camada deve ser <= à base da camada"},
    {"deposition order", {depositionStart = {20, 50}, depositionEnd = {30, 20}},
        "Camada A: Começo de deposição da camada deve ser > que o fim"},
    {"erosion after deposition", {erodedThickness = {10, 0}, erosionStart = {5, 0}, erosionEnd = {1, 0}, base = {0, 300}, top = {0, 0}},
        "Camada A: Começo de erosão da camada deve ser <= ao fim da deposição"},
    {"erosion order", {depositionEnd = {10, 20}, erodedThickness = {10, 0}, erosionStart = {5, 0}, erosionEnd = {6, 0}, top = {0, 0}, base = {0, 300}},
        "Camada A: Começo de erosão da camada deve ser > que o fim"},
    {"erosion thickness", {depositionEnd = {10, 20}, erodedThickness = {-1, 0}, erosionStart = {5, 0}, erosionEnd = {1, 0}},
        "Camada A: Erosão da camada deve ter espessura > 0.0"},
    {"no thickness", {top = {0, 0}, base = {0, 300}}, "Camada A: Camada sem espessura do dia atual precisa estar associada a uma erosão."},
    {"bad type", {type = {"rock", nil}}, "Camada A: Tipo inválido de camada"},
    {"kinetic on non-generator", {kineticModel = {"k", nil}}, "Camada A: Modelo de cinéticas não deve ser definido apenas para gerador de camadas"},
    {"generator without kinetic", {type = {"generator", nil}}, "Camada A: Gerador de camadas deve ter um modelo de cinéticas associado."},
    {"continuity", {top = {0, 150}, base = {100, 300}}, "Camadas devem ser contínuas (base[i] == top[i+1])"},
    {"deposition starts order", {depositionStart = {60, 50}, depositionEnd = {55, 20}},
        "Dados de começo de deposições de camadas: Ordem de dados inválida na posição 2"},
    {"tops order", {top = {0, -10}, base = {-10, 300}}, "Camada A: Topo da camada deve ser <= à base da camada"},
}, function(r)
    local over = {}
    for k, v in pairs(r[2]) do over[k] = v or nil end
    if r[2].depositionEnd == false then
        local d = layers()
        d.depositionEnd = nil
        bmtFails(r[1], function() bmCreateLayerList():setData(d) end, r[3])
    else
        layerFails(r[1], over, r[3])
    end
end)

-- Gaps become hiatuses; a non-top erosion is refused.
local gap = bmCreateLayerList()
gap:setData(layers({depositionStart = {10, 50}, depositionEnd = {0, 20}}))
local ev = bmCreateEventList()
ev:setData(gap)
bmtEqual("gap hiatus", ev[2].type, "hiatus")
bmtEqual("gap hiatus ages", ev[2].start .. "-" .. ev[2].stop, "20-10")
bmtEqual("hiatus keeps top layer", ev[2].topLayerIndex, 2)

local nonTop = bmCreateLayerList()
nonTop:setData({name = {"A", "B"}, top = {0, 100}, base = {100, 100}, litho = {1, 1}, depositionStart = {20, 50},
                depositionEnd = {10, 30}, erodedThickness = {0, 40}, erosionStart = {0, 15}, erosionEnd = {0, 5}})
bmtFails("erosion overlapping a deposition", function() bmCreateEventList():setData(nonTop) end,
    "Sobreposição encontrada entre eventos na idade 15")

local buried = bmCreateLayerList()
buried:setData({name = {"A", "B", "C"}, top = {0, 100, 100}, base = {100, 100, 200}, litho = {1, 1, 1},
                depositionStart = {20, 40, 50}, depositionEnd = {10, 35, 40}, erodedThickness = {0, 40, 0},
                erosionStart = {0, 30, 0}, erosionEnd = {0, 25, 0}})
local manual = bmCreateEventList()
manual.layerList = buried
manual[1] = {start = 50, stop = 40, type = "deposition", layerIndex = 3, topLayerIndex = 3}
manual[2] = {start = 40, stop = 35, type = "deposition", layerIndex = 2, topLayerIndex = 2}
manual[3] = {start = 35, stop = 25, type = "erosion", layerIndex = 3, topLayerIndex = 3}
local ok, msg = manual:checkData(false)
bmtEqual("erosion of non-top layer", msg, "Evento na idade 35 tenta erodir camada que não é a camada superior")
manual[3] = {start = 35, stop = 25, type = "hiatus", topLayerIndex = 2}
manual[4] = {start = 25, stop = 20, type = "hiatus", topLayerIndex = 2}
ok, msg = manual:checkData(false)
bmtEqual("hiatus after hiatus", msg, "Um hiato de evento não deve suceder outro hiato")
manual[4] = nil
manual[1].type = "erosion"
ok, msg = manual:checkData(false)
bmtEqual("first event deposition", msg, "Primeiro evento tem que ser uma deposição")
bmtFails("event list of nothing", function() bmCreateEventList():setData({}) end,
    "Lista de camadas inválida para preencher a lista de eventos")
