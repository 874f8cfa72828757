/*
 * Finds the lowest and highest value of a source, skipping items without one and stopping once
 * exhausted() is true. Without a value it returns false and both outputs are 0.
 */
#include "sgItemDataSrc.h"

#include "callStack.h"

SgItemDataSrc::~SgItemDataSrc() = default;

bool SgItemDataSrc::range(double *min, double *max) const
{
    CALL_STACK_SCOPE("SgItemDataSrc::range");
    bool any = false;
    double lo = 0, hi = 0;
    const int n = numItems();
    for (int i = 0; i < n && !exhausted(); ++i) {
        double v = 0;
        if (!values(i, &v))
            continue;
        if (!any || v < lo)
            lo = v;
        if (!any || v > hi)
            hi = v;
        any = true;
    }
    if (min)
        *min = lo;
    if (max)
        *max = hi;
    return any;
}
