escaped = true
return "outside"
