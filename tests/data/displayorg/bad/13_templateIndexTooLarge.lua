-- O tipo da visualização X faz referência a um template desconhecido 7
displayTypeList = { { type = "A", class = "DisplayViewerWellWidget", shortTitle = "A", title = "A", description = "A", image = "a.png" }, { type = 'X', template = 7, shortTitle = 'X', title = 'X', description = 'X', image = 'x.png' } }
templateList = { { type = "T", shortTitle = "T", title = "T", description = "T", image = "t.png", structure = { type = "HSPLITTER", { type = "A" }, { type = "A" } } } }
