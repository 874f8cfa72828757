---------------------------------------------
-- Arquivo gerado automaticamente
---------------------------------------------

-- Kinetics library imported into every new project: the bulk kerogen-to-hydrocarbon
-- kinetics of two organofacies after Pepper, A. S. & Corvi, P. J. (1995), "Simple kinetic
-- models of petroleum formation. Part I: oil and gas generation from kerogen", Marine and
-- Petroleum Geology 12(3), 291-319: one frequency factor A (1/s) and a Gaussian distribution
-- of activation energies of mean E and deviation s (kJ/mol).
--   A (marine, siliceous/carbonate, aquatic):  A = 2.13e14, E = 206.4, s = 8.2
--   B (marine, siliciclastic, aquatic):        A = 8.14e13, E = 215.2, s = 8.3
-- The distributions are laid out in steps of 2 kJ/mol over E +- 3 s, the shares (%)
-- normalised to 100.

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
    age = '',
    formation = '',
    basin = '',
    description = [[Organofácies A: marinha, silicosa ou carbonática, aquática. A = 2.13e+14 1/s, E = 206.4 kJ/mol, s = 8.2 kJ/mol.]],
    compFreqFact = 1,
    components = {
      { name = 'HC', proportion = 100, freqFact = 2.13e+14, color = '#008000' },
    },
    data = {
      ['HC'] = {
        { 180, 0.0546718, 2.13e+14 },
        { 182, 0.116379, 2.13e+14 },
        { 184, 0.233426, 2.13e+14 },
        { 186, 0.441153, 2.13e+14 },
        { 188, 0.785585, 2.13e+14 },
        { 190, 1.31814, 2.13e+14 },
        { 192, 2.08399, 2.13e+14 },
        { 194, 3.10451, 2.13e+14 },
        { 196, 4.35768, 2.13e+14 },
        { 198, 5.76344, 2.13e+14 },
        { 200, 7.18246, 2.13e+14 },
        { 202, 8.43391, 2.13e+14 },
        { 204, 9.33146, 2.13e+14 },
        { 206, 9.72824, 2.13e+14 },
        { 208, 9.55616, 2.13e+14 },
        { 210, 8.84499, 2.13e+14 },
        { 212, 7.71393, 2.13e+14 },
        { 214, 6.33897, 2.13e+14 },
        { 216, 4.90824, 2.13e+14 },
        { 218, 3.58095, 2.13e+14 },
        { 220, 2.4617, 2.13e+14 },
        { 222, 1.59454, 2.13e+14 },
        { 224, 0.973198, 2.13e+14 },
        { 226, 0.559669, 2.13e+14 },
        { 228, 0.303267, 2.13e+14 },
        { 230, 0.154841, 2.13e+14 },
        { 232, 0.0744917, 2.13e+14 },
      },
    },
  },
  {
    name = 'Pepper & Corvi (1995) B',
    reference = 'Pepper & Corvi (1995), Marine and Petroleum Geology 12(3), 291-319',
    type = 'B',
    age = '',
    formation = '',
    basin = '',
    description = [[Organofácies B: marinha, siliciclástica, aquática. A = 8.14e+13 1/s, E = 215.2 kJ/mol, s = 8.3 kJ/mol.]],
    compFreqFact = 1,
    components = {
      { name = 'HC', proportion = 100, freqFact = 8.14e+13, color = '#008000' },
    },
    data = {
      ['HC'] = {
        { 190, 0.0958671, 8.14e+13 },
        { 192, 0.193549, 8.14e+13 },
        { 194, 0.36872, 8.14e+13 },
        { 196, 0.662805, 8.14e+13 },
        { 198, 1.12424, 8.14e+13 },
        { 200, 1.79934, 8.14e+13 },
        { 202, 2.71738, 8.14e+13 },
        { 204, 3.87234, 8.14e+13 },
        { 206, 5.20689, 8.14e+13 },
        { 208, 6.60642, 8.14e+13 },
        { 210, 7.9093, 8.14e+13 },
        { 212, 8.93497, 8.14e+13 },
        { 214, 9.52427, 8.14e+13 },
        { 216, 9.57973, 8.14e+13 },
        { 218, 9.09198, 8.14e+13 },
        { 220, 8.14229, 8.14e+13 },
        { 222, 6.88047, 8.14e+13 },
        { 224, 5.48622, 8.14e+13 },
        { 226, 4.12773, 8.14e+13 },
        { 228, 2.93044, 8.14e+13 },
        { 230, 1.96308, 8.14e+13 },
        { 232, 1.24087, 8.14e+13 },
        { 234, 0.740112, 8.14e+13 },
        { 236, 0.416535, 8.14e+13 },
        { 238, 0.221202, 8.14e+13 },
        { 240, 0.110844, 8.14e+13 },
        { 242, 0.0524102, 8.14e+13 },
      },
    },
  },
}

