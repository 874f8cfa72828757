-- The environment of the basin-modelling scripts: the project functions and the mixing rules.
local topics = dofile("zornaProject.lua")
dofile("zornaBasinModeling.lua")
return topics
