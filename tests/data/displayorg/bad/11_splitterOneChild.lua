-- O divisor tem que ter no mínimo 2 filhos na descrição de template.
displayTypeList = { { type = "A", class = "DisplayViewerWellWidget", shortTitle = "A", title = "A", description = "A", image = "a.png" } }
templateList = { { type = 'T', shortTitle = 'T', title = 'T', description = 'T', image = 't.png', structure = { type = 'VSPLITTER', { type = 'A' } } } }
