-- Entry of the analysis: checks what the dialog chose and stores the results in the well.

-- Given by the dialog before pdmMain() is called.
inputCurveNames = {}
zoneNamesTable = {}
wellName = ""

strU = require("strUtils")
pdmU = require("pdmUtils")
printU = strU.print
require("main")

local function sortedKeys(t)
    local keys = {}
    for k in pairs(t) do
        keys[#keys + 1] = k
    end
    table.sort(keys, function(x, y) return tostring(x) < tostring(y) end)
    return keys
end

-- The order in which the outputs become curves of the result group.
local outputOrder = {"VSHGR", "VSHSP", "VSHRT", "VSH", "PHID", "PHIDE", "PHIS", "PHISHR", "PHISE", "PHIE",
                     "RW", "SW", "PAYFLAG", "NETPAY"}

function pdmMainCG(inputs, index, well, positions)
    strU.setPrintLevel("")
    local zones = {}
    for _, position in ipairs(positions) do
        zones[#zones + 1] = well:zone(position)
    end
    local outputs = main(inputs, index, zones)
    local size = index:size()
    local curves = {}
    for _, name in ipairs(outputOrder) do
        local output = outputs[name]
        if output then
            local curve = createCurve(name, "numeric")
            if output.unit then
                curve:setUnit(output.unit)
            end
            if output.description then
                curve:setDescription(output.description)
            end
            if output.semantic then
                curve:setSemantic(output.semantic)
            end
            curve:setNaValue(-999)
            -- The steps store finite values or -999 only.
            curve:appendValues(output)
            curves[#curves + 1] = curve
        end
    end
    if #curves == 0 then
        printU("-")
        printU(tr("Esta análise não produziu nenhum resultado a partir dos dados selecionados."))
        printU("-")
        return false
    end
    local group = createCurveGroup("Analysis::" .. index:group():name())
    group:setIndex(pdmU.copyNumIndex(index))
    for _, curve in ipairs(curves) do
        group:addCurve(curve)
    end
    well:addCurveGroup(group)
    printU("-")
    printU(tr("Grupo de curvas \"%1\" resultante da análise encontra-se no poço."):str(group:name()))
    printU("-")
    return true
end

function pdmMain()
    if inputCurveNames == nil or wellName == nil then
        error(tr("Dados de entrada vazios."), 0)
    end
    local well = project:well(wellName)
    if not well then
        error(tr("Poço %1 inexistente no projeto."):str(wellName), 0)
    end
    local taken = {}
    for _, curveName in ipairs(sortedKeys(inputCurveNames)) do
        local groupName = inputCurveNames[curveName]
        local group = well:curveGroup(groupName)
        if not group then
            printU(tr("Grupo %1 inexistente."):str(groupName))
        else
            local curve = group:curve(curveName)
            if not curve then
                printU(tr("Curva %1 inexistente."):str(curveName))
            elseif (curve:unit() or "") == "" then
                printU(tr("Curva %1 possui unidade indefinida e não será usada."):str(curveName))
            else
                taken[#taken + 1] = curve
            end
        end
    end
    if #taken == 0 then
        error(tr("Nenhuma curva selecionada para análise."), 0)
    end
    local group = taken[1]:group()
    for i = 2, #taken do
        if taken[i]:group():id() ~= group:id() then
            error(tr("Todas as curvas selecionadas para análise devem pertencer a um mesmo grupo de curvas."), 0)
        end
    end
    local index = group:index()
    if not index or index:type() ~= "numeric" or (index:unit() or "") == "" or not index:setWorkUnit("m") then
        error(tr("As curvas selecionadas para análise devem pertencer a grupo de curvas de índice numérico. Além disso, este índice deve ter unidade compatível com dados de profundidade."), 0)
    end
    if index:size() == 0 then
        error(tr("O grupo de curvas selecionado para análise possui índice vazio. Não há nada a ser calculado."), 0)
    end
    local wanted = {}
    for _, name in ipairs(zoneNamesTable or {}) do
        wanted[name] = true
    end
    local positions = {}
    for position = 1, well:numZones() do
        local zone = well:zone(position)
        if zone and wanted[zone:name()] then
            local first, last = zone:indexRange(index, true, true)
            if not first then
                printU(tr("Zona \"%1\" inválida: profundidade definida fora dos limites do grupo de curvas."):str(zone:name()))
            elseif first == last then
                printU(tr("Zona inválida: zona possui tamanho nulo."))
            elseif first > last then
                printU(tr("Zona inválida: zona possui limites invertidos (tamanho negativo)."))
            else
                positions[#positions + 1] = position
            end
        end
    end
    if #positions == 0 then
        error(tr("Não foram selecionadas zonas válidas para a análise."), 0)
    end
    local inputs = {}
    local named = false
    local inputNames = sortedKeys(petroInputSemantics)
    for _, curve in ipairs(taken) do
        local tag = curve:semantic()
        for _, name in ipairs(inputNames) do
            if petroInputSemantics[name] == tag then
                inputs[name] = curve
                named = true
            end
        end
    end
    if not named then
        error(tr("Falha ao validar semântica das curvas selecionadas. Curvas não foram identificadas como válidas para a análise petrofísica."), 0)
    end
    pdmMainCG(inputs, index, well, positions)
    return true
end
