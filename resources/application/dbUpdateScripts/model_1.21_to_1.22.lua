-- Data model 1.21 to 1.22.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.21 -> 1.22")
local names = { ["Simandoux-Laminar"] = "Laminar", ["Duas-Aguas"] = "Dual Water" }
local function translate(text)
    local parts = {}
    for part in (text .. ","):gmatch("([^,]*),") do
        parts[#parts + 1] = names[part] or part
    end
    return table.concat(parts, ",")
end
U.eachWell(function(w)
    U.eachZoneGroup(w, function(g)
        local a = g:attribute("SatEq")
        if a then a:setValue(translate(tostring(a:value()))) end
    end)
end)
