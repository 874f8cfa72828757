#ifndef IMPORTDATAVECTORS_H
#define IMPORTDATAVECTORS_H

// The data carriers the import finishes build from a reader's values.

#include "pdm.h"
#include "pdmData.h"
#include "pdmDataManager.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <algorithm>

// Invalid value of the new data vectors; a curve's own NA is set apart.
constexpr double importInvalidValue = -99999.0;

// A registered carrier with a copy of the values, last row first when reverse is set. An
// index's carrier is made without the invalid-value flag: an index holds no missing values,
// and a flagged one is reported by every validation of the project. A curve's carrier made with
// the curve's own NA is scanned for its limits once, not again when the curve sets it.
template <class Values>
PdmNumericDataHandle importNumericData(PdmDataManager *dm, const Values &values, bool reverse,
                                       bool hasNa = true, double na = importInvalidValue)
{
    QVector<double> copy(qsizetype(values.size()));
    if (reverse)
        std::reverse_copy(values.begin(), values.end(), copy.begin());
    else
        std::copy(values.begin(), values.end(), copy.begin());
    return PdmNumericDataHandle(dm->createShared(new PdmNumericData(copy, hasNa, na)));
}

// A registered carrier sharing the reader's values (no copy); reversed ones are copied only when
// the reader still holds them.
inline PdmNumericDataHandle importSharedNumericData(PdmDataManager *dm, QVector<double> values, bool reverse,
                                                    bool hasNa = true, double na = importInvalidValue)
{
    if (reverse)
        std::reverse(values.begin(), values.end());
    return PdmNumericDataHandle(dm->createShared(new PdmNumericData(values, hasNa, na)));
}

// The name itself when free, else "%1_%2" with a counter from 2; the result is taken.
inline QString importMakeUniqueName(const QString &name, QSet<QString> *taken)
{
    QString candidate = name;
    for (int i = 2; taken->contains(candidate); ++i)
        candidate = QStringLiteral("%1_%2").arg(name).arg(i);
    taken->insert(candidate);
    return candidate;
}

#endif
