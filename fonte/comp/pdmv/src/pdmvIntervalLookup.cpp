/*
 * Prepares intervals for searching by depth: it drops unusable or non-finite ones, sorts the rest
 * by top and keeps row numbers, tops and reaches in three parallel vectors.
 */
#include "pdmvIntervalLookup.h"

#include "callStack.h"

#include <algorithm>
#include <cmath>
#include <limits>

PdmvIntervalLookup::PdmvIntervalLookup(const std::vector<double> &tops, const std::vector<double> &bases,
                                       const std::vector<bool> &usable)
{
    CALL_STACK_SCOPE("PdmvIntervalLookup::PdmvIntervalLookup");
    const size_t n = std::min({tops.size(), bases.size(), usable.size()});
    std::vector<int> rows;
    rows.reserve(n);
    for (size_t i = 0; i < n; ++i)
        if (usable[i] && std::isfinite(tops[i]) && std::isfinite(bases[i]))
            rows.push_back(int(i));
    // Intervals stored deepest first (an index logged upwards) are searched from the top.
    std::stable_sort(rows.begin(), rows.end(), [&tops](int a, int b) { return tops[size_t(a)] < tops[size_t(b)]; });
    m_rows = rows;
    m_tops.reserve(rows.size());
    m_reach.reserve(rows.size());
    // The reach is the deepest base so far, so it never decreases even when intervals nest: tops
    // 10, 20, 30 with bases 50, 25, 60 give 50, 50, 60.
    double reach = -std::numeric_limits<double>::infinity();
    for (const int row : rows) {
        m_tops.push_back(tops[size_t(row)]);
        reach = std::max(reach, bases[size_t(row)]);
        m_reach.push_back(reach);
    }
}
