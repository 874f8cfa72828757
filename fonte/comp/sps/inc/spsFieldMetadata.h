#ifndef SPSFIELDMETADATA_H
#define SPSFIELDMETADATA_H

#include "spsExport.h"

#include <QString>

// How a column's fields are converted.
enum SpsFieldType { SpsFieldText = 0, SpsFieldNumber = 1, SpsFieldDateTime = 2 };

// One column of a delimited-text file: its name and unit, whether it is left out or (part of)
// the index, its type and, for dates and times, the mask in Qt's notation.
struct SPS_EXPORT SpsFieldMetadata
{
    SpsFieldMetadata() = default;
    SpsFieldMetadata(const QString &name, bool ignored, bool isIndex, int type, const QString &unit,
                     const QString &dateTimeMask)
        : name(name), ignored(ignored), isIndex(isIndex), type(type), unit(unit), dateTimeMask(dateTimeMask)
    {
    }

    QString name;
    bool ignored = false;
    bool isIndex = false;
    int type = SpsFieldText;
    QString unit;
    QString dateTimeMask;
};

#endif
