Semantic{ tag = 'before', title = 'Antes' }
local s = string.rep('x', 1024 * 1024 * 1024)
