/*
 * Gives tests persistence objects that they steer through public fields and whose calls they read
 * back from counters and lists. The creator attaches a tracker of the object's kind, and its
 * validation later compares the two. Both bridges take one path in load: the data manager's
 * registry first, then the stored set, then a new object passed through createShared. An id must
 * be in stored before load is called, unless the registry already holds it; otherwise load gives a
 * null pointer and an error text.
 */
#ifndef FAKEPERSISTENCE_H
#define FAKEPERSISTENCE_H

// In-memory stand-ins for the project database: change trackers, their creator, the
// deleted-id list and a bridge that "reads" objects from a table of stored ids.

#include "pdmDataManager.h"
#include "pdmHandle.h"
#include "pdmObject.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

class FakeTracker : public PdmPersistanceData
{
public:
    explicit FakeTracker(PdmPersistanceCreator::Kind kind) : kind(kind) {}
    void clear(PdmBaseObject *object) override
    {
        ++clearCount;
        lastCleared = object;
    }

    PdmPersistanceCreator::Kind kind;
    int clearCount = 0;
    // Not owned and not dereferenced here; holds the address from the latest clear only.
    PdmBaseObject *lastCleared = nullptr;
};

class FakeCreator : public PdmPersistanceCreator
{
public:
    void addPersistenceData(const QSharedPointer<PdmBaseObject> &object) override
    {
        // Recorded before the early return, so an id is listed for each call, even when no tracker
        // gets attached; two calls for one object give two entries.
        attachedTo.append(object->id());
        // An existing tracker stays, whatever its kind, and keeps its counts.
        if (object->persistenceData())
            return;
        const Kind kind = persistanceKind(object.data());
        if (kind != UnknownKind)
            object->setPersistenceData(new FakeTracker(kind));
    }

    bool validatePersistanceData(const QSharedPointer<PdmBaseObject> &object,
                                 QString &error) override
    {
        const Kind kind = persistanceKind(object.data());
        const PdmPersistanceData *data = object->persistenceData();
        bool ok;
        if (kind == UnknownKind) {
            ok = (data == nullptr);
        } else {
            // The cast gives null for null data as well as for another class, so a known kind
            // without a tracker fails too.
            const auto *tracker = dynamic_cast<const FakeTracker *>(data);
            ok = tracker && tracker->kind == kind;
        }
        if (!ok) {
            error = invalidPersistanceDataText(kind, object->id());
            return false;
        }
        return true;
    }

    QList<PdmId> attachedTo;
};

class FakeDeletedIds : public PdmDeletedIds
{
public:
    bool contains(PdmId id) const override { return ids.contains(id); }
    QSet<PdmId> ids;
};

// "Stored" objects are made by the factory for the ids in stored; every load is counted.
template <class T>
class FakeBridge : public PdmDataManagerDaoBridge<T>
{
public:
    explicit FakeBridge(PdmDataManager *dataManager) : m_dataManager(dataManager) {}

    QSharedPointer<T> load(const PdmHandle<T> &handle) override
    {
        ++loadCount;
        // Cleared first, so the text of an earlier failure doesn't outlast a load that succeeds.
        m_lastError.clear();
        if (QSharedPointer<T> loaded = m_dataManager->typedObject<T>(handle.id()))
            return loaded;
        if (!stored.contains(handle.id())) {
            m_lastError = QStringLiteral("no row %1").arg(handle.id().toString());
            return QSharedPointer<T>();
        }
        // Leaves out registry hits and unknown ids: loading a stored id twice, with the first
        // object still registered, gives loadCount 2 and readCount 1.
        ++readCount;
        QSharedPointer<T> object = m_dataManager->createShared(new T(handle.id()));
        object->maskState(0);
        return object;
    }

    QString lastError() const override { return m_lastError; }
    PdmDataManager *dataManager() const override { return m_dataManager; }

    QSet<PdmId> stored;
    int loadCount = 0;
    int readCount = 0;

private:
    // Not owned; load uses it unchecked, so it must be non-null and outlive the bridge.
    PdmDataManager *m_dataManager;
    QString m_lastError;
};

// Loads the ids listed in stored through a factory (for kinds whose constructor takes more than
// an id); the registry is asked first and every load is counted.
template <class T>
class FakeFactoryBridge : public PdmDataManagerDaoBridge<T>
{
public:
    FakeFactoryBridge(PdmDataManager *dataManager, std::function<T *(PdmId)> make)
        : m_dataManager(dataManager), m_make(std::move(make))
    {
    }

    QSharedPointer<T> load(const PdmHandle<T> &handle) override
    {
        ++loadCount;
        m_lastError.clear();
        if (QSharedPointer<T> loaded = m_dataManager->typedObject<T>(handle.id()))
            return loaded;
        if (!stored.contains(handle.id())) {
            m_lastError = QStringLiteral("no row %1").arg(handle.id().toString());
            return QSharedPointer<T>();
        }
        // m_make runs only for a stored id the registry doesn't hold; an empty function would
        // throw std::bad_function_call here.
        QSharedPointer<T> object = m_dataManager->createShared(m_make(handle.id()));
        object->maskState(0);
        return object;
    }
    QString lastError() const override { return m_lastError; }
    PdmDataManager *dataManager() const override { return m_dataManager; }

    QSet<PdmId> stored;
    int loadCount = 0;

private:
    PdmDataManager *m_dataManager;
    std::function<T *(PdmId)> m_make;
    QString m_lastError;
};

#endif
