-- Data model 1.23 to 1.24.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.23 -> 1.24")
local removed = { "MFR", "TMFR", "PHINM1", "PHINM2", "RHOM1", "RHOM2", "PHINSH", "SALF", "RTMAX", "RHOBMIN" }
local dm = project:dm()
local function strip(g)
    for _, name in ipairs(removed) do
        local a = g:attribute(name)
        if a then g:removeAttribute(a, dm) end
    end
end
U.eachWell(function(w)
    U.eachAttributeGroup(w, function(g)
        if g:name() == "petroPhysZoneDefParams" then strip(g) end
    end)
    U.eachZoneGroup(w, strip)
end)
