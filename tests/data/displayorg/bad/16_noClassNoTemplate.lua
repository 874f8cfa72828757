-- O tipo da visualização 'Y' deveria especificar ou uma classe, ou um template
displayTypeList = { { type = 'Y', shortTitle = 'Y', title = 'Y', description = 'Y', image = 'y.png' } }
templateList = {}
