#ifndef PDMVINDEXMATCH_H
#define PDMVINDEXMATCH_H

#include "pdmvExport.h"

#include <QPair>
#include <QVector>

#include <vector>

// Relative tolerance under which two index values (already in one unit) are the same depth:
// values equal after a unit conversion rarely are to the last bit.
constexpr double pdmvIndexMatchTolerance = 1e-9;

PDMV_EXPORT bool pdmvSameIndexValue(double a, double b);

// The rows of two indexes that hold the same value (within pdmvIndexMatchTolerance), as
// (x row, y row) pairs in increasing x row. Each y row pairs at most once; among equal values the
// rows pair in order. Increasing, decreasing and unsorted indexes give the same pairs; a
// non-finite value pairs with nothing. Linear for ordered indexes, n log n otherwise.
PDMV_EXPORT QVector<QPair<int, int>> pdmvMatchIndexRows(const std::vector<double> &x, const std::vector<double> &y);

#endif
