#ifndef PDMVECTORLIMITS_H
#define PDMVECTORLIMITS_H

#include <cstddef>

// The lowest and highest of the n values (NaN never counts), as one pass taking them in order
// finds them, starting from *lo and *hi: of equal ones the first, which only tells for zeros.
void pdmVectorLimitsOfAll(const double *values, std::ptrdiff_t n, double *lo, double *hi);
// The same, skipping the values equal to na.
void pdmVectorLimitsWithout(const double *values, std::ptrdiff_t n, double na, double *lo, double *hi);
// The same, skipping the values equal to na when skipNa and those whose bit is set in the first
// bitCount bits of invalidBits (a QBitArray's bits(): the lowest bit of each byte first).
void pdmVectorLimitsOfValid(const double *values, std::ptrdiff_t n, bool skipNa, double na,
                            const unsigned char *invalidBits, std::ptrdiff_t bitCount, double *lo, double *hi);

#endif
