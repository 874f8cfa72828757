/*
 * Stores wells and their membership in projects, and builds a well with its attribute groups,
 * curve groups and zones. Insert and update write the well's row and its attributes, not its
 * children. Loading reads the row and the child ids before it creates the object, then attaches
 * the children either as lazy handles or as loaded objects. The well becomes shared only at the
 * end, so loaded curve groups and zones get their link back to it in a final step. If a child
 * fails to load, cleanupOnError removes from the data manager the children already attached.
 */
#include "pdmdbWellDAO.h"
#include "pdmdbKeptQuery.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmdb.h"
#include "pdmdbAttributeGroupDAO.h"
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbCurveGroupDAO.h"
#include "pdmdbObjectAttributesDAO.h"
#include "pdmdbObjectDAO.h"
#include "pdmdbStatement.h"
#include "pdmdbZoneDAO.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>
#include <utility>

namespace {

const QString &pdmdbWellDAOTable()
{
    CALL_STACK_SCOPE("pdmdbWellDAOTable");
    static const QString table = QStringLiteral("WellObjectAttribute");
    return table;
}

// The values of a well's row (statements of insert and update).
void pdmdbWellDAOBind(QSqlQuery &query, const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("pdmdbWellDAOBind");
    // The UPDATE uses :id as its key and the INSERT as a value, so both statements can share these
    // binds as long as they keep the same placeholder names.
    query.bindValue(QStringLiteral(":id"), QVariant(well->id().value()));
    query.bindValue(QStringLiteral(":name"), QVariant(well->name()));
    query.bindValue(QStringLiteral(":x"), QVariant(well->x()));
    query.bindValue(QStringLiteral(":y"), QVariant(well->y()));
    query.bindValue(QStringLiteral(":pseudo"), QVariant(well->isPseudoWell()));
    query.bindValue(QStringLiteral(":reclassification"), QVariant(well->reclassification()));
    // Origin and global group are stored as ids, and a null id becomes NULL in the column.
    query.bindValue(QStringLiteral(":idOrigin"), pdmdbOptionalId(well->origin().id()));
    query.bindValue(QStringLiteral(":idGlobalAttributeGroup"),
                    pdmdbOptionalId(well->globalAttributeGroup().id()));
}

// Translates at run time. Callers mark their literals with QT_TRANSLATE_NOOP in the same
// PdmDbWellDAO context; otherwise the text would not be found for translation.
QString pdmdbWellDAOText(const char *text)
{
    CALL_STACK_SCOPE("pdmdbWellDAOText");
    return QCoreApplication::translate("PdmDbWellDAO", text);
}

// Runs one statement whose only parameters are the two ids of a project membership.
bool pdmdbWellDAOMembership(QSqlDatabase &connection, const QString &sql, PdmId idWell,
                            PdmId idProject, const char *message, QString &error)
{
    CALL_STACK_SCOPE("pdmdbWellDAOMembership");
    // The INSERT and the DELETE of a membership use the same two placeholder names, so one bind
    // function fits both.
    return pdmdbExecKept(
        connection, sql,
        [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":idProject"), QVariant(idProject.value()));
            query.bindValue(QStringLiteral(":idWell"), QVariant(idWell.value()));
        },
        pdmdbWellDAOText(message), error);
}

} // namespace

// Writes the well's row and then its attributes. Groups, curve groups, zones and project
// membership have to be written separately.
bool PdmDbWellDAO::insert(QSqlDatabase &connection, const PdmSharedWell &well, QString &error)
{
    CALL_STACK_SCOPE("PdmDbWellDAO::insert");
    PdmDbProcessEvents();
    if (!pdmdbExecKept(
            connection,
            QStringLiteral("INSERT INTO Well (id, name, x, y, pseudo, reclassification, idOrigin, "
                           "idGlobalAttributeGroup) VALUES (:id, :name, :x, :y, :pseudo, "
                           ":reclassification, :idOrigin, :idGlobalAttributeGroup)"),
            [&](QSqlQuery &query) { pdmdbWellDAOBind(query, well); },
            QCoreApplication::translate("PdmDbWellDAO", "Erro inserindo poço:\n%1"), error))
        return false;
    return PdmDbObjectAttributesDAO::insert(connection, well, pdmdbWellDAOTable(), error);
}

