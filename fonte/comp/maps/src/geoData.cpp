#include "geoData.h"

#include "callStack.h"

GeoData::GeoData()
{
    CALL_STACK_SCOPE("GeoData::GeoData");
}

GeoData::~GeoData()
{
    CALL_STACK_SCOPE("GeoData::~GeoData");
}
