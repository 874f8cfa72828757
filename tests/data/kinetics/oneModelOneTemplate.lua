---------------------------------------------
-- Arquivo gerado automaticamente
---------------------------------------------

kineticsTemplates = {
  {
    name = 'Duas frações',
    components = {
      { name = 'Óleo', color = '#ff0000' },
      { name = 'Gás', color = '#0000ff' },
    },
  },
}

kinectics = {
  {
    name = 'Tipo II',
    reference = 'Pepper & Corvi (1995)',
    type = 'II',
    age = 'Aptiano',
    formation = 'Lagoa Feia',
    basin = 'Campos',
    description = [[Duas linhas:
fim.]],
    hydrogenIndex = 612.5,
    compFreqFact = 0,
    components = {
      { name = 'Óleo', proportion = 70, freqFact = -99999, color = '#ff0000' },
      { name = 'Gás', proportion = 30, freqFact = -99999, color = '#0000ff' },
    },
    data = {
      ['Óleo'] = {
        { 200, 40, 100000000000000 },
        { 210.5, 60, 250000000000000 },
      },
      ['Gás'] = {
        { 220, 100, 1.23456789e+15 },
      },
    },
  },
}

