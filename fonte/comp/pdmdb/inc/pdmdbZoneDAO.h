#ifndef PDMDBZONEDAO_H
#define PDMDBZONEDAO_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QSqlDatabase>
#include <QString>

class PdmDb;

// Zones of wells in table Zone, their free attributes in ZoneObjectAttribute. A zone only
// names its attribute group (one of its well's), which is stored with the well.
class PDMDB_EXPORT PdmDbZoneDAO
{
public:
    static bool insert(QSqlDatabase &connection, const PdmSharedZone &zone, PdmId idWell,
                       QString &error);
    // Rewrites the free attributes only when they changed (state bit 0x02).
    static bool update(QSqlDatabase &connection, const PdmSharedZone &zone, PdmId idWell,
                       QString &error);
    static bool updateOwner(QSqlDatabase &connection, const PdmSharedZone &zone, PdmId idWell,
                            QString &error);
    static bool remove(QSqlDatabase &connection, PdmId id, QString &error);
    // Appends the ids of the well's zones in the order the database returns them.
    static bool loadZoneList(QSqlDatabase &connection, PdmId idWell, PdmIdList &ids,
                             QString &error);
    // The zone bridge's load. The well is set only when it is already loaded. Without lazy
    // the attribute group must already be registered (the well loads its groups first).
    static PdmSharedZone load(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmId id,
                              QString &error);
};

#endif
