-- The recording fake of the log track tests: a log track table whose methods append
-- {name, args...} to CallLog and answer as the globals below say. Series are attached by the
-- test's tstAttach(source, valueAxe, indexAxe).
CallLog = {}
AddLogAnswer = {true, ""}
AddLogsLimit = nil

local function log(...)
    CallLog[#CallLog + 1] = {...}
end

-- The display states may lack the table and math libraries: plain helpers.
local function join(list)
    local text = ""
    for i = 1, #list do
        text = text .. (i > 1 and "," or "") .. tostring(list[i])
    end
    return text
end

local function sorted(list)
    for i = 2, #list do
        local j = i
        while j > 1 and list[j - 1] > list[j] do
            list[j - 1], list[j] = list[j], list[j - 1]
            j = j - 1
        end
    end
    return list
end

function MakeLogTrack(name, oid)
    local t = {name = name, _oid = oid, type = "log", yaxe = {}}
    t.xaxe = SgAxe:new("index", X_AXE, VERTICAL, false)
    function t:addLog(source, dim, id, tag)
        log("addLog", dim, id, tag)
        if not AddLogAnswer[1] then
            return false, AddLogAnswer[2]
        end
        local axe = SgAxe:new("value", Y_AXE, HORIZONTAL, false)
        self.yaxe[#self.yaxe + 1] = axe
        tstAttach(source, axe, self.xaxe)
        return true, ""
    end
    function t:addLogs(sources, dims, tags, ids)
        log("addLogs", #sources, join(dims), join(tags), join(ids))
        local n = AddLogsLimit or #sources
        if n > #sources then n = #sources end
        for k = 1, n do
            local axe = SgAxe:new("value", Y_AXE, HORIZONTAL, false)
            self.yaxe[#self.yaxe + 1] = axe
            tstAttach(sources[k], axe, self.xaxe)
        end
        if n < #sources then
            return n, "recusado"
        end
        return n, ""
    end
    function t:removeLog(pos) log("removeLog", pos) return true end
    function t:moveLog(pos, to) log("moveLog", pos, to) return true end
    function t:clearLogs() log("clearLogs") end
    function t:setLogAxeTitle(i, title) log("setLogAxeTitle", i, title) end
    function t:setLogAxeFormat(i, format) log("setLogAxeFormat", i, format) end
    function t:setLogAxeTipFormat(i, format) log("setLogAxeTipFormat", i, format) end
    function t:setLogDisplayType(pos, kind) log("setLogDisplayType", pos, kind) end
    function t:setLogInterpMode(pos, on) log("setLogInterpMode", pos, on) end
    function t:setLogLineStyle(pos, pen, flag) log("setLogLineStyle", pos, pen:width(), flag) end
    function t:setLogAxeBackup(i, has, left, right) log("setLogAxeBackup", i, has, left, right) end
    function t:setGridStep(vertical, major, minor) log("setGridStep", vertical, major, minor) end
    function t:setLogFillStyle(pos, fill, flag)
        local keys = {}
        for k in pairs(fill) do
            keys[#keys + 1] = k
        end
        log("setLogFillStyle", pos, (join(sorted(keys)):gsub(",", " ")), flag)
    end
    return t
end

StyleManager = {init = function(self) end}

function StatsDisplay()
    return {}
end
