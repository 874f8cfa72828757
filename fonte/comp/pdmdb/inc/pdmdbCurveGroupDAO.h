#ifndef PDMDBCURVEGROUPDAO_H
#define PDMDBCURVEGROUPDAO_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

class PdmDb;

// Curve groups in table CurveGroup, owned by a well (idWell) or by the project (idProject),
// their free attributes in CurveGroupObjectAttribute. The index rows, the curve rows and the
// group data table have DAOs of their own; this one ties them together.
class PDMDB_EXPORT PdmDbCurveGroupDAO
{
public:
    // An owner identity 0 is written as NULL.
    static bool insert(QSqlDatabase &connection, const PdmSharedCurveGroup &group, PdmId idWell,
                       PdmId idProject, QString &error);
    // The row, then the free attributes when they changed (state bit 0x02).
    static bool update(QSqlDatabase &connection, const PdmSharedCurveGroup &group, PdmId idWell,
                       PdmId idProject, QString &error);
    // Only the two owner columns.
    static bool updateOwner(QSqlDatabase &connection, const PdmSharedCurveGroup &group,
                            PdmId idWell, PdmId idProject, QString &error);
    // The curves, the index and the attribute rows go with the row (schema); the group data
    // table does not.
    static bool remove(QSqlDatabase &connection, PdmId id, QString &error);
    // Appends the ids of the project's groups when idProject is not 0, else of the well's
    // when idWell is not 0, else of every group; in the database's order.
    static bool loadGroupList(QSqlDatabase &connection, PdmId idWell, PdmId idProject,
                              PdmIdList &ids, QString &error);
    // The group with its index and curves, registered and clean. With lazy the values and an
    // attribute group not in memory stay behind handles; without, every value of the group
    // is read at once. On failure nothing registered here stays in the registry.
    static PdmSharedCurveGroup load(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmId id,
                                    QString &error);
    // Takes what a failed load registered out of the registry again (curves, object-attribute
    // groups, attribute group, index); always null. The caller deletes the group object.
    static PdmSharedCurveGroup cleanupOnError(PdmDataManager *dataManager, PdmCurveGroup *group,
                                              const PdmSharedAttributeGroup &attributeGroup,
                                              const QList<PdmSharedCurve> &curves,
                                              const PdmSharedIndex &index);
};

#endif
