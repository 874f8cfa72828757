#ifndef PDMDBOBJECTDAO_H
#define PDMDBOBJECTDAO_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QSqlDatabase>
#include <QString>

class PdmDb;

// What every object load does for an object derived from PdmObject: its free attributes,
// its object-attribute groups and its origin.
class PDMDB_EXPORT PdmDbObjectDAO
{
public:
    // The object is built but not registered yet. With lazy the groups and the origin stay
    // behind handles with the database's bridges (an origin already in memory is shared).
    // On failure what this call registered is out of the registry again; the caller deletes
    // the object.
    static bool load(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmObject *object,
                     PdmId idOrigin, const QString &tableName, QString &error);
};

#endif
