-- Data model 1.07 to 1.08.
local U = dofile("dbUpdateScripts/modelUpdateUtils.lua")
print("model 1.07 -> 1.08")
-- Every image without identity gets one.
local g = project:curveGroupByName("ImageData")
local ids = g and g:curve("imageId")
if ids then
    for i = 1, ids:size() do
        if (ids:at(i) or "") == "" then ids:replace(i, project:nextTagId("image")) end
    end
end