bool PdmDbWellDAO::update(QSqlDatabase &connection, const PdmSharedWell &well, QString &error)
{
    CALL_STACK_SCOPE("PdmDbWellDAO::update");
    PdmDbProcessEvents();
    if (!pdmdbExecKept(
            connection,
            QStringLiteral("UPDATE Well SET name = :name, x = :x, y = :y, pseudo = :pseudo, "
                           "reclassification = :reclassification, idOrigin = :idOrigin, "
                           "idGlobalAttributeGroup = :idGlobalAttributeGroup WHERE id = :id"),
            [&](QSqlQuery &query) { pdmdbWellDAOBind(query, well); },
            QCoreApplication::translate("PdmDbWellDAO", "Erro atualizando poço:\n%1"), error))
        return false;
    // The attribute rows are touched only when their changed bit is set, so the well's state must
    // still be intact when this runs.
    if (well->state() & PdmBaseObject::ObjectAttributesChangedBit)
        return PdmDbObjectAttributesDAO::update(connection, well, pdmdbWellDAOTable(), error);
    return true;
}

// Addresses the Well row alone, and reports success too when no row has the id.
bool PdmDbWellDAO::remove(QSqlDatabase &connection, PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbWellDAO::remove");
    PdmDbProcessEvents();
    return pdmdbExec(
        connection, QStringLiteral("DELETE FROM Well WHERE id = :id"),
        [&](QSqlQuery &query) { query.bindValue(QStringLiteral(":id"), QVariant(id.value())); },
        QCoreApplication::translate("PdmDbWellDAO", "Erro removendo poço:\n%1"), error);
}

// Reads the group id from the database and not from a loaded well. A missing well and a NULL
// column both give true with a null group, so the caller cannot tell them apart; false means the
// query failed.
bool PdmDbWellDAO::storedGlobalAttributeGroup(QSqlDatabase &connection, PdmId id, PdmId &group,
                                              QString &error)
{
    CALL_STACK_SCOPE("PdmDbWellDAO::storedGlobalAttributeGroup");
    // Reset before anything can fail, so that an old value of the caller does not pass for a
    // result.
    group = PdmId();
    QSqlQuery query(connection);
    bool ok = query.prepare(QStringLiteral("SELECT idGlobalAttributeGroup FROM Well WHERE id = :id"));
    if (ok) {
        query.bindValue(QStringLiteral(":id"), QVariant(id.value()));
        ok = query.exec();
    }
    if (!ok) {
        error = QCoreApplication::translate("PdmDbWellDAO", "Erro removendo poço:\n%1").arg(pdmdbErrorText(query));
        return false;
    }
    if (query.next() && !query.value(0).isNull())
        group = PdmId(query.value(0).toUInt());
    return true;
}

// Drops the well's reference to its global group and keeps the row. A failure here, as in
// storedGlobalAttributeGroup, is reported with the message for removing a well.
bool PdmDbWellDAO::clearGlobalAttributeGroup(QSqlDatabase &connection, PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbWellDAO::clearGlobalAttributeGroup");
    return pdmdbExec(
        connection, QStringLiteral("UPDATE Well SET idGlobalAttributeGroup = NULL WHERE id = :id"),
        [&](QSqlQuery &query) { query.bindValue(QStringLiteral(":id"), QVariant(id.value())); },
        QCoreApplication::translate("PdmDbWellDAO", "Erro removendo poço:\n%1"), error);
}

// Adds one row to ProjectWell and does not check first whether the pair is there. Neither the
// well's row nor the project's is read or changed.
bool PdmDbWellDAO::addWellToProject(QSqlDatabase &connection, PdmId idWell, PdmId idProject,
                                    QString &error)
{
    CALL_STACK_SCOPE("PdmDbWellDAO::addWellToProject");
    return pdmdbWellDAOMembership(
        connection,
        QStringLiteral("INSERT INTO ProjectWell (idProject, idWell) VALUES (:idProject, :idWell)"),
        idWell, idProject, QT_TRANSLATE_NOOP("PdmDbWellDAO", "Erro associando poço a projeto:\n%1"),
        error);
}

// Ends the membership only; the well itself stays in the database. A pair that does not exist is
// not an error.
bool PdmDbWellDAO::removeWellFromProject(QSqlDatabase &connection, PdmId idWell,
                                         PdmId idProject, QString &error)
{
    CALL_STACK_SCOPE("PdmDbWellDAO::removeWellFromProject");
    return pdmdbWellDAOMembership(
        connection,
        QStringLiteral(
            "DELETE FROM ProjectWell WHERE idProject = :idProject AND idWell = :idWell"),
        idWell, idProject,
        QT_TRANSLATE_NOOP("PdmDbWellDAO", "Erro dessociando poço de projeto:\n%1"), error);
}

