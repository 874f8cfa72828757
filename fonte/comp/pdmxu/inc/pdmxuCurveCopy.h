#ifndef PDMXUCURVECOPY_H
#define PDMXUCURVECOPY_H

#include "pdmxuExport.h"

#include "pdm.h"

#include <QString>

class PdmDataManager;
class PdmNumericVector;
class PdmuUndoCommand;

namespace pdmxu {

// True for a curve that holds lithology codes (either lithology tag): its values are never
// interpolated, a depth between two samples takes the value of the sample above.
PDMXU_EXPORT bool isLithologyCodeCurve(const PdmSharedCurve &curve);
// The value vector of a numeric curve or of one dimension of a multiple curve; null otherwise.
PDMXU_EXPORT PdmNumericVector *numericValues(const PdmSharedCurve &curve, int dimension);
// The number of rows without a value that a copy gets past the end of its source.
PDMXU_EXPORT double copyNaValue();

// Copies a curve into another group under newName as commands under parent: the copy (same
// kind, description, semantic, unit, NA value, script) is added, its origin records the
// operation with the source's origin as father, and with move the source leaves its group.
// Values go row by row onto the target index's rows; rows past the source's end take the NA
// value. Invalid marks travel with the values. False without effect when an argument is
// missing, the target has no index, already has a curve of that name, or the source's data
// cannot be loaded.
PDMXU_EXPORT bool copyCurveToGroup(PdmDataManager *dataManager, const PdmSharedCurve &source,
                                   const PdmSharedCurveGroup &target, const QString &newName, int operation,
                                   bool move, PdmuUndoCommand *parent);

// The same between two numeric-index groups, the values resampled from the source's depths
// onto the target's (both made comparable first): for lithology codes the value of the row at or
// above the depth, otherwise linear between the two source depths that
// bracket a target depth, NA outside the source's range or next to an NA or invalid sample,
// the value of the row at or above the depth for texts. An exact depth takes its row's value.
PDMXU_EXPORT bool copyNumericCurveToGroup(PdmDataManager *dataManager, const PdmSharedCurve &source,
                                          const PdmSharedCurveGroup &target, const QString &newName,
                                          int operation, bool move, PdmuUndoCommand *parent);

// Points the copy's input symbols that named curves of the source's group at the curves of
// the same names in the copy's group, by one command under parent (none when nothing changes).
PDMXU_EXPORT void relinkScriptedCurve(const PdmSharedScriptedNumericCurve &source,
                                      const PdmSharedScriptedNumericCurve &copy, PdmDataManager *dataManager,
                                      PdmuUndoCommand *parent);

} // namespace pdmxu

#endif
