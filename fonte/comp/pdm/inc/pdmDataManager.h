#ifndef PDMDATAMANAGER_H
#define PDMDATAMANAGER_H

#include "pdmExport.h"

#include "callStack.h"
#include "pdm.h"
#include "pdmHandle.h"
#include "pdmObject.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>
#include <QWeakPointer>

class PdmIdGenerator;
class PdmSemanticManager;

// Attaches change trackers to registered objects; implemented by the project database.
class PDM_EXPORT PdmPersistanceCreator
{
public:
    // The kinds that carry their own tracker, in the order validatePersistanceData tests them.
    enum Kind { ProjectKind, WellKind, SectionKind, AttributeGroupKind, CurveGroupKind,
                ObjectKind, UnknownKind };

    virtual ~PdmPersistanceCreator();
    // Attaches the tracker of the object's kind when the object has none.
    virtual void addPersistenceData(const QSharedPointer<PdmBaseObject> &object) = 0;
    // Whether the object carries the tracker of its kind (none for a non-PdmObject);
    // otherwise fills error with invalidPersistanceDataText and returns false.
    virtual bool validatePersistanceData(const QSharedPointer<PdmBaseObject> &object,
                                         QString &error) = 0;

    // The kind of an object as the checks above see it; UnknownKind for null.
    static Kind persistanceKind(const PdmBaseObject *object);
    // "Projeto %1 contém dados inválidos de persistência" and its siblings, %1 the id.
    static QString invalidPersistanceDataText(Kind kind, PdmId id);
};

// Runs the queries of the well data model; implemented by the project database.
class PDM_EXPORT PdmQueryExecutor
{
public:
    // Arguments, in order, and the one result: 0 project, name -> curve group; 1 well, name ->
    // curve group; 2 well, name -> attribute group; 3 project, curve id -> curve.
    enum QueryKind {
        ProjectCurveGroupQuery = 0,
        WellCurveGroupQuery = 1,
        WellAttributeGroupQuery = 2,
        CurveQuery = 3
    };

    virtual ~PdmQueryExecutor();
    // The base runs none.
    virtual bool supportsQuery(int kind) const;
    // True with one result appended; false when not found or failed (error then says why).
    virtual bool executeQuery(int kind, PdmDataManager *manager, const QVariantList &arguments,
                              QVariantList &results, QString *error);
};

// The ids whose stored rows were deleted since the last save.
class PDM_EXPORT PdmDeletedIds
{
public:
    virtual ~PdmDeletedIds();
    virtual bool contains(PdmId id) const = 0;
    // Whether the save that deleted owner's row recorded which loaded objects below it went
    // with it (their ids are then here; the others live on elsewhere). False: not known.
    virtual bool cascadeRecorded(PdmId owner) const;
};

// One connection waiting for its sender to be registered.
class PDM_EXPORT PdmDataManagerSignalInfo : public QObject
{
    Q_OBJECT

public:
    // The signature texts are copied: callers need not keep them alive.
    PdmDataManagerSignalInfo(PdmDataManager *dataManager, const char *signal,
                             const QObject *receiver, const char *method);
    ~PdmDataManagerSignalInfo() override;

    PdmDataManager *dataManager() const;
    QByteArray signal() const;
    const QObject *receiver() const;
    QByteArray method() const;

private slots:
    // Drops every pending connection, under any id, of the destroyed receiver.
    void receiverDestroyed(QObject *obj);

private:
    // Connects receiverDestroyed when it records a connection.
    friend class PdmDataManager;
    PdmDataManager *m_dataManager;
    QByteArray m_signal;
    const QObject *m_receiver;
    QByteArray m_method;
};

// The registry of the model objects loaded in memory (weak references by id), the modified
// state of the model, its semantic catalogue and id generator, and the connections waiting
// for objects not loaded yet. GUI thread only.
class PDM_EXPORT PdmDataManager : public QObject
{
    Q_OBJECT

public:
    typedef QHash<PdmId, QWeakPointer<PdmBaseObject>> Registry;

    PdmDataManager();
    ~PdmDataManager() override;

    PdmSemanticManager *semanticManager() const;
    QSharedPointer<PdmIdGenerator> idGenerator() const;
    bool isModified() const;
    // After a step taken back whole (refused): modified no more when no live registered object
    // and not the semantic catalogue holds a change (what the step made and dropped did).
    void recheckModified();

    bool isLoading() const;
    void setLoading(bool loading);

    // The persistence layer sets each interface once; a later call while one is set is ignored.
    PdmPersistanceCreator *persistanceCreator() const;
    void setPersistanceCreator(PdmPersistanceCreator *creator);
    PdmQueryExecutor *queryExecutor() const;
    void setQueryExecutor(PdmQueryExecutor *executor);
    PdmDeletedIds *deletedIds() const;
    void setDeletedIds(PdmDeletedIds *deletedIds);
    // Whether a save deleted the object's stored row. One never written has none to lose (a
    // made object taken out before a save): it comes back new already, and what the run moved
    // into it keeps its own rows.
    bool rowDeleted(const PdmBaseObject &object) const;
    // Whether a loaded child of owner, whose row a save deleted, lost its row with it: its own
    // row is deleted, or the save did not record what went with the owner's (then all did). A
    // child that had left the owner before that save keeps its row where it was written.
    bool rowDeletedBelow(PdmId owner, const PdmBaseObject &child) const;
    // Replaces all three, whatever was set (a database taking over after a save under a new
    // name); null clears one.
    void installPersistanceServices(PdmPersistanceCreator *creator, PdmQueryExecutor *executor,
                                    PdmDeletedIds *deletedIds);
    // Clears each service that is still the given one (a database going away).
    void releasePersistanceServices(PdmPersistanceCreator *creator, PdmQueryExecutor *executor,
                                    PdmDeletedIds *deletedIds);

