// Loading and saving a whole project.
#include "pdmdb.h"

#include "pdmdbAttributeDAO.h"
#include "pdmdbAttributeGroupDAO.h"
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbCurveDAO.h"
#include "pdmdbCurveGroupDAO.h"
#include "pdmdbDataDAO.h"
#include "pdmdbIndexDAO.h"
#include "pdmdbOriginDAO.h"
#include "pdmdbProjectDAO.h"
#include "pdmdbSectionDAO.h"
#include "pdmdbSemanticDAO.h"
#include "pdmdbTagIdSeriesDAO.h"
#include "pdmdbWellDAO.h"
#include "pdmdbZoneDAO.h"

#include "callStack.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIdGenerator.h"
#include "pdmIndex.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmZone.h"

#include <QCoreApplication>

namespace {

// Starts the busy indicator and stops it on every way out.
class PdmDbSaveProgressScope
{
public:
    // The indicator may be null, in which case both ends do nothing. The pointer is borrowed, so
    // the indicator has to outlive the scope object.
    PdmDbSaveProgressScope(PdmDbProgress *progress, const QString &label) : m_progress(progress)
    {
        CALL_STACK_SCOPE("PdmDbSaveProgressScope::PdmDbSaveProgressScope");
        if (m_progress)
            m_progress->start(label);
    }
    ~PdmDbSaveProgressScope()
    {
        CALL_STACK_SCOPE("PdmDbSaveProgressScope::~PdmDbSaveProgressScope");
        if (m_progress)
            m_progress->stop();
    }

private:
    PdmDbProgress *m_progress;
};

}

// Each step runs only if the one before it succeeded, and a failing step returns a null project
// with its message in error. m_project is assigned at the very end, so a failed load leaves the
// previous value in place.
PdmSharedProject PdmDb::loadDatabase(bool lazy, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::loadDatabase");
    PdmDbSaveProgressScope progress(m_progress, tr("Carregando dados:"));
    QSqlDatabase connection = getConnection(error);
    if (!connection.isValid())
        return PdmSharedProject();
    if (!loadSchemaVersion(connection, error) || !checkSchemaVersion(connection, error))
        return PdmSharedProject();
    const PdmId projectId = loadProjectId(connection, error);
    if (projectId.isNull())
        return PdmSharedProject();
    if (!PdmDbSemanticDAO::loadAll(connection, this, lazy, error))
        return PdmSharedProject();
    // Reading the semantics is not an edit, so the manager is marked unmodified once they are all
    // in.
    m_dataManager->semanticManager()->setModified(false);

    PdmSharedProject project = PdmDbProjectDAO::load(connection, this, lazy, projectId, error);
    if (!project)
        return PdmSharedProject();
    // A null maxId stands for failure of either step below: it stays null when the tag series
    // cannot be loaded, because loadMaxIds is then not called, and one test covers both.
    PdmId maxId;
    if (PdmDbTagIdSeriesDAO::load(connection, m_dataManager->idGenerator(), error))
        maxId = loadMaxIds(connection, error);
    if (maxId.isNull()) {
        // The project is already in the data manager at this point. It is taken out again so that
        // a failed load does not leave a registered project that m_project does not name.
        m_dataManager->removeObject(PdmSharedBaseObject(project));
        return PdmSharedProject();
    }
    m_dataManager->idGenerator()->set(maxId);
    m_project = project;
    return project;
}

// Runs the schema version, the tag series and the model in one transaction, stopping at the first
// step that fails. The in-memory flags change only after the transaction has finished without an
// error.
bool PdmDb::save(bool full, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::save");
    PdmDbSaveProgressScope progress(m_progress, tr("Salvando dados:"));
    QSqlDatabase connection = getConnection(error);
    if (!connection.isValid())
        return false;
    PdmDbTransaction transaction(connection, error);
    if (!transaction.started()) {
        transaction.finish();
        return false;
    }
    // Until changes are tracked, every save writes the whole model: the result is the same.
    Q_UNUSED(full)
    const bool ok = updateSchemaVersion(connection, error)
                    && PdmDbTagIdSeriesDAO::replace(connection, m_dataManager->idGenerator(),
                                                    error)
                    && saveFull(connection, error);
    if (!ok) {
        // The failing step has already put its message in error; marking the transaction as failed
        // before finish keeps the partial writes from being taken as a complete save.
        transaction.setFailed(QString());
        transaction.finish();
        return false;
    }
    transaction.finish();
    // Finishing can fail too, and error is the only place where that shows, so it is tested again
    // before the model is declared unmodified.
    if (!error.isEmpty())
        return false;
    m_dataManager->clearModifications();
    m_dataManager->semanticManager()->setModified(false);
    // Cleared only on success: after a failed first save the next attempt still counts as a new
    // database and goes straight to the writing pass.
    m_newDatabase = false;
    return true;
}

