#include "pdmvIndexMatch.h"

#include "callStack.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numeric>
#include <vector>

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
    // In blocks without a branch per value (the compiler vectorises a block): the tests of a
    // block are folded, and the walk stops at the first block that decides.
    const double *v = values.data();
    const size_t n = values.size();
    if (n == 0)
        return 1;
    int increasing = 1, decreasing = 1;
    if (!(std::fabs(v[0]) <= DBL_MAX))
        return 0;
    const size_t block = 1024;
    for (size_t start = 1; start < n && (increasing | decreasing); start += block) {
        const size_t end = std::min(n, start + block);
        int up = 1, down = 1, finite = 1;
        for (size_t i = start; i < end; ++i) {
            // Also false for NaN and the infinities.
            finite &= int(std::fabs(v[i]) <= DBL_MAX);
            up &= int(v[i] >= v[i - 1]);
            down &= int(v[i] < v[i - 1]);
        }
        if (!finite)
            return 0;
        increasing &= up;
        decreasing &= down;
    }
    return increasing ? 1 : decreasing ? -1 : 0;
}

// The merge over the rows of x and y in increasing value, row(k) giving the k-th. The pairs are
// gathered in a plain array with room for the most (pages untouched past the pairs found) and the
// list made once at their size: a list append costs several times a plain one.
template <class XRow, class YRow>
QVector<QPair<int, int>> pdmvMergeRows(const std::vector<double> &x, size_t xCount, XRow xRowAt,
                                       const std::vector<double> &y, size_t yCount, YRow yRowAt)
{
    std::vector<QPair<int, int>> pairs;
    pairs.reserve(std::min(xCount, yCount));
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
            pairs.emplace_back(xRow, yRowAt(cursor));
            xOrdered = xOrdered && xRow > lastX;
            lastX = xRow;
            ++cursor;
        }
    }
    if (!xOrdered)
        std::sort(pairs.begin(), pairs.end());
    return QVector<QPair<int, int>>(pairs.cbegin(), pairs.cend());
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
