#ifndef PDMXUCURVEMERGE_H
#define PDMXUCURVEMERGE_H

#include "pdmxuExport.h"

#include "pdm.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>

namespace pdmxu {

// The merge rules of two curves: false with the reason when they cannot be merged; true
// otherwise, with the index warnings of their groups (0 depth kinds, 1 datum on one well
// only). checkIndexes: compare the indexes of the two groups; sameKindOnly: curves of one
// kind only.
PDMXU_EXPORT bool checkCurvesMergeable(const PdmSharedCurve &first, const PdmSharedCurve &second, QString *message,
                                       QSet<int> *warnings, bool checkIndexes = true, bool sameKindOnly = true);

} // namespace pdmxu

#endif
