local t = {}
t.x = 1
error("on line three")
