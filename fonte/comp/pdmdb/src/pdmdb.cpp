/*
 * Loads a whole project from a database and writes it back in one transaction, between the model
 * held by PdmDataManager and the DAO classes that carry the SQL. A load checks the file and its
 * schema version, then reads semantics, project and id counters under one read scope; with lazy,
 * much of the tree stays behind handles whose bridges point back to a PdmDb. A save writes the
 * changes or, for a new database or on request, walks the tree from the semantics and the project
 * down to the curve data. PdmDbTransaction chooses commit or rollback from the caller's error text
 * and its write watch, so that text must come in empty. Change marks are settled after the commit,
 * so a failed save keeps them.
 */
#include "pdmdb.h"

#include "pdmdbAttributeDAO.h"
#include "pdmdbAttributeGroupDAO.h"
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbChangeTracker.h"
#include "pdmdbCurveDAO.h"
#include "pdmdbCurveGroupDAO.h"
#include "pdmdbDataDAO.h"
#include "pdmdbIndexDAO.h"
#include "pdmdbOriginDAO.h"
#include "pdmdbProjectDAO.h"
#include "pdmdbQuery.h"
#include "pdmdbReadScope.h"
#include "pdmdbStatement.h"
#include "pdmdbSectionDAO.h"
#include "pdmdbSemanticDAO.h"
#include "pdmdbTagIdSeriesDAO.h"
#include "pdmdbVersionDAO.h"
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

#include "luaEventSwitch.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// One flag for the whole process, shared by every PdmDb, and on until somebody turns it off.
bool pdmdbProcessEventsSwitch = true;
}

bool PdmDbProcessEventsAllowed()
{
    CALL_STACK_SCOPE("PdmDbProcessEventsAllowed");
    return pdmdbProcessEventsSwitch;
}

// Sets the flag outright, with no count of nested users: code that turns it off for a while should
// read PdmDbProcessEventsAllowed first and put that value back, or it would switch events on again
// under an outer scope that still needs them off.
void PdmDbSetProcessEventsAllowed(bool allowed)
{
    CALL_STACK_SCOPE("PdmDbSetProcessEventsAllowed");
    pdmdbProcessEventsSwitch = allowed;
}

// Keeps the window painted during long work. User input stays queued, but timers and queued
// signals do run here, so a caller must expect other code to touch the model before this returns;
// save watches for exactly that.
void PdmDbProcessEvents()
{
    CALL_STACK_SCOPE("PdmDbProcessEvents");
    // A load asked for from inside a paint (a table's cell reading a well's logs) must not
    // dispatch events: a repaint then runs under the open painter of the paint.
    if (pdmdbProcessEventsSwitch && luaAllowEventProcessing() && QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

PdmDbBridgeBase::~PdmDbBridgeBase()
{
    CALL_STACK_SCOPE("PdmDbBridgeBase::~PdmDbBridgeBase");
}

PdmDbProgress::~PdmDbProgress()
{
    CALL_STACK_SCOPE("PdmDbProgress::~PdmDbProgress");
}

// ---------------------------------------------------------------------------------------------

PdmDbDeletedIds::PdmDbDeletedIds()
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::PdmDbDeletedIds");
}

PdmDbDeletedIds::~PdmDbDeletedIds()
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::~PdmDbDeletedIds");
}

// Two sources answer. An id in m_ids is deleted; otherwise, once a whole write has set m_stored,
// an id without a row in the file counts as deleted too. After a whole write m_ids is empty, so id
// 42 is deleted when rowStored(42) finds nothing. When rowStored cannot tell it answers true, and
// the id then counts as not deleted.
bool PdmDbDeletedIds::contains(PdmId id) const
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::contains");
    return m_ids.contains(id) || (m_stored && !m_stored(id));
}

// From this call on, contains asks the given function about ids missing from m_ids. The function
// is kept, so whatever it captures must live as long as this object; the callers here capture the
// PdmDb that owns it.
void PdmDbDeletedIds::setWholeWritten(const std::function<bool(PdmId)> &stored)
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::setWholeWritten");
    m_stored = stored;
}

bool PdmDbDeletedIds::wholeWritten() const
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::wholeWritten");
    return bool(m_stored);
}

bool PdmDbDeletedIds::cascadeRecorded(PdmId owner) const
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::cascadeRecorded");
    return m_cascaded.contains(owner);
}

// The mark says that what the deletion of owner took along is itself recorded, so absence from the
// list means something for the objects below it. An owner not yet in m_ids is ignored, and insert
// drops the mark: the order is insert first, then noteCascade.
void PdmDbDeletedIds::noteCascade(PdmId owner)
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::noteCascade");
    if (m_ids.contains(owner))
        m_cascaded.insert(owner);
}

void PdmDbDeletedIds::insert(PdmId id)
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::insert");
    // A deletion whose cascade is not recorded (again) is taken to have taken everything below.
    m_ids.insert(id);
    m_cascaded.remove(id);
}

void PdmDbDeletedIds::remove(PdmId id)
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::remove");
    m_ids.remove(id);
    m_cascaded.remove(id);
}

const QSet<PdmId> &PdmDbDeletedIds::ids() const
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::ids");
    return m_ids;
}

// Replaces the ids and drops every cascade mark, so each id taken over counts as having removed
// everything below it. The m_stored function stays as it was; copyDeletedIds and save set it
// separately.
void PdmDbDeletedIds::setIds(const QSet<PdmId> &ids)
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::setIds");
    m_ids = ids;
    m_cascaded.clear();
}

// ---------------------------------------------------------------------------------------------

PdmDbTransaction::PdmDbTransaction(QSqlDatabase &connection, QString &error)
    : m_connection(connection), m_error(error),
      m_started((PdmDbReadScope::endOpenScope(connection), connection.transaction()))
{
    CALL_STACK_SCOPE("PdmDbTransaction::PdmDbTransaction");
    // The initializer of m_started first ends a read scope open on the connection and then begins,
    // since SQLite refuses a BEGIN inside an open transaction. The watch exists just for a
    // transaction that began; without one, finish and the destructor leave the connection alone.
    if (!m_started)
        m_error = QCoreApplication::translate("PdmDbTransaction", "Erro inicializando transação");
    else
        m_watch = std::make_unique<PdmDbWriteWatch>(connection);
}