// For an existing database the same traversal runs twice, first to load and then to insert, with
// the tables emptied in between. A new database has nothing to read back, so it gets the inserting
// pass alone.
bool PdmDb::saveFull(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveFull");
    if (!m_project) {
        error = tr("Erro salvando base de dados: nenhum projeto associado.");
        return false;
    }
    if (!m_newDatabase) {
        // The pass below reads what is not in memory from the tables it is about to empty:
        // everything is brought into memory first, and the tables are cleared only then.
        m_loadOnlyPass = true;
        // Both passes use this set to visit an origin once, so it is emptied before each. If the
        // marks of the loading pass survived, the writing pass would skip those origins and their
        // rows would be missing.
        m_savedOrigins.clear();
        const bool loaded =
            saveFullSemanticList(connection, error) && saveFullProject(connection, error);
        // Reset before the result is examined, since a flag left on would make later passes walk
        // the model without inserting anything.
        m_loadOnlyPass = false;
        // The short circuit matters: the tables are emptied only if the whole model could be read.
        // On failure the kept objects are released at once.
        if (!loaded || !clearDatabase(connection, error)) {
            m_keptForSave.clear();
            return false;
        }
    }
    m_savedOrigins.clear();
    const bool saved =
        saveFullSemanticList(connection, error) && saveFullProject(connection, error);
    m_keptForSave.clear();
    return saved;
}

void PdmDb::keepForSave(const PdmSharedBaseObject &object)
{
    CALL_STACK_SCOPE("PdmDb::keepForSave");
    // Getters hand out copies of handles: what the first pass loads through a copy would die
    // with it and be read again, from the emptied tables, by the second.
    if (m_loadOnlyPass && object)
        m_keptForSave.append(object);
}

// Walks the semantic trees from their roots; saveFullSemantic descends into the children. In the
// loading pass the same walk only brings attribute groups into memory.
bool PdmDb::saveFullSemanticList(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveFullSemanticList");
    const QList<PdmSharedSemantic> topLevel =
        m_dataManager->semanticManager()->context()->topLevel;
    for (const PdmSharedSemantic &semantic : topLevel) {
        if (!saveFullSemantic(connection, semantic, error))
            return false;
    }
    return true;
}

bool PdmDb::saveFullSemantic(QSqlDatabase &connection, const PdmSharedSemantic &semantic,
                             QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveFullSemantic");
    // This test recurs in the methods below: in the loading pass the insert is skipped but the
    // traversal continues, so both passes reach the same objects.
    if (!m_loadOnlyPass && !PdmDbSemanticDAO::insert(connection, semantic, error))
        return false;
    if (!saveFullObjectAttributeGroup(connection, semantic, QStringLiteral("SemanticObjectAttribute"),
                                      error))
        return false;
    // The parent's row is written before the recursion, so a child's row never precedes that of
    // its parent. With A holding B and B holding C, the inserts run A, B, C.
    const QList<PdmSharedSemantic> children = semantic->children();
    for (const PdmSharedSemantic &child : children) {
        if (!saveFullSemantic(connection, child, error))
            return false;
    }
    return true;
}

