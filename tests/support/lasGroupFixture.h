#ifndef LASGROUPFIXTURE_H
#define LASGROUPFIXTURE_H

// The first curve group of a LAS file as a curve group of a well: a numeric index in the
// depth column's unit (ascending) and one numeric curve per other column, NA the file's NULL.

#include "lasFile.h"
#include "lasGroupData.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmWell.h"
#include "unit.h"

#include <QString>
#include <QVector>

#include <algorithm>

inline PdmSharedCurveGroup lasGroupFromFile(PdmDataManager *dm, const PdmSharedWell &well, const QString &path,
                                            const QString &name, QString *error)
{
    LasFile file(path);
    if (!file.readFile()) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return PdmSharedCurveGroup();
    }
    file.parse(false, false, nullptr);
    file.readData();
    if (file.groups().isEmpty()) {
        *error = QStringLiteral("no curve group in %1").arg(path);
        return PdmSharedCurveGroup();
    }
    double nullValue = -999.25;
    file.nullValue(&nullValue);
    const LasGroupData &las = file.groups().first();
    const int columns = int(las.curveDefinitions().size());
    QVector<QVector<double>> values(columns);
    for (int row = 0; row < las.rowsRead(); ++row) {
        const QStringList cells = las.rowValues(row);
        bool ok = false;
        const double depth = cells.value(0).toDouble(&ok);
        if (!ok)
            continue;
        values[0] << depth;
        for (int c = 1; c < columns; ++c) {
            const double v = cells.value(c).toDouble(&ok);
            values[c] << (ok ? v : nullValue);
        }
    }
    if (values[0].size() > 1 && values[0].first() > values[0].last()) {
        for (QVector<double> &column : values)
            std::reverse(column.begin(), column.end());
    }
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    auto *index = new PdmNumericIndex(las.curveName(0), dm);
    PdmSharedIndex sharedIndex = dm->createShared<PdmIndex>(index);
    sharedIndex->loadData(nullptr);
    index->setUnit(Unit(las.curveUnit(0)));
    index->dataVector()->setData(values[0]);
    group->setIndex(sharedIndex, group);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    for (int c = 1; c < columns; ++c) {
        auto *curve = new PdmNumericCurve(las.curveName(c), dm);
        PdmSharedCurve shared = dm->createShared<PdmCurve>(curve);
        shared->loadData(nullptr);
        curve->setUnit(Unit(las.curveUnit(c)));
        curve->setNaValue(true, nullValue);
        curve->dataHandle().data()->vector()->setData(values[c]);
        group->addCurve(shared, group);
    }
    return group;
}

#endif
