-- Tabela templateList não encontrada.
displayTypeList = { { type = "A", class = "DisplayViewerWellWidget", shortTitle = "A", title = "A", description = "A", image = "a.png" } }
