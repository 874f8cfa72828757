/*
 * Computes the shortest distance between two points on an ellipsoid with Vincenty's inverse
 * formula. One overload takes the ellipsoid's numbers directly; the other reads them from a
 * spatial reference, with WGS 84 as the fallback, and passes them on. Angles are in degrees, both
 * latitudes come before both longitudes, and the result is in the unit of the semi-major axis.
 */
#include "pdmvGeodesic.h"

#include "callStack.h"

#include <ogr_spatialref.h>

#include <cmath>

namespace {
constexpr double kWgs84SemiMajor = 6378137.0;
constexpr double kWgs84InverseFlattening = 298.257223563;
}

double geodesicDistance(double a, double inverseFlattening, double latitude1, double latitude2, double longitude1,
                        double longitude2)
{
    CALL_STACK_SCOPE("geodesicDistance");
    const double degree = M_PI / 180.0;
    // An inverse flattening of zero or less means a sphere. The corrections below then vanish and
    // the result is a times sigma: one degree of the equator with a radius of 6371000 gives about
    // 111,195.
    const double f = inverseFlattening > 0 ? 1.0 / inverseFlattening : 0.0;
    const double b = a * (1 - f);
    const double L = (longitude2 - longitude1) * degree;
    const double U1 = std::atan((1 - f) * std::tan(latitude1 * degree));
    const double U2 = std::atan((1 - f) * std::tan(latitude2 * degree));
    const double sinU1 = std::sin(U1), cosU1 = std::cos(U1);
    const double sinU2 = std::sin(U2), cosU2 = std::cos(U2);
    double lambda = L, sigma = 0, sinSigma = 0, cosSigma = 0, cosSqAlpha = 0, cos2SigmaM = 0;
    // Refines the longitude difference on the auxiliary sphere until it moves by less than 1e-12
    // radians, under a hundredth of a millimetre on the Earth. The cap bounds the loop; if it is
    // reached, the last values are used.
    for (int i = 0; i < 200; ++i) {
        const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
        sinSigma = std::sqrt((cosU2 * sinLambda) * (cosU2 * sinLambda)
                             + (cosU1 * sinU2 - sinU1 * cosU2 * cosLambda) * (cosU1 * sinU2 - sinU1 * cosU2 * cosLambda));
        // Coincident points end here, before the division by sinSigma.
        if (sinSigma == 0)
            return 0;
        cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        sigma = std::atan2(sinSigma, cosSigma);
        const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        cosSqAlpha = 1 - sinAlpha * sinAlpha;
        // On the equator cos²α is 0 and so is the term it divides.
        cos2SigmaM = cosSqAlpha != 0 ? cosSigma - 2 * sinU1 * sinU2 / cosSqAlpha : 0;
        const double C = f / 16 * cosSqAlpha * (4 + f * (4 - 3 * cosSqAlpha));
        const double previous = lambda;
        lambda = L + (1 - C) * f * sinAlpha
                         * (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)));
        if (std::fabs(lambda - previous) < 1e-12)
            break;
    }
    const double uSq = cosSqAlpha * (a * a - b * b) / (b * b);
    const double A = 1 + uSq / 16384 * (4096 + uSq * (-768 + uSq * (320 - 175 * uSq)));
    const double B = uSq / 1024 * (256 + uSq * (-128 + uSq * (74 - 47 * uSq)));
    const double deltaSigma =
        B * sinSigma
        * (cos2SigmaM
           + B / 4
                 * (cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)
                    - B / 6 * cos2SigmaM * (-3 + 4 * sinSigma * sinSigma) * (-3 + 4 * cos2SigmaM * cos2SigmaM)));
    return b * A * (sigma - deltaSigma);
}

double geodesicDistance(const OGRSpatialReference &reference, double latitude1, double latitude2, double longitude1,
                        double longitude2)
{
    CALL_STACK_SCOPE("geodesicDistance");
    double a = kWgs84SemiMajor, inverse = kWgs84InverseFlattening;
    // If the reference gives no usable semi-major axis, both WGS 84 values stay, so the pair
    // remains consistent. If just the flattening cannot be read, the reference's axis is kept with
    // the WGS 84 flattening.
    if (!reference.IsEmpty()) {
        OGRErr error = OGRERR_NONE;
        const double major = reference.GetSemiMajor(&error);
        if (error == OGRERR_NONE && major > 0) {
            a = major;
            inverse = reference.GetInvFlattening(&error);
            if (error != OGRERR_NONE)
                inverse = kWgs84InverseFlattening;
        }
    }
    return geodesicDistance(a, inverse, latitude1, latitude2, longitude1, longitude2);
}
