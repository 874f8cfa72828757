-- A small valid category set.
categories = {
    ["Comprimento"] = { "m", "ft", "km" },
    ["Densidade"] = { "g/cm3", "kg/m3", "g/cc" },
    ["Tempo"] = { "s", "ms" },
}
