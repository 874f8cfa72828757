Semantic{ tag = 'group', title = 'Grupo', extra = { g = { a = 1 } } }
Semantic{ tag = 'untitled', title = '', father = 'group' }
