-- Lithology list and mixing rules.
local list = bmCreateLithoList()
list:setData({[1] = {rho = 2000, cond = 2, phi0 = 0.5, specHeat = 800}, [2] = {rho = 3000, cond = 4, specHeat = 900}})
bmtEqual("name defaults to id", list.properties[1].name, 1)
local h = list:mixLithologies({1, 2}, {0.5, 0.5}, false)
local l = list:mixLithologies({1, 2}, {0.5, 0.5}, true)
bmtNear("geometric cond", h.cond, 2.8284)
bmtNear("harmonic cond", l.cond, 2.6667)
bmtNear("arithmetic rho", h.rho, 2500)
bmtCheck("property of one part dropped", h.phi0 == nil)
bmtCheck("no key or name", h.key == nil and h.name == nil)
bmtCheck("weights must sum to 1", not pcall(function() list:mixLithologies({1, 2}, {0.5, 0.49}, false) end))
bmtFails("unknown id", function() list:mixLithologies({1, 3}, {0.5, 0.5}, false) end,
    "Id de litologia desconhecido ao misturar litologias")
bmtNear("sqrt rule", list.mixRules.mixingRules.sqrt({4, 16}, {0.5, 0.5}), 9)
list.mixRules:addRule("sqrtRule", list.mixRules.mixingRules.sqrt)
list.mixRules:addProperty("rho", "sqrt", "sqrtRule")
bmtNear("user rule", list:mixLithologies({1, 2}, {0.5, 0.5}, true).rho, (0.5 * math.sqrt(2000) + 0.5 * math.sqrt(3000)) ^ 2)
bmtTable({
    {"unknown property", function() list.mixRules:mixFunction("zz", false) end, "Propriedade desconhecida zz"},
    {"unknown homogeneous rule", function() list.mixRules:addProperty("x", "nope", "sqrt") end,
        "Regra de mistura homogênea desconhecida"},
    {"unknown layered rule", function() list.mixRules:addProperty("x", "sqrt", "nope") end,
        "Regra de mistura heterogénea desconhecida"},
    {"unknown lithology", function() list:addPropertyModel(9, AthyPorosityModel, "porosity") end, "Tipo de litologia desconhecido"},
    {"bound model", function() list:addPropertyModel(1, bmCreatePorosityModel("athy", {phi0 = 1, phic = 1}), "porosity") end,
        "Modelo de propriedades deveria ser um protótipo e não um objeto"},
}, function(r) bmtFails(r[1], r[2], r[3]) end)

list:addPropertyModel(2, AthyPorosityModel, "porosity")
local ok, msg = list:checkData()
bmtEqual("missing model property", msg, "Faltando phi0 propriedade de porosity para 2")
local noHeat = bmCreateLithoList()
noHeat.properties = {[1] = {key = 1, name = "S", rho = 1}}
noHeat:addPropertyModel(1, AthyPorosityModel, "porosity")
ok, msg = noHeat:checkData()
bmtEqual("specific heat required", msg, "Propriedade de capacidade de calor específico ausente para S")

-- The catalogue's entry: one list per environment.
bmMixingInitEnvironment({[7] = {rho = 2000, cond = 2}, [8] = {rho = 3000, cond = 4}})
bmtNear("entry point mix", bmMixingMixLithologies({7, 8}, {0.5, 0.5}, true).cond, 2.6667)
bmtEqual("rules", table.concat(bmMixingRules(), ","), "arithmetic,geometric,harmonic,sqrt")
local hr, lr = bmMixingPropertyRules("cond")
bmtEqual("cond rules", hr .. "/" .. lr, "geometric/harmonic")
bmtFails("init twice", function() bmMixingInitEnvironment({}) end, "bmMixingInitEnvironment deve ser chamado somente uma vez")
