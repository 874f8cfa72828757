#ifndef PDMDBORIGINDAO_H
#define PDMDBORIGINDAO_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class PdmDb;

// Origins in table Origin, their free attributes in OriginObjectAttribute. A father's row
// must be written before a row that names it.
class PDMDB_EXPORT PdmDbOriginDAO
{
public:
    static bool insert(QSqlDatabase &connection, const PdmSharedOrigin &origin, QString &error);
    // Rewrites the free attributes only when they changed (state bit 0x02).
    static bool update(QSqlDatabase &connection, const PdmSharedOrigin &origin, QString &error);
    // False also when the statement fails (error then says so).
    static bool originExists(QSqlDatabase &connection, const PdmSharedOrigin &origin,
                             QString &error);
    // Appends the ids of the origins nothing refers to (neither a stored object nor another
    // origin as its father) and deletes every id of the list. A father left without children
    // by this run goes in the next one.
    static bool removeUnused(QSqlDatabase &connection, QVariantList &ids, QString &error);
    // The registered origin. With lazy the father stays behind a handle with the origin
    // bridge; without, the chain of fathers is loaded first (one object per id).
    static PdmSharedOrigin load(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmId id,
                                QString &error);
};

#endif
