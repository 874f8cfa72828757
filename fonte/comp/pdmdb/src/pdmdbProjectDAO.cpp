/*
 * Stores a project's row and attributes, and loads a project together with what hangs on it. A
 * lazy load gives handles with only ids for the attribute group, curve groups, wells and sections,
 * while a full load reads each of them through its own DAO. The project is registered with the
 * data manager after its wells but before its sections are read, and that order matters. If a part
 * fails in a full load, the parts already loaded are taken out of the data manager and a null
 * project is returned.
 */
#include "pdmdbProjectDAO.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmdb.h"
#include "pdmdbAttributeGroupDAO.h"
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbCurveGroupDAO.h"
#include "pdmdbObjectAttributesDAO.h"
#include "pdmdbObjectDAO.h"
#include "pdmdbSectionDAO.h"
#include "pdmdbStatement.h"
#include "pdmdbWellDAO.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>
#include <utility>

namespace {

// The name must be one that PdmDbObjectAttributesDAO::tableNames() lists, or each attribute call
// here fails.
const QString &pdmdbProjectDAOTable()
{
    CALL_STACK_SCOPE("pdmdbProjectDAOTable");
    static const QString table = QStringLiteral("ProjectObjectAttribute");
    return table;
}

// The values of the project's row (statements of insert and update).
void pdmdbProjectDAOBind(QSqlQuery &query, const PdmSharedProject &project)
{
    CALL_STACK_SCOPE("pdmdbProjectDAOBind");
    const PdmId idOrigin = project->origin().id();
    const PdmId idGroup = project->attributeGroup().id();
    // name is NOT NULL: a null text would be bound as NULL.
    const QString name = project->name();
    query.bindValue(QStringLiteral(":id"), pdmdbId(project->id()));
    query.bindValue(QStringLiteral(":name"),
                    name.isNull() ? QVariant(QStringLiteral("")) : QVariant(name));
    // Bound as it is, unlike the name: a null description is stored as NULL and is read back as a
    // null string.
    query.bindValue(QStringLiteral(":description"), QVariant(project->description()));
    query.bindValue(QStringLiteral(":idOrigin"), pdmdbOptionalId(idOrigin));
    query.bindValue(QStringLiteral(":idAttributeGroup"), pdmdbOptionalId(idGroup));
}

} // namespace

bool PdmDbProjectDAO::insert(QSqlDatabase &connection, const PdmSharedProject &project,
                             QString &error)
{
    CALL_STACK_SCOPE("PdmDbProjectDAO::insert");
    if (!pdmdbExec(
            connection,
            QStringLiteral(
                "INSERT INTO Project (id, name, description, idOrigin, idAttributeGroup) VALUES "
                "(:id, :name, :description, :idOrigin, :idAttributeGroup)"),
            [&](QSqlQuery &query) { pdmdbProjectDAOBind(query, project); },
            QCoreApplication::translate("PdmDbProjectDAO", "Erro inserindo projeto:\n%1"), error))
        return false;
    return PdmDbObjectAttributesDAO::insert(connection, project, pdmdbProjectDAOTable(), error);
}

bool PdmDbProjectDAO::update(QSqlDatabase &connection, const PdmSharedProject &project,
                             QString &error)
{
    CALL_STACK_SCOPE("PdmDbProjectDAO::update");
    if (!pdmdbExec(
            connection,
            QStringLiteral("UPDATE Project SET name = :name, description = :description, idOrigin "
                           "= :idOrigin, idAttributeGroup = :idAttributeGroup WHERE id = :id"),
            [&](QSqlQuery &query) { pdmdbProjectDAOBind(query, project); },
            QCoreApplication::translate("PdmDbProjectDAO", "Erro atualizando projeto:\n%1"), error))
        return false;
    // Without the changed bit the stored attributes still match the object, so the delete and
    // rewrite are skipped.
    if (project->state() & PdmBaseObject::ObjectAttributesChangedBit)
        return PdmDbObjectAttributesDAO::update(connection, project, pdmdbProjectDAOTable(),
                                                error);
    return true;
}

