loadedValue = 5
return loadedValue