    // Wraps a newly allocated object in a QObject-aware shared pointer and registers it.
    template <class T>
    QSharedPointer<T> createShared(T *object)
    {
        CALL_STACK_SCOPE("PdmDataManager::createShared");
        QSharedPointer<T> shared(object);
        if (shared)
            addObjectToMap(shared);
        return shared;
    }

    virtual void addObjectToMap(const QSharedPointer<PdmBaseObject> &object);
    virtual bool removeObjectFromMap(const PdmId id);
    // The loaded named attribute groups (without their attributes), then the object.
    virtual bool removeObjectFromMap(const QSharedPointer<PdmObject> &object);
    void returnBaseObjectToMap(const QSharedPointer<PdmBaseObject> &object, bool asNew);
    void returnObjectToMap(const QSharedPointer<PdmObject> &object, bool asNew);

    // Null when the id is not registered or its object has died (the entry is then erased).
    QSharedPointer<PdmBaseObject> object(PdmId id);
    template <class T>
    QSharedPointer<T> typedObject(PdmId id)
    {
        CALL_STACK_SCOPE("PdmDataManager::typedObject");
        return pdmCast<T>(object(id));
    }
    PdmSharedSemantic semantic(PdmId id);

    bool isRegistered(PdmId id) const;
    // Every entry, dead ones included until they are purged.
    const Registry &registry() const;

    // Subtree removal for undo. Each kind has its overload; the one taking a base object
    // finds the kind of the object itself, and takes a data carrier out by its id.
    bool removeObject(const PdmSharedSemantic &semantic);
    // Gives back the attribute's semantic reference, then unregisters it.
    bool removeObject(const PdmSharedAttribute &attribute);
    // Every attribute (in name order), then the group.
    bool removeObject(const PdmSharedAttributeGroup &group);
    bool removeObject(const PdmSharedBaseObject &object);
    // A false asNew is replaced by whether the object's stored row was deleted meanwhile.
    void resurrectObject(const PdmSharedSemantic &semantic, bool asNew);
    void resurrectObject(const PdmSharedAttribute &attribute, bool asNew);
    void resurrectObject(const PdmSharedAttributeGroup &group, bool asNew);
    void resurrectObject(const PdmSharedBaseObject &object, bool asNew);

    // Registers the semantic and adds it to the catalogue; null (and the semantic destroyed)
    // when the catalogue refuses it.
    PdmSharedSemantic addSemantic(PdmSemantic *semantic);
    bool removeSemantic(const PdmSharedSemantic &semantic);
    // False (and the semantic out of the registry again) when the catalogue refuses it.
    bool resurrectSemantic(const PdmSharedSemantic &semantic);

    // After a successful save: every live state to 0, the modified flags to false, the objects
    // held for the save let go; no signal.
    void clearModifications();
    // Whether the persistent object with that id is held until the next successful save.
    bool isHeldForSave(PdmId id) const;
    // Before a save: a held curve group or zone whose well was let go gets it back, read again
    // through the project's own handle (the well's row and handles only), so that the save
    // and its check reach the change.
    void reattachHeldForSave(const PdmSharedProject &project);

    // A connection from the object with that id, made when it is registered.
    void delayedConnect(PdmId id, const char *signal, const QObject *receiver,
                        const char *method);
    // Drops every pending connection of the id, whatever its receiver.
    void delayedDisconnect(PdmId id);
    int pendingConnectionCount() const;
    int pendingConnectionCount(PdmId id) const;

signals:
    void stateChanged(PdmId id);
    void objectChanged(PdmId id);
    void globalStateChanged();
    void objectAdded(PdmId objId);

private:
    void childStateChanged(const PdmBaseObject *object);
    void childObjectChanged(const PdmBaseObject *object);
    friend class PdmDataManagerSignalInfo;
    friend class PdmSemanticManager;
    void dropPendingConnectionsOf(const QObject *receiver, PdmDataManagerSignalInfo *caller);
    void markModified();
    // Holds the changed object and the owners a save walks through to reach it (curve, group,
    // well; the values' curve or index), so that letting them go cannot drop the change.
    void holdForSave(PdmBaseObject *object);
    bool removeObjectOfKind(const PdmSharedBaseObject &object);
    void resurrectObjectOfKind(const PdmSharedBaseObject &object, bool asNew);
    // Registers the unregistered data carriers of an object of the session under temporary ids.
    void takeSessionCarriers(const QSharedPointer<PdmBaseObject> &object);

    PdmSemanticManager *m_semanticManager = nullptr;
    QSharedPointer<PdmIdGenerator> m_idGenerator;
    PdmPersistanceCreator *m_persistanceCreator = nullptr;
    PdmQueryExecutor *m_queryExecutor = nullptr;
    PdmDeletedIds *m_deletedIds = nullptr;
    Registry m_registry;
    // With a database only: what changed since the last save, held until it is written.
    QHash<PdmId, QSharedPointer<PdmBaseObject>> m_heldForSave;
    bool m_modified = false;
    bool m_loading = false;
    QMultiHash<PdmId, PdmDataManagerSignalInfo *> m_pendingConnections;
};

#endif
