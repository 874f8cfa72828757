-- displayTypeList[2] deveria ser uma tabela.
displayTypeList = { { type = "A", class = "DisplayViewerWellWidget", shortTitle = "A", title = "A", description = "A", image = "a.png" }, 5 }
templateList = {}
