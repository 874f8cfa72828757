#ifndef PDMUTEXTS_H
#define PDMUTEXTS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "unit.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QString>

// Texts that the property dialogs, data actions and tables show for edited objects.

// "(valores diferentes)": shown for a property whose value differs between the objects.
PDMU_EXPORT QString PdmuDifferentValuesText();
// Null for no values, the value when all agree, else PdmuDifferentValuesText.
PDMU_EXPORT QString PdmuCommonValueText(const QSet<QString> &values);

// The same for the names of a set of model objects (a null object has a null name).
template <class T>
QString PdmuCommonNameText(const QSet<QSharedPointer<T>> &objects)
{
    if (objects.isEmpty())
        return QString();
    if (objects.size() > 1)
        return PdmuDifferentValuesText();
    const QSharedPointer<T> &only = *objects.cbegin();
    return only ? only->name() : QString();
}

// "::", between the parts of a full name ("W-1::RUN1::GR").
PDMU_EXPORT QString fullNameSeparator();
// Null for a null object; the name alone when there is no well (or group).
PDMU_EXPORT QString PdmuCurveGroupFullName(const PdmSharedCurveGroup &group);
PDMU_EXPORT QString PdmuCurveFullName(const PdmSharedCurve &curve);
PDMU_EXPORT QString PdmuZoneFullName(const PdmSharedZone &zone);

// The unit and the work unit of a numeric or interval index; a null unit otherwise.
PDMU_EXPORT Unit PdmuIndexUnit(const PdmSharedIndex &index);
PDMU_EXPORT Unit PdmuIndexWorkUnit(const PdmSharedIndex &index);

// Runs of repeated index values: a pair (first, r) says samples first to first + r hold the
// same value (an interval row repeats when both its top and its base do). validity gets one
// entry per sample; largestRun the sample count of the longest run (0 when none).
PDMU_EXPORT void PdmuFindDuplicateSamples(const PdmSharedIndex &index, QList<QPair<int, int>> *runs,
                              QList<bool> *validity, int *largestRun = nullptr);

#endif
