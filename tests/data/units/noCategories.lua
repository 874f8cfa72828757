-- Runs, but defines no categories.
unidades = { ["Comprimento"] = { "m" } }
