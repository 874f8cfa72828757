-- A category whose first unit is unknown.
categories = { ["Estranha"] = { "xyzzy", "m" } }
