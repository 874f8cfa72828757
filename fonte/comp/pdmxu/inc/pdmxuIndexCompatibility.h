#ifndef PDMXUINDEXCOMPATIBILITY_H
#define PDMXUINDEXCOMPATIBILITY_H

#include "pdmxuExport.h"

#include "pdm.h"
#include "pdmWorkObject.h"

#include <QSet>

namespace pdmxu {

// Index warnings gathered while two indexes are made comparable.
enum IndexWarning {
    // One index is a vertical-depth index and the other view cannot give vertical depth.
    VerticalDepthWarning = 0,
    // The indexes belong to two wells of which exactly one has a complete vertical datum.
    DatumWarning = 1
};

// Sets up the work views of two indexes (the first is the reference) so that their values
// compare: the second in the first's unit, both in one datum and depth kind. 0 when done;
// 1 when a view, its index, group or well is missing or a view cannot load; 2 when the
// units do not convert; 3 when a view refuses its datum. The set, when given, is emptied
// first and receives the warnings.
PDMXU_EXPORT int checkIndexCompatibility(const PdmSharedWorkIndex &first, const PdmSharedWorkIndex &second,
                                         QSet<int> *warnings = nullptr);

// True when both interval views load, have as many rows and, row by row, exactly equal tops
// and bases as the views give them.
PDMXU_EXPORT bool sameIntervalValues(const PdmSharedWorkIntervalIndex &source,
                                     const PdmSharedWorkIntervalIndex &target);

} // namespace pdmxu

#endif
