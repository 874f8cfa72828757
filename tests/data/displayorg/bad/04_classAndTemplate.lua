-- O tipo da visualização 'X' deveria especificar ou uma classe, ou um template
displayTypeList = { { type = "X", class = "DisplayViewerWellWidget", template = 0, shortTitle = "X", title = "X", description = "X", image = "x.png" } }
templateList = {}
