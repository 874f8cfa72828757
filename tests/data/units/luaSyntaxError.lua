-- A chunk that does not compile.
categories = {
    ["Comprimento"] = { "m", "ft" 
