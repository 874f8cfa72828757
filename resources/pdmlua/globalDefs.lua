-- Entry point of the data-model library: loads the library scripts in order, gathers their
-- help topics, merges the topics of the environment script and defines help().

dofile("utils.lua")
dofile("vector.lua")

local helpTopics = {}
for _, script in ipairs({"common.lua", "project.lua", "well.lua", "curveGroup.lua", "curve.lua",
                         "index.lua", "attrGroup.lua", "attr.lua", "zone.lua", "semantic.lua",
                         "compare.lua", "math.lua"}) do
    helpTopics[#helpTopics + 1] = dofile(script)
end

dofile("undo.lua")

if userScript then
    local extra = dofile(userScript)
    for _, topic in ipairs(extra) do
        local merged = false
        for _, known in ipairs(helpTopics) do
            if known.name == topic.name then
                for _, entry in ipairs(topic.methods) do
                    known.methods[#known.methods + 1] = entry
                end
                merged = true
                break
            end
        end
        if not merged then
            helpTopics[#helpTopics + 1] = topic
        end
    end
end

-- Installation helpers of vector.lua are not for user scripts.
copyNumericVectorMethods = nil
copyConstNumericVectorMethods = nil
copyMultipleNumericVectorMethods = nil
copyTextVectorMethods = nil
addNumericVectorHelpDefinitions = nil
_pdmLuaJoinName = nil

function help(topic)
    for _, t in ipairs(helpTopics) do
        if t.name == topic then
            print(tr("\nAjuda - %1:\n-----------------------------------------\n%2\n"):str(t.name):str(t.description))
            if t.methods then
                for _, entry in ipairs(t.methods) do
                    print(entry[1] .. "\n    " .. string.gsub(entry[2], "\n", "\n    "))
                end
            end
            return
        end
    end
    print(tr("Ajuda:\n-----------------------------------------\nExecute help('topico') para detalhamento dos tópicos de ajuda.\nTópicos de ajuda disponíveis:"))
    for _, t in ipairs(helpTopics) do
        print(string.format("  %-15s %s", t.name .. ":", t.description))
    end
end

return helpTopics
