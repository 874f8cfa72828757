-- Data model 1.22 to 1.23.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.22 -> 1.23")
U.eachWell(function(w)
    U.eachAttributeGroup(w, function(g)
        if g:name() == "petroPhysZoneDefParams" then
            local a = g:attribute("SatEq")
            if a then a:setValue("Archie,Simandoux,Laminar,Dual Water,Indonesia") end
        end
    end)
end)
