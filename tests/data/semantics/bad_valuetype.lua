Semantic{ tag = 'ok', title = 'Certa', valueType = 'number' }
Semantic{ tag = 'wrong', title = 'Errada', valueType = 'integer' }
