/*
 * Supplies the fallbacks for a point source: no plain arrays on offer, and block reads done one
 * sample at a time through values().
 */
#include "sgPointDataSrc.h"

SgPointDataSrc::~SgPointDataSrc() = default;

bool SgPointDataSrc::plainArrays(PlainArrays *) const
{
    return false;
}

int SgPointDataSrc::blockValues(int first, int step, int count, double *x, double *y, bool *valid) const
{
    for (int k = 0; k < count; ++k) {
        if (exhausted())
            return k;
        x[k] = 0;
        y[k] = 0;
        valid[k] = values(first + k * step, &x[k], &y[k]);
    }
    return count;
}
