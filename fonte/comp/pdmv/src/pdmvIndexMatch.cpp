#include "pdmvIndexMatch.h"

#include "callStack.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The rows of values in increasing value, without the non-finite ones; reversed or identity
// orders are made without sorting. Equal values keep their row order.
std::vector<int> pdmvAscendingRows(const std::vector<double> &values)
{
    const int n = int(values.size());
    bool increasing = true, decreasing = true;
    for (int i = 1; i < n && (increasing || decreasing); ++i) {
        if (values[size_t(i)] < values[size_t(i) - 1])
            increasing = false;
        else if (values[size_t(i)] > values[size_t(i) - 1])
            decreasing = false;
    }
    std::vector<int> rows;
    rows.reserve(size_t(n));
    if (increasing) {
        for (int i = 0; i < n; ++i)
            rows.push_back(i);
    } else if (decreasing) {
        // Runs of equal values keep their row order.
        int end = n;
        while (end > 0) {
            int begin = end - 1;
            while (begin > 0 && values[size_t(begin) - 1] == values[size_t(end) - 1])
                --begin;
            for (int i = begin; i < end; ++i)
                rows.push_back(i);
            end = begin;
        }
    } else {
        rows.resize(size_t(n));
        std::iota(rows.begin(), rows.end(), 0);
        std::stable_sort(rows.begin(), rows.end(),
                         [&values](int a, int b) { return values[size_t(a)] < values[size_t(b)]; });
    }
    // NaN breaks the order tests above (every comparison is false): sorted again without them.
    if (std::any_of(values.begin(), values.end(), [](double v) { return !std::isfinite(v); })) {
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&values](int r) { return !std::isfinite(values[size_t(r)]); }),
                   rows.end());
        std::stable_sort(rows.begin(), rows.end(),
                         [&values](int a, int b) { return values[size_t(a)] < values[size_t(b)]; });
    }
    return rows;
}

}

bool pdmvSameIndexValue(double a, double b)
{
    return a == b || std::fabs(a - b) <= pdmvIndexMatchTolerance * std::max(std::fabs(a), std::fabs(b));
}

QVector<QPair<int, int>> pdmvMatchIndexRows(const std::vector<double> &x, const std::vector<double> &y)
{
    CALL_STACK_SCOPE("pdmvMatchIndexRows");
    QVector<QPair<int, int>> pairs;
    const std::vector<int> xRows = pdmvAscendingRows(x);
    const std::vector<int> yRows = pdmvAscendingRows(y);
    size_t cursor = 0;
    const size_t yCount = yRows.size();
    bool xOrdered = true;
    int lastX = -1;
    for (const int xRow : xRows) {
        const double value = x[size_t(xRow)];
        while (cursor < yCount && y[size_t(yRows[cursor])] < value &&
               !pdmvSameIndexValue(y[size_t(yRows[cursor])], value))
            ++cursor;
        if (cursor == yCount)
            break;
        if (pdmvSameIndexValue(y[size_t(yRows[cursor])], value)) {
            pairs.append(qMakePair(xRow, yRows[cursor]));
            xOrdered = xOrdered && xRow > lastX;
            lastX = xRow;
            ++cursor;
        }
    }
    if (!xOrdered)
        std::sort(pairs.begin(), pairs.end());
    return pairs;
}
