-- templateList[1] deveria ser uma tabela.
displayTypeList = { { type = "A", class = "DisplayViewerWellWidget", shortTitle = "A", title = "A", description = "A", image = "a.png" } }
templateList = { 'T' }
