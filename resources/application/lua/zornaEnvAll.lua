-- The environment of the user's scripts in the script editor: every project function.
return dofile("zornaProject.lua")
