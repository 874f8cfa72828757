Semantic{ tag = 'gr', title = 'Raios gama' }
Semantic{ tag = ' GR ', title = 'Raios gama de novo' }
