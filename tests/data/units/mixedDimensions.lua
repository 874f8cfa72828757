-- A length category that lists a time unit after its first unit.
categories = { ["Comprimento"] = { "m", "ft", "s" } }
