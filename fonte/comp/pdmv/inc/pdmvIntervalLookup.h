#ifndef PDMVINTERVALLOOKUP_H
#define PDMVINTERVALLOOKUP_H

#include "pdmvExport.h"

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

    // The number of the interval holding depth; -1 when none does.
    int find(double depth) const;
    bool isEmpty() const { return m_rows.empty(); }

private:
    std::vector<int> m_rows;
    std::vector<double> m_tops;
    // The largest base of the usable intervals up to each one: the first whose running largest
    // base reaches a depth is the first interval whose base does.
    std::vector<double> m_reach;
};

#endif