// Appends to ids without clearing the list, so the caller should pass an empty one if it wants
// this project alone. The query has no ORDER BY, so the order is not fixed by the statement.
bool PdmDbWellDAO::loadProjectWellList(QSqlDatabase &connection, PdmId idProject,
                                       PdmIdList &ids, QString &error)
{
    CALL_STACK_SCOPE("PdmDbWellDAO::loadProjectWellList");
    PdmDbProcessEvents();
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    bool ok = query.prepare(
        QStringLiteral("SELECT idWell FROM ProjectWell WHERE idProject = :idProject"));
    if (ok) {
        query.bindValue(QStringLiteral(":idProject"), QVariant(idProject.value()));
        ok = pdmdbRun(query);
    }
    if (!ok) {
        error = QCoreApplication::translate(
                    "PdmDbWellDAO", "Erro carregando identificadores dos poços do projeto:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    while (query.next())
        ids.append(PdmId(query.value(0).toUInt()));
    return true;
}

// Returns the registered well, or a null pointer with error set. With lazy true the children are
// attached as handles that carry an id and a bridge; with lazy false they are loaded here at once.
// One failing child makes the whole load fail.
PdmSharedWell PdmDbWellDAO::load(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmId id,
                                 QString &error)
{
    CALL_STACK_SCOPE("PdmDbWellDAO::load");
    PdmDbProcessEvents();
    QString name;
    QString reclassification;
    double x = 0.0;
    double y = 0.0;
    bool pseudo = false;
    PdmId idOrigin;
    PdmId idGlobalGroup;
    {
        // The row is copied into locals inside this scope, so that the kept query is released
        // before the child loads run their own statements.
        PdmDbKeptQuery kept(connection,
                            QStringLiteral("SELECT name, x, y, pseudo, reclassification, idOrigin, "
                                           "idGlobalAttributeGroup FROM Well WHERE id = :id"));
        QSqlQuery &query = kept.query();
        bool ok = kept.prepared();
        if (ok) {
            query.bindValue(QStringLiteral(":id"), QVariant(id.value()));
            ok = pdmdbRun(query);
        }
        if (!ok) {
            error = QCoreApplication::translate("PdmDbWellDAO",
                                                "Erro carregando dados do poço:\n%1")
                        .arg(pdmdbErrorText(query));
            return PdmSharedWell();
        }
        // The query ran but found no row. This has its own message, because the SQL error text
        // would be empty.
        if (!query.next()) {
            error = QCoreApplication::translate("PdmDbWellDAO", "Poço não encontrado (Id = %1).")
                        .arg(id.value());
            return PdmSharedWell();
        }
        name = query.value(0).toString();
        x = query.value(1).toDouble();
        y = query.value(2).toDouble();
        pseudo = query.value(3).toBool();
        reclassification = query.value(4).toString();
        // A NULL origin or global group converts to 0 here; the test on idGlobalGroup below
        // decides whether there is a group to attach.
        idOrigin = PdmId(query.value(5).toUInt());
        idGlobalGroup = PdmId(query.value(6).toUInt());
    }

    PdmIdList attributeGroupIds;
    PdmIdList curveGroupIds;
    PdmIdList zoneIds;
    // The child ids are read before the well exists, so a failure here has nothing to clean up.
    if (!PdmDbAttributeGroupDAO::loadWellGroupList(connection, id, attributeGroupIds, error)
        || !PdmDbCurveGroupDAO::loadGroupList(connection, id, PdmId(), curveGroupIds, error)
        || !PdmDbZoneDAO::loadZoneList(connection, id, zoneIds, error))
        return PdmSharedWell();

    // The unique_ptr owns the well until createShared takes it, so each early return in between
    // deletes it.
    std::unique_ptr<PdmWell> well(new PdmWell(name, id));
    well->setPos(x, y);
    well->setPseudoWell(pseudo);
    well->setReclassification(reclassification);

    if (!PdmDbObjectDAO::load(connection, db, lazy, well.get(), idOrigin, pdmdbWellDAOTable(),
                              error))
        return PdmSharedWell();
    well->updateGeometryType();

    PdmDataManager *dataManager = db->dataManager();
    if (!idGlobalGroup.isNull()) {
        if (lazy) {
            // The handle gets the id and the bridge alone; the group's content is not read at this
            // point.
            well->setGlobalAttributeGroup(
                PdmAttributeGroupHandle(idGlobalGroup, db->attributeGroupBridge()));
        } else {
            const PdmSharedAttributeGroup group =
                PdmDbAttributeGroupDAO::load(connection, db, false, idGlobalGroup, error);
            // cleanupOnError runs while the unique_ptr still holds the well, which is deleted only
            // when the function returns.
            if (!group)
                return cleanupOnError(dataManager, well.get());
            well->setGlobalAttributeGroup(PdmAttributeGroupHandle(group));
        }
    }
    // With global group 12 and the list 12, 15, just group 15 is added in this loop, since 12 was
    // attached above.
    for (const PdmId groupId : std::as_const(attributeGroupIds)) {
        // The global group is attached only as the global one.
        if (groupId == idGlobalGroup)
            continue;
        if (lazy) {
            well->addAttributeGroup(PdmAttributeGroupHandle(groupId, db->attributeGroupBridge()));
            continue;
        }
        const PdmSharedAttributeGroup group =
            PdmDbAttributeGroupDAO::load(connection, db, false, groupId, error);
        if (!group)
            return cleanupOnError(dataManager, well.get());
        well->addAttributeGroup(PdmAttributeGroupHandle(group));
    }
    for (const PdmId groupId : std::as_const(curveGroupIds)) {
        if (lazy) {
            // No shared pointer to the well exists yet, so an empty one is passed as the owner;
            // for loaded curve groups and zones the real link follows after registration.
            well->addCurveGroup(PdmCurveGroupHandle(groupId, db->curveGroupBridge()),
                                PdmSharedWell());
            continue;
        }
        const PdmSharedCurveGroup group =
            PdmDbCurveGroupDAO::load(connection, db, false, groupId, error);
        if (!group)
            return cleanupOnError(dataManager, well.get());
        well->addCurveGroup(PdmCurveGroupHandle(group), PdmSharedWell());
    }
    for (const PdmId zoneId : std::as_const(zoneIds)) {
        if (lazy) {
            well->addZone(PdmZoneHandle(zoneId, db->zoneBridge()), PdmSharedWell());
            continue;
        }
        const PdmSharedZone zone = PdmDbZoneDAO::load(connection, db, false, zoneId, error);
        if (!zone)
            return cleanupOnError(dataManager, well.get());
        well->addZone(PdmZoneHandle(zone), PdmSharedWell());
    }

    // Attaching the children and setting the fields may have marked the well as changed; the mask
    // clears this before the well is registered.
    well->maskState(0);
    // release() ends the unique_ptr's ownership in the same statement that hands the raw pointer
    // to the data manager.
    const PdmSharedWell shared = dataManager->createShared(well.release());

    // Lazy handles were created with ids alone, so this step is for the children loaded above.
    if (!lazy) {
        // The children were loaded before the well was registered: link them now, without
        // the links reaching the model's modified state.
        const bool wasLoading = dataManager->isLoading();
        dataManager->setLoading(true);
        for (const PdmCurveGroupHandle &handle : shared->curveGroups()) {
            const PdmSharedCurveGroup group = handle.loadedObject();
            if (!group)
                continue;
            group->setWell(shared);
            // setWell may mark the group as changed, although the link merely repeats what the
            // database says; the same holds for the zones below.
            group->maskState(0);
        }
        for (const PdmZoneHandle &handle : shared->zones()) {
            const PdmSharedZone zone = handle.loadedObject();
            if (!zone)
                continue;
            zone->setWell(shared);
            zone->maskState(0);
        }
        // Puts back the value found on entry, so that a load running around this one stays in
        // loading mode.
        dataManager->setLoading(wasLoading);
    }
    return shared;
}

// Undoes what an eager load has registered so far. If the second of three curve groups fails, the
// first is removed here along with the attribute groups, and the third was not loaded yet. The
// well is not deleted here, since the caller's unique_ptr does that. The null result lets load
// return this call directly.
PdmSharedWell PdmDbWellDAO::cleanupOnError(PdmDataManager *dataManager, PdmWell *well)
{
    CALL_STACK_SCOPE("PdmDbWellDAO::cleanupOnError");
    if (!dataManager || !well)
        return PdmSharedWell();
    // Handles what the well has as a base object; the children specific to a well follow below.
    PdmDbBaseObjectDAO::cleanupOnError(well, dataManager);
    // Only what the handles already hold: a clean-up never reads the database.
    if (!well->globalAttributeGroup().id().isNull()) {
        // The global group needs its own step because load keeps it out of the list of ordinary
        // attribute groups.
        const PdmSharedAttributeGroup group = well->globalAttributeGroup().loadedObject();
        if (group)
            dataManager->removeObject(group);
    }
    for (const PdmAttributeGroupHandle &handle : well->attributeGroups()) {
        const PdmSharedAttributeGroup group = handle.loadedObject();
        if (group)
            dataManager->removeObject(group);
    }
    // Handles without a loaded object are skipped, as nothing was registered through them; the
    // zones are treated in the same way.
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = handle.loadedObject();
        if (group)
            dataManager->removeObject(PdmSharedBaseObject(group));
    }
    for (const PdmZoneHandle &handle : well->zones()) {
        const PdmSharedZone zone = handle.loadedObject();
        if (zone)
            dataManager->removeObject(PdmSharedBaseObject(zone));
    }
    return PdmSharedWell();
}
