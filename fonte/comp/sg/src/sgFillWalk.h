#ifndef SGFILLWALK_H
#define SGFILLWALK_H

// Sample walks shared by the fill object and the filler (internal to the library).

#include "sgPointDataSrc.h"

#include <cmath>

// Walk direction from first to last (a descending source has its low domain at the end).
inline int fillStep(int a, int b) { return b >= a ? 1 : -1; }

// The next valid sample after i towards limit (inclusive); -1 when there is none.
inline int fillNextValid(SgPointDataSrc *d, int i, int step, int limit)
{
    for (int j = i + step; step > 0 ? j <= limit : j >= limit; j += step) {
        if (d->values(j, nullptr, nullptr))
            return j;
        // A stopped script answers nothing more: the walk ends, not after every index.
        if (d->exhausted())
            return -1;
    }
    return -1;
}

inline double fillLog(double v, bool on) { return on ? std::log10(v) : v; }

// The value at domain x from sample i, interpolated towards the next valid sample in step's
// direction. Equal domain values (duplicate depths) give the sample's value, never a division by 0.
inline double fillValueAt(SgPointDataSrc *d, double x, int i, int step, int limit, bool logX = false, bool logY = false)
{
    double xi = 0, yi = 0;
    d->values(i, &xi, &yi);
    if (x == xi)
        return yi;
    const int j = fillNextValid(d, i, step, limit);
    double xj = 0, yj = 0;
    if (j < 0 || !d->values(j, &xj, &yj))
        return yi;
    const double lxi = fillLog(xi, logX), lxj = fillLog(xj, logX), lx = fillLog(x, logX);
    if (!(std::fabs(lxj - lxi) > 0) || !std::isfinite(lxj - lxi))
        return yi;
    const double lyi = fillLog(yi, logY), lyj = fillLog(yj, logY);
    const double v = lyi + (lyj - lyi) * (lx - lxi) / (lxj - lxi);
    return logY ? std::pow(10.0, v) : v;
}

// First index narrowed to a valid sample towards last and the reverse; false when none is valid.
inline bool fillValidEnds(SgPointDataSrc *d, int *first, int *last)
{
    const int step = fillStep(*first, *last);
    int a = *first, b = *last;
    while (!d->values(a, nullptr, nullptr)) {
        if (a == b || d->exhausted())
            return false;
        a += step;
    }
    while (!d->values(b, nullptr, nullptr)) {
        if (b == a || d->exhausted())
            return false;
        b -= step;
    }
    *first = a;
    *last = b;
    return true;
}

#endif
