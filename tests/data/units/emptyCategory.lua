-- A category without units.
categories = { ["Vazia"] = {} }
