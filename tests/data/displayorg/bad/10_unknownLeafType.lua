-- Template 1 faz referência a um tipo de visualização desconhecida Foo
displayTypeList = { { type = "A", class = "DisplayViewerWellWidget", shortTitle = "A", title = "A", description = "A", image = "a.png" } }
templateList = { { type = 'T', shortTitle = 'T', title = 'T', description = 'T', image = 't.png', structure = { type = 'HSPLITTER', { type = 'A' }, { type = 'Foo' } } } }
