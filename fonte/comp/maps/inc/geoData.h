#ifndef GEODATA_H
#define GEODATA_H

#include "mapsExport.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <ogr_spatialref.h>

// Projections of the GIS data. Every reference it builds keeps x as longitude (easting).
class MAPS_EXPORT GeoData
{
public:
    // Projection numbers: the datum alone (0, 24) or UTM (40) with the parameters (zone 1-60,
    // hemisphere: 1 north, 0 south). Bad parameters give message and an empty reference.
    static OGRSpatialReference buildProjection(int epsgDatum, int projection,
                                               const QList<QVariant> &parameters,
                                               QString *message = nullptr);
};

// The WKT text of the reference; a null text when it is empty or cannot be exported.
MAPS_EXPORT QString spatialReferenceToWkt(const OGRSpatialReference &reference);

#endif
