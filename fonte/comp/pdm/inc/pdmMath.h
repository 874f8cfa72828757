#ifndef PDMMATH_H
#define PDMMATH_H

#include <cmath>

// Two doubles are almost equal when their difference is below the absolute tolerance or at most
// the relative tolerance times the larger magnitude. Equal values (infinities too) are equal at
// once; a NaN is almost equal to nothing, and so is an infinity to anything but itself (the
// relative bound would be infinite). No call-stack scope: it runs once per sample.
inline bool isAlmostEqual(double a, double b, double relative = 1e-8, double absolute = 1e-12)
{
    if (a == b)
        return true;
    const double difference = std::fabs(a - b);
    if (difference < absolute)
        return true;
    if (!std::isfinite(difference))
        return false;
    return difference <= relative * std::fmax(std::fabs(a), std::fabs(b));
}

inline bool isNotAlmostEqual(double a, double b, double relative = 1e-8, double absolute = 1e-12)
{
    return !isAlmostEqual(a, b, relative, absolute);
}

// a > b, or a and b equal within the absolute tolerance or within the relative tolerance of the
// larger magnitude. Layers compare their base with their top with it (1e-8, 1e-12).
inline bool isGreaterOrAlmostEqual(double a, double b, double relative, double absolute)
{
    if (a > b)
        return true;
    const double difference = std::fabs(a - b);
    if (difference < absolute)
        return true;
    return difference <= relative * std::fmax(std::fabs(a), std::fabs(b));
}

#endif
