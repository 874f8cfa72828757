#ifndef SGFILLWALK_H
#define SGFILLWALK_H

// Sample walks shared by the fill object and the filler (internal to the library). They take a
// source or an SgFillSamples over one: anything with values(i, x, y) and exhausted().

#include "sgPointDataSrc.h"

#include <algorithm>
#include <cmath>
#include <memory>

// A source's samples for the walks of one build or one draw: read in place where the source
// gives its arrays (plainArrays), else through blockValues in runs ahead of the walk, instead of
// one virtual call each. Answers as the source's values(): a valid sample from what is held; an
// invalid one asked for its values, an index outside what can be held (the source's rows, or its
// current domain limits at bind time) and anything once the source is exhausted, from values()
// itself (a source need not write the values of an invalid sample, nor of an index it does not
// hold). reset() wherever the source may have changed (events let through): what is held is
// asked again.
class SgFillSamples
{
public:
    explicit SgFillSamples(SgPointDataSrc *source = nullptr) { bind(source); }

    void bind(SgPointDataSrc *source)
    {
        m_source = source;
        m_lo = 0;
        m_hi = -1;
        int first = 0, last = 0;
        if (source && source->currentDomainLimits(&first, &last)) {
            m_lo = std::max(0, std::min(first, last));
            m_hi = std::max(first, last);
        }
        reset();
    }
    void reset()
    {
        m_base = 0;
        m_count = 0;
        m_run = kFirstRun;
        m_x = m_blockX.get();
        m_y = m_blockY.get();
        m_valid = m_blockValid.get();
        m_inPlace = false;
        m_hasNa = false;
        SgPointDataSrc::PlainArrays plain;
        if (m_source && m_source->plainArrays(&plain) && plain.rows > 0) {
            m_inPlace = true;
            m_x = plain.x;
            m_y = plain.y;
            m_valid = nullptr;
            m_count = plain.rows;
            m_hasNa = plain.hasNa;
            m_na = plain.na;
        }
    }
    SgPointDataSrc *source() const { return m_source; }
    bool exhausted() const { return m_source->exhausted(); }
    bool sorted() const { return m_source->sorted(); }

    bool values(int i, double *x, double *y)
    {
        // A source stopped meanwhile (by another reader, say) answers nothing more: asked itself.
        if (m_source->exhausted())
            return m_source->values(i, x, y);
        const unsigned k = unsigned(i - m_base);
        if (k < unsigned(m_count)) {
            if (heldValid(k)) {
                if (x)
                    *x = m_x[k] + 0.0;
                if (y)
                    *y = m_y[k] + 0.0;
                return true;
            }
            if (!x && !y)
                return false;
        }
        return miss(i, x, y);
    }

    // fillNextValid(this, i, step, limit) and then, for the sample found, values(j, x, y); -1
    // (x and y untouched) when there is none. Over the samples held it walks them itself.
    [[gnu::always_inline]] int nextValid(int i, int step, int limit, double *x, double *y)
    {
        if (m_source->exhausted())
            return nextValidRead(i + step, step, limit, x, y);
        for (int j = i + step; step > 0 ? j <= limit : j >= limit; j += step) {
            const unsigned k = unsigned(j - m_base);
            if (k < unsigned(m_count)) {
                if (!heldValid(k))
                    continue;
                *x = m_x[k] + 0.0;
                *y = m_y[k] + 0.0;
                return j;
            }
            return nextValidRead(j, step, limit, x, y);
        }
        return -1;
    }

    // The walk of a search: from sample *i (its values *x, *y) to the next valid one towards
    // limit, as long as keep(y, i) holds and i is not limit; the sample left each time in *prev,
    // *xPrev, *yPrev. With none valid before limit (a stopped script's source), the walk goes to
    // limit and asks its values.
    template <class Keep>
    void walkWhile(Keep keep, int step, int limit, int *i, int *prev, double *x, double *y, double *xPrev,
                   double *yPrev)
    {
        int at = *i, left = *prev;
        double ax = *x, ay = *y, lx = *xPrev, ly = *yPrev;
        // What is held, in locals: read again after each read of the source.
        int base = 0, end = 0;
        const double *hx = nullptr, *hy = nullptr;
        const bool *hv = nullptr;
        bool plain = false, hasNa = false;
        double na = 0;
        const auto take = [&]() {
            // Nothing held for a stopped source: every sample from values() itself.
            const bool live = !m_source->exhausted();
            base = m_base;
            end = live ? m_base + m_count : m_base;
            hx = m_x;
            hy = m_y;
            hv = m_valid;
            plain = m_inPlace;
            hasNa = m_hasNa;
            na = m_na;
        };
        take();
        // Held samples from j on towards limit (inclusive): the first valid one, or -1 with j at the
        // first sample not held (past limit when every one is held and invalid).
        const auto scan = [&](int &j, int step, int limit) {
            for (; step > 0 ? j <= limit : j >= limit; j += step) {
                if (j < base || j >= end)
                    return -1;
                const int k = j - base;
                if (plain ? !(hasNa && hy[k] == na) : hv[k]) {
                    ax = hx[k] + 0.0;
                    ay = hy[k] + 0.0;
                    return j;
                }
            }
            return -1;
        };
        while (keep(ay, at) && at != limit) {
            left = at;
            lx = ax;
            ly = ay;
            int j = at + step;
            int next = step > 0 ? scan(j, 1, limit) : scan(j, -1, limit);
            if (next < 0) {
                // The rest read into members, so that the walk's own values stay in registers.
                m_readX = ax;
                m_readY = ay;
                const bool inside = step > 0 ? j <= limit : j >= limit;
                next = inside ? nextValidRead(j, step, limit, &m_readX, &m_readY) : -1;
                at = next < 0 ? limit : next;
                if (next < 0)
                    values(at, &m_readX, &m_readY);
                ax = m_readX;
                ay = m_readY;
                take();
            } else {
                at = next;
            }
        }
        *i = at;
        *prev = left;
        *x = ax;
        *y = ay;
        *xPrev = lx;
        *yPrev = ly;
    }

private:
    static constexpr int kFirstRun = 64;
    // Blocks of 512 samples stay in the first-level cache with the walk's own data.
    static constexpr int kLongestRun = 512;

