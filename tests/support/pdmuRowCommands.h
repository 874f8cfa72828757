#ifndef PDMUROWCOMMANDS_H
#define PDMUROWCOMMANDS_H

// The whole-vector commands of a curve group's rows as the table editors build them: each
// curve's values and the index's values (a sequential index's rows) replaced by vectors of a
// given length.

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmVector.h"
#include "pdmuDataCommands.h"
#include "pdmuIndexDataCommands.h"

#include <QString>

#include <type_traits>

// A copy of a vector with rows values: cut at the end, or carried on past its last value.
template <class T>
inline PdmVector<T> pdmuTstResized(const PdmVector<T> &from, int rows)
{
    PdmVector<T> vector(from);
    if (vector.size() > rows)
        vector.remove(rows, vector.size() - rows);
    while (vector.size() < rows) {
        if constexpr (std::is_same_v<T, QString>)
            vector.append(QStringLiteral("r%1").arg(vector.size()));
        else
            vector.append(vector.isEmpty() ? 1.0 : vector.value(vector.size() - 1) + 1.0);
    }
    return vector;
}

inline PdmNumericVector pdmuTstResized(const PdmNumericVector &from, int rows)
{
    PdmNumericVector vector(from);
    if (vector.size() > rows)
        vector.remove(rows, vector.size() - rows);
    while (vector.size() < rows)
        vector.append(vector.isEmpty() ? 1.0 : vector.value(vector.size() - 1) + 1.0);
    return vector;
}

// The replacement commands of every curve of the group (but the one named left), each to rows
// values and shift added to every number (a text gains "+" when shift is not 0), as a table
// editor builds them after its index command.
inline void pdmuTstCurveRowCommands(const PdmSharedCurveGroup &group, int rows, PdmuUndoCommand *macro,
                                    const QString &left = QString(), double shift = 0.0)
{
    const auto shifted = [shift](PdmNumericVector vector) {
        for (qsizetype row = 0; shift != 0.0 && row < vector.size(); ++row)
            vector.replace(row, vector.value(row) + shift);
        return vector;
    };
    for (const PdmSharedCurve &curve : group->curveList()) {
        if (curve->name() == left)
            continue;
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data())) {
            const PdmSharedNumericData data = numeric->dataHandle().data();
            new PdmuUpdNumDataCommand(data, shifted(pdmuTstResized(*data->vector(), rows)), macro);
        } else if (auto *text = qobject_cast<PdmTextCurve *>(curve.data())) {
            const PdmSharedTextData data = text->dataHandle().data();
            PdmVector<QString> values = pdmuTstResized(*data->vector(), rows);
            for (qsizetype row = 0; shift != 0.0 && row < values.size(); ++row)
                values.replace(row, values.value(row) + QStringLiteral("+"));
            new PdmuUpdTextDataCommand(data, values, macro);
        } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data())) {
            for (int d = 0; d < multiple->dimensions(); ++d) {
                const PdmSharedNumericData data = multiple->dataHandle(d).data();
                new PdmuUpdNumDataCommand(data, shifted(pdmuTstResized(*data->vector(), rows)), macro);
            }
        }
    }
}

// The index command of the group to rows values (a sequential index to rows rows).
inline void pdmuTstIndexRowCommand(const PdmSharedCurveGroup &group, int rows, PdmuUndoCommand *macro, bool applyNow)
{
    const PdmSharedIndex index = group->index();
    if (const auto numeric = index.objectCast<PdmNumericIndex>()) {
        numeric->loadData();
        new PdmuUpdNumIndexDataCommand(numeric, pdmuTstResized(*numeric->dataVector(), rows), {}, macro, applyNow);
    } else if (const auto interval = index.objectCast<PdmIntervalIndex>()) {
        interval->loadData();
        new PdmuUpdIntIndexDataCommand(interval, pdmuTstResized(*interval->topVector(), rows),
                                       pdmuTstResized(*interval->baseVector(), rows), {}, macro, applyNow);
    } else if (const auto sequential = index.objectCast<PdmSequentialIndex>()) {
        new PdmuUpdSeqIndexSizeCommand(sequential, rows, {}, macro, applyNow);
    }
}


#endif
