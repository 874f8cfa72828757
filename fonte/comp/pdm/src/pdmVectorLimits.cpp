#include "pdmVectorLimits.h"

#include <initializer_list>

// Compiled optimised in every build (see the component's CMakeLists.txt).
namespace {

// The lowest and highest of the n values that count (NaN never does), as one pass taking them in
// order finds them: of equal ones the first, which only tells for zeros (their sign). Four
// running pairs let the processor compare four values at a time: a curve's limits are found
// each time they are first asked after it is made.
template <class Counts>
void pdmVectorLimits(const double *values, std::ptrdiff_t n, Counts counts, double *lo, double *hi)
{
    double l[4] = {*lo, *lo, *lo, *lo};
    double h[4] = {*hi, *hi, *hi, *hi};
    std::ptrdiff_t i = 0;
    for (; i + 4 <= n; i += 4) {
        for (int k = 0; k < 4; ++k) {
            const double v = values[i + k];
            const bool use = counts(v);
            l[k] = use && v < l[k] ? v : l[k];
            h[k] = use && v > h[k] ? v : h[k];
        }
    }
    for (; i < n; ++i) {
        const double v = values[i];
        const bool use = counts(v);
        l[0] = use && v < l[0] ? v : l[0];
        h[0] = use && v > h[0] ? v : h[0];
    }
    double a = l[0], b = h[0];
    for (int k = 1; k < 4; ++k) {
        a = l[k] < a ? l[k] : a;
        b = h[k] > b ? h[k] : b;
    }
    // A zero found first in another running pair may carry the other sign: the first zero in
    // order decides, as in one pass.
    for (double *limit : {&a, &b}) {
        if (*limit != 0.0)
            continue;
        for (std::ptrdiff_t j = 0; j < n; ++j) {
            if (values[j] == 0.0 && counts(values[j])) {
                *limit = values[j];
                break;
            }
        }
    }
    *lo = a;
    *hi = b;
}

} // namespace

void pdmVectorLimitsOfAll(const double *values, std::ptrdiff_t n, double *lo, double *hi)
{
    pdmVectorLimits(values, n, [](double) { return true; }, lo, hi);
}

void pdmVectorLimitsWithout(const double *values, std::ptrdiff_t n, double na, double *lo, double *hi)
{
    pdmVectorLimits(values, n, [na](double v) { return v != na; }, lo, hi);
}

void pdmVectorLimitsOfValid(const double *values, std::ptrdiff_t n, bool skipNa, double na,
                            const unsigned char *invalidBits, std::ptrdiff_t bitCount, double *lo, double *hi)
{
    double l = *lo;
    double h = *hi;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const double v = values[i];
        if ((skipNa && v == na) || (i < bitCount && ((invalidBits[i >> 3] >> (i & 7)) & 1)))
            continue;
        l = v < l ? v : l;
        h = v > h ? v : h;
    }
    *lo = l;
    *hi = h;
}
