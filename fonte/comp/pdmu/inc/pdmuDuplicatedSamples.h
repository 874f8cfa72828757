#ifndef PDMUDUPLICATEDSAMPLES_H
#define PDMUDUPLICATEDSAMPLES_H

#include "pdmuExport.h"

#include "pdm.h"

#include <QList>
#include <QPair>

// Runs of equal consecutive index values: one (first row, further rows) entry per run, in row
// order, for a numeric index (equal values) or an interval index (equal tops and bases); one
// validity flag per index row; the longest run's length in maxGroupSize (0 without runs). A
// sequential index, an index that cannot load or one without values gives nothing. The lists
// are cleared first.
PDMU_EXPORT void findDuplicatedSamples(const PdmSharedIndex &index, QList<QPair<int, int>> &groups,
                                       QList<bool> &validRows, int *maxGroupSize);

#endif
