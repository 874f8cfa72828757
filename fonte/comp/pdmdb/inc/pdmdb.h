#ifndef PDMDB_H
#define PDMDB_H

#include "pdmdbExport.h"
#include "pdmdbReadScope.h"

#include "callStack.h"
#include "pdm.h"
#include "pdmDataManager.h"
#include "pdmHandle.h"
#include "platformOwnedPtr.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#define PDMDB_SCHEMA_VERSION "1.05"
#define APPLICATION_MODEL_VERSION "1.28"

class PdmDb;
class PdmOrigin;
class PdmDbOriginDAO;
class PdmDbBaseObjectDAO;
class PdmNumericData;
class PdmTextData;
class PdmDbNumericDataDAO;
class PdmDbTextDataDAO;
class PdmDbWellDAO;
class PdmDbAttributeGroupDAO;
class PdmDbZoneDAO;
class PdmDbSectionDAO;
class PdmDbCurveGroupDAO;
class PdmDbChangeTrackerCreator;
class PdmDbSemanticManagerTracker;
class PdmDbObjectChangeTracker;
class PdmDbQuery;
class PdmDbWriteWatch;

// Whether the database layer lets Qt process pending events (user input excluded) during
// long operations. Process-wide, on at start; the project tree and the canvas turn it off.
PDMDB_EXPORT bool PdmDbProcessEventsAllowed();
PDMDB_EXPORT void PdmDbSetProcessEventsAllowed(bool allowed);
// Processes pending events, user input excluded, when the switch is on.
PDMDB_EXPORT void PdmDbProcessEvents();

// A busy indicator shown while a load or a save runs; the shell adapts its progress bar.
// start() calls nest: the indicator hides when the last one stops.
class PDMDB_EXPORT PdmDbProgress
{
public:
    virtual ~PdmDbProgress();
    virtual void start(const QString &label) = 0;
    virtual void stop() = 0;
};

// The ids whose stored rows were deleted and not written again since.
class PDMDB_EXPORT PdmDbDeletedIds : public PdmDeletedIds
{
public:
    PdmDbDeletedIds();
    ~PdmDbDeletedIds() override;

    bool contains(PdmId id) const override;
    bool cascadeRecorded(PdmId owner) const override;
    // The owner's deleted row: the loaded objects below it that went with it are here too.
    void noteCascade(PdmId owner);
    void insert(PdmId id);
    void remove(PdmId id);
    const QSet<PdmId> &ids() const;
    void setIds(const QSet<PdmId> &ids);
    // After the whole model was written into the file: it holds what that write wrote and the
    // saves since, so an object an undo brings back (written nowhere by them, as a well a
    // script removed before the write) is looked up in the file, through stored, and counts as
    // deleted when its row is not there.
    void setWholeWritten(const std::function<bool(PdmId)> &stored);
    bool wholeWritten() const;

    // After a commit, before the change marks are cleared: children recorded as removed and
    // no longer registered enter the list, those recorded as added leave it.
    void recordSavedChanges(const PdmDbChangeTrackerCreator *creator,
                            const PdmDbSemanticManagerTracker *semantics,
                            PdmDataManager *dataManager);
    // After the marks are cleared: the current attribute groups and indexes are not deleted.
    void settleReferencedIds(const PdmDbChangeTrackerCreator *creator,
                             PdmDataManager *dataManager);

private:
    QSet<PdmId> m_ids;
    QSet<PdmId> m_cascaded;
    std::function<bool(PdmId)> m_stored;
};

// What every bridge offers its database whatever its kind.
class PDMDB_EXPORT PdmDbBridgeBase
{
public:
    virtual ~PdmDbBridgeBase();
    virtual PdmDb *database() const = 0;
    // Handles holding this bridge load from db from now on.
    virtual void setDatabase(PdmDb *db) = 0;
};

// What a handle of kind T calls to read its object from the database. DAO::load takes
// (connection, database, lazy, id, error) and returns the registered object or null.
template <class T, class DAO>
class PdmDbBridge : public PdmDataManagerDaoBridge<T>, public PdmDbBridgeBase
{
public:
    explicit PdmDbBridge(PdmDb *db) : m_db(db) { CALL_STACK_SCOPE("PdmDbBridge::PdmDbBridge"); }
    ~PdmDbBridge() override { CALL_STACK_SCOPE("PdmDbBridge::~PdmDbBridge"); }

