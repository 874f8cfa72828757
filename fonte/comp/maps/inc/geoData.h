#ifndef GEODATA_H
#define GEODATA_H

#include "mapsExport.h"

// The GIS data list of a project.
class MAPS_EXPORT GeoData
{
public:
    GeoData();
    ~GeoData();
};

#endif
