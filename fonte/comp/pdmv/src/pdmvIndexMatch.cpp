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

namespace {

// How the rows of an index run in increasing value without a list of them: 1 when they do in row
// order (equal values allowed), -1 when in reverse row order (strictly decreasing), 0 otherwise
// (or with a non-finite value).
int pdmvPlainOrder(const std::vector<double> &values)
{
    bool increasing = true, decreasing = true;
    for (size_t i = 0; i < values.size() && (increasing || decreasing); ++i) {
        if (!std::isfinite(values[i]))
            return 0;
        if (i > 0) {
            increasing = increasing && values[i] >= values[i - 1];
            decreasing = decreasing && values[i] < values[i - 1];
        }
    }
    return increasing ? 1 : decreasing ? -1 : 0;
}

// The merge over the rows of x and y in increasing value, row(k) giving the k-th.
template <class XRow, class YRow>
QVector<QPair<int, int>> pdmvMergeRows(const std::vector<double> &x, size_t xCount, XRow xRowAt,
                                       const std::vector<double> &y, size_t yCount, YRow yRowAt)
{
    QVector<QPair<int, int>> pairs;
    size_t cursor = 0;
    bool xOrdered = true;
    int lastX = -1;
    for (size_t k = 0; k < xCount; ++k) {
        const int xRow = xRowAt(k);
        const double value = x[size_t(xRow)];
        while (cursor < yCount && y[size_t(yRowAt(cursor))] < value &&
               !pdmvSameIndexValue(y[size_t(yRowAt(cursor))], value))
            ++cursor;
        if (cursor == yCount)
            break;
        if (pdmvSameIndexValue(y[size_t(yRowAt(cursor))], value)) {
            pairs.append(qMakePair(xRow, yRowAt(cursor)));
            xOrdered = xOrdered && xRow > lastX;
            lastX = xRow;
            ++cursor;
        }
    }
    if (!xOrdered)
        std::sort(pairs.begin(), pairs.end());
    return pairs;
}

}

QVector<QPair<int, int>> pdmvMatchIndexRows(const std::vector<double> &x, const std::vector<double> &y)
{
    CALL_STACK_SCOPE("pdmvMatchIndexRows");
    // Indexes in either plain order (the usual depth indexes) are walked in place; the others by
    // their sorted rows.
    const int xOrder = pdmvPlainOrder(x), yOrder = pdmvPlainOrder(y);
    if (xOrder != 0 && yOrder != 0) {
        const int xLast = int(x.size()) - 1, yLast = int(y.size()) - 1;
        const auto up = [](size_t k) { return int(k); };
        const auto xDown = [xLast](size_t k) { return xLast - int(k); };
        const auto yDown = [yLast](size_t k) { return yLast - int(k); };
        if (xOrder > 0)
            return yOrder > 0 ? pdmvMergeRows(x, x.size(), up, y, y.size(), up)
                              : pdmvMergeRows(x, x.size(), up, y, y.size(), yDown);
        return yOrder > 0 ? pdmvMergeRows(x, x.size(), xDown, y, y.size(), up)
                          : pdmvMergeRows(x, x.size(), xDown, y, y.size(), yDown);
    }
    const std::vector<int> xRows = pdmvAscendingRows(x);
    const std::vector<int> yRows = pdmvAscendingRows(y);
    const auto listed = [](const std::vector<int> &rows) { return [&rows](size_t k) { return rows[k]; }; };
    return pdmvMergeRows(x, xRows.size(), listed(xRows), y, yRows.size(), listed(yRows));
}
