-- Data model 1.09 to 1.10.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.09 -> 1.10")
U.eachWell(function(w)
    local g = w:globalAttributeGroup()
    if g and g:attribute("Modeling::ModelNames") then
        error(string.format("A conversão dos modelos de bacia do poço %s (modelo 1.09) ainda não está disponível nesta versão.", w:name()), 0)
    end
end)
