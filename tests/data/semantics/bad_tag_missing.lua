Semantic{ tag = 'first', title = 'Primeira' }
Semantic{ title = 'Sem tag' }