PdmDbTransaction::~PdmDbTransaction()
{
    CALL_STACK_SCOPE("PdmDbTransaction::~PdmDbTransaction");
    // An early return must not leave the transaction open.
    if (m_started && !m_finished)
        m_watch->rollback(m_connection);
}

bool PdmDbTransaction::started() const
{
    CALL_STACK_SCOPE("PdmDbTransaction::started");
    return m_started;
}

// Records a failure without ending anything: the rollback comes with finish. The first text wins,
// so a caller whose error is already filled passes an empty message. It returns false so that it
// can close a failing return statement.
bool PdmDbTransaction::setFailed(const QString &message)
{
    CALL_STACK_SCOPE("PdmDbTransaction::setFailed");
    if (m_error.isEmpty()) {
        m_error = message.isEmpty()
                      ? QCoreApplication::translate(
                            "PdmDbTransaction", "Erro desconhecido durante execução de transação")
                      : message;
    }
    return false;
}

// Ends the transaction once; a second call, or one for a transaction that did not begin, returns
// at once. Success shows as an error text still empty afterwards, which is what the callers test.
// Text left in it from an earlier step causes a rollback, even when each statement worked.
void PdmDbTransaction::finish()
{
    CALL_STACK_SCOPE("PdmDbTransaction::finish");
    if (!m_started || m_finished)
        return;
    // Set before the commit or rollback, so that the destructor does not roll back a second time
    // after the watch is gone.
    m_finished = true;
    if (m_error.isEmpty() && !m_watch->failed()) {
        QString reason;
        if (m_watch->commit(m_connection, reason)) {
            // Copied now because the watch that holds it is dropped on the next line. The commit
            // stands even when this text is not empty.
            m_confirmFailure = m_watch->confirmFailure();
            m_watch.reset();
            return;
        }
        m_error = QCoreApplication::translate("PdmDbTransaction", "Erro comitando transação:\n%1")
                      .arg(reason);
    } else if (m_error.isEmpty()) {
        // A failure the caller went past.
        m_error = QCoreApplication::translate("PdmDbTransaction",
                                              "Erro durante execução de transação:\n%1")
                      .arg(m_watch->failureText());
    }
    // Reached by a failed commit, by an error of the caller and by a failure kept in the watch.
    // The cause is asked of the watch before it is reset, and it replaces even the caller's
    // message: with a full disk the user reads about the disk and not about the insert that met
    // it.
    m_watch->rollback(m_connection);
    // What the disk or the system did is the cause, not what the statements after it met.
    const QString cause = m_watch->systemMessage();
    if (!cause.isEmpty())
        m_error = cause;
    m_watch.reset();
}

// ---------------------------------------------------------------------------------------------

namespace PdmDbPrivate {

QString loadInProgressText(PdmId id)
{
    CALL_STACK_SCOPE("PdmDbPrivate::loadInProgressText");
    return QCoreApplication::translate("PdmDb", "Pdm: o objeto %1 já está sendo carregado.")
        .arg(id.value());
}

// The busy indicator (the shell's adapter also shows the wait cursor) is the only feedback:
// the database layer has no user interface of its own.
LoadScope::LoadScope(PdmDb *db) : m_progress(db->progressBar())
{
    CALL_STACK_SCOPE("PdmDbPrivate::LoadScope::LoadScope");
    if (m_progress)
        m_progress->start(QCoreApplication::translate("PdmDb", "Carregando dados:"));
}

LoadScope::~LoadScope()
{
    CALL_STACK_SCOPE("PdmDbPrivate::LoadScope::~LoadScope");
    if (m_progress)
        m_progress->stop();
}

}

// ---------------------------------------------------------------------------------------------

PdmDb::PdmDb(PdmDataManager *dataManager)
    : m_dataManager(dataManager),
      m_originBridge(new PdmDbBridge<PdmOrigin, PdmDbOriginDAO>(this)),
      m_baseObjectBridge(new PdmDbBridge<PdmBaseObject, PdmDbBaseObjectDAO>(this)),
      m_numericDataBridge(new PdmDbBridge<PdmNumericData, PdmDbNumericDataDAO>(this)),
      m_textDataBridge(new PdmDbBridge<PdmTextData, PdmDbTextDataDAO>(this)),
      m_wellBridge(new PdmDbBridge<PdmWell, PdmDbWellDAO>(this)),
      m_attributeGroupBridge(new PdmDbBridge<PdmAttributeGroup, PdmDbAttributeGroupDAO>(this)),
      m_zoneBridge(new PdmDbBridge<PdmZone, PdmDbZoneDAO>(this)),
      m_sectionBridge(new PdmDbBridge<PdmSection, PdmDbSectionDAO>(this)),
      m_curveGroupBridge(new PdmDbBridge<PdmCurveGroup, PdmDbCurveGroupDAO>(this)),
      m_deletedIds(new PdmDbDeletedIds),
      m_trackerCreator(new PdmDbChangeTrackerCreator),
      m_semanticTracker(new PdmDbSemanticManagerTracker(
          dataManager ? dataManager->semanticManager() : nullptr)),
      m_query(new PdmDbQuery(this))
{
    CALL_STACK_SCOPE("PdmDb::PdmDb");
    // Without a data manager the object is built with its bridges but installs nothing. Otherwise
    // each service goes in only where the manager has none, so a second database over the same
    // manager leaves the first one in charge until installPersistenceServices is called on it.
    if (!m_dataManager)
        return;
    if (!m_dataManager->deletedIds())
        m_dataManager->setDeletedIds(m_deletedIds);
    if (!m_dataManager->queryExecutor())
        m_dataManager->setQueryExecutor(m_query);
    if (!m_dataManager->persistanceCreator()) {
        m_dataManager->setPersistanceCreator(m_trackerCreator);
        // Done only when this database's creator was the one installed; the trackers of another
        // database's creator stay as they are.
        attachTrackers();
    }
}

