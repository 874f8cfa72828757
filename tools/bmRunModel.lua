-- Runs a basin model file with the simulation engine under a plain Lua 5.1 interpreter and prints
-- the whole report:  lua5.1 tools/bmRunModel.lua model.lua [scripts folder]
local here = string.match(arg[0], "^(.*)[/\\]") or "."
local scripts = arg[2] or (here .. "/../resources/bmi/scripts/")
if string.sub(scripts, -1) ~= "/" then
    scripts = scripts .. "/"
end
if arg[1] == nil then
    io.stderr:write("uso: lua5.1 bmRunModel.lua modelo.lua [pasta dos scripts]\n")
    os.exit(2)
end

-- Report numbers with "." whatever the user's locale.
os.setlocale("C", "numeric")

-- Engine scripts by names relative to the scripts folder, as in the program.
local plainDofile = dofile
function dofile(name)
    return plainDofile(scripts .. name)
end

dofile("zornaBasinModeling.lua")
local ok, msg = pcall(bmRunReport, arg[1], function() return bmLoadDataFromModelFile(arg[1]) end, false)
if not ok then
    io.stderr:write(tostring(msg), "\n")
    os.exit(1)
end
