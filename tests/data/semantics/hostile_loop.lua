Semantic{ tag = 'before', title = 'Antes' }
while true do end
