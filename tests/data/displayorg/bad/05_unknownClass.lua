-- O tipo de visualização 1 faz referência a uma classe desconhecida Foo
displayTypeList = { { type = "A", class = "Foo", shortTitle = "A", title = "A", description = "A", image = "a.png" } }
templateList = {}
