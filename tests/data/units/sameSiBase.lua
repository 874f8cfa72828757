-- Two categories with one SI base (m).
categories = { ["Metros"] = { "m" }, ["Pés"] = { "ft" } }