    // Arrays in place: valid unless NA; a block: as blockValues gave it.
    bool heldValid(unsigned k) const { return m_inPlace ? !(m_hasNa && m_y[k] == m_na) : m_valid[k]; }

    // nextValid from sample j on, which is not held: out of line, as the reads of blocks.
    [[gnu::noinline]] int nextValidRead(int j, int step, int limit, double *x, double *y)
    {
        for (; step > 0 ? j <= limit : j >= limit; j += step) {
            if (values(j, nullptr, nullptr)) {
                values(j, x, y);
                return j;
            }
            if (m_source->exhausted())
                return -1;
        }
        return -1;
    }

    [[gnu::noinline]] bool miss(int i, double *x, double *y)
    {
        const bool held = unsigned(i - m_base) < unsigned(m_count);
        if (held || m_inPlace || i < m_lo || i > m_hi || m_source->exhausted())
            return m_source->values(i, x, y);
        // A walk on from either end of the last block reads longer runs; a jump starts short.
        const bool forward = m_count > 0 && i == m_base + m_count;
        const bool backward = m_count > 0 && i == m_base - 1;
        m_run = forward || backward ? std::min(kLongestRun, m_run * 2) : kFirstRun;
        const int from = backward ? std::max(m_lo, i - m_run + 1) : i;
        const int to = backward ? i : std::min(m_hi, i + m_run - 1);
        const int want = to - from + 1;
        if (m_capacity < want) {
            m_blockX.reset(new double[size_t(want)]);
            m_blockY.reset(new double[size_t(want)]);
            m_blockValid.reset(new bool[size_t(want)]);
            m_capacity = want;
            m_x = m_blockX.get();
            m_y = m_blockY.get();
            m_valid = m_blockValid.get();
        }
        int got = m_source->blockValues(from, 1, want, m_blockX.get(), m_blockY.get(), m_blockValid.get());
        // The sample that stopped a script is the last one read: asked again on its own.
        if (m_source->exhausted())
            got = std::min(got, want) - 1;
        m_base = from;
        m_count = std::max(0, std::min(got, want));
        const unsigned k = unsigned(i - m_base);
        if (k < unsigned(m_count) && (m_valid[k] || (!x && !y)))
            return values(i, x, y);
        return m_source->values(i, x, y);
    }

    SgPointDataSrc *m_source = nullptr; // owner: the fill whose build or draw holds this reader observes the source and stops once it is lost
    int m_lo = 0, m_hi = -1;
    // What is held: samples m_base .. m_base + m_count - 1.
    int m_base = 0, m_count = 0, m_run = kFirstRun, m_capacity = 0;
    const double *m_x = nullptr;
    const double *m_y = nullptr;
    const bool *m_valid = nullptr;
    bool m_inPlace = false;
    bool m_hasNa = false;
    double m_na = 0;
    double m_readX = 0, m_readY = 0;
    std::unique_ptr<double[]> m_blockX, m_blockY;
    std::unique_ptr<bool[]> m_blockValid;
};

// Walk direction from first to last (a descending source has its low domain at the end).
inline int fillStep(int a, int b) { return b >= a ? 1 : -1; }

// The next valid sample after i towards limit (inclusive); -1 when there is none.
template <class Source>
int fillNextValid(Source *d, int i, int step, int limit)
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
template <class Source>
double fillValueAt(Source *d, double x, int i, int step, int limit, bool logX = false, bool logY = false)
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
template <class Source>
bool fillValidEnds(Source *d, int *first, int *last)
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
