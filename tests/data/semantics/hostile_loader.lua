Semantic{ tag = 'before', title = 'Antes' }
dofile('/etc/passwd')
