Semantic{ tag = 'ok', title = 'Certa' }
Semantic("x")
