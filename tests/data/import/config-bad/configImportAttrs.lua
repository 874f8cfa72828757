typicalWellAttr = { "UWI", 
