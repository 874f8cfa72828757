-- categories is not a table.
categories = "Comprimento"
