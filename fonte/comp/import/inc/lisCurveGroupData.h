#ifndef LISCURVEGROUPDATA_H
#define LISCURVEGROUPDATA_H

#include "lisConstantValue.h"
#include "lisCurve.h"

#include <QList>
#include <QMap>
#include <QString>

// One logical file of a LIS file as a curve group to import. sequentialIndex: the file gave no
// usable depths, so the index holds the row numbers 1..n and the group is imported with a
// sequential index.
struct LisCurveGroupData {
    QString name;
    LisCurve indexCurve;
    QList<LisCurve> curves;
    bool discarded = false;
    bool sequentialIndex = false;
    QMap<QString, LisConstantValue> constants;
};

#endif