    PdmDb *database() const override
    {
        CALL_STACK_SCOPE("PdmDbBridge::database");
        return m_db;
    }
    void setDatabase(PdmDb *db) override
    {
        CALL_STACK_SCOPE("PdmDbBridge::setDatabase");
        m_db = db;
    }

    QSharedPointer<T> load(const PdmHandle<T> &handle) override;
    QString lastError() const override
    {
        CALL_STACK_SCOPE("PdmDbBridge::lastError");
        return m_lastError;
    }
    PdmDataManager *dataManager() const override;

private:
    PdmDb *m_db;
    QString m_lastError;
};

// Scope of one transaction on a connection. The caller's error text is the verdict: finish()
// commits when it is empty and rolls back otherwise. Going out of scope unfinished rolls back.
// A failure of any statement run through the write path, and SQLite ending the transaction by
// itself, roll back as well, whatever the caller saw: nothing of it commits apart.
class PDMDB_EXPORT PdmDbTransaction
{
public:
    PdmDbTransaction(QSqlDatabase &connection, QString &error);
    ~PdmDbTransaction();
    PdmDbTransaction(const PdmDbTransaction &) = delete;
    PdmDbTransaction &operator=(const PdmDbTransaction &) = delete;

    bool started() const;
    // Always false; keeps the first message written into the error text.
    bool setFailed(const QString &message);
    void finish();
    // After a commit that the disk erred on once it was done: what the disk said.
    QString confirmFailure() const { return m_confirmFailure; }

private:
    QSqlDatabase &m_connection;
    QString &m_error;
    bool m_started;
    bool m_finished = false;
    QString m_confirmFailure;
    OwnedPtr<PdmDbWriteWatch> m_watch;
};

// The open project's database: creates a file from the embedded schema, checks and upgrades
// its schema, and keeps the services the data model calls while the project is open.
class PDMDB_EXPORT PdmDb : public QObject
{
    Q_OBJECT

public:
    explicit PdmDb(PdmDataManager *dataManager);
    ~PdmDb() override;

    virtual bool createDatabase(QString &error);
    // Reads the project of the file; with lazy, what may stays behind handles. Null on failure.
    virtual PdmSharedProject loadDatabase(bool lazy, QString &error);
    // Writes the project in one transaction; a failure leaves the file and the model's change
    // marks as they were.
    virtual bool save(bool full, QString &error);
    // What the disk reported while confirming the last save, which was done all the same;
    // empty when it reported nothing.
    QString saveConfirmFailure() const { return m_saveConfirmFailure; }
    virtual QSqlDatabase getConnection(QString &error) = 0;
    // 0: the file cannot be used (error says why); 1: usable as it is; 2: scripts holds the
    // upgrade scripts to run, in order.
    virtual int updateScriptList(const QString &storedVersion, QStringList &scripts,
                                 QString &error);
    virtual bool createSchema(QSqlDatabase &connection, QString &error) = 0;
    virtual bool clearDatabase(QSqlDatabase &connection, QString &error) = 0;
    virtual PdmId loadProjectId(QSqlDatabase &connection, QString &error) = 0;
    virtual PdmId loadMaxIds(QSqlDatabase &connection, QString &error) = 0;
    // Before anything is read: false when the stored file is damaged in a way its reading would
    // not notice (rows that would read back empty or missing).
    virtual bool checkStoredFile(QSqlDatabase &connection, QString &error);
    // Before a save writes: false when the file at the database's place is no longer the one
    // that was opened (removed, moved or replaced).
    virtual bool checkFileInPlace(QSqlDatabase &connection, QString &error);

    PdmDataManager *dataManager() const;
    PdmSharedProject project() const;
    void setProject(const PdmSharedProject &project);
    bool isNewDatabase() const;

    PdmDbProgress *progressBar() const;
    void setProgressBar(PdmDbProgress *progress);

    QMap<QString, QString> &versionMap();
    const QMap<QString, QString> &versionMap() const;

