#ifndef PDMVINTERVALLOOKUP_H
#define PDMVINTERVALLOOKUP_H

#include "pdmvExport.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// Which interval of an interval index holds a depth, by binary search, so the depths may come in
// any order. Intervals that cannot be used (no sample, invalid top or base) are passed over. A
// depth on the base of one interval and the top of the next belongs to the first; tops and bases
// belong to their interval.
class PDMV_EXPORT PdmvIntervalLookup
{
public:
    // One entry per interval, in index order; usable false passes the interval over.
    PdmvIntervalLookup(const std::vector<double> &tops, const std::vector<double> &bases,
                       const std::vector<bool> &usable);

    // The number of the interval holding depth; -1 when none does. Inline: asked once per point
    // of a plot, a million times in a fill.
    int find(double depth) const
    {
        if (m_rows.empty() || !(depth >= m_tops.front()))
            return -1;
        const auto it = std::lower_bound(m_reach.begin(), m_reach.end(), depth);
        if (it == m_reach.end())
            return -1;
        const size_t at = size_t(it - m_reach.begin());
        return m_tops[at] <= depth ? m_rows[at] : -1;
    }
    bool isEmpty() const { return m_rows.empty(); }

private:
    std::vector<int> m_rows;
    std::vector<double> m_tops;
    // The largest base of the usable intervals up to each one: the first whose running largest
    // base reaches a depth is the first interval whose base does.
    std::vector<double> m_reach;
};

#endif
