-- Kinetic models: EasyRo and the constant-heating test.
local list = bmCreateKineticList()
local easy = list:model("EasyRo")
bmtEqual("EasyRo reactions", easy:numReactions(), 20)
local sum = 0
for i = 1, 20 do sum = sum + (easy:reactionParameters(i)) end
bmtNear("EasyRo weight sum", sum, 0.85)
local _, A, E = easy:reactionParameters(1)
bmtNear("EasyRo A", A, 1e13)
bmtNear("EasyRo E1 J/mol", E, 34 * 4.1868 * 1000)
bmtFails("reaction index", function() easy:reactionParameters(21) end, "Índice inválido de reação")

local dI = {}
local F = easy:convertedFraction(100, 100, 10, dI)
bmtNear("EasyRo 100 degC 10 Myr F", F, 0.30715)
bmtNear("EasyRo 100 degC 10 Myr Ro", bmEasyRoFromFraction(F), 0.6290)

local r = bmKineticAnalysisTestModel(easy, easy, 20, 150, 1, 13)
bmtEqual("first ro", r.ro[1], 0.0)
bmtNear("EasyRo 20-150 at 1 degC/Myr", r.ro[14], 1.1087)
bmtNear("last temperature", r.temp[14], 150)

local one = bmCreateKinetic("one", {{1, 1e14, 210}})
local t = bmKineticAnalysisTestModel(one, nil, 0, 200, 2, 20)
bmtNear("one reaction at 100 degC", t.f[11], 0.0333, 1e-3)
for s = 16, 21 do
    bmtNear("one reaction at " .. t.temp[s], t.f[s], 1.0)
end
bmtCheck("no ro without model", t.ro == nil)

-- Constant-temperature branch and the linear branch meet.
local a, b = {}, {}
local Fa = one:convertedFraction(150, 150, 1, a)
local Fb = one:convertedFraction(150, 150 + 1e-7, 1, b)
bmtNear("branches agree", Fa, Fb, 1e-5)

bmtTable({
    {"dt zero", 0}, {"dt negative", -1}, {"dt nan", 0 / 0},
}, function(row)
    bmtFails(row[1], function() one:convertedFraction(10, 20, row[2], {}) end,
        "Passo de tempo inválido", true)
end)

bmtTable({
    {"weights 0.9995 accepted", {{0.5, 1e14, 200}, {0.4995, 1e14, 210}}, nil},
    {"weights 0.998 refused", {{0.5, 1e14, 200}, {0.498, 1e14, 210}},
        "Peso de reação deveria somar 1.0 no modelo de cinéticas m (0.998)"},
    {"empty", {}, "Tabela inválida de energia para bmCreateKinetic"},
    {"weight text", {{"a", 1e14, 200}}, "Peso inválido para reação 1 no modelo de cinéticas m"},
    {"A text", {{1, "a", 200}}, "Fator de frequência inválido para reação 1 no modelo de cinéticas m"},
    {"E missing", {{1, 1e14}}, "Energia de ativação inválida para reação 1 no modelo de cinéticas m"},
    {"row not table", {{1, 1e14, 200}, 5}, "Entrada inávlida (2) de tabela wAE para modelo de cinéticas m"},
}, function(row)
    if row[3] then
        bmtFails(row[1], function() bmCreateKinetic("m", row[2]) end, row[3])
    else
        bmtCheck(row[1], pcall(bmCreateKinetic, "m", row[2]))
    end
end)

-- The kinetics graphs' entry.
local comp = bmKineticTestModel({
    oil = {HI = 300, {1, 1e14, 210}},
    gas = {HI = 100, {1, 1e14, 230}},
    group = {HI = 400, {name = "Oil", weight = 0.25, model = "oil"}, {name = "Gas", weight = 0.75, model = "gas"}},
}, 0, 200, 2, 20)
bmtEqual("group HI", comp.HI, 400)
bmtEqual("component count", #comp.comp, 2)
local oilOnly = bmKineticTestModel({oil = {{1, 1e14, 210}}}, 0, 200, 2, 20)
bmtNear("component not weighted", comp.comp[1].comp_f[11], oilOnly.f[11])
for s = 2, 21 do
    bmtNear("total is weighted sum " .. s, comp.f[s], 0.25 * comp.comp[1].comp_f[s] + 0.75 * comp.comp[2].comp_f[s], 1e-9)
end
bmtEqual("test ro starts at 0", oilOnly.ro[1], 0.0)

local def = {{1, 1e14, 210}}
bmtTable({
    {"empty data", {}, "modelData vazio na chamada a bmKineticTestModel()"},
    {"two compositional", {a = def, g1 = {{name = "x", weight = 1, model = "a"}}, g2 = {{name = "y", weight = 1, model = "a"}}},
        "modelData deve ter apenas um modelo composicional na chamada a bmKineticTestModel()"},
    {"no compositional", {a = def, b = def}, "Definição de modelo composicional ausente na chamada a bmKineticTestModel()"},
    {"unknown key", {a = def, g = {{name = "x", weight = 1, model = "zz"}}},
        "Objeto de cinética zz desconhecido referênciado pelo componente 1 do modelo composicional g na chamada a bmKineticTestModel()"},
    {"bad entry", {a = def, b = {5}}, "Dados de modelo de cinéticas inválidos na chamada a bmKineticTestModel()"},
}, function(row)
    bmtFails(row[1], function() bmKineticTestModel(row[2], 0, 200, 2, 20) end, row[3])
end)

bmtTable({
    {"group empty", {}, "Tabela inválida de componentes para bmCreateKineticGroup"},
    {"group weights", {{name = "a", weight = 0.5, model = "x"}, {name = "b", weight = 0.4, model = "y"}},
        "Pesos de componentes deveriam somar 1.0 no modelo de cinéticas composicional g"},
    {"group repeated name", {{name = "a", weight = 0.5, model = "x"}, {name = "a", weight = 0.5, model = "y"}},
        "Nomes de componentes devem ser únicos no modelo de cinéticas composicional g"},
    {"group no name", {{weight = 1, model = "x"}}, "Nome inválido para componente 1 no modelo de cinéticas composicional g"},
    {"group weight text", {{name = "a", weight = "w", model = "x"}},
        "Peso inválido para componente 1 no modelo de cinéticas composicional g"},
    {"group model", {{name = "a", weight = 1, model = 5}},
        "Modelo inválido para componente 1 no modelo de cinéticas composicional g"},
}, function(row)
    bmtFails(row[1], function() bmCreateKineticGroup("g", row[2]) end, row[3])
end)

bmtFails("list add", function() list:addKineticModel({}) end, "Parâmetro inválido para addKineticModel")
bmtFails("list in use", function() list:setModelInUse("zz") end, "Nome de modelo desconhecido")
list:addKineticModel(bmCreateKineticGroup("g", {{name = "a", weight = 1, model = "missing"}}))
bmtFails("list reference", function() list:setModelInUse("g") end, "Referência de modelo desconhecida")
