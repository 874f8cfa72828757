-- Data model 1.05 to 1.06.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.05 -> 1.06")
-- Datum codes of the wells' working datum.
local map = { [-1] = 0, [0] = 1, [2] = 1, [4] = 2, [8] = 4, [16] = 8, [32] = 2, [64] = 4, [128] = 8, [256] = 0 }
U.eachWell(function(w)
    local g = w:globalAttributeGroup()
    local a = g and g:attribute("workDatum")
    if a then
        local code = tonumber(a:value())
        if code and map[code] then
            a:setValue(map[code])
        else
            warnUser(string.format("Poço %s: código de datum %s não convertido.", w:name(), tostring(a:value())))
        end
    end
end)
-- Datum codes of the indexes' measure datum.
local indexMap = { [-1] = 1, [0] = 1, [2] = 1, [4] = 2, [8] = 4, [16] = 8, [32] = 2, [64] = 4, [128] = 8, [256] = 256 }
U.eachIndex(function(index, g)
    local value = index:attribute("datumVertical")
    if value == nil then return end
    local code = tonumber(value)
    if code and indexMap[code] then
        if indexMap[code] ~= code then index:setAttribute("datumVertical", indexMap[code]) end
    else
        print(string.format("Erro de conversão: índice do grupo %s com código de datum %s.", g:name(), tostring(value)))
    end
end)
-- The images' vertical datum: created when missing, old codes mapped to the datum kinds.
U.addImageColumn("datumVertical", "numeric", function() return -999 end)
local images = project:curveGroupByName("ImageData")
local datum = images and images:curve("datumVertical")
if datum then
    for i = 1, datum:size() do
        local code = datum:at(i)
        if code and code ~= -999 and indexMap[code] and indexMap[code] ~= code then
            datum:replace(i, indexMap[code])
        end
    end
end
