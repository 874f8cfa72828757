#ifndef PDMDBATTRIBUTEDAO_H
#define PDMDBATTRIBUTEDAO_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

class PdmDb;
class QSqlQuery;

// Attributes of attribute groups in table Attribute, their free attributes in
// AttributeObjectAttribute. An attribute is always loaded with its group: no bridge.
class PDMDB_EXPORT PdmDbAttributeDAO
{
public:
    static bool insert(QSqlDatabase &connection, const PdmSharedAttribute &attribute,
                       PdmId idAttributeGroup, QString &error);
    // Rewrites the free attributes only when they changed (state bit 0x02).
    static bool update(QSqlDatabase &connection, const PdmSharedAttribute &attribute,
                       PdmId idAttributeGroup, QString &error);
    // The group link only.
    static bool updateGroup(QSqlDatabase &connection, const PdmSharedAttribute &attribute,
                            PdmId idAttributeGroup, QString &error);
    static bool remove(QSqlDatabase &connection, PdmId id, QString &error);
    // Gives a placeholder name to another attribute's row of the attribute's name under the
    // group (for a save, whose group holds one attribute of a name: such a row is stale).
    static bool freeName(QSqlDatabase &connection, const PdmSharedAttribute &attribute,
                         PdmId idAttributeGroup, QString &error);
    // Appends the group's attributes, each loaded and registered. On failure every one of
    // them is out of the registry again and the list is empty.
    static bool loadList(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmId idAttributeGroup,
                         QList<PdmSharedAttribute> &attributes, QString &error);
    // One row of loadList's query (id, name, value, unit, description, idOrigin,
    // idSemantic), loaded and registered; null on failure.
    static PdmSharedAttribute loadAux(QSqlDatabase &connection, QSqlQuery &query, PdmDb *db,
                                      bool lazy, QString &error);
};

#endif