PdmDb::~PdmDb()
{
    CALL_STACK_SCOPE("PdmDb::~PdmDb");
    // Comes first, so that the manager lets go of the tracker creator, the query and the deleted
    // ids before they are destroyed below. Handles keep plain pointers to the bridges, adopted
    // ones included, so none may load through them after this destructor.
    if (m_dataManager)
        m_dataManager->releasePersistanceServices(m_trackerCreator, m_query, m_deletedIds);
    delete m_query;
    delete m_semanticTracker;
    delete m_trackerCreator;
    qDeleteAll(m_adoptedBridges);
    delete m_deletedIds;
    delete m_originBridge;
    delete m_baseObjectBridge;
    delete m_numericDataBridge;
    delete m_textDataBridge;
    delete m_wellBridge;
    delete m_attributeGroupBridge;
    delete m_zoneBridge;
    delete m_sectionBridge;
    delete m_curveGroupBridge;
}

// The answer steers checkSchemaVersion: 0 refuses the file, 1 accepts it as it is, and another
// value runs the scripts put in the list. This base version answers 0, so without an override a
// file with a different schema version is refused.
int PdmDb::updateScriptList(const QString &storedVersion, QStringList &scripts, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::updateScriptList");
    Q_UNUSED(storedVersion)
    Q_UNUSED(scripts)
    Q_UNUSED(error)
    return 0;
}

// The base accepts every file; a database kind that can recognize a damaged one overrides this.
// loadDatabase calls it before it reads the version, so a refusal here stops the load before any
// table is interpreted.
bool PdmDb::checkStoredFile(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::checkStoredFile");
    Q_UNUSED(connection)
    Q_UNUSED(error)
    return true;
}

// The base has no file to compare and accepts. save asks before its transaction and again after a
// failure.
bool PdmDb::checkFileInPlace(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::checkFileInPlace");
    Q_UNUSED(connection)
    Q_UNUSED(error)
    return true;
}

PdmDataManager *PdmDb::dataManager() const
{
    CALL_STACK_SCOPE("PdmDb::dataManager");
    return m_dataManager;
}

PdmSharedProject PdmDb::project() const
{
    CALL_STACK_SCOPE("PdmDb::project");
    return m_project;
}

void PdmDb::setProject(const PdmSharedProject &project)
{
    CALL_STACK_SCOPE("PdmDb::setProject");
    m_project = project;
}

bool PdmDb::isNewDatabase() const
{
    CALL_STACK_SCOPE("PdmDb::isNewDatabase");
    return m_newDatabase;
}

void PdmDb::setNewDatabase(bool isNew)
{
    CALL_STACK_SCOPE("PdmDb::setNewDatabase");
    m_newDatabase = isNew;
}

PdmDbProgress *PdmDb::progressBar() const
{
    CALL_STACK_SCOPE("PdmDb::progressBar");
    return m_progress;
}

void PdmDb::setProgressBar(PdmDbProgress *progress)
{
    CALL_STACK_SCOPE("PdmDb::setProgressBar");
    m_progress = progress;
}

// A writable reference to the live map: a key set here goes to the file with the next save,
// through updateSchemaVersion, and loadSchemaVersion adds the stored rows to the same map.
QMap<QString, QString> &PdmDb::versionMap()
{
    CALL_STACK_SCOPE("PdmDb::versionMap");
    return m_versionMap;
}

const QMap<QString, QString> &PdmDb::versionMap() const
{
    CALL_STACK_SCOPE("PdmDb::versionMap");
    return m_versionMap;
}

// Unlike the constructor, which fills empty places only, this hands the manager the three services
// without asking what it holds. Objects already registered then get trackers from this database's
// creator.
void PdmDb::installPersistenceServices()
{
    CALL_STACK_SCOPE("PdmDb::installPersistenceServices");
    if (!m_dataManager)
        return;
    m_dataManager->installPersistanceServices(m_trackerCreator, m_query, m_deletedIds);
    attachTrackers();
}

void PdmDb::attachTrackers()
{
    CALL_STACK_SCOPE("PdmDb::attachTrackers");
    // Objects registered before the database existed (a project built in memory) get theirs
    // now; those that have one keep it.
    const PdmDataManager::Registry registry = m_dataManager->registry();
    // The registry holds weak references: an object destroyed meanwhile gives a null pointer and
    // is skipped, as is one whose id is not persistent. The loop walks a local copy of the
    // registry, so a change of the manager's own does not disturb it.
    for (auto it = registry.constBegin(); it != registry.constEnd(); ++it) {
        const PdmSharedBaseObject object = it.value().toStrongRef();
        if (object && it.key().isPersistent())
            m_trackerCreator->addPersistenceData(object);
    }
}

PdmDbChangeTrackerCreator *PdmDb::changeTrackerCreator() const
{
    CALL_STACK_SCOPE("PdmDb::changeTrackerCreator");
    return m_trackerCreator;
}

PdmDbSemanticManagerTracker *PdmDb::semanticManagerTracker() const
{
    CALL_STACK_SCOPE("PdmDb::semanticManagerTracker");
    return m_semanticTracker;
}

PdmDbQuery *PdmDb::query() const
{
    CALL_STACK_SCOPE("PdmDb::query");
    return m_query;
}

// Gives this database the change marks of the other one, for a save that goes on in a new file:
// the objects changed since the other's last save are then known here too.
void PdmDb::copyChangeTrackers(const PdmDb &other)
{
    CALL_STACK_SCOPE("PdmDb::copyChangeTrackers");
    m_trackerCreator->setTrackers(other.m_trackerCreator->trackers());
}

void PdmDb::copySemanticManagerTracker(const PdmDb &other)
{
    CALL_STACK_SCOPE("PdmDb::copySemanticManagerTracker");
    m_semanticTracker->setSemanticMap(other.m_semanticTracker->semanticMap());
}

