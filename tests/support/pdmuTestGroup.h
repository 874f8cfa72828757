#ifndef PDMUTESTGROUP_H
#define PDMUTESTGROUP_H

#include "pdm.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmVector.h"

#include <QString>
#include <QStringList>

#include <type_traits>

enum PdmuTstIndexKind { PdmuTstNumeric, PdmuTstSequential, PdmuTstInterval };

QString pdmuTstNumber(double v);

template <class Interface>
void pdmuTstDump(const QString &name, const Interface &vector, QStringList *out)
{
    QStringList cells;
    for (qsizetype row = 0; row < vector.size(); ++row) {
        QString cell;
        if constexpr (std::is_same_v<std::decay_t<decltype(vector.value(row))>, QString>)
            cell = QStringLiteral("'") + vector.value(row) + QStringLiteral("'");
        else
            cell = pdmuTstNumber(vector.value(row));
        if (!vector.isValid(row))
            cell += QStringLiteral("!");
        cells << cell;
    }
    out->append(name + QStringLiteral(": ") + cells.join(QLatin1Char(' ')));
}

// Every value and invalid flag of the group (invalid ones marked "!"), and its line ids.
QStringList pdmuTstSnapshot(const PdmSharedCurveGroup &group);

PdmNumericCurve *pdmuTstNumeric(const PdmSharedCurveGroup &group);

PdmTextCurve *pdmuTstText(const PdmSharedCurveGroup &group);

PdmMultipleNumericCurve *pdmuTstMultiple(const PdmSharedCurveGroup &group);

// Rows 0..rows-1 with curves "b" (numeric, NA -99999), "a" (text, NA "n/a") and "c" (two
// dimensions, NA -1 on the first). Row 1 holds NA values and invalid flags everywhere; row 2
// an invalid top only; line tracking on.
PdmSharedCurveGroup pdmuTstMakeGroup(PdmDataManager *dm, PdmuTstIndexKind kind, int rows,
                                     PdmId groupId = PdmId());

#endif
