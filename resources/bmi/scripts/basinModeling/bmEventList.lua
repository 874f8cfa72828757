-- The chronological sequence of depositions, erosions and hiatuses, oldest first.
EventList = {tag = "EventList"}
EventList.__index = EventList

local eventTypes = {deposition = true, erosion = true, hiatus = true}

function bmCreateEventList()
    return setmetatable({}, EventList)
end

function EventList:numEvents()
    local n = 0
    while self[n + 1] ~= nil do
        n = n + 1
    end
    return n
end

local function sortEvents(events)
    -- Stable on ties: the checks refuse equal ages afterwards.
    for i, e in ipairs(events) do
        e.seq = i
    end
    table.sort(events, function(a, b)
        if a.start ~= b.start then
            return a.start > b.start
        end
        return a.seq < b.seq
    end)
    for _, e in ipairs(events) do
        e.seq = nil
    end
end

function EventList:setData(layerList)
    if not bmIsLayerList(layerList) then
        error(tr("Lista de camadas inválida para preencher a lista de eventos"), 0)
    end
    for i = self:numEvents(), 1, -1 do
        self[i] = nil
    end
    self.layerList = layerList
    local events = {}
    for i = 1, layerList:numLayers() do
        local l = layerList[i]
        events[#events + 1] = {start = l.depositionStart, stop = l.depositionEnd, type = "deposition", layerIndex = i}
        if l:hasErosion() then
            events[#events + 1] = {start = l.erosionStart, stop = l.erosionEnd, type = "erosion", layerIndex = i}
        end
    end
    sortEvents(events)
    local function install()
        for i = 1, self:numEvents() do
            self[i] = nil
        end
        for i, e in ipairs(events) do
            self[i] = e
        end
    end
    install()
    local ok, msg = self:checkData(true)
    if not ok then
        error(msg, 0)
    end
    local n = #events
    for i = 1, n - 1 do
        if events[i].stop ~= events[i + 1].start then
            events[#events + 1] = {start = events[i].stop, stop = events[i + 1].start, type = "hiatus"}
        end
    end
    sortEvents(events)
    for i, e in ipairs(events) do
        if e.type == "deposition" then
            e.topLayerIndex = e.layerIndex
        elseif e.type == "erosion" then
            for k = e.layerIndex + 1, layerList:numLayers() do
                local l = layerList[k]
                if l:thickness() > 0 or l.erosionStart <= e.stop then
                    e.topLayerIndex = k
                    break
                end
            end
        elseif i > 1 then
            e.topLayerIndex = events[i - 1].topLayerIndex
        end
    end
    install()
    ok, msg = self:checkData(false)
    if not ok then
        error(msg, 0)
    end
end

function EventList:checkData(ignoreGaps)
    local n = self:numEvents()
    if n == 0 then
        return true
    end
    local layers = self.layerList
    for i = 1, n do
        local e = self[i]
        if not (e.start > e.stop) then
            return false, tr("Idades de eventos inválidas (começo deveria ser > interrupção)")
        end
        if not eventTypes[e.type] then
            return false, tr("Tipo de evento desconhecido")
        end
        if e.type ~= "hiatus" then
            if e.layerIndex == nil then
                return false, tr("Referência de camada de evento ausente")
            end
            if not layers or e.layerIndex < 1 or e.layerIndex > layers:numLayers() then
                return false, tr("Referência de camada de evento inválida")
            end
        end
    end
    for i = 2, n do
        if not (self[i].start < self[i - 1].start) then
            return false, tr("Ordem inválida no começo do evento na idade ") .. tostring(self[i].start)
        end
        if not (self[i].stop < self[i - 1].stop) then
            return false, tr("Ordem inválida na interrupção do evento na idade ") .. tostring(self[i].stop)
        end
    end
    if self[1].type ~= "deposition" then
        return false, tr("Primeiro evento tem que ser uma deposição")
    end
    for i = 2, n do
        local e, p = self[i], self[i - 1]
        if e.type == "hiatus" and p.type == "hiatus" then
            return false, tr("Um hiato de evento não deve suceder outro hiato")
        end
        if ignoreGaps then
            if not (e.start <= p.stop) then
                return false, tr("Sobreposição encontrada entre eventos na idade ") .. tostring(e.start)
            end
        elseif e.start ~= p.stop then
            return false, tr("Sobreposição/lacuna encontrada entre eventos na idade ") .. tostring(e.start)
        end
    end
    if self[1].topLayerIndex == nil then
        return true
    end
    for i = 1, n do
        local e = self[i]
        if e.topLayerIndex == nil then
            local accepted = false
            if e.type == "erosion" then
                accepted = true
                for k = e.layerIndex, layers:numLayers() do
                    local l = layers[k]
                    if l:thickness() > 0 or not (l.erosionStart > e.stop) then
                        accepted = false
                    end
                end
            end
            if not accepted then
                return false, tr("Informação ausente da camada superior para evento na idade ") .. tostring(e.start)
            end
        end
        if i > 1 and e.type == "erosion" and e.layerIndex ~= self[i - 1].topLayerIndex then
            return false, tr("Evento na idade %1 tenta erodir camada que não é a camada superior"):str(tostring(e.start))
        end
    end
    return true
end

function EventList:print()
    local starts, stops, types, layerTexts, tops = {}, {}, {}, {}, {}
    local layers = self.layerList
    local function text(idx)
        if idx == nil then
            return ""
        end
        return string.format("%d - %s", idx, tostring(layers[idx].name))
    end
    for i = 1, self:numEvents() do
        local e = self[i]
        starts[i], stops[i], types[i] = e.start, e.stop, e.type
        layerTexts[i], tops[i] = text(e.layerIndex), text(e.topLayerIndex)
    end
    bmUtilsPrintTabularData({"Start(Myr)", "Stop(Myr)", "Type", "Layer", "Top Layer"},
        {starts, stops, types, layerTexts, tops}, {1, 1}, {6, 6, 12, -15, -15})
end