// Moves the loading duty of previous to this database: each handle already given out keeps its
// bridge pointer, and the bridge now loads from here. previous gets a fresh set, so it can still
// be used and its destructor does not delete what was moved. Bridges adopted earlier move along:
// after A to B and then B to C, C owns A's nine and B's nine, eighteen in all.
void PdmDb::updateBridges(PdmDb &previous)
{
    CALL_STACK_SCOPE("PdmDb::updateBridges");
    if (&previous == this)
        return;
    // Handles keep plain pointers to bridges and may sit anywhere (the project, undo commands,
    // views): the bridges themselves move here, so none is missed and nothing is loaded.
    QList<PdmDbBridgeBase *> moved = previous.m_adoptedBridges;
    // Emptied so that each adopted bridge has one owner; left in both lists, it would be deleted
    // twice.
    previous.m_adoptedBridges.clear();
    moved << previous.m_originBridge << previous.m_baseObjectBridge
          << previous.m_numericDataBridge << previous.m_textDataBridge << previous.m_wellBridge
          << previous.m_attributeGroupBridge << previous.m_zoneBridge
          << previous.m_sectionBridge << previous.m_curveGroupBridge;
    for (PdmDbBridgeBase *bridge : std::as_const(moved))
        bridge->setDatabase(this);
    m_adoptedBridges << moved;
    previous.m_originBridge = new PdmDbBridge<PdmOrigin, PdmDbOriginDAO>(&previous);
    previous.m_baseObjectBridge = new PdmDbBridge<PdmBaseObject, PdmDbBaseObjectDAO>(&previous);
    previous.m_numericDataBridge =
        new PdmDbBridge<PdmNumericData, PdmDbNumericDataDAO>(&previous);
    previous.m_textDataBridge = new PdmDbBridge<PdmTextData, PdmDbTextDataDAO>(&previous);
    previous.m_wellBridge = new PdmDbBridge<PdmWell, PdmDbWellDAO>(&previous);
    previous.m_attributeGroupBridge =
        new PdmDbBridge<PdmAttributeGroup, PdmDbAttributeGroupDAO>(&previous);
    previous.m_zoneBridge = new PdmDbBridge<PdmZone, PdmDbZoneDAO>(&previous);
    previous.m_sectionBridge = new PdmDbBridge<PdmSection, PdmDbSectionDAO>(&previous);
    previous.m_curveGroupBridge = new PdmDbBridge<PdmCurveGroup, PdmDbCurveGroupDAO>(&previous);
}

PdmDbDeletedIds *PdmDb::deletedIdList() const
{
    CALL_STACK_SCOPE("PdmDb::deletedIdList");
    return m_deletedIds;
}

const QSet<PdmId> &PdmDb::deletedIds() const
{
    CALL_STACK_SCOPE("PdmDb::deletedIds");
    return m_deletedIds->ids();
}

void PdmDb::copyDeletedIds(const PdmDb &other)
{
    CALL_STACK_SCOPE("PdmDb::copyDeletedIds");
    // Taken from the other database as a plain set. The function for a whole write is not copied
    // but built anew, since the other's captures its own PdmDb and would ask the wrong file, or a
    // destroyed object.
    m_deletedIds->setIds(other.deletedIds());
    // A copy of a file written whole holds what it holds.
    if (other.m_deletedIds->wholeWritten())
        m_deletedIds->setWholeWritten([this](PdmId id) { return rowStored(id); });
}

// Tells whether the file has a row for the id, whatever the kind of object, with one query over
// thirteen tables. Each doubt (no connection, a prepare or a run that fails) answers true, so that
// a read error does not make PdmDbDeletedIds take a stored object for a deleted one.
bool PdmDb::rowStored(PdmId id)
{
    CALL_STACK_SCOPE("PdmDb::rowStored");
    QString error;
    QSqlDatabase connection = getConnection(error);
    if (!connection.isValid())
        return true;
    // Every table whose rows carry an object's identity.
    static const char *const tables[][2] = {
        {"Semantic", "id"},      {"Origin", "id"},       {"Project", "id"},
        {"Well", "id"},          {"AttributeGroup", "id"}, {"Attribute", "id"},
        {"Section", "id"},       {"Zone", "id"},         {"CurveGroup", "id"},
        {"IndexBase", "id"},     {"Curve", "id"},        {"CurveIndexData", "idData"},
        {"ObjectAttributeGroup", "idGroupObject"}};
    // Builds one SELECT per table and joins them with UNION ALL, so the file is asked once and a
    // single row from any table settles the answer. The names come from the fixed list above; the
    // id alone is bound. A new table whose rows carry object ids has to be added to that list, or
    // its objects would count as deleted after a whole write.
    QStringList parts;
    for (const auto &table : tables)
        parts << QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :id").arg(QLatin1String(table[0]), QLatin1String(table[1]));
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.prepare(parts.join(QStringLiteral(" UNION ALL "))))
        return true;
    query.bindValue(QStringLiteral(":id"), QVariant(id.value()));
    // Not known: taken as stored, as before a whole write.
    if (!query.exec())
        return true;
    return query.next();
}

// Marks the id as being loaded and returns false when it already is, as when a load leads back to
// the same object. A caller that got false must not call endLoad: that would remove the mark of
// the load still running.
bool PdmDb::beginLoad(PdmId id)
{
    CALL_STACK_SCOPE("PdmDb::beginLoad");
    if (m_loading.contains(id))
        return false;
    m_loading.insert(id);
    return true;
}

void PdmDb::endLoad(PdmId id)
{
    CALL_STACK_SCOPE("PdmDb::endLoad");
    m_loading.remove(id);
}

PdmDbBridge<PdmOrigin, PdmDbOriginDAO> *PdmDb::originBridge() const
{
    CALL_STACK_SCOPE("PdmDb::originBridge");
    return m_originBridge;
}

PdmDbBridge<PdmBaseObject, PdmDbBaseObjectDAO> *PdmDb::baseObjectBridge() const
{
    CALL_STACK_SCOPE("PdmDb::baseObjectBridge");
    return m_baseObjectBridge;
}

PdmDbBridge<PdmNumericData, PdmDbNumericDataDAO> *PdmDb::numericDataBridge() const
{
    CALL_STACK_SCOPE("PdmDb::numericDataBridge");
    return m_numericDataBridge;
}

PdmDbBridge<PdmTextData, PdmDbTextDataDAO> *PdmDb::textDataBridge() const
{
    CALL_STACK_SCOPE("PdmDb::textDataBridge");
    return m_textDataBridge;
}

PdmDbBridge<PdmWell, PdmDbWellDAO> *PdmDb::wellBridge() const
{
    CALL_STACK_SCOPE("PdmDb::wellBridge");
    return m_wellBridge;
}

