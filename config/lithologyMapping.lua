---------------------------------------------
-- Mapeamento de litologias de um projeto novo
---------------------------------------------
-- Outside lithology codes and abbreviations of the program's own default scheme. The first
-- table keeps one code per lithology (older readers); lithologyMappingCodes and
-- lithologyMappingNames keep every entry.

lithologyMapping = {
  name = 'Mapeamento Padrão',
  ['Arenito'] = 10,
  ['Siltito'] = 20,
  ['Folhelho'] = 30,
  ['Calcário'] = 40,
  ['Dolomito'] = 50,
  ['Evaporito:Halita'] = 60,
  ['Embasamento'] = 90,
}

lithologyMappingCodes = {
  [10] = 'Arenito',
  [11] = 'Arenito:Fino',
  [12] = 'Arenito:Grosso',
  [13] = 'Arenito:Argiloso',
  [20] = 'Siltito',
  [30] = 'Folhelho',
  [35] = 'Marga',
  [40] = 'Calcário',
  [41] = 'Calcário:Giz',
  [50] = 'Dolomito',
  [55] = 'Conglomerado',
  [60] = 'Evaporito:Halita',
  [61] = 'Evaporito:Anidrita',
  [70] = 'Carvão',
  [80] = 'Ígnea:Basalto',
  [81] = 'Ígnea:Diabásio',
  [90] = 'Embasamento',
  [91] = 'Embasamento:Granito',
  [92] = 'Embasamento:Gnaisse',
}

lithologyMappingNames = {
  ['ARN'] = 'Arenito',
  ['SLT'] = 'Siltito',
  ['FLH'] = 'Folhelho',
  ['MRG'] = 'Marga',
  ['CLC'] = 'Calcário',
  ['DOL'] = 'Dolomito',
  ['CGL'] = 'Conglomerado',
  ['HAL'] = 'Evaporito:Halita',
  ['ANI'] = 'Evaporito:Anidrita',
  ['CRV'] = 'Carvão',
  ['BAS'] = 'Ígnea:Basalto',
  ['GRA'] = 'Embasamento:Granito',
}