    // Makes this database's services the data manager's, replacing whatever it held.
    void installPersistenceServices();
    PdmDbDeletedIds *deletedIdList() const;
    const QSet<PdmId> &deletedIds() const;
    void copyDeletedIds(const PdmDb &other);
    // Whether the file holds a row of the id (false when it cannot be read).
    bool rowStored(PdmId id);
    PdmDbChangeTrackerCreator *changeTrackerCreator() const;
    PdmDbSemanticManagerTracker *semanticManagerTracker() const;
    PdmDbQuery *query() const;
    // The trackers and the catalogue's change map of the database this one replaces.
    void copyChangeTrackers(const PdmDb &other);
    void copySemanticManagerTracker(const PdmDb &other);
    // After the project was saved into this database's file: every handle that still loads
    // through previous's bridges, wherever it is held (undo commands too), loads from here.
    void updateBridges(PdmDb &previous);

    bool addSchemaVersion(QSqlDatabase &connection, QString &error);
    bool updateSchemaVersion(QSqlDatabase &connection, QString &error);
    bool loadSchemaVersion(QSqlDatabase &connection, QString &error);
    bool addChildKeyIndexes(QSqlDatabase &connection, QString &error);
    // Upgrades an older schema in its own transaction; true when the file is usable.
    bool checkSchemaVersion(QSqlDatabase &connection, QString &error);
    // Runs one SQL script, statement by statement; trigger bodies run whole.
    bool execScript(QSqlDatabase &connection, const QString &fileName, QString &error);

    // The whole model, parents before children, loading what is not in memory.
    bool saveFull(QSqlDatabase &connection, QString &error);
    bool saveFullSemanticList(QSqlDatabase &connection, QString &error);
    bool saveFullSemantic(QSqlDatabase &connection, const PdmSharedSemantic &semantic,
                          QString &error);
    bool saveFullProject(QSqlDatabase &connection, QString &error);
    bool saveFullWell(QSqlDatabase &connection, const PdmWellHandle &well, PdmId projectId,
                      QString &error);
    bool saveFullCurveGroup(QSqlDatabase &connection, const PdmCurveGroupHandle &group,
                            PdmId wellId, PdmId projectId, QString &error);
    bool saveFullCurveData(QSqlDatabase &connection, const PdmSharedCurveGroup &group,
                           QString &error);
    bool saveFullZone(QSqlDatabase &connection, const PdmZoneHandle &zone, PdmId wellId,
                      QString &error);
    bool saveFullSection(QSqlDatabase &connection, const PdmSectionHandle &section,
                         PdmId projectId, QString &error);
    bool saveFullAttributeGroup(QSqlDatabase &connection, const PdmAttributeGroupHandle &group,
                                PdmId wellId, QString &error);
    bool saveFullOrigin(QSqlDatabase &connection, const PdmHandle<PdmOrigin> &origin,
                        QString &error);
    bool saveFullObjectAttributeGroup(QSqlDatabase &connection,
                                      const QSharedPointer<PdmBaseObject> &object,
                                      const QString &tableName, QString &error);

    // Only what changed since the last save, never loading anything for it.
    bool saveUpdates(QSqlDatabase &connection, QString &error);
    bool saveSemanticListUpdates(QSqlDatabase &connection, QString &error);
    bool saveSemanticUpdates(QSqlDatabase &connection, const PdmSharedSemantic &semantic,
                             QString &error);
    bool saveProjectUpdates(QSqlDatabase &connection, const PdmSharedProject &project,
                            QString &error);
    bool saveWellUpdates(QSqlDatabase &connection, const PdmWellHandle &well,
                         const PdmId &projectId, bool added, QString &error);
    bool saveSectionUpdates(QSqlDatabase &connection, const PdmSectionHandle &section,
                            const PdmId &projectId, bool added, QString &error);
    bool saveZoneUpdates(QSqlDatabase &connection, const PdmZoneHandle &zone,
                         const PdmId &wellId, bool added, QString &error);
    bool saveCurveGroupUpdates(QSqlDatabase &connection, const PdmCurveGroupHandle &group,
                               const PdmId &wellId, const PdmId &projectId, bool added,
                               QString &error);
    bool saveCurveDataUpdates(QSqlDatabase &connection, const PdmSharedCurveGroup &group,
                              QString &error);
    bool saveAttributeGroupUpdates(QSqlDatabase &connection,
                                   const PdmAttributeGroupHandle &group, const PdmId &wellId,
                                   bool attached, QString &error);
    bool saveOriginUpdates(QSqlDatabase &connection, const PdmHandle<PdmOrigin> &origin,
                           QString &error);
    bool saveObjectAttributeGroupUpdates(QSqlDatabase &connection,
                                         const QSharedPointer<PdmObject> &object,
                                         const QString &tableName, QString &error);
    bool clearUniqueValues(QSqlDatabase &connection, const PdmIdList &ids, const QString &table,
                           const QString &idColumn, const QString &uniqueColumn,
                           QString &error);
    bool dropOrphanGroupDataTables(QSqlDatabase &connection, QString &error);
    bool removeUnusedOrigins(QSqlDatabase &connection, QString &error);

