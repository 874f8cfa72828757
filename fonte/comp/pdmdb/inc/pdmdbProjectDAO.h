#ifndef PDMDBPROJECTDAO_H
#define PDMDBPROJECTDAO_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QSqlDatabase>
#include <QString>

class PdmDb;
class PdmDataManager;

// The project root in table Project, its free attributes in ProjectObjectAttribute. Wells,
// sections and curve groups are written by their own storages; the load hangs them on.
class PDMDB_EXPORT PdmDbProjectDAO
{
public:
    static bool insert(QSqlDatabase &connection, const PdmSharedProject &project,
                       QString &error);
    // Rewrites the free attributes only when they changed (state bit 0x02).
    static bool update(QSqlDatabase &connection, const PdmSharedProject &project,
                       QString &error);
    // With lazy the attribute group, curve groups, wells and sections stay behind handles.
    static PdmSharedProject load(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmId id,
                                 QString &error);
    // Takes what the project's handles hold out of the registry; does not delete the project.
    static PdmSharedProject cleanupOnError(PdmDataManager *dataManager, PdmProject *project);
};

#endif
