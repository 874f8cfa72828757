-- Campo obrigatório 'title' não foi encontrado na tabela displayTypeList[1].
displayTypeList = { { type = "A", class = "DisplayViewerWellWidget", shortTitle = "A", title = "", description = "A", image = "a.png" } }
templateList = {}
