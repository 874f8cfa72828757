#ifndef EPSGCRSLIST_H
#define EPSGCRSLIST_H

#include "mapsExport.h"

#include <QList>
#include <QString>

// One coordinate reference system of PROJ's EPSG list.
struct EpsgCrsEntry
{
    enum Kind { Geographic2D, Projected, Other };
    int code = 0;
    QString name;
    Kind kind = Other;
};

// The EPSG systems of PROJ's database that are not deprecated, in the database's order; read once.
MAPS_EXPORT const QList<EpsgCrsEntry> &epsgCrsList();
// Those of one kind.
MAPS_EXPORT QList<EpsgCrsEntry> epsgCrsList(EpsgCrsEntry::Kind kind);

#endif