// Writes what the project row refers to first, then the row, then the curve groups, wells and
// sections that are stored under the project's id.
bool PdmDb::saveFullProject(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveFullProject");
    const PdmSharedProject project = m_project;
    if (!saveFullOrigin(connection, project->origin(), error)
        || !saveFullAttributeGroup(connection, project->attributeGroup(), PdmId(), error))
        return false;
    if (!m_loadOnlyPass && !PdmDbProjectDAO::insert(connection, project, error))
        return false;
    if (!saveFullObjectAttributeGroup(connection, project,
                                      QStringLiteral("ProjectObjectAttribute"), error))
        return false;
    // A curve group belongs either to the project or to a well, so one of the two owner ids is
    // null: here the well, in saveFullWell the project.
    for (const PdmCurveGroupHandle &group : project->curveGroups()) {
        if (!saveFullCurveGroup(connection, group, PdmId(), project->id(), error))
            return false;
    }
    for (const PdmWellHandle &well : project->wells()) {
        if (!saveFullWell(connection, well, project->id(), error))
            return false;
    }
    for (const PdmSectionHandle &section : project->sections()) {
        if (!saveFullSection(connection, section, project->id(), error))
            return false;
    }
    return true;
}

// A null handle is an empty slot and counts as success. The origin and the global attribute group
// precede the well's row, and everything owned by the well follows it.
bool PdmDb::saveFullWell(QSqlDatabase &connection, const PdmWellHandle &handle, PdmId projectId,
                         QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveFullWell");
    PdmSharedWell well;
    if (handle.id().isNull())
        return true;
    if (!PdmDbLoadHandle(handle, well, &error))
        return false;
    keepForSave(well);
    // The global group is written with a null well id, which sets it apart from the groups in the
    // well's own list, written further down with the well's id.
    if (!saveFullOrigin(connection, well->origin(), error)
        || !saveFullAttributeGroup(connection, well->globalAttributeGroup(), PdmId(), error))
        return false;
    if (!m_loadOnlyPass && !PdmDbWellDAO::insert(connection, well, error))
        return false;
    if (!saveFullObjectAttributeGroup(connection, well, QStringLiteral("WellObjectAttribute"),
                                      error))
        return false;
    // The link between well and project is a separate write and needs the well's row to exist
    // already.
    if (!m_loadOnlyPass && !PdmDbWellDAO::addWellToProject(connection, well->id(), projectId, error))
        return false;
    for (const PdmAttributeGroupHandle &group : well->attributeGroups()) {
        if (!saveFullAttributeGroup(connection, group, well->id(), error))
            return false;
    }
    for (const PdmCurveGroupHandle &group : well->curveGroups()) {
        if (!saveFullCurveGroup(connection, group, well->id(), PdmId(), error))
            return false;
    }
    for (const PdmZoneHandle &zone : well->zones()) {
        if (!saveFullZone(connection, zone, well->id(), error))
            return false;
    }
    return true;
}

// Writes origins, index, group, curves and finally the values. The values come last because the
// group's data table has its columns defined by the index and all the curves together.
bool PdmDb::saveFullCurveGroup(QSqlDatabase &connection, const PdmCurveGroupHandle &handle,
                               PdmId wellId, PdmId projectId, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveFullCurveGroup");
    PdmSharedCurveGroup group;
    if (handle.id().isNull())
        return true;
    if (!PdmDbLoadHandle(handle, group, &error))
        return false;
    keepForSave(group);
    const PdmSharedIndex index = group->index();
    // The loading pass makes this check as well, so in an existing database a group without an
    // index stops the save before any table is emptied.
    if (!index) {
        error = tr("Grupo de curvas não está associado a nenhum indice (Id = %1).")
                    .arg(group->id().value());
        return false;
    }
    if (!saveFullOrigin(connection, group->origin(), error)
        || !saveFullOrigin(connection, index->origin(), error))
        return false;
    if (!m_loadOnlyPass && !PdmDbIndexDAO::insert(connection, index, error))
        return false;
    if (!saveFullObjectAttributeGroup(connection, index, QStringLiteral("IndexObjectAttribute"),
                                      error))
        return false;
    if (!m_loadOnlyPass && !PdmDbCurveGroupDAO::insert(connection, group, wellId, projectId, error))
        return false;
    if (!saveFullObjectAttributeGroup(connection, group,
                                      QStringLiteral("CurveGroupObjectAttribute"), error))
        return false;
    const PdmCurveGroup::CurveMap curves = group->curves();
    for (const PdmSharedCurve &curve : curves) {
        if (!saveFullOrigin(connection, curve->origin(), error))
            return false;
        if (!m_loadOnlyPass && !PdmDbCurveDAO::insert(connection, curve, group->id(), error))
            return false;
        if (!saveFullObjectAttributeGroup(connection, curve,
                                          QStringLiteral("CurveObjectAttribute"), error))
            return false;
    }
    return saveFullCurveData(connection, group, error);
}