    // For a file read while other programs may write it (another window saves it): every load
    // after the open reads the state the open read, or is refused, so that no object of a later
    // save is mixed with those already read. Set before loadDatabase.
    void setKeepsOpenState(bool keep);
    // Whether another connection committed a change to the file since the open (asked of the
    // file now); true with the reason in error when it did. False when the open state is not kept.
    bool openStateChanged(QString *error);
    // Inside a load's read transaction: false, with the reason, when the file no longer holds the
    // state the open read.
    bool openStateHolds(QSqlDatabase &connection, QString &error);

    // Marks an id as being read by a bridge; false when it already is.
    bool beginLoad(PdmId id);
    void endLoad(PdmId id);

    PdmDbBridge<PdmOrigin, PdmDbOriginDAO> *originBridge() const;
    PdmDbBridge<PdmBaseObject, PdmDbBaseObjectDAO> *baseObjectBridge() const;
    PdmDbBridge<PdmNumericData, PdmDbNumericDataDAO> *numericDataBridge() const;
    PdmDbBridge<PdmTextData, PdmDbTextDataDAO> *textDataBridge() const;
    PdmDbBridge<PdmWell, PdmDbWellDAO> *wellBridge() const;
    PdmDbBridge<PdmAttributeGroup, PdmDbAttributeGroupDAO> *attributeGroupBridge() const;
    PdmDbBridge<PdmZone, PdmDbZoneDAO> *zoneBridge() const;
    PdmDbBridge<PdmSection, PdmDbSectionDAO> *sectionBridge() const;
    PdmDbBridge<PdmCurveGroup, PdmDbCurveGroupDAO> *curveGroupBridge() const;

protected:
    void setNewDatabase(bool isNew);

private:
    static QString openStateChangedText(const QSqlDatabase &connection);
    void keepForSave(const PdmSharedBaseObject &object);
    void attachTrackers();
    // Before the rows of a removed child are deleted: what of it was never read is read now,
    // so that the undo that brings it back has everything to store again.
    bool loadRemovedChild(QSqlDatabase &connection, const PdmDbObjectChangeTracker *tracker,
                          PdmId id, QString &error);
    bool isLive(PdmId id) const;
    void deferReplacedAttributeGroup(const PdmDbObjectChangeTracker *tracker, bool changed, PdmId current);
    bool cascadedRows(QSqlDatabase &connection, const QString &select, PdmId id, const QString &what, QString &error);
    bool removeDeferredGroups(QSqlDatabase &connection, QString &error);
    // ownerNew: the owner's row is new, so each stored group joins it.
    bool saveCurveGroupListUpdates(QSqlDatabase &connection, const QMap<PdmId, int> &changes,
                                   const QList<PdmCurveGroupHandle> &groups, const PdmId &wellId,
                                   const PdmId &projectId, QString &error, bool ownerNew = false);

private:
    PdmDataManager *m_dataManager;
    PdmSharedProject m_project;
    bool m_newDatabase = false;
    QSet<PdmId> m_savedOrigins;
    // Children attached since the last save that were stored elsewhere before.
    QSet<PdmId> m_movedIn;
    // Curve groups and attribute groups removed in this save: their rows go once every other
    // row is written, since a stored curve or attribute moved from one into a new group joins
    // that group only when the group is written (the old row would take it along).
    PdmIdList m_removedCurveGroups;
    // The rows of curves and attributes not in the model that a removed group's row takes along
    // (one that had left the group since it was saved there): deleted ids once the save succeeds.
    PdmIdList m_cascadedRows;
    PdmIdList m_removedAttributeGroups;
    QSet<PdmId> m_loading;
    // A full save over a file that holds data first walks the model only to load it.
    bool m_loadOnlyPass = false;
    QList<PdmSharedBaseObject> m_keptForSave;
    PdmDbBridge<PdmOrigin, PdmDbOriginDAO> *m_originBridge;
    PdmDbBridge<PdmBaseObject, PdmDbBaseObjectDAO> *m_baseObjectBridge;
    PdmDbBridge<PdmNumericData, PdmDbNumericDataDAO> *m_numericDataBridge;
    PdmDbBridge<PdmTextData, PdmDbTextDataDAO> *m_textDataBridge;
    PdmDbBridge<PdmWell, PdmDbWellDAO> *m_wellBridge;
    PdmDbBridge<PdmAttributeGroup, PdmDbAttributeGroupDAO> *m_attributeGroupBridge;
    PdmDbBridge<PdmZone, PdmDbZoneDAO> *m_zoneBridge;
    PdmDbBridge<PdmSection, PdmDbSectionDAO> *m_sectionBridge;
    PdmDbBridge<PdmCurveGroup, PdmDbCurveGroupDAO> *m_curveGroupBridge;
    PdmDbDeletedIds *m_deletedIds;
    PdmDbChangeTrackerCreator *m_trackerCreator;
    PdmDbSemanticManagerTracker *m_semanticTracker;
    PdmDbQuery *m_query;
    // Bridges taken over from the databases this one replaced, retargeted here.
    QList<PdmDbBridgeBase *> m_adoptedBridges;
    bool m_saving = false;
    QString m_saveConfirmFailure;
    // A removed object back in the registry only while the save reads its values.
    bool m_registryOnly = false;
    PdmDbProgress *m_progress = nullptr;
    QMap<QString, QString> m_versionMap;
    bool m_keepsOpenState = false;
    // SQLite's data_version as the open read it; -1 before the open.
    qint64 m_openDataVersion = -1;
    bool m_openStateChanged = false;
};

