#ifndef PDMDBWELLDAO_H
#define PDMDBWELLDAO_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QSqlDatabase>
#include <QString>

class PdmDb;
class PdmDataManager;

// Wells in table Well, their project memberships in ProjectWell, their free attributes in
// WellObjectAttribute. Removing the Well row takes the rest of the well with it (schema).
class PDMDB_EXPORT PdmDbWellDAO
{
public:
    static bool insert(QSqlDatabase &connection, const PdmSharedWell &well, QString &error);
    // Rewrites the free attributes only when they changed (state bit 0x02).
    static bool update(QSqlDatabase &connection, const PdmSharedWell &well, QString &error);
    static bool remove(QSqlDatabase &connection, PdmId id, QString &error);
    // The global group the well's row refers to (null when none), and that reference cleared:
    // the row's deletion takes the group it refers to along.
    static bool storedGlobalAttributeGroup(QSqlDatabase &connection, PdmId id, PdmId &group, QString &error);
    static bool clearGlobalAttributeGroup(QSqlDatabase &connection, PdmId id, QString &error);
    static bool addWellToProject(QSqlDatabase &connection, PdmId idWell, PdmId idProject,
                                 QString &error);
    static bool removeWellFromProject(QSqlDatabase &connection, PdmId idWell, PdmId idProject,
                                      QString &error);
    // Appends the project's well ids in the order the database returns them.
    static bool loadProjectWellList(QSqlDatabase &connection, PdmId idProject,
                                    PdmIdList &ids, QString &error);
    // The well bridge's load. With lazy its attribute groups, curve groups and zones stay
    // behind handles; without they are loaded, registered and linked to the well.
    static PdmSharedWell load(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmId id,
                              QString &error);
    // Takes what the well's handles hold out of the registry; does not delete the well.
    static PdmSharedWell cleanupOnError(PdmDataManager *dataManager, PdmWell *well);
};

#endif
