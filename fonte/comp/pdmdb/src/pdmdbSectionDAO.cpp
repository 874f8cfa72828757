/*
 * Stores sections in the Section and SectionVertex tables, hands their free attributes to
 * PdmDbObjectAttributesDAO, and rebuilds them as registered objects. Writing goes row first, then
 * vertices, then attributes, stopping at the first step that fails. Loading reads the row,
 * attaches vertices, origin, attributes and attribute group to a privately owned section, and
 * registers it last. Methods report failure by a false or null result with a translated message in
 * error. An eager load (lazy false) expects the wells of the vertices to be in the data manager
 * already, while a lazy one makes do with handles.
 */
#include "pdmdbSectionDAO.h"
#include "pdmdbKeptQuery.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmdb.h"
#include "pdmdbAttributeGroupDAO.h"
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbIndexDAO.h"
#include "pdmdbObjectAttributesDAO.h"
#include "pdmdbObjectDAO.h"
#include "pdmdbStatement.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace {

// Insert, update and load all take the attribute table name from here, so they cannot drift apart.
// The function-local static is built once, which makes the returned reference valid for later
// callers.
const QString &pdmdbSectionDAOAttributeTable()
{
    CALL_STACK_SCOPE("pdmdbSectionDAOAttributeTable");
    static const QString table = QStringLiteral("SectionObjectAttribute");
    return table;
}

// The context string and the literal passed in together form the translation lookup key, so
// changing either one detaches existing translations. Messages with %1 need that marker kept in
// their translations, because the error detail is put there.
QString pdmdbSectionDAOText(const char *text)
{
    CALL_STACK_SCOPE("pdmdbSectionDAOText");
    return QCoreApplication::translate("PdmDbSectionDAO", text);
}

bool pdmdbSectionDAOPrepare(QSqlQuery &query, const QString &sql)
{
    CALL_STACK_SCOPE("pdmdbSectionDAOPrepare");
    // Qt wants forward-only mode set before the query is prepared. Results can then only be walked
    // with next(), which is how the loops here read them.
    query.setForwardOnly(true);
    return query.prepare(sql);
}

// The six values of statements 1 and 2.
void pdmdbSectionDAOBindRow(QSqlQuery &query, const PdmSharedSection &section, PdmId idProject)
{
    CALL_STACK_SCOPE("pdmdbSectionDAOBindRow");
    query.bindValue(QStringLiteral(":id"), pdmdbId(section->id()));
    query.bindValue(QStringLiteral(":name"), section->name());
    query.bindValue(QStringLiteral(":description"), section->description());
    // A section may have no origin and no attribute group, so both ids go through pdmdbOptionalId,
    // unlike the section and project ids, which are required.
    query.bindValue(QStringLiteral(":idOrigin"), pdmdbOptionalId(section->origin().id()));
    query.bindValue(QStringLiteral(":idAttributeGroup"),
                    pdmdbOptionalId(section->attributeGroup().id()));
    // The project id comes from the caller, not from the section's own state, so the caller
    // decides under which project the row is filed.
    query.bindValue(QStringLiteral(":idProject"), pdmdbId(idProject));
}

// Whether the well is no longer among the project's wells: a vertex on it is left out, as the
// section would have dropped it had it been loaded when the well left.
bool pdmdbSectionDAOWellLeftProject(const PdmSharedProject &project, PdmId idWell)
{
    CALL_STACK_SCOPE("pdmdbSectionDAOWellLeftProject");
    // With no project there is no well list to check against, so the vertex is kept rather than
    // dropped.
    if (!project)
        return false;
    return pdmHandleIndex(project->wells(), idWell) < 0;
}

} // namespace

