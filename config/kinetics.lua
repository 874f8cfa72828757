---------------------------------------------
-- Kinetics library imported into every new project.
---------------------------------------------

-- Bulk kerogen-to-hydrocarbon kinetics of two organofacies after Pepper, A. S. & Corvi, P. J.
-- (1995), "Simple kinetic models of petroleum formation. Part I: oil and gas generation from
-- kerogen", Marine and Petroleum Geology 12(3), 291-319: one frequency factor A (1/s) and a
-- Gaussian distribution of activation energies of mean E and deviation s (kJ/mol).
--   A (marine, siliceous/carbonate, aquatic):  A = 2.13e14, E = 206.4, s = 8.2
--   B (marine, siliciclastic, aquatic):        A = 8.14e13, E = 215.2, s = 8.3
-- The distribution is laid out below in steps of 2 kJ/mol over E +- 3 s, the shares (%)
-- normalised to 100.
local function gaussian(mean, deviation)
  local rows, total = {}, 0
  local first = math.floor((mean - 3 * deviation) / 2) * 2
  local last = math.ceil((mean + 3 * deviation) / 2) * 2
  for e = first, last, 2 do
    local w = math.exp(-0.5 * ((e - mean) / deviation) ^ 2)
    rows[#rows + 1] = { e, w }
    total = total + w
  end
  for _, row in ipairs(rows) do
    row[2] = row[2] * 100 / total
  end
  return rows
end

kineticsTemplates = {
  {
    name = 'Kerogênio total',
    components = {
      { name = 'HC', color = '#008000' },
    },
  },
}

kinectics = {
  {
    name = 'Pepper & Corvi (1995) A',
    reference = 'Pepper & Corvi (1995), Marine and Petroleum Geology 12(3), 291-319',
    type = 'A',
    description = [[Organofácies A: marinha, silicosa ou carbonática, aquática. A = 2.13e14 1/s, E = 206.4 kJ/mol, s = 8.2 kJ/mol.]],
    compFreqFact = 1,
    components = {
      { name = 'HC', proportion = 100, freqFact = 2.13e14, color = '#008000' },
    },
    data = { ['HC'] = gaussian(206.4, 8.2) },
  },
  {
    name = 'Pepper & Corvi (1995) B',
    reference = 'Pepper & Corvi (1995), Marine and Petroleum Geology 12(3), 291-319',
    type = 'B',
    description = [[Organofácies B: marinha, siliciclástica, aquática. A = 8.14e13 1/s, E = 215.2 kJ/mol, s = 8.3 kJ/mol.]],
    compFreqFact = 1,
    components = {
      { name = 'HC', proportion = 100, freqFact = 8.14e13, color = '#008000' },
    },
    data = { ['HC'] = gaussian(215.2, 8.3) },
  },
}
