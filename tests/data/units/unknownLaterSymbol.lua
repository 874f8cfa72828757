-- A length category that lists an unknown unit after its first unit.
categories = { ["Comprimento"] = { "m", "xyzzy" } }
