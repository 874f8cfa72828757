-- Curve-group templates installed with the program. Each entry of templateList describes an
-- empty curve group: its index and its curves (fields). Templates of the project's and the
-- user's "Templates" folders are read after this file; one with the same shortTitle wins.
-- Every tag must exist in pdmSemantics.lua and every unit in the unit database.

templateList = {
  {
    shortTitle = tr('Perfis convencionais'),
    title = tr('Perfis convencionais de poço aberto'),
    description = tr('Profundidade medida'),
    indexName = 'DEPT',
    indexType = 'numeric',
    indexUnit = 'm',
    indexSemanticTag = 'depth',
    fields = {
      { name = 'GR', curveType = 'numeric', unit = 'gAPI', naValue = -999.25, semanticTag = 'gammaray',
        description = tr('Raios gama') },
      { name = 'SP', curveType = 'numeric', unit = 'mV', naValue = -999.25, semanticTag = 'spontaneouspotential',
        description = tr('Potencial espontâneo') },
      { name = 'ILD', curveType = 'numeric', unit = 'ohm.m', naValue = -999.25, semanticTag = 'deepresistivity',
        description = tr('Resistividade profunda') },
      { name = 'RHOB', curveType = 'numeric', unit = 'g/cm3', naValue = -999.25, semanticTag = 'density',
        description = tr('Densidade') },
      { name = 'NPHI', curveType = 'numeric', unit = 'v/v', naValue = -999.25, semanticTag = 'neutronporosity',
        description = tr('Porosidade neutrônica') },
      { name = 'DT', curveType = 'numeric', unit = 'us/ft', naValue = -999.25, semanticTag = 'sonic',
        description = tr('Vagarosidade compressional') },
      { name = 'CALI', curveType = 'numeric', unit = 'in', naValue = -999.25, semanticTag = 'caliper',
        description = tr('Cáliper') },
    },
  },
  {
    shortTitle = tr('Levantamento direcional'),
    title = tr('Levantamento direcional do poço'),
    description = tr('Profundidade medida'),
    indexName = 'MD',
    indexType = 'numeric',
    indexUnit = 'm',
    indexSemanticTag = 'depth',
    fields = {
      { name = 'INC', curveType = 'numeric', unit = 'deg', naValue = -999.25, semanticTag = 'inclination',
        description = tr('Inclinação') },
      { name = 'AZI', curveType = 'numeric', unit = 'deg', naValue = -999.25, semanticTag = 'azymuth',
        description = tr('Azimute') },
    },
  },
  {
    shortTitle = tr('Tabela de intervalos'),
    title = tr('Tabela de intervalos em profundidade'),
    description = tr('Topo e base de cada intervalo'),
    indexName = tr('Intervalo'),
    indexType = 'interval',
    indexUnit = 'm',
    indexSemanticTag = 'depth',
    fields = {
      { name = tr('Fácies'), curveType = 'text', naValue = '', semanticTag = 'facies',
        description = tr('Fácies do intervalo') },
      { name = tr('Litologia'), curveType = 'text', naValue = '', semanticTag = 'lithologyexternaldata',
        description = tr('Litologia do intervalo') },
    },
  },
}
