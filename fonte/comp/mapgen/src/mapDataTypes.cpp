/*
 * Keeps the fixed catalogue of quantities that can be mapped and answers lookups by numeric id.
 * mapDataType is the single way into the table for the name and description functions, so its
 * fallback to row 0 covers them too. The table stores untranslated text; translation happens on
 * each call, so a change of language takes effect without rebuilding anything.
 */
#include "mapDataTypes.h"

#include <QCoreApplication>


// The id is also the array index: row n must carry id n, and a new type goes at the end. The first
// flag is true in rows 4 to 7, 9 and 10, whose quantity belongs to a whole layer interval; the
// second is true in rows 1 to 7, the modelling results. Row 0 doubles as the answer for unknown
// ids.
const MapDataType mapDataTypes[] = {
    {0, QT_TRANSLATE_NOOP("MapCfgTr", "Não definido"), "", false, false, ""},
    {1, QT_TRANSLATE_NOOP("MapCfgTr", "Modelagem: Temperatura"), "degC", false, true,
     QT_TRANSLATE_NOOP("MapCfgTr", "Mapeia a temperatura calculada no processo de modelagem.\nEste dado varia ao longo da camada "
               "estratigráfica e pode ser mapeado no topo, na base ou no meio desta camada.")},
    {2, QT_TRANSLATE_NOOP("MapCfgTr", "Modelagem: Fluxo térmico"), "mW/m2", false, true,
     QT_TRANSLATE_NOOP("MapCfgTr", "Mapeia o fluxo térmico calculado no processo de modelagem.\nEste dado varia ao longo da camada "
               "estratigráfica e pode ser mapeado no topo, na base ou no meio desta camada.")},
    {3, QT_TRANSLATE_NOOP("MapCfgTr", "Modelagem: Vitrinita"), "%", false, true,
     QT_TRANSLATE_NOOP("MapCfgTr", "Mapeia a reflectência da vitrinita calculada no processo de modelagem.\nEste dado varia ao longo "
               "da camada estratigráfica e pode ser mapeado no topo, na base ou no meio desta camada.")},
    {4, QT_TRANSLATE_NOOP("MapCfgTr", "Modelagem: Porosidade"), "V/V", true, true,
     QT_TRANSLATE_NOOP("MapCfgTr", "Mapeia a porosidade calculada no processo de modelagem.\nEste dado é constante dentro do intervalo "
               "de uma camada estratigráfica e só será mapeado por intervalo de camada.")},
    {5, QT_TRANSLATE_NOOP("MapCfgTr", "Modelagem: Condutividade"), "W/(m.K)", true, true,
     QT_TRANSLATE_NOOP("MapCfgTr", "Mapeia a condutividade calculada no processo de modelagem.\nEste dado é constante dentro do "
               "intervalo de uma camada estratigráfica e só será mapeado por intervalo de camada.")},
    {6, QT_TRANSLATE_NOOP("MapCfgTr", "Modelagem: Fração convertida"), "%", true, true,
     QT_TRANSLATE_NOOP("MapCfgTr", "Mapeia a fração de convertida calculada no processo de geração da modelagem.\nEste dado é "
               "constante dentro do intervalo de uma camada geradora e só será mapeado por intervalo de camada.")},
    {7, QT_TRANSLATE_NOOP("MapCfgTr", "Modelagem: Taxa de conversão"), "%/Myr", true, true,
     QT_TRANSLATE_NOOP("MapCfgTr", "Mapeia a taxa de conversão calculada no processo de geração da modelagem.\nEste dado é constante "
               "dentro do intervalo de uma camada geradora e só será mapeado por intervalo de camada.")},
    {8, QT_TRANSLATE_NOOP("MapCfgTr", "Marcador: Profundidade"), "m", false, false,
     QT_TRANSLATE_NOOP("MapCfgTr", "Mapeia a profundidade de um marcador.\nPermite gerar mapas topográficos/estruturais.\nEx: mapa de "
               "profundidade de um topo definido (camada, litologia, etc).")},
    {9, QT_TRANSLATE_NOOP("MapCfgTr", "Camada: Espessura"), "m", true, false,
     QT_TRANSLATE_NOOP("MapCfgTr", "Mapeia a espessura de uma camada.\nPermite gerar de maneira geral mapas de isópacas (espessura de "
               "uma camada).\nEx: mapas de isólitas (espessura de um determinado litotipo/litologia), mapas de "
               "isócoras (espessura de um determinado intervalo no tempo geológico).")},
    {10, QT_TRANSLATE_NOOP("MapCfgTr", "Camada: Porcentagem de litologia"), "%", true, false,
     QT_TRANSLATE_NOOP("MapCfgTr", "Mapeia a porcentagem de uma litologia dentro do intervalo de uma camada.")},
};

// Computed from the array, so an added row is counted without further edits. The count includes
// row 0, which makes 10 the highest valid id.
int mapDataTypeCount()
{
    return int(sizeof(mapDataTypes) / sizeof(mapDataTypes[0]));
}

// Does not fail: -1 or 11 returns the undefined row. The reference points into static storage and
// stays valid for the whole run.
const MapDataType &mapDataType(int id)
{
    return id >= 0 && id < mapDataTypeCount() ? mapDataTypes[id] : mapDataTypes[0];
}

QString mapDataTypeName(int id)
{
    return QCoreApplication::translate("MapCfgTr", mapDataType(id).name);
}

// The text must be looked up under the context it was marked with in the table, "MapCfgTr", or it
// comes back untranslated.
QString mapDataTypeDescription(int id)
{
    const char *text = mapDataType(id).description;
    // Row 0 has an empty description, which is returned as an empty string without asking the
    // translator.
    return *text ? QCoreApplication::translate("MapCfgTr", text) : QString();
}