namespace PdmDbPrivate {
PDMDB_EXPORT QString loadInProgressText(PdmId id);

// Wait cursor and busy indicator around one bridge load.
class PDMDB_EXPORT LoadScope
{
public:
    explicit LoadScope(PdmDb *db);
    ~LoadScope();

private:
    PdmDbProgress *m_progress;
};
}

template <class T, class DAO>
QSharedPointer<T> PdmDbBridge<T, DAO>::load(const PdmHandle<T> &handle)
{
    CALL_STACK_SCOPE("PdmDbBridge::load");
    m_lastError.clear();
    QSharedPointer<T> object = m_db->dataManager()->template typedObject<T>(handle.id());
    if (object)
        return object;
    // Events served during a load may ask for the same object again: a second read would
    // register a second object under the id.
    if (!m_db->beginLoad(handle.id())) {
        m_lastError = PdmDbPrivate::loadInProgressText(handle.id());
        return QSharedPointer<T>();
    }
    QSharedPointer<T> loaded;
    {
        PdmDbPrivate::LoadScope scope(m_db);
        QSqlDatabase connection = m_db->getConnection(m_lastError);
        if (connection.isValid()) {
            PdmDbReadScope read(connection);
            if (m_db->openStateHolds(connection, m_lastError))
                loaded = DAO::load(connection, m_db, true, handle.id(), m_lastError);
        }
    }
    m_db->endLoad(handle.id());
    return loaded;
}

template <class T, class DAO>
PdmDataManager *PdmDbBridge<T, DAO>::dataManager() const
{
    CALL_STACK_SCOPE("PdmDbBridge::dataManager");
    return m_db->dataManager();
}

#endif