// Reads the row and the three id lists before it creates the project, so errors up to there have
// nothing to undo. After that a unique_ptr owns the project until createShared() takes it, and
// errors later than that need an extra step, because the project is registered by then. A null
// result always comes with no project left for the caller to free.
PdmSharedProject PdmDbProjectDAO::load(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmId id,
                                       QString &error)
{
    CALL_STACK_SCOPE("PdmDbProjectDAO::load");
    QString name;
    QString description;
    PdmId idOrigin;
    PdmId idGroup;
    {
        QSqlQuery query(connection);
        query.setForwardOnly(true);
        bool ok = query.prepare(QStringLiteral(
            "SELECT name, description, idOrigin, idAttributeGroup FROM Project WHERE id = :id"));
        if (ok) {
            query.bindValue(QStringLiteral(":id"), QVariant(id.value()));
            ok = pdmdbRun(query);
        }
        if (!ok) {
            error = QCoreApplication::translate("PdmDbProjectDAO",
                                                "Erro carregando dados do projeto:\n%1")
                        .arg(pdmdbErrorText(query));
            return PdmSharedProject();
        }
        // Calling first() on a forward-only query is allowed here because no row has been read
        // yet.
        if (!query.first()) {
            error = QCoreApplication::translate("PdmDbProjectDAO",
                                                "Projeto não encontrado (Id = %1).")
                        .arg(id.value());
            return PdmSharedProject();
        }
        name = query.value(0).toString();
        description = query.value(1).toString();
        idOrigin = PdmId(query.value(2).toUInt());
        // The ids are copied out so that the query can close at the end of the block, before other
        // DAOs use the connection. A NULL column gives 0.
        idGroup = PdmId(query.value(3).toUInt());
    }

    PdmIdList curveGroupIds;
    PdmIdList wellIds;
    PdmIdList sectionIds;
    // The tests stop at the first failure, so error holds the message of the list that failed.
    // Only ids are read here, for lazy and full loads alike.
    if (!PdmDbCurveGroupDAO::loadGroupList(connection, PdmId(), id, curveGroupIds, error)
        || !PdmDbWellDAO::loadProjectWellList(connection, id, wellIds, error)
        || !PdmDbSectionDAO::loadProjectSectionList(connection, id, sectionIds, error))
        return PdmSharedProject();

    std::unique_ptr<PdmProject> project(new PdmProject(id));
    project->setName(name);
    project->setDescription(description);

    if (!PdmDbObjectDAO::load(connection, db, lazy, project.get(), idOrigin,
                              pdmdbProjectDAOTable(), error))
        return PdmSharedProject();

    PdmDataManager *dataManager = db->dataManager();
    if (!idGroup.isNull()) {
        if (lazy) {
            project->setAttributeGroup(PdmAttributeGroupHandle(idGroup, db->attributeGroupBridge()));
        } else {
            const PdmSharedAttributeGroup group =
                PdmDbAttributeGroupDAO::load(connection, db, false, idGroup, error);
            // The clean-up takes out of the data manager what the project's handles hold so far
            // and returns a null pointer to pass on. The project itself is still owned by the
            // unique_ptr, which deletes it on return. The curve group and well loops below rely on
            // the same two steps.
            if (!group)
                return cleanupOnError(dataManager, project.get());
            project->setAttributeGroup(PdmAttributeGroupHandle(group));
        }
    }
    for (const PdmId groupId : std::as_const(curveGroupIds)) {
        if (lazy) {
            project->addCurveGroup(PdmCurveGroupHandle(groupId, db->curveGroupBridge()));
            continue;
        }
        const PdmSharedCurveGroup group =
            PdmDbCurveGroupDAO::load(connection, db, false, groupId, error);
        if (!group)
            return cleanupOnError(dataManager, project.get());
        project->addCurveGroup(PdmCurveGroupHandle(group));
    }
    // Handles are added in the order of the id list. Each well is added as soon as it is loaded,
    // so that a clean-up after a later failure finds it through the project.
    for (const PdmId wellId : std::as_const(wellIds)) {
        if (lazy) {
            project->addWell(PdmWellHandle(wellId, db->wellBridge()));
            continue;
        }
        const PdmSharedWell well = PdmDbWellDAO::load(connection, db, false, wellId, error);
        if (!well)
            return cleanupOnError(dataManager, project.get());
        project->addWell(PdmWellHandle(well));
    }
    // Lazy section handles read nothing, so they can be added before the project is registered. A
    // full load has to wait.
    if (lazy) {
        for (const PdmId sectionId : std::as_const(sectionIds))
            project->addSection(PdmSectionHandle(sectionId, db->sectionBridge()));
    }
    // Masks the state left by the setters and add calls above, before others can reach the project
    // through the data manager.
    project->maskState(0);
    const PdmSharedProject shared = dataManager->createShared(project.release());
    if (lazy)
        return shared;
    // A section follows the well removals of the project it finds registered: the project
    // goes into the registry before its sections are read. Reading is no modification.
    const bool wasLoading = dataManager->isLoading();
    dataManager->setLoading(true);
    for (const PdmId sectionId : std::as_const(sectionIds)) {
        const PdmSharedSection section =
            PdmDbSectionDAO::load(connection, db, false, sectionId, error);
        if (!section) {
            dataManager->setLoading(wasLoading);
            // The project is registered by now, so deleting it is not enough. The parts go first,
            // while the project's handles still list them, and then its own entry is removed by
            // id. Otherwise later lookups would find a project that lacks sections.
            cleanupOnError(dataManager, shared.data());
            dataManager->removeObjectFromMap(shared->id());
            return PdmSharedProject();
        }
        shared->addSection(PdmSectionHandle(section));
    }
    // Needed a second time, as addSection() ran after the first mask.
    shared->maskState(0);
    dataManager->setLoading(wasLoading);
    return shared;
}

// Undoes the registrations of a failed full load. It finds the loaded parts through the project's
// own handles, so a part must have been added to the project to be cleaned up here. It neither
// deletes the project nor takes it out of the registry; the caller does that. The null return lets
// callers write the clean-up and the return as one statement.
PdmSharedProject PdmDbProjectDAO::cleanupOnError(PdmDataManager *dataManager,
                                                 PdmProject *project)
{
    CALL_STACK_SCOPE("PdmDbProjectDAO::cleanupOnError");
    if (!dataManager || !project)
        return PdmSharedProject();
    PdmDbBaseObjectDAO::cleanupOnError(project, dataManager);
    // Only what the handles already hold: a clean-up never reads the database.
    const PdmSharedAttributeGroup group = project->attributeGroup().loadedObject();
    if (group)
        dataManager->removeObject(group);
    // A handle with only an id has no object to remove, so it is skipped. The same test guards the
    // wells and sections below.
    for (const PdmCurveGroupHandle &handle : project->curveGroups()) {
        if (handle.isLoaded())
            dataManager->removeObject(PdmSharedBaseObject(handle.loadedObject()));
    }
    for (const PdmWellHandle &handle : project->wells()) {
        if (handle.isLoaded())
            dataManager->removeObject(PdmSharedBaseObject(handle.loadedObject()));
    }
    for (const PdmSectionHandle &handle : project->sections()) {
        if (handle.isLoaded())
            dataManager->removeObject(PdmSharedBaseObject(handle.loadedObject()));
    }
    return PdmSharedProject();
}
