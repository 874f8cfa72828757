#include "spsDepthlessRows.h"

#include <algorithm>
#include <cmath>

namespace {

// Relative slack of a spacing or grid comparison: depths stored as 4-byte floats still match.
constexpr double kSpacingSlack = 1e-3;

enum RowKind : char { Depth, NoDepth, NullValue };

// A value that is the null, or a depth that is a declared one: alike within a billionth.
bool spsSameDepth(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

// Marks in kinds the null-valued rows of one column that cannot be depths of it.
void spsJudgeNullRows(const double *values, std::vector<char> &kinds, const SpsDepthGrid &grid)
{
    const size_t rows = kinds.size();
    // The index's direction and its spacing per row between consecutive depths.
    size_t firstDepth = rows;
    size_t lastDepth = rows;
    for (size_t row = 0; row < rows; ++row) {
        if (kinds[row] == Depth) {
            if (firstDepth == rows)
                firstDepth = row;
            lastDepth = row;
        }
    }
    const bool gridStep = grid.declared && std::isfinite(grid.step) && grid.step != 0;
    double direction = 0;
    if (firstDepth < lastDepth && values[lastDepth] != values[firstDepth])
        direction = values[lastDepth] > values[firstDepth] ? 1 : -1;
    else if (gridStep)
        direction = grid.step > 0 ? 1 : -1;
    double smallest = HUGE_VAL;
    double largest = 0;
    if (gridStep)
        smallest = largest = std::fabs(grid.step);
    for (size_t row = firstDepth, previous = rows; row <= lastDepth && row < rows; ++row) {
        if (kinds[row] != Depth)
            continue;
        if (previous < rows) {
            const double spacing = (values[row] - values[previous]) / double(row - previous);
            if (spacing * direction <= 0) {
                direction = 0; // neither rising nor falling: no null value can be placed
                break;
            }
            smallest = std::min(smallest, std::fabs(spacing));
            largest = std::max(largest, std::fabs(spacing));
        }
        previous = row;
    }
    const auto fits = [&](double from, double to, size_t steps) {
        const double spacing = (to - from) / double(steps);
        return spacing * direction > 0 && std::fabs(spacing) >= smallest * (1 - kSpacingSlack)
               && std::fabs(spacing) <= largest * (1 + kSpacingSlack);
    };
    const auto onGrid = [&](double v) {
        if (!gridStep)
            return true;
        const double steps = (v - grid.start) / grid.step;
        if (std::fabs(steps - std::round(steps)) > kSpacingSlack)
            return false;
        if (!grid.hasStop)
            return steps > -kSpacingSlack;
        const double low = std::min(grid.start, grid.stop);
        const double high = std::max(grid.start, grid.stop);
        const double slack = std::fabs(grid.step) * kSpacingSlack;
        return v >= low - slack && v <= high + slack;
    };
    // The next depth after each row, found once: a long run of null rows stays linear. Judging
    // changes only rows up to the one judged, so what lies after it stays as found.
    std::vector<size_t> nextDepth(rows + 1, rows);
    for (size_t row = rows; row-- > 0;)
        nextDepth[row] = row + 1 < rows && kinds[row + 1] == Depth ? row + 1 : nextDepth[row + 1];
    const std::vector<char> found = kinds; // before judging, for the neighbours that are null
    size_t previous = rows;
    for (size_t row = 0; row < rows; ++row) {
        if (kinds[row] == Depth) {
            previous = row;
            continue;
        }
        if (kinds[row] != NullValue)
            continue;
        // Two rows of the same value side by side cannot both be depths of one index.
        const bool besideNull = (row > 0 && found[row - 1] == NullValue)
                                || (row + 1 < rows && found[row + 1] == NullValue);
        const size_t next = nextDepth[row];
        const double v = values[row];
        bool depth = direction != 0 && largest > 0 && !besideNull && (previous < rows || next < rows) && onGrid(v);
        // A row with no depth beside it (a file of one row) is the depth the file declares it
        // starts and stops at.
        if (!depth && !besideNull && previous == rows && next == rows && grid.hasStart)
            depth = spsSameDepth(v, grid.start) && (!grid.hasStop || spsSameDepth(v, grid.stop));
        if (depth && previous < rows)
            depth = fits(values[previous], v, row - previous);
        if (depth && next < rows)
            depth = fits(v, values[next], next - row);
        kinds[row] = depth ? Depth : NoDepth;
        if (depth)
            previous = row;
    }
}

} // namespace

SpsDepthlessRows::SpsDepthlessRows(const std::vector<const double *> &columns, size_t rows,
                                   std::initializer_list<double> nulls, const SpsDepthGrid &grid)
{
    if (rows == 0 || columns.empty())
        return;
    std::vector<char> mask(rows, 0);
    for (const double *values : columns) {
        std::vector<char> kinds(rows, Depth);
        bool anyNull = false;
        for (size_t row = 0; row < rows; ++row) {
            const double v = values[row];
            if (!std::isfinite(v)) {
                kinds[row] = NoDepth;
                anyNull = true;
                continue;
            }
            for (const double null : nulls) {
                if (spsSameDepth(v, null)) {
                    kinds[row] = NullValue;
                    anyNull = true;
                    break;
                }
            }
        }
        if (!anyNull)
            continue;
        spsJudgeNullRows(values, kinds, grid);
        for (size_t row = 0; row < rows; ++row)
            mask[row] = mask[row] || kinds[row] == NoDepth;
    }
    const size_t count = size_t(std::count(mask.begin(), mask.end(), char(1)));
    if (count == rows) {
        m_noDepth = true;
    } else if (count > 0) {
        m_leftOut = count;
        m_mask = std::move(mask);
    }
}

QString SpsDepthlessRows::leftOutText(size_t rows, const QString &where)
{
    return tr("%1 linha(s) sem profundidade em %2 não foram importadas.").arg(rows).arg(where);
}

QString SpsDepthlessRows::noDepthText(size_t rows, const QString &where)
{
    return tr("Nenhuma linha de %1 tem profundidade: as %2 linha(s) foram importadas com um índice sequencial.")
        .arg(where)
        .arg(rows);
}
