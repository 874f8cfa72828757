-- Results of a run: layers by ages (present first), the report section and the output tables.
Output = {tag = "Output"}
Output.__index = Output

local function reversed(t, n)
    local out = {}
    if t == nil then
        return out
    end
    n = n or #t
    for j = 1, n do
        out[j] = t[n - j + 1]
    end
    return out
end

local baseFields = {{"paleoLayerBases", "paleoBase"}, {"paleoLayerBaseTemp", "paleoBaseTemp"},
                    {"paleoLayerEasyRo", "paleoEasyRo"}}
local topFields = {{"paleoLayerTops", "paleoTop"}, {"paleoLayerTopHF", "paleoTopHF"}}

function bmCreateOutput(context, outputFlags)
    local input = context.input
    local flags = outputFlags or {}
    local o = setmetatable({input = input, flags = flags, context = context}, Output)
    local A = #context.ages
    o.numAges = A
    o.paleoLayerAges = reversed(context.ages, A)
    for _, f in ipairs({"paleoLayerBases", "paleoLayerTops", "paleoLayerPhi", "paleoLayerTopHF",
                        "paleoLayerBaseTemp", "paleoLayerCond", "paleoLayerEasyRo", "paleoLayerConvFrac",
                        "paleoLayerConvRate"}) do
        o[f] = {}
    end
    local layers = input.layerList
    local merge = flags.merge
    local names = {}
    for i = 1, layers:numLayers() do
        local l = layers[i]
        local row = merge and l.userLayer or i
        local p = #l.paleoAge
        local function cols(tbl)
            local out = {}
            if p > 0 then
                local c = A - (l.paleoAgeGlobalIndex + p - 1) + 1
                for e = 1, p do
                    out[c + p - e] = tbl and tbl[e]
                end
            end
            return out
        end
        local first = (names[row] == nil)
        names[row] = l.name
        for _, f in ipairs(baseFields) do
            o[f[1]][row] = o[f[1]][row] or {}
            for j, v in pairs(cols(l[f[2]])) do
                o[f[1]][row][j] = v
            end
        end
        for _, f in ipairs(topFields) do
            local target = o[f[1]][row] or {}
            o[f[1]][row] = target
            for j, v in pairs(cols(l[f[2]])) do
                if first or target[j] == nil then
                    target[j] = v
                end
            end
        end
        local phi, cond = cols(l.paleoPhi), cols(l.paleoCond)
        local rowPhi = o.paleoLayerPhi[row] or {}
        local rowCond = o.paleoLayerCond[row] or {}
        o.paleoLayerPhi[row], o.paleoLayerCond[row] = rowPhi, rowCond
        if first then
            for j, v in pairs(phi) do rowPhi[j] = v end
            for j, v in pairs(cond) do rowCond[j] = v end
        else
            local prev = layers[i - 1]
            for j = 1, A do
                if phi[j] ~= nil and rowPhi[j] ~= nil then
                    local g = A - j + 1
                    local We = prev:thickness(g, true) or 0
                    local Wu = l:thickness(g, true) or 0
                    local phiE, phiU = rowPhi[j], phi[j]
                    rowPhi[j] = (We * phiE + Wu * phiU) / (We + Wu)
                    if rowCond[j] ~= nil and cond[j] ~= nil then
                        local we, wu = We / (We + Wu), Wu / (We + Wu)
                        local ce, cu = rowCond[j], cond[j]
                        rowCond[j] = ce * cu / (we * cu + wu * ce)
                    end
                elseif phi[j] ~= nil or cond[j] ~= nil then
                    rowPhi[j], rowCond[j] = phi[j], cond[j]
                end
            end
        end
        if l.paleoConvFrac and l.type == "generator" then
            local frac, rate = {kineticModel = l.kineticModel}, {kineticModel = l.kineticModel}
            for s, t in ipairs(l.paleoConvFrac) do
                frac[s] = cols(t)
                rate[s] = cols(l.paleoConvRate[s])
            end
            o.paleoLayerConvFrac[row], o.paleoLayerConvRate[row] = frac, rate
        end
    end
    o.rowNames = names
    o.numRows = #names
    o.paleoBathymetry = reversed(input.waterDepth.pwd, A)
    o.seaLevelVar = reversed(input.seaLevelVar.slv, A)
    o.paleoTemperature = reversed(input.paleoTemperature.temperature)
    o.paleoHeatFlow = reversed(input.paleoHeatFlow.heatFlow)
    for _, f in ipairs({"airyBasementSubsidence", "airyBasementSubsidenceNoSlv", "loadedBasementSubsidence",
                        "loadedBasementSubsidenceNoSlv"}) do
        o[f] = reversed(context[f], A)
    end
    if flags.addPwd then
        for r = 1, o.numRows do
            for j = 1, A do
                local b = o.paleoLayerBases[r][j]
                if b ~= nil then
                    assert(o.paleoLayerTops[r][j] ~= nil)
                    o.paleoLayerBases[r][j] = b + o.paleoBathymetry[j]
                    o.paleoLayerTops[r][j] = o.paleoLayerTops[r][j] + o.paleoBathymetry[j]
                end
            end
        end
    end
    o.generation = {}
    for r = 1, o.numRows do
        local frac = o.paleoLayerConvFrac[r]
        if frac and frac.kineticModel and #frac > 0 then
            local k = frac.kineticModel
            o.generation[#o.generation + 1] = {layerName = names[r], kineticName = k.name, weight = 1.0, HI = k.HI,
                                               row = r, subRow = 1}
            if bmIsKineticGroup(k) then
                assert(#frac == #k.comp + 1)
                for j, c in ipairs(k.comp) do
                    o.generation[#o.generation + 1] = {layerName = names[r], kineticName = k.name,
                        compName = c.name, weight = c.weight, HI = k.HI and k.HI * c.weight, row = r, subRow = 1 + j}
                end
            end
        end
    end
    return o
end

local function ageHeaders(o)
    local h = {}
    for j, a in ipairs(o.paleoLayerAges) do
        h[j] = string.format("%.1f M.yr", a)
    end
    return h
end

function Output:printMatrix(matrix)
    local headers = {"Name"}
    local data = {{}}
    local decimals, widths = {false}, {-15}
    for r = 1, self.numRows do
        data[1][r] = tostring(self.rowNames[r])
    end
    for j, h in ipairs(ageHeaders(self)) do
        headers[j + 1] = h
        data[j + 1] = {}
        decimals[j + 1], widths[j + 1] = 2, 8
        for r = 1, self.numRows do
            data[j + 1][r] = matrix[r] and matrix[r][j]
        end
    end
    decimals[1] = nil
    bmUtilsPrintTabularData(headers, data, decimals, widths)
end

function Output:printConversion(matrix)
    local headers = {"Name - component", "HI (mgHC/gTOC)"}
    local data = {{}, {}}
    local decimals, widths = {nil, 2}, {-15, 14}
    local ages = ageHeaders(self)
    for j, h in ipairs(ages) do
        headers[j + 2], data[j + 2], decimals[j + 2], widths[j + 2] = h, {}, 2, 8
    end
    for e, g in ipairs(self.generation) do
        if g.compName then
            data[1][e] = string.format("%s - %s (%.2f%%)", tostring(g.layerName), g.compName, g.weight * 100)
        else
            data[1][e] = tostring(g.layerName)
        end
        data[2][e] = g.HI
        local sub = matrix[g.row][g.subRow]
        for j = 1, #ages do
            local v = sub[j]
            data[j + 2][e] = (v ~= nil and g.HI ~= nil) and v * g.HI or nil
        end
    end
    bmUtilsPrintTabularData(headers, data, decimals, widths)
end

function Output:print()
    local sections = {
        {tr_dummy("Profundidades bases de camadas paleo (m):"), function() self:printMatrix(self.paleoLayerBases) end},
        {tr_dummy("Porosidades de camadas paleo (V/V):"), function() self:printMatrix(self.paleoLayerPhi) end},
        {tr_dummy("Paleo Batimetria:"), function()
            bmUtilsPrintTabularData({"Age (M.yr)", "Depth (m)"}, {self.paleoLayerAges, self.paleoBathymetry}, {1, 2},
                {10, 10})
        end}
    }
    if not self.context.skipTemperature then
        local function add(title, fn) sections[#sections + 1] = {title, fn} end
        add(tr_dummy("Paleo temperatura na base das camadas (degC):"), function() self:printMatrix(self.paleoLayerBaseTemp) end)
        add(tr_dummy("Paleo fluxo térmico no topo das camadas (mW/m2):"), function() self:printMatrix(self.paleoLayerTopHF) end)
        add(tr_dummy("Paleo conductividades das camadas (W/m.k):"), function() self:printMatrix(self.paleoLayerCond) end)
        if self.context.easyRoModel then
            add(tr_dummy("Easy Ro na base (%):"), function() self:printMatrix(self.paleoLayerEasyRo) end)
        end
        add(tr_dummy("Fração convertida de querogênio (mgHC/gTOC):"), function() self:printConversion(self.paleoLayerConvFrac) end)
        add(tr_dummy("Taxa de conversão de querogênio (mgHC/gTOC/M.yr):"), function()
            self:printConversion(self.paleoLayerConvRate)
        end)
        add(tr_dummy("Paleo temperatura na interface entre sedimentos e água/ar:"), function()
            bmUtilsPrintTabularData({"Age (M.yr)", "Temp. (degC)"}, {self.paleoLayerAges, self.paleoTemperature},
                {1, 2}, {10, 10})
        end)
        add(tr_dummy("Paleo fluxo térmico no embasamento:"), function()
            bmUtilsPrintTabularData({"Age (M.yr)", "HF. (mW/m2)"}, {self.paleoLayerAges, self.paleoHeatFlow}, {1, 2},
                {10, 10})
        end)
    end
    sections[#sections + 1] = {tr_dummy("Variação do nível do mar:"), function()
        bmUtilsPrintTabularData({"Age (M.yr)", "Variation (m)"}, {self.paleoLayerAges, self.seaLevelVar}, {1, 2},
            {10, 15})
    end}
    sections[#sections + 1] = {tr_dummy("Subsidência:"), function()
        bmUtilsPrintTabularData({"Age (M.yr)", "Loaded Basem.(m)", "Airy Basem.(m)", "Loaded No SLV.(m)",
            "Airy No SLV.(m)"}, {self.paleoLayerAges, self.loadedBasementSubsidence, self.airyBasementSubsidence,
            self.loadedBasementSubsidenceNoSlv, self.airyBasementSubsidenceNoSlv}, {1, 2, 2, 2, 2})
    end}
    for i, s in ipairs(sections) do
        print(string.rep("-", 24))
        print(tr(s[1]))
        s[2]()
        print(string.rep("-", 24))
        if i < #sections then
            print("")
        end
    end
end

local function removeAllCurves(group)
    local map = group:curveMap()
    for _, name in ipairs(bmUtilsSortedKeys(map)) do
        group:removeCurve(map[name])
    end
end

-- Values of a curve not yet in a group (appended), or of the group's index (replaced).
local function appendValues(vec, n, values)
    for j = 1, n do
        vec:insert(j, values and values[j])
    end
end

function Output:saveLayerDataToGroup(group)
    local layers = self.input.layerList
    group:beginUpdate()
    removeAllCurves(group)
    group:index():setNumPoints(0)
    local curves = {}
    for _, spec in ipairs({{"Name", "text"}, {"Style", "text"}, {"Litho", "numeric"}, {"Type", "text"},
                           {"Kinetic", "text"}}) do
        curves[spec[1]] = createCurve(spec[1], spec[2])
        group:addCurve(curves[spec[1]])
    end
    local expected = self.flags.merge and (layers:numLayers() > 0 and layers[layers:numLayers()].userLayer or 0)
        or layers:numLayers()
    assert(self.numRows == expected)
    if self.numRows > 0 then
        group:addRows(1, self.numRows)
    end
    for i = 1, layers:numLayers() do
        local l = layers[i]
        local row = self.flags.merge and l.userLayer or i
        curves.Name:replace(row, l.name)
        curves.Style:replace(row, l.style)
        curves.Litho:replace(row, type(l.litho) == "table" and l.litho.key or l.litho)
        curves.Type:replace(row, l.type)
        local k = l.kineticModel
        curves.Kinetic:replace(row, type(k) == "table" and k.name or (k or ""))
    end
    group:endUpdate()
end

function Output:saveGeoHistoryDataToGroup(group)
    local A, L = self.numAges, self.numRows
    group:beginUpdate()
    removeAllCurves(group)
    group:clearRows()
    local ordered = {}
    local function single(name, unit, values)
        local c = createCurve(name, "numeric")
        c:setUnit(unit)
        ordered[#ordered + 1] = {c, values}
        return c
    end
    local function multiple(name, unit, dims, dimNames, fill)
        local c = createCurve(name, "multiple", dims)
        for d = 1, dims do
            c:setUnit(d, unit)
            c:setDimName(d, dimNames[d])
        end
        ordered[#ordered + 1] = {c, nil, fill, dims}
        return c
    end
    local zeros = {}
    for j = 1, A do zeros[j] = 0.0 end
    single("Bathymetry", "m", self.paleoBathymetry)
    single("SeaLevel", "m", zeros)
    single("SeaLevelVar", "m", self.seaLevelVar)
    single("SWIT", "degC", self.paleoTemperature)
    single("PaleoHeatFlow", "mW/m2", self.paleoHeatFlow)
    local layerCurves = {
        {"Bottoms", "m", self.paleoLayerBases}, {"Tops", "m", self.paleoLayerTops},
        {"Porosity", "V/V", self.paleoLayerPhi, tr_dummy("Porosidade"), true},
        {"Conductivity", "W/(m.K)", self.paleoLayerCond, tr_dummy("Condutividade"), true},
        {"HeatFlow", "mW/m2", self.paleoLayerTopHF, tr_dummy("Fluxo Térmico"), false},
        {"Temperature", "degC", self.paleoLayerBaseTemp, tr_dummy("Temperatura"), false},
        {"EasyRo", "%", self.paleoLayerEasyRo, "Ro", false}}
    for _, lc in ipairs(layerCurves) do
        local matrix = lc[3]
        local c = multiple(lc[1], lc[2], L, self.rowNames, function(d) return matrix[d] end)
        if lc[4] then
            c:setAttribute("pdmSLimitsTitle", tr(lc[4]))
            c:setAttribute("pdmvHLayerConstant", lc[5])
        end
    end
    if #self.generation > 0 then
        local dimNames = {}
        for d, g in ipairs(self.generation) do
            dimNames[d] = g.compName and (tostring(g.layerName) .. " - " .. g.compName) or tostring(g.layerName)
        end
        for _, spec in ipairs({{"ConvFrac", "V/V", self.paleoLayerConvFrac},
                               {"ConvRate", "V/V/M.yr", self.paleoLayerConvRate}}) do
            local matrix = spec[3]
            local c = multiple(spec[1], spec[2], #self.generation, dimNames, function(d)
                local g = self.generation[d]
                return matrix[g.row][g.subRow]
            end)
            for d, g in ipairs(self.generation) do
                c:setAttribute(string.format("dim%d_layerIndex", d), g.row)
                c:setAttribute(string.format("dim%d_layerName", d), g.layerName)
                c:setAttribute(string.format("dim%d_kineticName", d), g.kineticName)
                c:setAttribute(string.format("dim%d_compName", d), g.compName)
                c:setAttribute(string.format("dim%d_HI", d), g.HI)
                c:setAttribute(string.format("dim%d_weight", d), g.weight)
            end
        end
    end
    local subs = {self.airyBasementSubsidence, self.airyBasementSubsidenceNoSlv, self.loadedBasementSubsidence,
                  self.loadedBasementSubsidenceNoSlv}
    multiple("Subsidence", "m", 4, {"Airy", "Airy No Slv", "Loaded", "Loaded No Slv"}, function(d) return subs[d] end)
    if A > 0 then
        group:addRows(1, A)
    end
    local index = group:index()
    for j = 1, A do
        index:replace(j, self.paleoLayerAges[j])
    end
    for _, entry in ipairs(ordered) do
        local c, values, fill, dims = entry[1], entry[2], entry[3], entry[4]
        if fill then
            for d = 1, dims do
                appendValues(c:data(d), A, fill(d))
            end
        else
            appendValues(c:data(), A, values)
        end
        group:addCurve(c)
    end
    group:endUpdate()
end

function Output:saveDataToWell()
    local name = self.input.model and self.input.model.modelName or ""
    local layerGroup = project:curveGroup("Modeling_LayerOutput_Data_" .. name)
    if layerGroup == nil then
        error(tr("Grupo de saída de camadas não encontrado no modelo."), 0)
    end
    local geoGroup = project:curveGroup("Modeling_GeohistoryOutput_Data_" .. name)
    if geoGroup == nil then
        error(tr("Grupo de saída de Geohistória não encontrado no modelo."), 0)
    end
    geoGroup:beginUpdate()
    self:saveLayerDataToGroup(layerGroup)
    self:saveGeoHistoryDataToGroup(geoGroup)
    geoGroup:endUpdate()
end
