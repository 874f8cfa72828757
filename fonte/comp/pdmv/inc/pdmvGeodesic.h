#ifndef PDMVGEODESIC_H
#define PDMVGEODESIC_H

#include "pdmvExport.h"

class OGRSpatialReference;

// The distance in metres between two points on an ellipsoid (semi-major axis in metres, inverse
// flattening; 0 for a sphere) by Vincenty's inverse formula; angles in degrees.
PDMV_EXPORT double geodesicDistance(double semiMajor, double inverseFlattening, double latitude1,
                                    double latitude2, double longitude1, double longitude2);
// The same on the ellipsoid of a reference; WGS 84 when the reference has none.
PDMV_EXPORT double geodesicDistance(const OGRSpatialReference &reference, double latitude1, double latitude2,
                                    double longitude1, double longitude2);

#endif
