#ifndef PDMHANDLE_H
#define PDMHANDLE_H

#include "pdmExport.h"
#include "platformMetaType.h"

#include "callStack.h"
#include "pdm.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <memory>
#include <type_traits>

template <class T> class PdmHandle;

class PDM_EXPORT PdmDataManagerDaoBridgeBase
{
public:
    virtual ~PdmDataManagerDaoBridgeBase();
};

// How a handle loads its object; the database layer implements one bridge per kind.
template <class T>
class PdmDataManagerDaoBridge : public PdmDataManagerDaoBridgeBase
{
public:
    ~PdmDataManagerDaoBridge() override { CALL_STACK_SCOPE("PdmDataManagerDaoBridge::~PdmDataManagerDaoBridge"); }
    // The object of the handle's id: from the registry when loaded, else read and registered;
    // null on failure (the reason then in lastError).
    virtual QSharedPointer<T> load(const PdmHandle<T> &handle) = 0;
    // The text of the last failed load; cleared when a load starts.
    virtual QString lastError() const = 0;
    // The data manager the bridge registers into.
    virtual PdmDataManager *dataManager() const = 0;
};

// Lets copies of a handle follow its load: connect handleLoaded() of one tracker to
// dataLoadedSlot() of another.
class PDM_EXPORT PdmHandleChangeTrackerBase : public QObject
{
    Q_OBJECT

public:
    PdmHandleChangeTrackerBase();
    ~PdmHandleChangeTrackerBase() override;

    virtual void loadHandle() = 0;

signals:
    void handleLoaded();

public slots:
    void dataLoadedSlot();
};

template <class T>
class PdmHandleChangeTracker : public PdmHandleChangeTrackerBase
{
public:
    explicit PdmHandleChangeTracker(PdmHandle<T> *handle) : m_handle(handle)
    {
        CALL_STACK_SCOPE("PdmHandleChangeTracker::PdmHandleChangeTracker");
    }

    void loadHandle() override
    {
        CALL_STACK_SCOPE("PdmHandleChangeTracker::loadHandle");
        if (m_handle)
            m_handle->load();
    }

    PdmHandle<T> *handle() const
    {
        CALL_STACK_SCOPE("PdmHandleChangeTracker::handle");
        return m_handle;
    }

private:
    friend class PdmHandle<T>;
    PdmHandle<T> *m_handle;
};

// What the handle templates need of the data manager, kept out of line so this header does
// not need the data manager's.
namespace PdmHandlePrivate {
PDM_EXPORT QSharedPointer<PdmBaseObject> registeredObject(PdmDataManager *dataManager, PdmId id);
// False when there is no data manager to keep the connection.
PDM_EXPORT bool delayedConnect(PdmDataManager *dataManager, PdmId id, const char *signal,
                    const QObject *receiver, const char *method);
PDM_EXPORT void delayedDisconnect(PdmDataManager *dataManager, PdmId id);
PDM_EXPORT bool connectObject(const QObject *sender, const char *signal, const QObject *receiver,
                   const char *method);
PDM_EXPORT bool disconnectObject(const QObject *sender, const QObject *receiver);
}

// A reference to an object of kind T that may still lie unloaded in the project database.
// Copies share id, bridge and object but never the change tracker; a move takes it along. The
// copies of a handle made unloaded share its load through the bridge: whichever copy reads the
// object first, every copy holds that one instance (a list handed out by value and detached
// keeps the owner's). A take from the registry (load()) stays the copy's: the object is alive
// and registered then, and the bridge gives the others that same one.
template <class T>
class PdmHandle
{
public:
    typedef T Kind;

    PdmHandle() { CALL_STACK_SCOPE("PdmHandle::PdmHandle"); }

    PdmHandle(const QSharedPointer<T> &object)
        : m_id(object ? object->id() : PdmId()), m_object(object)
    {
        CALL_STACK_SCOPE("PdmHandle::PdmHandle");
    }

    template <class U, typename std::enable_if<!std::is_same<U, T>::value
                                                   && std::is_convertible<U *, T *>::value,
                                               int>::type = 0>
    PdmHandle(const QSharedPointer<U> &object)
        : m_id(object ? object->id() : PdmId()), m_object(object)
    {
        CALL_STACK_SCOPE("PdmHandle::PdmHandle");
    }

    // An object not loaded yet: its stored id and the kind's bridge.
    PdmHandle(PdmId id, PdmDataManagerDaoBridge<T> *bridge) : m_id(id), m_bridge(bridge)
    {
        CALL_STACK_SCOPE("PdmHandle::PdmHandle");
        if (!id.isNull() && bridge)
            m_loaded = std::make_shared<QSharedPointer<T>>();
    }

