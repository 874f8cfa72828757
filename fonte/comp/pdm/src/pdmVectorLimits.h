#ifndef PDMVECTORLIMITS_H
#define PDMVECTORLIMITS_H

#include <cstddef>

// The lowest and highest of the n values (NaN never counts), as one pass taking them in order
// finds them, starting from *lo and *hi: of equal ones the first, which only tells for zeros.
void pdmVectorLimitsOfAll(const double *values, std::ptrdiff_t n, double *lo, double *hi);
// The same, skipping the values equal to na.
void pdmVectorLimitsWithout(const double *values, std::ptrdiff_t n, double na, double *lo, double *hi);

#endif
