-- The environment of the petrophysical analysis: the project functions, then the analysis.
local projectTopics = dofile("zornaProject.lua")
local petroTopic = dofile("zornaPetrophysics.lua")
return {projectTopics[1], petroTopic}