// The Section row goes in first because the vertex rows carry its id. No rollback is issued here:
// after a false return, rows from earlier steps may already have been written on this connection.
bool PdmDbSectionDAO::insert(QSqlDatabase &connection, const PdmSharedSection &section,
                             PdmId idProject, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSectionDAO::insert");
    if (!pdmdbExec(
            connection,
            QStringLiteral("INSERT INTO Section (id, name, description, idOrigin, "
                           "idAttributeGroup, idProject) VALUES (:id, :name, :description, "
                           ":idOrigin, :idAttributeGroup, :idProject)"),
            [&](QSqlQuery &query) { pdmdbSectionDAOBindRow(query, section, idProject); },
            pdmdbSectionDAOText("Erro inserindo seção:\n%1"), error))
        return false;
    if (!insertVertexes(connection, section, error))
        return false;
    return PdmDbObjectAttributesDAO::insert(connection, section, pdmdbSectionDAOAttributeTable(),
                                            error);
}

bool PdmDbSectionDAO::update(QSqlDatabase &connection, const PdmSharedSection &section,
                             PdmId idProject, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSectionDAO::update");
    if (!pdmdbExec(
            connection,
            QStringLiteral("UPDATE Section SET name = :name, description = :description, idOrigin "
                           "= :idOrigin, idAttributeGroup = :idAttributeGroup, idProject = "
                           ":idProject WHERE id = :id"),
            [&](QSqlQuery &query) { pdmdbSectionDAOBindRow(query, section, idProject); },
            pdmdbSectionDAOText("Erro atualizando seção:\n%1"), error))
        return false;
    // Vertices are rewritten on every update, whatever the state bits say; only the attributes
    // below depend on a change bit.
    if (!updateVertexes(connection, section, error))
        return false;
    // The bit must still be set when update is called. If the state is cleared beforehand, changed
    // attributes are not written and the call still succeeds.
    if (section->state() & PdmBaseObject::ObjectAttributesChangedBit)
        return PdmDbObjectAttributesDAO::update(connection, section,
                                                pdmdbSectionDAOAttributeTable(), error);
    return true;
}

// Moves the section to another project by changing that single column; name, vertices and
// attributes stay as stored, even if the object in memory differs.
bool PdmDbSectionDAO::updateProject(QSqlDatabase &connection, const PdmSharedSection &section,
                                    PdmId idProject, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSectionDAO::updateProject");
    return pdmdbExec(
        connection, QStringLiteral("UPDATE Section SET idProject = :idProject WHERE id = :id"),
        [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":idProject"), pdmdbId(idProject));
            query.bindValue(QStringLiteral(":id"), pdmdbId(section->id()));
        },
        pdmdbSectionDAOText("Erro atualizando projeto de uma seção:\n%1"), error);
}

// Works from the id alone, so the section need not be loaded.
bool PdmDbSectionDAO::remove(QSqlDatabase &connection, PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSectionDAO::remove");
    return pdmdbExec(
        connection, QStringLiteral("DELETE FROM Section WHERE id = :id"),
        [&](QSqlQuery &query) { query.bindValue(QStringLiteral(":id"), pdmdbId(id)); },
        pdmdbSectionDAOText("Erro removendo seção:\n%1"), error);
}