namespace {

// Loads one column and adds it to list in call order. A load that succeeds without giving an
// object adds nothing. keep is null outside the loading pass; inside it, the extra reference holds
// the values until the writing pass is over.
template <class Data>
bool pdmdbSaveAppendData(const PdmHandle<Data> &handle, QList<PdmSharedData> &list,
                         QList<PdmSharedBaseObject> *keep, QString &error)
{
    CALL_STACK_SCOPE("pdmdbSaveAppendData");
    QSharedPointer<Data> data;
    if (!PdmDbLoadHandle(handle, data, &error))
        return false;
    if (data) {
        list.append(data);
        if (keep)
            keep->append(data);
    }
    return true;
}

}

// Collects the columns with the index first and the curves after it, then writes them as one
// table. An interval index with tops and bases, a multiple curve of 3 dimensions and a text curve
// give 2 + 3 + 1 = 6 entries.
bool PdmDb::saveFullCurveData(QSqlDatabase &connection, const PdmSharedCurveGroup &group,
                              QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveFullCurveData");
    QList<PdmSharedData> list;
    QList<PdmSharedBaseObject> *keep = m_loadOnlyPass ? &m_keptForSave : nullptr;
    const PdmSharedIndex index = group->index();
    if (const auto numeric = index.dynamicCast<PdmNumericIndex>()) {
        if (!pdmdbSaveAppendData(numeric->dataHandle(), list, keep, error))
            return false;
    } else if (const auto interval = index.dynamicCast<PdmIntervalIndex>()) {
        if (!pdmdbSaveAppendData(interval->topsHandle(), list, keep, error)
            || !pdmdbSaveAppendData(interval->basesHandle(), list, keep, error))
            return false;
    }
    const PdmCurveGroup::CurveMap curves = group->curves();
    for (const PdmSharedCurve &curve : curves) {
        bool ok = true;
        // The multiple and scripted curves are tested before PdmNumericCurve, so a curve that
        // matches more than one cast takes the more specific branch. The scripted branch is empty
        // on purpose: it keeps such a curve from reaching the numeric one.
        if (const auto multiple = curve.dynamicCast<PdmMultipleNumericCurve>()) {
            for (int d = 0; ok && d < multiple->dimensions(); ++d)
                ok = pdmdbSaveAppendData(multiple->dataHandle(d), list, keep, error);
        } else if (curve.dynamicCast<PdmScriptedNumericCurve>()) {
            // Computed from other curves: nothing stored.
        } else if (const auto numeric = curve.dynamicCast<PdmNumericCurve>()) {
            ok = pdmdbSaveAppendData(numeric->dataHandle(), list, keep, error);
        } else if (const auto text = curve.dynamicCast<PdmTextCurve>()) {
            ok = pdmdbSaveAppendData(text->dataHandle(), list, keep, error);
        }
        if (!ok)
            return false;
    }
    // By now the values are held in m_keptForSave, which is all the loading pass needs.
    if (m_loadOnlyPass)
        return true;
    // The table must exist before its rows are inserted, and the invalid-data marks and attributes
    // follow the values.
    return PdmDbDataDAO::createGroupDataTable(connection, group->id(), list, error)
           && PdmDbDataDAO::insertGroupData(connection, group->id(), list, error)
           && PdmDbDataDAO::insertInvDataAndAttributes(connection, list, error);
}

bool PdmDb::saveFullZone(QSqlDatabase &connection, const PdmZoneHandle &handle, PdmId wellId,
                         QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveFullZone");
    PdmSharedZone zone;
    if (handle.id().isNull())
        return true;
    if (!PdmDbLoadHandle(handle, zone, &error))
        return false;
    keepForSave(zone);
    if (!saveFullOrigin(connection, zone->origin(), error))
        return false;
    if (!m_loadOnlyPass && !PdmDbZoneDAO::insert(connection, zone, wellId, error))
        return false;
    return saveFullObjectAttributeGroup(connection, zone, QStringLiteral("ZoneObjectAttribute"),
                                        error);
}