PdmDbBridge<PdmAttributeGroup, PdmDbAttributeGroupDAO> *PdmDb::attributeGroupBridge() const
{
    CALL_STACK_SCOPE("PdmDb::attributeGroupBridge");
    return m_attributeGroupBridge;
}

PdmDbBridge<PdmZone, PdmDbZoneDAO> *PdmDb::zoneBridge() const
{
    CALL_STACK_SCOPE("PdmDb::zoneBridge");
    return m_zoneBridge;
}

PdmDbBridge<PdmSection, PdmDbSectionDAO> *PdmDb::sectionBridge() const
{
    CALL_STACK_SCOPE("PdmDb::sectionBridge");
    return m_sectionBridge;
}

PdmDbBridge<PdmCurveGroup, PdmDbCurveGroupDAO> *PdmDb::curveGroupBridge() const
{
    CALL_STACK_SCOPE("PdmDb::curveGroupBridge");
    return m_curveGroupBridge;
}

// Creates the tables and the version rows in one transaction, so that a failure leaves no
// half-built schema.
bool PdmDb::createDatabase(QString &error)
{
    CALL_STACK_SCOPE("PdmDb::createDatabase");
    QSqlDatabase connection = getConnection(error);
    if (!connection.isValid())
        return false;
    PdmDbTransaction transaction(connection, error);
    if (!transaction.started()) {
        // The constructor has already filled error; finish has nothing to end here and returns at
        // once.
        transaction.finish();
        return false;
    }
    if (!createSchema(connection, error) || !addSchemaVersion(connection, error)) {
        // A step may return false without a text, and finish would then commit. The empty message
        // puts a general text in that case and leaves a more precise one alone.
        transaction.setFailed(QString());
        transaction.finish();
        return false;
    }
    transaction.finish();
    if (!error.isEmpty())
        return false;
    // Makes the next save write everything whatever its full argument says, and skip the emptying
    // of the tables, which hold no objects yet.
    m_newDatabase = true;
    return true;
}

bool PdmDb::addSchemaVersion(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::addSchemaVersion");
    return PdmDbVersionDAO::create(connection, QStringLiteral(PDMDB_SCHEMA_VERSION), m_versionMap,
                                   error);
}

bool PdmDb::updateSchemaVersion(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::updateSchemaVersion");
    return PdmDbVersionDAO::update(connection, m_versionMap, error);
}

bool PdmDb::loadSchemaVersion(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::loadSchemaVersion");
    return PdmDbVersionDAO::keyValues(connection, m_versionMap, error);
}

// Compares the version read into m_versionMap with the one this program writes. On a difference,
// updateScriptList decides; its scripts run in one transaction, and the version is then read again
// from the file, because the scripts themselves are expected to have written the new one.
// loadSchemaVersion must have run before, or the stored version would be empty.
bool PdmDb::checkSchemaVersion(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::checkSchemaVersion");
    const QString expected = QStringLiteral(PDMDB_SCHEMA_VERSION);
    const QString stored = m_versionMap.value(QStringLiteral("SCHEMA_VERSION"));
    if (stored == expected)
        return true;

    QStringList scripts;
    QString scriptError;
    const int answer = updateScriptList(stored, scripts, scriptError);
    if (answer == 0) {
        error = tr("Versão da base de dados incompatível.\nVersão esperada: %1\nVersão obtida: "
                   "%2\n\n%3")
                    .arg(expected, stored, scriptError);
        return false;
    }
    if (answer == 1)
        return true;

    // The transaction has an error text of its own, since the caller's error is built afterwards
    // from the counts. The inner block ends the transaction object before the version is read
    // again.
    QString transactionError;
    int succeeded = 0;
    bool started = false;
    {
        PdmDbTransaction transaction(connection, transactionError);
        started = transaction.started();
        if (started) {
            for (const QString &script : scripts) {
                if (!execScript(connection, script, scriptError)) {
                    transaction.setFailed(scriptError);
                    break;
                }
                ++succeeded;
            }
        }
        transaction.finish();
    }
    // With three scripts and a failure in the second, succeeded is 1 and the message names script
    // 2 of 3; the rollback has undone the first as well. A transaction that did not begin skips
    // this test and is told by the next one.
    if (started && succeeded < scripts.size()) {
        error = tr("Erro atualizando a base de dados ao executar script %1 de %2:\n%3")
                    .arg(succeeded + 1)
                    .arg(scripts.size())
                    .arg(scriptError);
        return false;
    }
    if (!transactionError.isEmpty()) {
        error = tr("Erro atualizando a base de dados:\n%1").arg(transactionError);
        return false;
    }
    scriptError.clear();
    // Stored rows replace the map's values of the same key, so SCHEMA_VERSION becomes what the
    // scripts left in the file. The scripts are already committed at this point.
    if (!loadSchemaVersion(connection, scriptError)) {
        error = tr("Erro atualizando a base de dados.\nErro obtendo versão após a execução de %1 "
                   "scripts:\n%2")
                    .arg(succeeded)
                    .arg(scriptError);
        return false;
    }
    const QString after = m_versionMap.value(QStringLiteral("SCHEMA_VERSION"));
    if (after != expected) {
        error = tr("Versão da base de dados incompatível apesar da execução com sucesso\nde %1 "
                   "script(s) de atualização da base de dados.\nVersão esperada: %2\nVersão "
                   "obtida da base: %3\nVersão obtida da base após scripts: %4")
                    .arg(succeeded)
                    .arg(expected, stored, after);
        return false;
    }
    return true;
}

