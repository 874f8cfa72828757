-- Whole runs from model files and from a fake project.
local models = bmtTestFolder .. "/../models/"

local function runFile(name)
    local input, msg, output
    local lines = bmtCapture(function()
        input, msg = bmLoadDataFromModelFile(models .. name)
        if input then
            output, msg = bmRun(input, {merge = true, addPwd = true})
        end
    end)
    return output, msg, lines, input
end

local function count(lines, pattern)
    local n = 0
    for _, l in ipairs(lines) do
        if string.find(l, pattern) then n = n + 1 end
    end
    return n
end

-- Two layers, SSHF_Q: temperatures need a second pass.
local out, msg, lines = runFile("twoLayers.lua")
bmtCheck("two layers run", out ~= nil, msg)
bmtCheck("two layers iterations >= 2", count(lines, "^  Começando iteração da análise #") >= 2)
bmtCheck("geometry line", count(lines, "^    Diferença geométrica máxima = %d+%.%d%d%d m$") >= 2)
bmtCheck("temperature line", count(lines, "^    Diferença máxima de temperatura = ") >= 2)
bmtNear("two layers lower base at 20 Myr", out.paleoLayerBases[2][2], 1123.30)
bmtNear("two layers lower base today", out.paleoLayerBases[2][1], 1500, 1e-5)

