-- Estrutura do filho inválida na descrição do template 1.
displayTypeList = { { type = "A", class = "DisplayViewerWellWidget", shortTitle = "A", title = "A", description = "A", image = "a.png" } }
templateList = { { type = 'T', shortTitle = 'T', title = 'T', description = 'T', image = 't.png', structure = { type = 'HSPLITTER', { type = 'A' }, 'A' } } }
