Semantic{ tag = 'other', title = 'Outra' }
Semantic{ tag = 'child', title = 'Filha', father = 'parent' }
Semantic{ tag = 'parent', title = 'Pai' }
