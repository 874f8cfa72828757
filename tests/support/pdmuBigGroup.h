#ifndef PDMUBIGGROUP_H
#define PDMUBIGGROUP_H

// A large curve group for the tests and benchmarks of row and synchronisation commands:
// a numeric index "DEPT" (first + step * row, every 1000th row invalid), 15 numeric curves
// N0..N14 (every 7th sample of N0 NA, every 500th invalid), 3 text curves T0..T2 (100
// distinct texts, shared), 2 multiple curves M0 and M1 of 3 dimensions (every 300th sample of
// dimension 1 invalid) and line tracking on: 20 curves of mixed kinds.

#include "pdmuSnapshot.h"

#include "callStack.h"
#include "pdm.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmVector.h"
#include "unit.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

constexpr int pdmuBigGroupNumericCurves = 15;
constexpr int pdmuBigGroupTextCurves = 3;
constexpr int pdmuBigGroupMultipleCurves = 2;

inline PdmNumericVector *pdmuBigGroupVector(const PdmNumericDataHandle &handle)
{
    const PdmSharedNumericData data = handle.data();
    return data ? data->vector() : nullptr;
}

// Built in the tests' model library, optimised in CI: a million rows' values and texts filled
// row by row were a third of the large-edit tests unoptimised.
PdmSharedCurveGroup pdmuBigGroup(PdmDataManager *dm, const QString &name, int rows, double first = 1000.0,
                                 double step = 0.1, int numericCurves = pdmuBigGroupNumericCurves,
                                 bool otherKinds = true);

// The snapshot of a group without its line counter: ids once given out are never given again,
// so the counter only grows and an undo leaves it above every id rather than where it was.
inline QStringList pdmuBigGroupSnapshot(PdmDataManager *dm, const PdmSharedCurveGroup &group,
                                        bool registryTail = true)
{
    CALL_STACK_SCOPE("pdmuBigGroupSnapshot");
    QStringList lines = pdmuSnapshot(dm, group, registryTail);
    static const QRegularExpression counter(QStringLiteral(" nextLineId \\d+"));
    for (QString &line : lines)
        line.remove(counter);
    return lines;
}

#endif
