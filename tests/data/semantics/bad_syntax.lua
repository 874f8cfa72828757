Semantic{ tag = 'ok', title = 'Certa' }
Semantic{ tag = 'broken' title = 'Sem vírgula' }
