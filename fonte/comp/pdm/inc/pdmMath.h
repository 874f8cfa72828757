#ifndef PDMMATH_H
#define PDMMATH_H

#include <cmath>

// Two doubles are almost equal when their difference is below 1e-12 or at most 1e-8 times the
// larger magnitude. Index searches and the sortedness test of vectors compare with it. A NaN is
// almost equal to nothing. No call-stack scope: it runs once per sample in searches.
inline bool isAlmostEqual(double a, double b)
{
    if (a == b)
        return true;
    const double difference = std::fabs(a - b);
    if (difference < 1e-12)
        return true;
    return difference <= 1e-8 * std::fmax(std::fabs(a), std::fabs(b));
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
