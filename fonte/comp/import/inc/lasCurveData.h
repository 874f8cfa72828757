#ifndef LASCURVEDATA_H
#define LASCURVEDATA_H

#include "importExport.h"
#include "lasLargeAllocator.h"
#include "lasParameterData.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <vector>

// One built curve of a LAS curve group. Exactly one of the value vectors is filled, by the
// format kind of the definition (index curves always hold numbers).
class IMPORT_EXPORT LasCurveData
{
public:
    int isIndex = 0;
    LasParameterData definition;
    LasValues numericValues;
    QVector<QString> textValues;
    QVector<QDateTime> dateTimeValues;
};

#endif
