-- A category whose value is a text instead of a list.
categories = { ["Comprimento"] = "m" }
