#ifndef PDMDBSEMANTICDAO_H
#define PDMDBSEMANTICDAO_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QSqlDatabase>
#include <QString>

class PdmDb;

// The semantic catalogue: table Semantic, mnemonics in SemanticMnem, free attributes in
// SemanticObjectAttribute. Fathers must be written before their children.
class PDMDB_EXPORT PdmDbSemanticDAO
{
public:
    // Builds every stored semantic, registers them all, then links the fathers. On failure
    // no semantic of the database is registered.
    static bool loadAll(QSqlDatabase &connection, PdmDb *db, bool lazy, QString &error);
    static bool insert(QSqlDatabase &connection, const PdmSharedSemantic &semantic,
                       QString &error);
    // Leaves systemUseOnly, createdByUser and associationType as inserted; always rewrites
    // the mnemonics.
    static bool update(QSqlDatabase &connection, const PdmSharedSemantic &semantic,
                       QString &error);
    static bool remove(QSqlDatabase &connection, PdmId id, QString &error);
    static bool insertMnem(QSqlDatabase &connection, const PdmSharedSemantic &semantic,
                           QString &error);
    static bool updateMnem(QSqlDatabase &connection, const PdmSharedSemantic &semantic,
                           QString &error);
};

#endif
