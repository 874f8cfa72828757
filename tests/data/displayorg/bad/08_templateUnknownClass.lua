-- Template 1 faz referência a uma classe desconhecida Foo
displayTypeList = { { type = "A", class = "DisplayViewerWellWidget", shortTitle = "A", title = "A", description = "A", image = "a.png" } }
templateList = { { type = 'T', class = 'Foo', shortTitle = 'T', title = 'T', description = 'T', image = 't.png', structure = { type = 'A' } } }