    PdmHandle(const PdmHandle &other)
        : m_id(other.m_id), m_bridge(other.m_bridge), m_object(other.m_object), m_loaded(other.m_loaded)
    {
        CALL_STACK_SCOPE("PdmHandle::PdmHandle");
    }

    PdmHandle(PdmHandle &&other) noexcept
        : m_id(other.m_id), m_bridge(other.m_bridge), m_object(std::move(other.m_object)),
          m_loaded(std::move(other.m_loaded)), m_tracker(other.m_tracker)
    {
        CALL_STACK_SCOPE("PdmHandle::PdmHandle");
        other.m_tracker = nullptr;
        if (m_tracker)
            static_cast<PdmHandleChangeTracker<T> *>(m_tracker)->m_handle = this;
    }

    PdmHandle &operator=(const PdmHandle &other)
    {
        CALL_STACK_SCOPE("PdmHandle::operator=");
        if (this == &other)
            return *this;
        destroyTracker();
        m_id = other.m_id;
        m_bridge = other.m_bridge;
        m_object = other.m_object;
        m_loaded = other.m_loaded;
        return *this;
    }

    PdmHandle &operator=(PdmHandle &&other) noexcept
    {
        CALL_STACK_SCOPE("PdmHandle::operator=");
        if (this == &other)
            return *this;
        destroyTracker();
        m_id = other.m_id;
        m_bridge = other.m_bridge;
        m_object = std::move(other.m_object);
        m_loaded = std::move(other.m_loaded);
        m_tracker = other.m_tracker;
        other.m_tracker = nullptr;
        if (m_tracker)
            static_cast<PdmHandleChangeTracker<T> *>(m_tracker)->m_handle = this;
        return *this;
    }

    ~PdmHandle()
    {
        CALL_STACK_SCOPE("PdmHandle::~PdmHandle");
        destroyTracker();
        m_object.reset();
    }

    PdmId id() const
    {
        CALL_STACK_SCOPE("PdmHandle::id");
        return m_id;
    }
    PdmDataManagerDaoBridge<T> *bridge() const
    {
        CALL_STACK_SCOPE("PdmHandle::bridge");
        return m_bridge;
    }
    bool isLoaded() const
    {
        CALL_STACK_SCOPE("PdmHandle::isLoaded");
        return !current().isNull();
    }
    // The loaded object, without loading; null when not loaded.
    QSharedPointer<T> loadedObject() const
    {
        CALL_STACK_SCOPE("PdmHandle::loadedObject");
        return current();
    }

    void clear()
    {
        CALL_STACK_SCOPE("PdmHandle::clear");
        m_id = PdmId();
        m_bridge = nullptr;
        m_object.reset();
        m_loaded.reset();
        destroyTracker();
    }

    // The object, loaded through the bridge on first use; null when the id is 0 or the load
    // failed.
    QSharedPointer<T> data() const
    {
        CALL_STACK_SCOPE("PdmHandle::data");
        if (!current() && !m_id.isNull() && m_bridge) {
            m_object = m_bridge->load(*this);
            share();
            if (m_object && m_tracker)
                emit m_tracker->handleLoaded();
        }
        return m_object;
    }

    // An object that is back in the registry as new has no rows in the file any more: the
    // handle that holds it stops naming the file.
    void forgetBridge() const
    {
        CALL_STACK_SCOPE("PdmHandle::forgetBridge");
        if (current())
            m_bridge = nullptr;
    }

    // Takes the object from the registry when it is there; never reads storage.
    bool load() const
    {
        CALL_STACK_SCOPE("PdmHandle::load");
        if (current() || m_id.isNull())
            return true;
        if (!m_bridge)
            return false;
        QSharedPointer<PdmBaseObject> found =
            PdmHandlePrivate::registeredObject(m_bridge->dataManager(), m_id);
        m_object = found.template objectCast<T>();
        if (!m_object)
            return false;
        if (m_tracker)
            emit m_tracker->handleLoaded();
        return true;
    }

    QString loadError() const
    {
        CALL_STACK_SCOPE("PdmHandle::loadError");
        return m_bridge ? m_bridge->lastError() : QString();
    }

    // Created on the first call; owned by this handle only.
    PdmHandleChangeTracker<T> *changeTracker() const
    {
        CALL_STACK_SCOPE("PdmHandle::changeTracker");
        if (!m_tracker)
            m_tracker = new PdmHandleChangeTracker<T>(const_cast<PdmHandle *>(this));
        return static_cast<PdmHandleChangeTracker<T> *>(m_tracker);
    }
    bool hasChangeTracker() const
    {
        CALL_STACK_SCOPE("PdmHandle::hasChangeTracker");
        return m_tracker != nullptr;
    }

