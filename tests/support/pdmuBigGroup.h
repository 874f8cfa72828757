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

inline PdmSharedCurveGroup pdmuBigGroup(PdmDataManager *dm, const QString &name, int rows,
                                        double first = 1000.0, double step = 0.1,
                                        int numericCurves = pdmuBigGroupNumericCurves,
                                        bool otherKinds = true)
{
    CALL_STACK_SCOPE("pdmuBigGroup");
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    auto *index = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
    index->setUnit(Unit(QStringLiteral("m")));
    PdmSharedIndex sharedIndex = dm->createShared<PdmIndex>(index);
    sharedIndex->loadData(nullptr);
    group->setIndex(sharedIndex, group);
    // Filled through data(): an indexed write checks for a detach, which at -O0 was most of
    // the build of a million rows.
    QVector<double> depths(rows);
    double *depth = depths.data();
    for (int i = 0; i < rows; ++i)
        depth[i] = first + step * i;
    index->dataVector()->setData(depths);

    PdmCurveGroupUpdateBlock block(group);
    for (int i = 0; i < rows; i += 1000)
        index->dataVector()->setValid(i, false);
    for (int c = 0; c < numericCurves; ++c) {
        auto *curve = new PdmNumericCurve(QStringLiteral("N%1").arg(c), dm);
        curve->setUnit(Unit(QStringLiteral("m")));
        curve->setNaValue(true, PdmDefaultNaValue);
        PdmSharedCurve shared = dm->createShared<PdmCurve>(curve);
        shared->loadData(nullptr);
        group->addCurve(shared, group);
        QVector<double> values(rows);
        double *value = values.data();
        for (int i = 0; i < rows; ++i)
            value[i] = (c == 0 && i % 7 == 0) ? PdmDefaultNaValue : c * 1000.0 + (i % 997) * 0.25;
        PdmNumericVector *vector = pdmuBigGroupVector(curve->dataHandle());
        vector->setData(values);
        if (c == 0) {
            for (int i = 0; i < rows; i += 500)
                vector->setValid(i, false);
        }
    }
    if (!otherKinds)
        return group;
    QVector<QString> texts;
    for (int t = 0; t < 100; ++t)
        texts << QStringLiteral("lito %1").arg(t);
    for (int c = 0; c < pdmuBigGroupTextCurves; ++c) {
        auto *curve = new PdmTextCurve(QStringLiteral("T%1").arg(c), dm);
        PdmSharedCurve shared = dm->createShared<PdmCurve>(curve);
        shared->loadData(nullptr);
        group->addCurve(shared, group);
        QVector<QString> values(rows);
        QString *value = values.data();
        for (int i = 0; i < rows; ++i)
            value[i] = texts.at((i / (c + 1)) % texts.size());
        curve->setData(values);
    }
    for (int c = 0; c < pdmuBigGroupMultipleCurves; ++c) {
        auto *curve = new PdmMultipleNumericCurve(3, QStringLiteral("M%1").arg(c), dm);
        PdmSharedCurve shared = dm->createShared<PdmCurve>(curve);
        shared->loadData(nullptr);
        group->addCurve(shared, group);
        for (int d = 0; d < 3; ++d) {
            QVector<double> values(rows);
            double *value = values.data();
            for (int i = 0; i < rows; ++i)
                value[i] = d * 10.0 + c + (i % 113) * 0.5;
            PdmNumericVector *vector = pdmuBigGroupVector(curve->dataHandle(d));
            vector->setData(values);
            if (d == 1) {
                for (int i = 0; i < rows; i += 300)
                    vector->setValid(i, false);
            }
        }
    }
    group->setLineTracking(true);
    return group;
}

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
