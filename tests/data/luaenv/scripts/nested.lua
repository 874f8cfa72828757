local a, b = dofile("ok.lua")
return a + 10, b
