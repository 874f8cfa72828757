typicalWell = { "UWI" }
typicalWellAttr = "UWI"
