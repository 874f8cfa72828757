#ifndef PDMDBBASEOBJECTDAO_H
#define PDMDBBASEOBJECTDAO_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QSqlDatabase>
#include <QString>

class PdmDb;

// Object-attribute groups: one ObjectAttributeGroup row per group (its id, the owner, its
// name under the owner and the free-attribute table of the owner's kind), the group's pairs
// in that table under the group's own id.
class PDMDB_EXPORT PdmDbBaseObjectDAO
{
public:
    static bool insert(QSqlDatabase &connection, const PdmSharedBaseObject &group,
                       const QString &name, PdmId idObject, const QString &tableName,
                       QString &error);
    // The row only: owner, name and table name.
    static bool updateObject(QSqlDatabase &connection, const PdmSharedBaseObject &group,
                             const QString &name, PdmId idObject, const QString &tableName,
                             QString &error);
    // The row, then the free attributes when they changed (state bit 0x02).
    static bool update(QSqlDatabase &connection, const PdmSharedBaseObject &group,
                       const QString &name, PdmId idObject, const QString &tableName,
                       QString &error);
    // The group's free attributes go with the row (schema trigger), whatever table holds them.
    static bool remove(QSqlDatabase &connection, PdmId id, const QString &tableName,
                       QString &error);
    // The base-object bridge's load: one group with its free attributes, registered.
    static PdmSharedBaseObject load(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmId id,
                                    QString &error);
    // Hangs the owner's groups on it: with lazy behind handles with the base-object bridge,
    // without loaded and registered. On failure the groups registered here are out of the
    // registry again.
    static bool loadGroups(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmObject *owner,
                           QString &error);
    // Takes the owner's loaded groups out of the registry; the owner keeps its handles.
    static void cleanupOnError(PdmObject *owner, PdmDataManager *dataManager);
};

#endif