    // Connects now when the object is loaded, else when it is registered.
    bool connect(const char *signal, const QObject *receiver, const char *method) const
    {
        CALL_STACK_SCOPE("PdmHandle::connect");
        if (m_id.isNull())
            return false;
        if (current())
            return PdmHandlePrivate::connectObject(m_object.data(), signal, receiver, method);
        if (!m_bridge)
            return false;
        return PdmHandlePrivate::delayedConnect(m_bridge->dataManager(), m_id, signal, receiver,
                                                method);
    }

    // For an object not loaded, drops every pending connection of the id, whatever receiver.
    bool disconnect(const QObject *receiver) const
    {
        CALL_STACK_SCOPE("PdmHandle::disconnect");
        if (m_id.isNull())
            return false;
        if (current())
            return PdmHandlePrivate::disconnectObject(m_object.data(), receiver);
        if (!m_bridge)
            return false;
        PdmHandlePrivate::delayedDisconnect(m_bridge->dataManager(), m_id);
        return true;
    }

    bool operator==(const PdmHandle &other) const
    {
        CALL_STACK_SCOPE("PdmHandle::operator==");
        return m_id == other.m_id;
    }
    bool operator!=(const PdmHandle &other) const
    {
        CALL_STACK_SCOPE("PdmHandle::operator!=");
        return m_id != other.m_id;
    }

private:
    // The object this copy holds, taken over from the shared load when another copy loaded it.
    const QSharedPointer<T> &current() const
    {
        if (!m_object && m_loaded && *m_loaded)
            m_object = *m_loaded;
        return m_object;
    }
    void share() const
    {
        if (m_object && m_loaded && !*m_loaded)
            *m_loaded = m_object;
    }

    void destroyTracker()
    {
        CALL_STACK_SCOPE("PdmHandle::destroyTracker");
        if (m_tracker) {
            static_cast<PdmHandleChangeTracker<T> *>(m_tracker)->m_handle = nullptr;
            delete m_tracker;
            m_tracker = nullptr;
        }
    }

    PdmId m_id;
    // Mutable as the object is: a list handed out by value shares the owner's handles.
    mutable PdmDataManagerDaoBridge<T> *m_bridge = nullptr;
    mutable QSharedPointer<T> m_object;
    // The load the copies of a handle made unloaded share.
    mutable std::shared_ptr<QSharedPointer<T>> m_loaded;
    // Kept as the base type: deleting through it needs neither the tracker's vtable nor a
    // complete T, so handles of kinds not yet defined can be destroyed.
    mutable PdmHandleChangeTrackerBase *m_tracker = nullptr;
};

// Position of the handle with that id in the list; -1 when absent.
template <class T>
qsizetype pdmHandleIndex(const QList<PdmHandle<T>> &handles, PdmId id)
{
    CALL_STACK_SCOPE("pdmHandleIndex");
    for (qsizetype i = 0; i < handles.size(); ++i) {
        if (handles.at(i).id() == id)
            return i;
    }
    return -1;
}

// The handle's object in out, loaded through its bridge when needed. True when out holds an
// object and also for id 0 (out then null); false with the load error otherwise.
template <class T, class U>
bool PdmDbLoadHandle(const PdmHandle<T> &handle, QSharedPointer<U> &out, QString *error)
{
    CALL_STACK_SCOPE("PdmDbLoadHandle");
    out = handle.data();
    if (out || handle.id().isNull())
        return true;
    if (error)
        *error = handle.loadError();
    return false;
}

typedef PdmHandle<PdmBaseObject> PdmBaseObjectHandle;
typedef PdmHandle<PdmWell> PdmWellHandle;
typedef PdmHandle<PdmCurveGroup> PdmCurveGroupHandle;
typedef PdmHandle<PdmSection> PdmSectionHandle;
typedef PdmHandle<PdmZone> PdmZoneHandle;
typedef PdmHandle<PdmAttributeGroup> PdmAttributeGroupHandle;
typedef PdmHandle<PdmOrigin> PdmOriginHandle;
typedef PdmHandle<PdmNumericData> PdmNumericDataHandle;
typedef PdmHandle<PdmTextData> PdmTextDataHandle;

ZORNA_DECLARE_METATYPE(PDM_EXPORT, PdmBaseObjectHandle)
ZORNA_DECLARE_METATYPE(PDM_EXPORT, PdmWellHandle)
ZORNA_DECLARE_METATYPE(PDM_EXPORT, PdmCurveGroupHandle)
ZORNA_DECLARE_METATYPE(PDM_EXPORT, PdmSectionHandle)
ZORNA_DECLARE_METATYPE(PDM_EXPORT, PdmZoneHandle)
ZORNA_DECLARE_METATYPE(PDM_EXPORT, PdmAttributeGroupHandle)
#endif