// Appends to ids without clearing it, so a caller reusing a list keeps its earlier entries. The
// query has no ORDER BY, so the order of the ids is not defined. When the query fails, ids is left
// as it was.
bool PdmDbSectionDAO::loadProjectSectionList(QSqlDatabase &connection, PdmId idProject,
                                             PdmIdList &ids, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSectionDAO::loadProjectSectionList");
    QSqlQuery query(connection);
    bool ok = pdmdbSectionDAOPrepare(
        query, QStringLiteral("SELECT id FROM Section WHERE idProject = :idProject"));
    if (ok) {
        query.bindValue(QStringLiteral(":idProject"), pdmdbId(idProject));
        ok = pdmdbRun(query);
    }
    if (!ok) {
        error = pdmdbSectionDAOText("Erro carregando identificadores das seções do projeto:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    while (query.next())
        ids.append(PdmId(query.value(0).toUInt()));
    return true;
}

// Builds one list per column and sends them as a single batch, where entry n of each list forms
// row n. Three vertices give seven lists of three entries, with vorder 0, 1 and 2.
bool PdmDbSectionDAO::insertVertexes(QSqlDatabase &connection, const PdmSharedSection &section,
                                     QString &error)
{
    CALL_STACK_SCOPE("PdmDbSectionDAO::insertVertexes");
    const PdmSectionVertexList vertices = section->vertices();
    // A section without vertices is valid and needs no rows, so no batch with empty lists is ever
    // run.
    if (vertices.isEmpty())
        return true;

    QVariantList idSection, vorder, x, y, name, projection, idWell;
    const QVariant sectionId = pdmdbId(section->id());
    int position = 0;
    for (const PdmSectionVertex &vertex : vertices) {
        // Each pass must append exactly once to all seven lists; a missed append would shift later
        // values onto the wrong vertex or make the batch fail on unequal lengths.
        idSection.append(sectionId);
        // The position in the list is stored because SQL rows have no order of their own;
        // loadVertexes sorts by this column to restore the line of the section.
        vorder.append(position++);
        x.append(vertex.x);
        y.append(vertex.y);
        name.append(vertex.name);
        projection.append(vertex.projection);
        idWell.append(pdmdbOptionalId(vertex.well.id()));
    }

    QSqlQuery query(connection);
    bool ok = pdmdbSectionDAOPrepare(
        query, QStringLiteral("INSERT INTO SectionVertex (idSection, vorder, x, y, name, "
                              "projection, idWell) VALUES (:idSection, :vorder, :x, :y, :name, "
                              ":projection, :idWell)"));
    if (ok) {
        query.bindValue(QStringLiteral(":idSection"), idSection);
        query.bindValue(QStringLiteral(":vorder"), vorder);
        query.bindValue(QStringLiteral(":x"), x);
        query.bindValue(QStringLiteral(":y"), y);
        query.bindValue(QStringLiteral(":name"), name);
        query.bindValue(QStringLiteral(":projection"), projection);
        query.bindValue(QStringLiteral(":idWell"), idWell);
        ok = pdmdbRunBatch(query);
    }
    if (!ok) {
        error = pdmdbSectionDAOText("Erro inserindo vértices da seção:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    return true;
}

// Copies a well's changed values into the vertex rows that refer to it, in whatever section they
// are, without loading those sections. Only columns whose state bit is set are touched, so it must
// run before the well's state is cleared.
bool PdmDbSectionDAO::followWell(QSqlDatabase &connection, const PdmSharedWell &well, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSectionDAO::followWell");
    // One copy of the state drives both the SET list and the binding below, so the placeholders
    // and the bound values match.
    const quint32 state = well->state();
    QStringList columns;
    if (state & PdmWell::PositionBit)
        columns << QStringLiteral("x = :x") << QStringLiteral("y = :y");
    if (state & PdmWell::NameBit)
        columns << QStringLiteral("name = :name");
    // The projection is one of the well's free attributes.
    if (state & PdmObject::ObjectAttributesChangedBit)
        columns << QStringLiteral("projection = :projection");
    // With no relevant bit set the SET clause would be empty and the SQL invalid, so there is
    // nothing to run.
    if (columns.isEmpty())
        return true;
    // With position and name changed, the statement becomes UPDATE SectionVertex SET x = :x, y =
    // :y, name = :name WHERE idWell = :idWell.
    const QString sql = QStringLiteral("UPDATE SectionVertex SET %1 WHERE idWell = :idWell").arg(columns.join(QStringLiteral(", ")));
    return pdmdbExec(
        connection, sql,
        [&](QSqlQuery &query) {
            if (state & PdmWell::PositionBit) {
                query.bindValue(QStringLiteral(":x"), well->x());
                query.bindValue(QStringLiteral(":y"), well->y());
            }
            if (state & PdmWell::NameBit)
                query.bindValue(QStringLiteral(":name"), well->name());
            if (state & PdmObject::ObjectAttributesChangedBit)
                query.bindValue(QStringLiteral(":projection"), well->projection());
            query.bindValue(QStringLiteral(":idWell"), pdmdbId(well->id()));
        },
        pdmdbSectionDAOText("Erro atualizando vértices da seção no poço:\n%1"), error);
}

// Replaces the whole set instead of matching old rows to new ones, which covers moved, reordered
// and removed vertices alike. Going from five vertices to three leaves only vorder 0 to 2; an
// emptied section ends with no rows.
bool PdmDbSectionDAO::updateVertexes(QSqlDatabase &connection, const PdmSharedSection &section,
                                     QString &error)
{
    CALL_STACK_SCOPE("PdmDbSectionDAO::updateVertexes");
    if (!pdmdbExec(
            connection, QStringLiteral("DELETE FROM SectionVertex WHERE idSection = :id"),
            [&](QSqlQuery &query) {
                query.bindValue(QStringLiteral(":id"), pdmdbId(section->id()));
            },
            pdmdbSectionDAOText("Erro removendo vértices antigos da seção:\n%1"), error))
        return false;
    return insertVertexes(connection, section, error);
}

// Adds the stored vertices to the section in vorder. On failure the section may already hold some
// of them, so the caller has to discard it.
bool PdmDbSectionDAO::loadVertexes(QSqlDatabase &connection, PdmDb *db, bool lazy,
                                   PdmSection *section, const PdmSharedProject &project,
                                   QString &error)
{
    CALL_STACK_SCOPE("PdmDbSectionDAO::loadVertexes");
    // With the well's stored position, name and projection: a vertex on a well not loaded
    // takes them as the eager load takes them from the loaded well (the vertex row may hold
    // older ones), so that the well, once read, does not contradict its vertices.
    PdmDbKeptQuery kept(
        connection, QStringLiteral("SELECT v.x, v.y, v.name, v.projection, v.idWell, w.id, w.x, w.y, w.name, "
                                   "(SELECT a.value FROM WellObjectAttribute a WHERE a.idObject = v.idWell "
                                   "AND a.name = :key) FROM SectionVertex v LEFT JOIN Well w ON w.id = v.idWell "
                                   "WHERE v.idSection = :id ORDER BY v.vorder"));
    QSqlQuery &query = kept.query();
    bool ok = kept.prepared();
    if (ok) {
        query.bindValue(QStringLiteral(":key"), PdmWell::projectionKey());
        query.bindValue(QStringLiteral(":id"), pdmdbId(section->id()));
        ok = pdmdbRun(query);
    }
    if (!ok) {
        error = pdmdbSectionDAOText("Erro carregando vértices da seção:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }

    PdmDataManager *dataManager = db->dataManager();
    // Columns 0 to 3 are the vertex's own values and 4 its well id; 5 to 8 come from the joined
    // Well row and 9 is the well's stored projection attribute.
    while (query.next()) {
        const double x = query.value(0).toDouble();
        const double y = query.value(1).toDouble();
        const QString name = query.value(2).toString();
        const QString projection = query.value(3).toString();
        const PdmId idWell(query.value(4).toUInt());
        // A NULL idWell converts to 0 and marks a free vertex, which has only its own stored
        // values.
        if (idWell.isNull()) {
            section->addVertex(x, y, name, projection);
            continue;
        }
        // Tested before the well is looked up, so that a vertex on a well that left the project is
        // skipped and does not make an eager load fail below.
        if (pdmdbSectionDAOWellLeftProject(project, idWell))
            continue;
        // A well already in memory wins over both the vertex row and the Well row, since it may
        // carry changes not yet stored.
        if (const PdmSharedWell well = dataManager->typedObject<PdmWell>(idWell)) {
            section->addVertex(well->x(), well->y(), well->name(), well->projection(),
                               PdmWellHandle(well));
        } else if (lazy) {
            // The handle holds the id and a bridge, so the vertex refers to its well without the
            // well being read now.
            const PdmWellHandle handle(idWell, db->wellBridge());
            // The LEFT JOIN keeps a vertex whose Well row does not exist, and then w.id is NULL.
            // The vertex's own values are the only ones available in that case.
            if (query.value(5).isNull()) {
                section->addVertex(x, y, name, projection, handle);
                continue;
            }
            QVariant wellProjection;
            QString reason;
            // The projection is kept as a free attribute in stored form and has to be converted
            // first; a value that cannot be converted fails the whole load.
            if (!PdmDbObjectAttributesDAO::fromStoredValue(PdmWell::projectionKey(), query.value(9),
                                                           wellProjection, reason)) {
                error = pdmdbSectionDAOText("Erro carregando vértices da seção:\n%1").arg(reason);
                return false;
            }
            section->addVertex(query.value(6).toDouble(), query.value(7).toDouble(),
                               query.value(8).toString(), wellProjection.toString(), handle);
        } else {
            error = pdmdbSectionDAOText("Poço associado a um vértice não encontrado (lazy=false).");
            return false;
        }
    }
    return true;
}

// Returns a null pointer with error set on failure. Until the final line the section belongs to
// the unique_ptr, so an early return destroys the half-built object.
PdmSharedSection PdmDbSectionDAO::load(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmId id,
                                       QString &error)
{
    CALL_STACK_SCOPE("PdmDbSectionDAO::load");
    QString name;
    QString description;
    PdmId idOrigin;
    PdmId idAttributeGroup;
    PdmId idProject;
    {
        // The row is copied into locals inside this block, so the kept query goes out of scope
        // before the loads below run their own statements.
        PdmDbKeptQuery kept(connection, QStringLiteral("SELECT name, description, idOrigin, idAttributeGroup, "
                                                       "idProject FROM Section WHERE id = :id"));
        QSqlQuery &query = kept.query();
        bool ok = kept.prepared();
        if (ok) {
            query.bindValue(QStringLiteral(":id"), pdmdbId(id));
            ok = pdmdbRun(query);
        }
        if (!ok) {
            error = pdmdbSectionDAOText("Erro carregando dados da seção:\n%1")
                        .arg(pdmdbErrorText(query));
            return PdmSharedSection();
        }
        // A query that runs but finds no row is reported separately from an SQL failure, with the
        // id in the message.
        if (!query.next()) {
            error = pdmdbSectionDAOText("Seção não encontrada (Id = %1).").arg(id.value());
            return PdmSharedSection();
        }
        name = query.value(0).toString();
        description = query.value(1).toString();
        idOrigin = PdmId(query.value(2).toUInt());
        idAttributeGroup = PdmId(query.value(3).toUInt());
        idProject = PdmId(query.value(4).toUInt());
    }

    PdmDataManager *dataManager = db->dataManager();
    // What the steps below register (origins included) leaves the registry again on failure.
    PdmDbLoadRecord record(dataManager);
    // The project is only looked up in the data manager, not loaded. If the result is null,
    // loadVertexes does no filtering of wells that left the project.
    const PdmSharedProject project = dataManager->typedObject<PdmProject>(idProject);
    std::unique_ptr<PdmSection> section(new PdmSection(project, name, id));
    section->setDescription(description);

    if (!loadVertexes(connection, db, lazy, section.get(), project, error))
        return PdmSharedSection();
    if (!PdmDbObjectDAO::load(connection, db, lazy, section.get(), idOrigin,
                              pdmdbSectionDAOAttributeTable(), error)) {
        record.rollback();
        return PdmSharedSection();
    }

    if (!idAttributeGroup.isNull()) {
        if (lazy) {
            section->setAttributeGroup(
                PdmAttributeGroupHandle(idAttributeGroup, db->attributeGroupBridge()));
        } else {
            // An eager load needs the real group, so failing to load it fails the section too; the
            // lazy branch above only stores the id with a bridge.
            const PdmSharedAttributeGroup group =
                PdmDbAttributeGroupDAO::load(connection, db, false, idAttributeGroup, error);
            if (!group) {
                // The cleanup needs the section still alive, which it is: the unique_ptr deletes
                // it only on return, after the rollback.
                PdmDbBaseObjectDAO::cleanupOnError(section.get(), dataManager);
                record.rollback();
                return PdmSharedSection();
            }
            section->setAttributeGroup(PdmAttributeGroupHandle(group));
        }
    }

    // Comes after the last setter, so that change bits raised while loading do not remain and make
    // a later update rewrite attributes nobody edited.
    section->maskState(0);
    // Ownership passes from the unique_ptr to the data manager here; nothing after this point can
    // fail and need the local owner.
    return dataManager->createShared(section.release());
}
