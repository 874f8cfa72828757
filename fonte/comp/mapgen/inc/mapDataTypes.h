#ifndef MAPDATATYPES_H
#define MAPDATATYPES_H

#include "mapgenExport.h"

#include <QString>

// What a map shows: one row per value a map configuration stores as its data type.
struct MapDataType
{
    int id;
    const char *name;        // untranslated; shown through the context "MapCfgTr"
    const char *unit;
    bool intervalOnly;       // constant within a layer: mapped over the whole layer interval only
    bool basinModel;         // from basin-model results, referred to a stratigraphic layer
    const char *description; // untranslated, like the name
};

enum MapDataTypeId {
    MapDataNone = 0,
    MapDataModelTemperature = 1,
    MapDataModelHeatFlow = 2,
    MapDataModelVitrinite = 3,
    MapDataModelPorosity = 4,
    MapDataModelConductivity = 5,
    MapDataModelConvertedFraction = 6,
    MapDataModelConversionRate = 7,
    MapDataMarkerDepth = 8,
    MapDataLayerThickness = 9,
    MapDataLithologyPercentage = 10
};

MAPGEN_EXPORT extern const MapDataType mapDataTypes[];
MAPGEN_EXPORT int mapDataTypeCount();
// The row of an id; row 0 ("Não definido") for an id outside the table.
MAPGEN_EXPORT const MapDataType &mapDataType(int id);
MAPGEN_EXPORT QString mapDataTypeName(int id);
MAPGEN_EXPORT QString mapDataTypeDescription(int id);

#endif
