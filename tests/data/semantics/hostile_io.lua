Semantic{ tag = 'before', title = 'Antes' }
local f = io.open('/etc/passwd')