// Runs a script file statement by statement inside the caller's transaction, because Qt's SQLite
// driver takes one statement per call. An unreadable file and an empty one give the same error,
// and the first failing statement stops the run; undoing the earlier ones is left to the caller's
// rollback.
bool PdmDb::execScript(QSqlDatabase &connection, const QString &fileName, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::execScript");
    QFile file(fileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (bytes.isEmpty()) {
        error = tr("Erro obtendo dados do script %1").arg(fileName);
        return false;
    }
    // Cuts at every semicolon, also one inside a quoted text or a comment, so a script must keep
    // semicolons for the ends of statements.
    const QStringList pieces = QString::fromUtf8(bytes).split(QLatin1Char(';'));

    // Every statement is found before any runs, so a trigger without END runs nothing.
    QStringList statements;
    for (int i = 0; i < pieces.size(); ++i) {
        QString statement = pieces.at(i);
        // A trigger's body has semicolons of its own, so its pieces are joined again up to the one
        // with END. "CREATE TRIGGER t ... BEGIN DELETE FROM a; DELETE FROM b; END; DROP TABLE c"
        // is cut into four pieces and gives two statements. The match is on capitals anywhere in
        // the text: a lower-case begin is not seen, and a statement whose names contain BEGIN is
        // treated as a trigger.
        if (statement.contains(QLatin1String("BEGIN"))
            && !statement.contains(QLatin1String("END"))) {
            bool closed = false;
            while (++i < pieces.size()) {
                statement += QLatin1Char(';') + pieces.at(i);
                if (pieces.at(i).contains(QLatin1String("END"))) {
                    closed = true;
                    break;
                }
            }
            if (!closed) {
                error = tr("Erro interpretando script %1: END não encontrado").arg(fileName);
                return false;
            }
        }
        statement = statement.trimmed();
        if (!statement.isEmpty())
            statements.append(statement);
    }

    QSqlQuery query(connection);
    for (int i = 0; i < statements.size(); ++i) {
        if (!pdmdbRunText(query, statements.at(i))) {
            error = tr("Erro executando cláusula %1 do script %2:\n%3")
                        .arg(i + 1)
                        .arg(fileName, pdmdbErrorText(query));
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Loading and saving a whole project.
namespace {

// Starts the busy indicator and stops it on every way out.
class PdmDbSaveProgressScope
{
public:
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

namespace {

// SQLite's count of the commits other connections made to the file, as this connection sees it
// now (it reads the file's change counter); -1 when it cannot be read.
qint64 pdmdbDataVersion(QSqlDatabase &connection)
{
    CALL_STACK_SCOPE("pdmdbDataVersion");
    QSqlQuery query(connection);
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

} // namespace

// Opens the stored project and returns it, or null with the reason in error. The order matters:
// the version is settled before the read scope, since an upgrade needs a write transaction, and
// the semantics are in the registry before the project is read. m_project is set at the very end,
// so a load that fails leaves the previous one in place.
PdmSharedProject PdmDb::loadDatabase(bool lazy, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::loadDatabase");
    PdmDbSaveProgressScope progress(m_progress, tr("Carregando dados:"));
    QSqlDatabase connection = getConnection(error);
    if (!connection.isValid())
        return PdmSharedProject();
    if (!checkStoredFile(connection, error))
        return PdmSharedProject();
    if (!loadSchemaVersion(connection, error) || !checkSchemaVersion(connection, error))
        return PdmSharedProject();
    // Each statement outside a transaction takes and drops the file's lock and looks for a
    // journal left behind: an eager load runs hundreds.
    PdmDbReadScope read(connection);
    // The first statement of the read transaction: the state it names is the one read below.
    m_openStateChanged = false;
    // -1 means that no state is watched, either because it was not asked for or because the value
    // could not be read; openStateHolds and openStateChanged then report no change.
    m_openDataVersion = m_keepsOpenState ? pdmdbDataVersion(connection) : -1;
    const PdmId projectId = loadProjectId(connection, error);
    if (projectId.isNull())
        return PdmSharedProject();
    if (!PdmDbSemanticDAO::loadAll(connection, this, lazy, error))
        return PdmSharedProject();
    // What loadAll built comes from the file, so the catalogue starts out with nothing to save.
    m_dataManager->semanticManager()->setModified(false);
    m_semanticTracker->clear();

    PdmSharedProject project = PdmDbProjectDAO::load(connection, this, lazy, projectId, error);
    if (!project)
        return PdmSharedProject();
    // Stays null when the counters cannot be read, so a failure of either step ends in the one
    // test below. The project is registered by then and has to be taken out again.
    PdmId maxId;
    if (PdmDbTagIdSeriesDAO::load(connection, m_dataManager->idGenerator(), error))
        maxId = loadMaxIds(connection, error);
    if (maxId.isNull()) {
        m_dataManager->removeObject(PdmSharedBaseObject(project));
        return PdmSharedProject();
    }
    m_dataManager->idGenerator()->set(maxId);
    m_project = project;
    return project;
}

// Takes effect with the next loadDatabase, which is where the version to compare with is read.
void PdmDb::setKeepsOpenState(bool keep)
{
    CALL_STACK_SCOPE("PdmDb::setKeepsOpenState");
    m_keepsOpenState = keep;
}

QString PdmDb::openStateChangedText(const QSqlDatabase &connection)
{
    CALL_STACK_SCOPE("PdmDb::openStateChangedText");
    return tr("Pdm: a base de dados %1 foi salva por outra janela ou programa depois que o projeto foi aberto "
              "para leitura; o que ela tem agora não é mais lido deste projeto aberto.")
        .arg(QDir::toNativeSeparators(connection.databaseName()));
}

// True while the file is still in the state that loadDatabase read. Opened at data version 5 and
// read as 7 now, another connection has committed and the answer is false from then on, without a
// further query. A version that cannot be read gives false with a read error but is not
// remembered, so the next call tries again.
bool PdmDb::openStateHolds(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::openStateHolds");
    if (m_openDataVersion < 0)
        return true;
    if (!m_openStateChanged) {
        const qint64 now = pdmdbDataVersion(connection);
        if (now < 0) {
            error = tr("Pdm: erro lendo a base de dados %1.").arg(QDir::toNativeSeparators(connection.databaseName()));
            return false;
        }
        // SQLite counts the commits of other connections only: the value never comes back.
        m_openStateChanged = now != m_openDataVersion;
    }
    if (!m_openStateChanged)
        return true;
    error = openStateChangedText(connection);
    return false;
}

// The reverse question, with an optional text. A connection that cannot be had also counts as
// changed, because the open state can then no longer be confirmed; a database whose state is not
// watched answers false.
bool PdmDb::openStateChanged(QString *error)
{
    CALL_STACK_SCOPE("PdmDb::openStateChanged");
    if (m_openDataVersion < 0)
        return false;
    QString failure;
    QSqlDatabase connection = getConnection(failure);
    if (!connection.isValid()) {
        if (error)
            *error = failure;
        return true;
    }
    QString reason;
    if (openStateHolds(connection, reason))
        return false;
    if (error)
        *error = reason;
    return true;
}

// IF NOT EXISTS makes it harmless to repeat on every save. It runs inside the save's transaction,
// so a save that fails takes the new index back too.
bool PdmDb::addChildKeyIndexes(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::addChildKeyIndexes");
    // Files written before the index was in the schema get it with their next save; readers of
    // the file need nothing of it.
    return pdmdbExec(connection,
                     QStringLiteral("CREATE INDEX IF NOT EXISTS CurveIndexData_Index02 ON "
                                    "CurveIndexData (idCurveGroup)"),
                     [](QSqlQuery &) {}, tr("Erro salvando base de dados:\n%1"), error);
}

// Writes the project in one transaction: version rows, index and id counters, then the whole tree
// or just the updates. The model's change marks are cleared only after the commit, so after any
// failure the same changes are still pending. Success can still leave a warning from the disk in
// m_saveConfirmFailure.
bool PdmDb::save(bool full, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::save");
    PdmDbSaveProgressScope progress(m_progress, tr("Salvando dados:"));
    // Cleared at the start, so that a warning from an earlier save is not taken for this one's.
    m_saveConfirmFailure.clear();
    QSqlDatabase connection = getConnection(error);
    if (!connection.isValid())
        return false;
    if (!checkFileInPlace(connection, error))
        return false;
    PdmDbTransaction transaction(connection, error);
    if (!transaction.started()) {
        transaction.finish();
        return false;
    }
    // The events processed to keep the window painted must not change the model under the
    // save: user input is excluded, and a save is refused while another one runs.
    if (m_saving) {
        error = tr("Erro salvando base de dados: outra gravação em andamento.");
        return false;
    }
    m_saving = true;
    // A change of the model while the save runs (a timer or a queued signal served while the
    // window is kept painted) may be half written and its marks would then be cleared: the
    // save is rolled back instead, and the next one writes everything again.
    bool changedDuringSave = false;
    // Changes signalled while m_registryOnly is set do not count, as they leave the content to be
    // saved alone.
    const auto watchChanges = [this, &changedDuringSave](PdmId) {
        if (!m_registryOnly)
            changedDuringSave = true;
    };
    const QMetaObject::Connection stateWatch =
        connect(m_dataManager, &PdmDataManager::stateChanged, this, watchChanges);
    const QMetaObject::Connection objectWatch =
        connect(m_dataManager, &PdmDataManager::objectChanged, this, watchChanges);
    // Kept in a variable because m_newDatabase is reset further down, while the choice is needed
    // again after the commit.
    const bool wroteWhole = m_newDatabase || full;
    // The steps are chained, so the first failure stops the rest and its text stays in error.
    bool ok = updateSchemaVersion(connection, error) && addChildKeyIndexes(connection, error)
              && PdmDbTagIdSeriesDAO::replace(connection, m_dataManager->idGenerator(), error)
              && (wroteWhole ? saveFull(connection, error) : saveUpdates(connection, error));
    // The watchers write to a local variable by reference; left connected, a later signal would
    // write to a stack frame that no longer exists.
    disconnect(stateWatch);
    disconnect(objectWatch);
    m_saving = false;
    if (ok && changedDuringSave) {
        error = tr("Pdm: o projeto foi alterado durante a gravação; nada foi salvo. Salve "
                   "novamente.");
        ok = false;
    }
    if (!ok) {
        // Makes sure there is an error text even when the failing step gave none, since finish
        // would commit without one.
        transaction.setFailed(QString());
        transaction.finish();
        // A file taken away while the save ran is told as such, not as the write it made fail.
        QString moved;
        if (!checkFileInPlace(connection, moved))
            error = moved;
        return false;
    }
    // This is the commit, and it can fail. finish returns nothing, so the error text is the one
    // sign of it; nothing below may run before that test, or marks would be cleared for data that
    // is not in the file.
    transaction.finish();
    if (!error.isEmpty())
        return false;
    m_saveConfirmFailure = transaction.confirmFailure();
    // Runs while the trackers still hold what was saved: the semantic one is cleared a few lines
    // below and would then have nothing to record.
    m_deletedIds->recordSavedChanges(m_trackerCreator, m_semanticTracker, m_dataManager);
    // Rows that went along with a deleted owner join the list as well. insert leaves them without
    // a cascade mark, so each counts as having taken everything below it.
    for (PdmId id : std::as_const(m_cascadedRows))
        m_deletedIds->insert(id);
    m_dataManager->clearModifications();
    m_deletedIds->settleReferencedIds(m_trackerCreator, m_dataManager);
    if (wroteWhole) {
        // The file holds what this write wrote: a row deleted by an earlier save and written
        // again now (an object an undo brought back before the write) is there, and only the
        // file tells which rows are not.
        m_deletedIds->setIds({});
        m_deletedIds->setWholeWritten([this](PdmId id) { return rowStored(id); });
    }
    m_semanticTracker->clear();
    m_dataManager->semanticManager()->setModified(false);
    m_newDatabase = false;
    return true;
}

// Writes the whole tree. For a database that already holds data the same walk runs twice: first
// with m_loadOnlyPass, which loads each handle and writes nothing, then, with the tables emptied,
// to insert. A handle that cannot be loaded therefore stops the save before anything is cleared.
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
        m_savedOrigins.clear();
        const bool loaded =
            saveFullSemanticList(connection, error) && saveFullProject(connection, error);
        // Reset whatever the outcome; left on, the next walk would read everything and insert
        // nothing while reporting success.
        m_loadOnlyPass = false;
        if (!loaded || !clearDatabase(connection, error)) {
            m_keptForSave.clear();
            return false;
        }
    }
    // The first pass has marked every origin it met. Without this the second would take them for
    // written and skip their rows, and the rows that name them would point nowhere.
    m_savedOrigins.clear();
    const bool saved =
        saveFullSemanticList(connection, error) && saveFullProject(connection, error);
    // Lets go of the objects held between the two passes, so those that nothing else uses can
    // leave memory again.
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

// Starts from the semantics without a father; saveFullSemantic reaches the others through their
// children. The list is a copy, so the loop does not depend on the manager's own.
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

// Writes the semantic before it goes down to its children, because a child's row names its father.
bool PdmDb::saveFullSemantic(QSqlDatabase &connection, const PdmSharedSemantic &semantic,
                             QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveFullSemantic");
    if (!m_loadOnlyPass && !PdmDbSemanticDAO::insert(connection, semantic, error))
        return false;
    if (!saveFullObjectAttributeGroup(connection, semantic, QStringLiteral("SemanticObjectAttribute"),
                                      error))
        return false;
    const QList<PdmSharedSemantic> children = semantic->children();
    for (const PdmSharedSemantic &child : children) {
        if (!saveFullSemantic(connection, child, error))
            return false;
    }
    return true;
}

// Follows the references between rows: the origin and the attribute group come before the project
// row that names them, and what belongs to the project comes after it. Wells precede sections,
// whose vertices can lie on a well.
bool PdmDb::saveFullProject(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveFullProject");
    // A shared pointer of its own keeps the project alive through the walk even if m_project is
    // set to another meanwhile.
    const PdmSharedProject project = m_project;
    if (!saveFullOrigin(connection, project->origin(), error)
        || !saveFullAttributeGroup(connection, project->attributeGroup(), PdmId(), error))
        return false;
    if (!m_loadOnlyPass && !PdmDbProjectDAO::insert(connection, project, error))
        return false;
    if (!saveFullObjectAttributeGroup(connection, project,
                                      QStringLiteral("ProjectObjectAttribute"), error))
        return false;
    for (const PdmCurveGroupHandle &group : project->curveGroups()) {
        // A curve group's owner is told by which id is given: here the project's with a null well
        // id, and the reverse in saveFullWell.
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

// A null handle is nothing to write and counts as success; one that fails to load ends the whole
// save. The global attribute group goes first with a null well id, because the well's row refers
// to it, while the well's own groups follow the row and carry its id. Zones come after those
// groups, since a zone names one of them.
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
    if (!saveFullOrigin(connection, well->origin(), error)
        || !saveFullAttributeGroup(connection, well->globalAttributeGroup(), PdmId(), error))
        return false;
    if (!m_loadOnlyPass && !PdmDbWellDAO::insert(connection, well, error))
        return false;
    if (!saveFullObjectAttributeGroup(connection, well, QStringLiteral("WellObjectAttribute"),
                                      error))
        return false;
    // The membership is a row of its own that names both well and project, so it has to wait for
    // the two of them.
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

// Writes the index before the group and the group before its curves, with each origin ahead of the
// row that uses it. The values go last, through saveFullCurveData, once all those rows exist.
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
    // A group without an index is refused, and this already happens in the load-only pass, while
    // the stored tables are still full.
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

template <class Data>
bool pdmdbSaveAppendData(const PdmHandle<Data> &handle, QList<PdmSharedData> &list,
                         QList<PdmSharedBaseObject> *keep, QString &error)
{
    // Loads one vector and adds it to the list. A handle that loads as null without an error is
    // left out and is still a success. keep is given in the load-only pass alone, where it holds
    // the vector in memory until the second pass has written it.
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

// Collects the vectors of a group, the index's first and then each curve's, and stores them
// together as one table. An interval index, one numeric curve and one multiple curve of three
// dimensions give 2 + 1 + 3 = 6 vectors, less those that load as null.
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
        // The order of the casts matters: multiple and scripted curves are tested before the plain
        // numeric one, so that a curve that would also pass as PdmNumericCurve is handled by its
        // special case.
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
    // The vectors have been loaded and kept by now, which is all the first pass needs.
    if (m_loadOnlyPass)
        return true;
    // Vectors of different lengths would be stored with rows cut off or made up (a pass that
    // only reads, as for a removed group an undo may bring back, writes nothing).
    error = group->rowMismatch();
    if (!error.isEmpty())
        return false;
    // The table must exist before its rows. The three calls get the same list, so the columns and
    // the values follow one order.
    return PdmDbDataDAO::createGroupDataTable(connection, group->id(), list, error)
           && PdmDbDataDAO::insertGroupData(connection, group->id(), list, error)
           && PdmDbDataDAO::insertInvDataAndAttributes(connection, list, error);
}

// The zone's attribute group is not written here: it is one of its well's groups, and saveFullWell
// has stored those before it comes to the zones.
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

// The origin and the attribute group come before the section's row, which names them; the group
// gets a null well id, as it belongs to no well. The insert also writes the vertices.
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

// Serves groups with and without a well: a null wellId is passed for those of the project, of a
// section and for a well's global group. The group's row comes before its attributes, whose rows
// carry its id.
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

// Writes an origin once, however many objects share it: a second insert of the same id would be a
// duplicate row. Fathers go first. For origin 7 with father 5, 7 is marked, 5 is marked and
// inserted, then 7 is inserted; an object that names 5 later returns at the first test.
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
    // In the load-only pass the mark alone is left behind, which is why saveFull empties
    // m_savedOrigins between the passes.
    return m_loadOnlyPass || PdmDbOriginDAO::insert(connection, origin, error);
}

// Writes the named attribute groups hung on an object. The owner is identified by its id together
// with tableName, which tells its kind, so the callers pass the same table name they use for the
// object's free attributes. They call it after the owner's own insert.
bool PdmDb::saveFullObjectAttributeGroup(QSqlDatabase &connection,
                                         const QSharedPointer<PdmBaseObject> &object,
                                         const QString &tableName, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveFullObjectAttributeGroup");
    // Groups exist on PdmObject only; an object of another kind has none, which is a success and
    // not an error.
    const PdmObject *owner = qobject_cast<const PdmObject *>(object.data());
    if (!owner)
        return true;
    const QMap<QString, PdmBaseObjectHandle> groups = owner->objectAttributeGroups();
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        PdmSharedBaseObject group;
        if (!PdmDbLoadHandle(it.value(), group, &error))
            return false;
        keepForSave(group);
        // A handle may load as null without an error; there is no row to write for it, and the
        // remaining groups still are.
        if (!group)
            continue;
        if (!m_loadOnlyPass
            && !PdmDbBaseObjectDAO::insert(connection, group, it.key(), object->id(), tableName,
                                           error))
            return false;
    }
    return true;
}