// The attribute group is written before the section that refers to it. As with a project's group,
// it gets a null well id.
bool PdmDb::saveFullSection(QSqlDatabase &connection, const PdmSectionHandle &handle,
                            PdmId projectId, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveFullSection");
    PdmSharedSection section;
    if (handle.id().isNull())
        return true;
    if (!PdmDbLoadHandle(handle, section, &error))
        return false;
    keepForSave(section);
    if (!saveFullOrigin(connection, section->origin(), error)
        || !saveFullAttributeGroup(connection, section->attributeGroup(), PdmId(), error))
        return false;
    if (!m_loadOnlyPass && !PdmDbSectionDAO::insert(connection, section, projectId, error))
        return false;
    return saveFullObjectAttributeGroup(connection, section,
                                        QStringLiteral("SectionObjectAttribute"), error);
}

// wellId is null when the group is referred to by a project, a section or a well's global slot,
// and set when the group is in a well's list.
bool PdmDb::saveFullAttributeGroup(QSqlDatabase &connection,
                                   const PdmAttributeGroupHandle &handle, PdmId wellId,
                                   QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveFullAttributeGroup");
    PdmSharedAttributeGroup group;
    if (handle.id().isNull())
        return true;
    if (!PdmDbLoadHandle(handle, group, &error))
        return false;
    keepForSave(group);
    if (!saveFullOrigin(connection, group->origin(), error))
        return false;
    if (!m_loadOnlyPass && !PdmDbAttributeGroupDAO::insert(connection, group, wellId, error))
        return false;
    if (!saveFullObjectAttributeGroup(connection, group,
                                      QStringLiteral("AttributeGroupObjectAttribute"), error))
        return false;
    const PdmAttributeGroup::AttributeMap attributes = group->attributes();
    for (const PdmSharedAttribute &attribute : attributes) {
        if (!saveFullOrigin(connection, attribute->origin(), error))
            return false;
        if (!m_loadOnlyPass && !PdmDbAttributeDAO::insert(connection, attribute, group->id(), error))
            return false;
        if (!saveFullObjectAttributeGroup(connection, attribute,
                                          QStringLiteral("AttributeObjectAttribute"), error))
            return false;
    }
    return true;
}

// Inserts the chain of fathers from the far end, so a father's row exists before that of its
// child. For A with father B, both are marked and then B is inserted before A. An origin shared by
// several objects is written once.
bool PdmDb::saveFullOrigin(QSqlDatabase &connection, const PdmHandle<PdmOrigin> &handle,
                           QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveFullOrigin");
    if (handle.id().isNull() || m_savedOrigins.contains(handle.id()))
        return true;
    PdmSharedOrigin origin;
    if (!PdmDbLoadHandle(handle, origin, &error))
        return false;
    keepForSave(origin);
    // Marked before the father is followed, so a damaged chain that loops ends here.
    m_savedOrigins.insert(origin->id());
    if (!saveFullOrigin(connection, origin->father(), error))
        return false;
    return m_loadOnlyPass || PdmDbOriginDAO::insert(connection, origin, error);
}

// Saves the attribute groups attached to one object. tableName names the table for that kind of
// owner and matters only when rows are inserted, and the map key is stored with the group. An
// object that is not a PdmObject has no such groups and succeeds.
bool PdmDb::saveFullObjectAttributeGroup(QSqlDatabase &connection,
                                         const QSharedPointer<PdmBaseObject> &object,
                                         const QString &tableName, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveFullObjectAttributeGroup");
    const PdmObject *owner = qobject_cast<const PdmObject *>(object.data());
    if (!owner)
        return true;
    const QMap<QString, PdmBaseObjectHandle> groups = owner->objectAttributeGroups();
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        PdmSharedBaseObject group;
        if (!PdmDbLoadHandle(it.value(), group, &error))
            return false;
        keepForSave(group);
        // An entry that loads without an error but gives no object has nothing to insert, and the
        // remaining entries still have to be saved.
        if (!group)
            continue;
        if (!m_loadOnlyPass
            && !PdmDbBaseObjectDAO::insert(connection, group, it.key(), object->id(), tableName,
                                           error))
            return false;
    }
    return true;
}