-- Geometry only: no temperature line, no conversion curves.
out, msg, lines = runFile("splitLayer.lua")
bmtCheck("split run", out ~= nil, msg)
bmtEqual("no temperature line", count(lines, "Diferença máxima de temperatura"), 0)
bmtEqual("merged rows", out.numRows, 2)
bmtEqual("merged name", out.rowNames[1], "X")
bmtEqual("no generation", #out.generation, 0)
local report = bmtCapture(function() out:print() end)
bmtEqual("no temperature section", count(report, "Paleo temperatura na base"), 0)
local input = out.input
bmtEqual("list rows", input.layerList:numLayers(), 3)
bmtNear("split age", input.layerList[1].depositionStart, 43.3333)
-- Porosity while both parts exist is the thickness-weighted mean.
local l1, l2 = input.layerList[1], input.layerList[2]
local ages = out.paleoLayerAges
for j = 1, #ages do
    local g = #ages - j + 1
    local we, wu = l1:thickness(g, true), l2:thickness(g, true)
    if we and wu and we > 0 and wu > 0 then
        local pe, pu = l1:porosity(g, true), l2:porosity(g, true)
        bmtNear("merged porosity at " .. ages[j], out.paleoLayerPhi[1][j], (we * pe + wu * pu) / (we + wu), 1e-9)
    end
end

-- Water depth added, compositional source rock, partial erosion.
out, msg, lines = runFile("sourceRock.lua")
bmtCheck("source rock run", out ~= nil, msg)
bmtNear("addPwd top today", out.paleoLayerTops[1][1], 200)
bmtEqual("three generation entries", #out.generation, 3)
bmtNear("component HI", out.generation[2].HI, 500 * 0.7)
bmtEqual("component name", out.generation[3].compName, "Gas")
local total = out.paleoLayerConvFrac[2]
bmtNear("total conversion is weighted", total[1][1], 0.7 * total[2][1] + 0.3 * total[3][1], 1e-9)

-- Fifty layers: a layer's top plus its width can round past its base in the radiogenic term.
out, msg = runFile("fiftyLayers.lua")
bmtCheck("fifty layers run", out ~= nil, msg)
bmtEqual("fifty layers rows", out and out.numRows, 50)

-- Mended faults and refused inputs.
out, msg = runFile("nanHeatFlow.lua")
bmtEqual("NaN names layer and event", msg, "Camada A: Valor inválido (NaN ou infinito) calculado no evento 10-0 Myr (deposition)")
out, msg = runFile("zeroPhic.lua")
bmtEqual("phic zero refused", msg, "Parâmetro de litologia (S) inválida para modelo de porosidade Athy: phic")

bmtTable({
    {"os.exit", "hostileExit.lua"},
    {"io.open", "hostileIo.lua"},
    {"endless loop", "hostileLoop.lua"},
    {"memory", "hostileMemory.lua"},
}, function(r)
    local o, m = runFile(r[2])
    bmtCheck("hostile " .. r[1], o == nil and type(m) == "string" and #m > 0, tostring(m))
end)
bmtEqual("bmRun refuses other tables", select(2, bmRun({}, {})), "Dados de entrada inválidos.")

local function inputWith(over)
    local i = bmCreateInput()
    local d = {name = {"A"}, top = {0}, base = {1000}, litho = {1}, depositionStart = {10}, depositionEnd = {0}}
    i:setLayerData(d)
    i:setLithologyPropertiesData({[1] = {name = "S", rho = 2650, phi0 = 0.5, phic = 0.0005, cond = 2, specHeat = 800,
                                         radHeat = 1}})
    if over then over(i) end
    return i
end
bmtTable({
    {"first top against water depth", function(i) i:setPwdData({age = {0}, depth = {100}}) end,
        "O topo do valor da primeira camada deveria ser igual ao dia atual da batimetria."},
    {"SSHF needs temperatures", function(i) i:setConstantsData({temperatureMode = "SSHF"}) end,
        "Temperaturas  paleo não foram configuradas para o modelo"},
    {"SSHF needs heat flow", function(i)
        i:setConstantsData({temperatureMode = "SSHF"})
        i:setPaleoTemperatureData({age = {0}, temperature = {20}})
    end, "Valores de fluxo térmico paleo náo foram configurados para o modelo"},
}, function(r)
    bmtFails(r[1], function() inputWith(r[2]):checkModel() end, r[3])
end)
bmtCheck("empty mode runs without SWIT/HF", pcall(function()
    local i = inputWith(function(i) i:setConstantsData({temperatureMode = ""}) end)
    i:checkModel()
    i:prepareModel()
    i:checkModel()
end))
bmtTable({
    {"mantle density", {rhoM = false}, "Constantes: Densidade do manto ausente."},
    {"mode", {temperatureMode = "X"}, "Constantes: Modo de cálculo de temperatura desconhecido."},
    {"conductivity model", {condModel = "x"}, "Constantes: Tipo de modelo de condutividade desconhecido."},
    {"radiogenic model", {radiogenicModel = "x"}, "Constantes: Tipo de modelo de calor radiogênico desconhecido."},
    {"maturation list", {maturationModels = "EasyRo"}, "Constantes: Lista de modelos de maturação inválida."},
    {"maturation model", {maturationModels = {"EasyRo", "Foo"}}, "Constantes: Modelo de maturação inválido: Foo"},
}, function(r)
    bmtFails(r[1], function()
        local c = bmCreateConstants()
        if r[2].rhoM == false then c.rhoM = nil; r[2].rhoM = nil end
        c:setData(r[2])
    end, r[3])
end)

-- The same two-layer model from a fake project, written through the API.
bmtLoadFile(bmtTestFolder .. "/bmFakeProject.lua")
local function modelGroups(withOutput)
    local groups = {
        bmfGroup("Modeling_Stratigraphic_Data_M", "numeric", {0, 500, 1500}, {
            Name = {"Upper", "Lower"}, Style = {"s1", "s2"}, Lithology = {1, 1}, ["Deposition Age Begin"] = {20, 50},
            ["Deposition Age End"] = {0, 20}, ["Eroded Thickness"] = {0, 0}, ["Erosion Age Begin"] = {0, 0},
            ["Erosion Age End"] = {0, 0}, Element = {"Rocha Selante", "Rocha Geradora"}, Kinetics = {"", "K"}}),
        bmfGroup("LithologyTable", "numeric", {1}, {Name = {"Shale"}, rho = {2650}, phi0 = {0.5}, phic = {0.0005},
            cond = {2.5}, specHeat = {800}, radHeat = {1}, Pattern = {"p"}}),
        bmfGroup("Modeling_SWIT_Data_M", "numeric", {0}, {SWIT = {20}}),
        bmfGroup("Modeling_HF_Data_M", "numeric", {0}, {HF = {60}}),
        bmfGroup("Kinetics::K", "sequential", {1, 2}, {["Kinetics::CompNameCur"] = {"Oil", "Gas"},
            ["Kinetics::CompProportionCur"] = {0.6, 0.4}}, {["Kinetics::HydrogenIndex"] = "450"}),
        bmfGroup("Kinetics::K::Component::Oil", "numeric", {210, 220}, {["Kinetics::DataFreqFactCur"] = {1e14, 1e14},
            ["Kinetics::DataProportionCur"] = {0.5, 0.5}}),
        bmfGroup("Kinetics::K::Component::Gas", "numeric", {230}, {["Kinetics::DataFreqFactCur"] = {1e14},
            ["Kinetics::DataProportionCur"] = {1}}),
    }
    if withOutput then
        groups[#groups + 1] = bmfGroup("Modeling_LayerOutput_Data_M", "sequential", {}, {Old = {1}})
        groups[#groups + 1] = bmfGroup("Modeling_GeohistoryOutput_Data_M", "numeric", {}, {})
    end
    return groups
end

project = bmfProject(modelGroups(true), {temperatureMode = "SSHF_Q", maturationModels = "EasyRo, TTI"})
lines = bmtCapture(function() bmExec("M") end)
bmtEqual("report model line", lines[2], "Modelo: M")
bmtCheck("date line", string.find(lines[3], "Execução iniciada em: ", 1, true) == 1, lines[3])
local layerOut = project:curveGroup("Modeling_LayerOutput_Data_M")
bmtCheck("old curves removed", layerOut:curve("Old") == nil)
bmtEqual("layer names", layerOut:curve("Name"):at(1) .. "," .. layerOut:curve("Name"):at(2), "Upper,Lower")
bmtEqual("layer type", layerOut:curve("Type"):at(2), "generator")
bmtEqual("layer type of a seal", layerOut:curve("Type"):at(1), "seal")
bmtEqual("layer kinetic", layerOut:curve("Kinetic"):at(2), "K")
local geo = project:curveGroup("Modeling_GeohistoryOutput_Data_M")
bmtEqual("curve order", table.concat(geo.order, ","), "Bathymetry,SeaLevel,SeaLevelVar,SWIT,PaleoHeatFlow,Bottoms,"
    .. "Tops,Porosity,Conductivity,HeatFlow,Temperature,EasyRo,ConvFrac,ConvRate,Subsidence")
bmtEqual("ages youngest first", geo:index():at(1), 0)
bmtEqual("ages rows", geo:index():size(), 3)
bmtEqual("rate unit", geo:curve("ConvRate").dimUnits[1], "V/V/M.yr")
bmtEqual("limits title", geo:curve("Porosity"):attribute("pdmSLimitsTitle"), "Porosidade")
bmtEqual("layer constant", geo:curve("Porosity"):attribute("pdmvHLayerConstant"), true)
bmtEqual("heat flow not constant", geo:curve("HeatFlow"):attribute("pdmvHLayerConstant"), false)
bmtNear("dim2 HI", geo:curve("ConvFrac"):attribute("dim2_HI"), 450 * 0.6)
bmtEqual("dim1 no component", geo:curve("ConvFrac"):attribute("dim1_compName"), nil)
bmtEqual("dim3 name", geo:curve("ConvFrac").dimNames[3], "Lower - Gas")
bmtNear("lower base written", geo:curve("Bottoms"):data(2):at(2), 1123.30)
bmtEqual("sea level zeros", geo:curve("SeaLevel"):at(3), 0.0)
bmtEqual("subsidence dims", geo:curve("Subsidence").dimNames[4], "Loaded No Slv")
bmtEqual("no update left open", geo.updates + layerOut.updates, 0)

-- A run without output groups writes nothing.
project = bmfProject(modelGroups(false), {temperatureMode = "SSHF_Q"})
bmtFails("missing output group", function() bmtCapture(function() bmExec("M") end) end,
    "Grupo de saída de camadas não encontrado no modelo.")
bmtEqual("nothing written", #bmfChanges, 0)

project = bmfProject({}, nil)
bmtFails("missing stratigraphy", function() bmtCapture(function() bmExec("M") end) end,
    "Grupo de camadas não encontrado no modelo de poço.")

local dup = modelGroups(true)
dup[#dup + 1] = bmfGroup("Modeling_Litho_Data_M", "numeric", {1}, {Name = {"Dup"}, rho = {1}, phi0 = {0.5},
    phic = {0.001}, cond = {2}, specHeat = {800}, radHeat = {1}})
project = bmfProject(dup, nil)
bmtFails("duplicate lithology", function() bmtCapture(function() bmExec("M") end) end,
    "Definições de lithologias duplicadas para 1")

-- The same project twice gives the same report, apart from the date line.
local function report()
    project = bmfProject(modelGroups(true), {temperatureMode = "SSHF_Q"})
    local l = bmtCapture(function() bmExec("M") end)
    table.remove(l, 3)
    return table.concat(l, "\n")
end
bmtEqual("repeatable report", report(), report())
project = nil
