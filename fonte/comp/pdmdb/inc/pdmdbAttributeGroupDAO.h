#ifndef PDMDBATTRIBUTEGROUPDAO_H
#define PDMDBATTRIBUTEGROUPDAO_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QSqlDatabase>
#include <QString>

class PdmDb;

// Attribute groups in table AttributeGroup, their free attributes in
// AttributeGroupObjectAttribute; the attributes go through PdmDbAttributeDAO. idWell names
// the well of a group in a well's list; 0 (NULL) for a project's, a section's or a well's
// global group.
class PDMDB_EXPORT PdmDbAttributeGroupDAO
{
public:
    // The group's row and free attributes only; the attributes are written by the caller.
    static bool insert(QSqlDatabase &connection, const PdmSharedAttributeGroup &group,
                       PdmId idWell, QString &error);
    // Rewrites the free attributes only when they changed (state bit 0x02).
    static bool update(QSqlDatabase &connection, const PdmSharedAttributeGroup &group,
                       PdmId idWell, QString &error);
    static bool updateWell(QSqlDatabase &connection, const PdmSharedAttributeGroup &group,
                           PdmId idWell, QString &error);
    // The attributes and the group's free attributes go with the row (schema).
    static bool remove(QSqlDatabase &connection, PdmId id, QString &error);
    // Appends the ids of the well's groups in the order the database returns them.
    static bool loadWellGroupList(QSqlDatabase &connection, PdmId idWell, PdmIdList &ids,
                                  QString &error);
    // The attribute-group bridge's load: the group with all its attributes, registered.
    // lazy only decides whether origins and object-attribute groups stay behind handles.
    static PdmSharedAttributeGroup load(QSqlDatabase &connection, PdmDb *db, bool lazy,
                                        PdmId id, QString &error);
};

#endif
