-- Loads the simulation engine's modules in their order of dependence.

-- Stand-alone fallbacks for a plain interpreter: the program's environment defines these.
if tr == nil then
    function tr(str)
        return str
    end

    function tr_dummy(str)
        return str
    end

    -- Replaces the lowest-numbered remaining placeholder "%n" with the formatted values.
    function string.arg(str, fmt, ...)
        local lowest
        for d in string.gmatch(str, "%%(%d+)") do
            local n = tonumber(d)
            if n < 9999 and (lowest == nil or n < lowest) then
                lowest = n
            end
        end
        if lowest == nil then
            error("string.arg: no placeholder in '" .. str .. "'", 2)
        end
        local value = string.format(fmt, ...)
        -- The placeholder whose number is exactly the lowest ("%1", not "%10").
        local init = 1
        while true do
            local s, e, d = string.find(str, "%%(%d+)", init)
            if not s then
                return str
            end
            if tonumber(d) == lowest then
                return string.sub(str, 1, s - 1) .. value .. string.sub(str, e + 1)
            end
            init = e + 1
        end
    end

    function string.int(str, val, width)
        return string.arg(str, "%" .. (width and tostring(width) or "") .. "d", val)
    end

    function string.num(str, val, width, prec, fmt)
        local f = "%" .. (width and tostring(width) or "")
        if prec then
            f = f .. "." .. tostring(prec)
        end
        return string.arg(str, f .. (fmt or "f"), val)
    end

    function string.str(str, val, width)
        return string.arg(str, "%" .. (width and tostring(width) or "") .. "s", val)
    end

    function string.strs(str, ...)
        for i = 1, select("#", ...) do
            str = string.arg(str, "%s", tostring((select(i, ...))))
        end
        return str
    end
end

local function load(name)
    return dofile((bmGlobalPathPrefix or "") .. name)
end

if equal == nil then
    load("bmCompare.lua")
end
if lerp == nil then
    load("bmMath.lua")
end
for _, name in ipairs({
    "bmUtils.lua", "bmConstants.lua",
    "bmLayer.lua", "bmLayerList.lua", "bmEventList.lua",
    "bmLithoMixingRules.lua", "bmLithoList.lua",
    "bmPorosity.lua", "bmConductivity.lua", "bmRadiogenic.lua",
    "bmPwd.lua", "bmSeaLevelVar.lua", "bmPaleoTemperature.lua", "bmPaleoHeatFlow.lua",
    "bmKinetic.lua", "bmKineticGroup.lua", "bmKineticList.lua",
    "bmInput.lua", "bmOutput.lua",
    "bmGeomAnalysis.lua", "bmSubsidenceAnalysis.lua", "bmTemperatureAnalysis.lua", "bmKineticAnalysis.lua",
    "bmAnalysis.lua"}) do
    load(name)
end
