/*
 * Keeps the registry of objects by id. It holds weak references, so being registered keeps nothing
 * alive. Objects enter through addObjectToMap(), which gives a missing id and relays their change
 * signals; they leave through removeObject() and return through resurrectObject(), which choose
 * the work by the object's kind. A changed persistent object sets the modified flag and, with a
 * persistence creator installed, goes with its owners into m_heldForSave, whose strong references
 * last until clearModifications() or removal. While loading is set, changes are neither recorded
 * nor relayed.
 */
#include "pdmDataManager.h"

#include "callStack.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmGroupIndexRef.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmIdGenerator.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"

#include <QCoreApplication>

#include <utility>

PdmPersistanceCreator::~PdmPersistanceCreator()
{
    CALL_STACK_SCOPE("PdmPersistanceCreator::~PdmPersistanceCreator");
}

// inherits() compares class names along the whole base chain, so a subclass of a well counts as a
// well. Renaming one of these classes still compiles, but its objects then fall through to
// ObjectKind or UnknownKind.
PdmPersistanceCreator::Kind PdmPersistanceCreator::persistanceKind(const PdmBaseObject *object)
{
    CALL_STACK_SCOPE("PdmPersistanceCreator::persistanceKind");
    if (!object)
        return UnknownKind;
    // By class name, so that this layer needs none of the kinds' headers.
    if (object->inherits("PdmProject"))
        return ProjectKind;
    if (object->inherits("PdmWell"))
        return WellKind;
    if (object->inherits("PdmSection"))
        return SectionKind;
    if (object->inherits("PdmAttributeGroup"))
        return AttributeGroupKind;
    if (object->inherits("PdmCurveGroup"))
        return CurveGroupKind;
    // Must stay after the named kinds: an attribute group is a PdmObject too and would stop here
    // as a plain ObjectKind.
    if (qobject_cast<const PdmObject *>(object))
        return ObjectKind;
    // Data carriers end here, as PdmData derives from PdmBaseObject directly.
    return UnknownKind;
}

QString PdmPersistanceCreator::invalidPersistanceDataText(Kind kind, PdmId id)
{
    CALL_STACK_SCOPE("PdmPersistanceCreator::invalidPersistanceDataText");
    // A new kind needs a case of its own below; without one the pointer is still null when it
    // reaches translate().
    const char *text = nullptr;
    switch (kind) {
    case ProjectKind:
        // The macro only marks the literal for the translation tools and yields it unchanged. The
        // lookup happens in translate() at the end, so the context name must be the same in both
        // places.
        text = QT_TRANSLATE_NOOP("PdmPersistanceCreator",
                                 "Projeto %1 contém dados inválidos de persistência");
        break;
    case WellKind:
        text = QT_TRANSLATE_NOOP("PdmPersistanceCreator",
                                 "Poço %1 contém dados inválidos de persistência");
        break;
    case SectionKind:
        text = QT_TRANSLATE_NOOP("PdmPersistanceCreator",
                                 "Seção %1 contém dados inválidos de persistência");
        break;
    case AttributeGroupKind:
        text = QT_TRANSLATE_NOOP("PdmPersistanceCreator",
                                 "Grupo de atributos %1 contém dados inválidos de persistência");
        break;
    case CurveGroupKind:
        text = QT_TRANSLATE_NOOP("PdmPersistanceCreator",
                                 "Grupo de curvas %1 contém dados inválidos de persistência");
        break;
    case ObjectKind:
        text = QT_TRANSLATE_NOOP("PdmPersistanceCreator",
                                 "Objeto %1 contém dados inválidos de persistência");
        break;
    case UnknownKind:
        text = QT_TRANSLATE_NOOP("PdmPersistanceCreator",
                                 "Objeto desconhecido %1 contém dados inválidos de persistência");
        break;
    }
    // The id goes in after the translation, so each translated text has to keep its %1.
    return QCoreApplication::translate("PdmPersistanceCreator", text).arg(id.toString());
}

PdmQueryExecutor::~PdmQueryExecutor()
{
    CALL_STACK_SCOPE("PdmQueryExecutor::~PdmQueryExecutor");
}

bool PdmQueryExecutor::supportsQuery(int kind) const
{
    CALL_STACK_SCOPE("PdmQueryExecutor::supportsQuery");
    Q_UNUSED(kind)
    return false;
}

// The base runs nothing and leaves results and error untouched; the false returned is all the
// caller learns.
bool PdmQueryExecutor::executeQuery(int kind, PdmDataManager *manager,
                                    const QVariantList &arguments, QVariantList &results,
                                    QString *error)
{
    CALL_STACK_SCOPE("PdmQueryExecutor::executeQuery");
    Q_UNUSED(kind)
    Q_UNUSED(manager)
    Q_UNUSED(arguments)
    Q_UNUSED(results)
    Q_UNUSED(error)
    return false;
}

PdmDeletedIds::~PdmDeletedIds()
{
    CALL_STACK_SCOPE("PdmDeletedIds::~PdmDeletedIds");
}

// With no cascade on record, rowDeletedBelow() counts each stored child as deleted too, so the
// children of a deleted group come back as new.
bool PdmDeletedIds::cascadeRecorded(PdmId) const
{
    CALL_STACK_SCOPE("PdmDeletedIds::cascadeRecorded");
    return false;
}

// Describes one connection that waits for its object. Nothing is connected here: delayedConnect()
// files the entry under the id, and addObjectToMap() makes the connection and deletes the entry.
PdmDataManagerSignalInfo::PdmDataManagerSignalInfo(PdmDataManager *dataManager,
                                                   const char *signal,
                                                   const QObject *receiver, const char *method)
    : m_dataManager(dataManager), m_signal(signal), m_receiver(receiver), m_method(method)
{
    CALL_STACK_SCOPE("PdmDataManagerSignalInfo::PdmDataManagerSignalInfo");
}

PdmDataManagerSignalInfo::~PdmDataManagerSignalInfo()
{
    CALL_STACK_SCOPE("PdmDataManagerSignalInfo::~PdmDataManagerSignalInfo");
}

PdmDataManager *PdmDataManagerSignalInfo::dataManager() const
{
    CALL_STACK_SCOPE("PdmDataManagerSignalInfo::dataManager");
    return m_dataManager;
}

QByteArray PdmDataManagerSignalInfo::signal() const
{
    CALL_STACK_SCOPE("PdmDataManagerSignalInfo::signal");
    return m_signal;
}

const QObject *PdmDataManagerSignalInfo::receiver() const
{
    CALL_STACK_SCOPE("PdmDataManagerSignalInfo::receiver");
    return m_receiver;
}

QByteArray PdmDataManagerSignalInfo::method() const
{
    CALL_STACK_SCOPE("PdmDataManagerSignalInfo::method");
    return m_method;
}

// Passes itself along because this slot is still running and must not be deleted under its own
// feet. With three entries waiting for one receiver, the first call drops all three; the other two
// are deleted there, which cuts their connections, so their slots do not run.
void PdmDataManagerSignalInfo::receiverDestroyed(QObject *obj)
{
    CALL_STACK_SCOPE("PdmDataManagerSignalInfo::receiverDestroyed");
    if (m_dataManager)
        m_dataManager->dropPendingConnectionsOf(obj, this);
}

PdmDataManager::PdmDataManager()
    : QObject(nullptr), m_idGenerator(new PdmSimpleIdGenerator)
{
    CALL_STACK_SCOPE("PdmDataManager::PdmDataManager");
    m_semanticManager = new PdmSemanticManager(this);
}

PdmDataManager::~PdmDataManager()
{
    CALL_STACK_SCOPE("PdmDataManager::~PdmDataManager");
    // Gone while the registry and the catalogue still stand, as any object let go.
    m_heldForSave.clear();
    // The entries leave the map before they are deleted, so it holds no dangling pointer at any
    // time.
    const QList<PdmDataManagerSignalInfo *> infos = m_pendingConnections.values();
    m_pendingConnections.clear();
    qDeleteAll(infos);
    // Deleted in the body, while the registry and the other members still exist.
    delete m_semanticManager;
    m_semanticManager = nullptr;
    m_idGenerator.reset();
}

PdmSemanticManager *PdmDataManager::semanticManager() const
{
    CALL_STACK_SCOPE("PdmDataManager::semanticManager");
    return m_semanticManager;
}

QSharedPointer<PdmIdGenerator> PdmDataManager::idGenerator() const
{
    CALL_STACK_SCOPE("PdmDataManager::idGenerator");
    return m_idGenerator;
}

bool PdmDataManager::isModified() const
{
    CALL_STACK_SCOPE("PdmDataManager::isModified");
    return m_modified;
}

// Can lower the flag but not raise it. The flag stays up while the semantic manager is modified or
// one live registered object has a state other than 0, session objects included; entries whose
// object has died do not count. With the flag up, the walk may cover the whole registry.
void PdmDataManager::recheckModified()
{
    CALL_STACK_SCOPE("PdmDataManager::recheckModified");
    if (!m_modified || m_semanticManager->isModified())
        return;
    for (auto it = m_registry.constBegin(); it != m_registry.constEnd(); ++it) {
        const QSharedPointer<PdmBaseObject> object = it.value().toStrongRef();
        if (object && object->state() != 0)
            return;
    }
    m_modified = false;
    emit globalStateChanged();
}

bool PdmDataManager::isLoading() const
{
    CALL_STACK_SCOPE("PdmDataManager::isLoading");
    return m_loading;
}

// A plain flag, not a count: after two setLoading(true) a single setLoading(false) ends the
// loading. Registration goes on as usual meanwhile, and objectAdded() is still emitted.
void PdmDataManager::setLoading(bool loading)
{
    CALL_STACK_SCOPE("PdmDataManager::setLoading");
    m_loading = loading;
}

PdmPersistanceCreator *PdmDataManager::persistanceCreator() const
{
    CALL_STACK_SCOPE("PdmDataManager::persistanceCreator");
    return m_persistanceCreator;
}

// Replaces all three at once, whatever was there, and a null argument clears its service. The
// services are borrowed: the destructor of the data manager does not delete them, so their owner
// has to call releasePersistanceServices() before they go.
void PdmDataManager::installPersistanceServices(PdmPersistanceCreator *creator,
                                                PdmQueryExecutor *executor,
                                                PdmDeletedIds *deletedIds)
{
    CALL_STACK_SCOPE("PdmDataManager::installPersistanceServices");
    m_persistanceCreator = creator;
    m_queryExecutor = executor;
    m_deletedIds = deletedIds;
}

// Clears a service only if it is still the one installed. If A was installed and then B, a late
// release by A leaves B in place.
void PdmDataManager::releasePersistanceServices(PdmPersistanceCreator *creator,
                                                PdmQueryExecutor *executor,
                                                PdmDeletedIds *deletedIds)
{
    CALL_STACK_SCOPE("PdmDataManager::releasePersistanceServices");
    if (creator && m_persistanceCreator == creator)
        m_persistanceCreator = nullptr;
    if (executor && m_queryExecutor == executor)
        m_queryExecutor = nullptr;
    if (deletedIds && m_deletedIds == deletedIds)
        m_deletedIds = nullptr;
}

// The first one wins: while a creator is installed, another is ignored without notice. To replace
// it, use installPersistanceServices() or release the old one first. The setters of the query
// executor and of the deleted ids keep the same rule.
void PdmDataManager::setPersistanceCreator(PdmPersistanceCreator *creator)
{
    CALL_STACK_SCOPE("PdmDataManager::setPersistanceCreator");
    if (!m_persistanceCreator)
        m_persistanceCreator = creator;
}

PdmQueryExecutor *PdmDataManager::queryExecutor() const
{
    CALL_STACK_SCOPE("PdmDataManager::queryExecutor");
    return m_queryExecutor;
}

void PdmDataManager::setQueryExecutor(PdmQueryExecutor *executor)
{
    CALL_STACK_SCOPE("PdmDataManager::setQueryExecutor");
    if (!m_queryExecutor)
        m_queryExecutor = executor;
}

PdmDeletedIds *PdmDataManager::deletedIds() const
{
    CALL_STACK_SCOPE("PdmDataManager::deletedIds");
    return m_deletedIds;
}

void PdmDataManager::setDeletedIds(PdmDeletedIds *deletedIds)
{
    CALL_STACK_SCOPE("PdmDataManager::setDeletedIds");
    if (!m_deletedIds)
        m_deletedIds = deletedIds;
}

// Emits only on the step from unmodified to modified, so a hundred changes in a row give one
// globalStateChanged().
void PdmDataManager::markModified()
{
    CALL_STACK_SCOPE("PdmDataManager::markModified");
    if (m_modified || m_loading)
        return;
    m_modified = true;
    emit globalStateChanged();
}

namespace {

// A data carrier made without a data manager (null id) for an object of the session is of the
// session too: a persistent id would leave it in the registry outside the project's hierarchy,
// mark the project changed and be written by the next save.
template <class Data, class Set>
void pdmTakeSessionCarrier(PdmDataManager *dm, const PdmHandle<Data> &handle, Set set)
{
    // An object without a loaded carrier, or whose carrier already has an id, is left as it is.
    const QSharedPointer<Data> carrier = handle.loadedObject();
    if (!carrier || !carrier->id().isNull())
        return;
    // The id is set before the new handle is built from the carrier, and set() then replaces the
    // handle the object had.
    carrier->setId(PdmTakeTemporaryId());
    set(PdmHandle<Data>(carrier));
    // The carrier has its id by now, so registering it takes no number from the generator. The
    // call comes back to takeSessionCarriers(), where a carrier matches no branch, and ends there.
    dm->addObjectToMap(carrier);
}

} // namespace

// Finds the carriers by the class of the object: one for a numeric or text curve and for a numeric
// index, one per dimension for a multiple curve (with 3 dimensions, d is 0, 1 and 2), tops and
// bases for an interval index. Objects of other classes pass through unchanged.
void PdmDataManager::takeSessionCarriers(const QSharedPointer<PdmBaseObject> &object)
{
    CALL_STACK_SCOPE("PdmDataManager::takeSessionCarriers");
    PdmBaseObject *o = object.data();
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(o)) {
        pdmTakeSessionCarrier(this, numeric->dataHandle(), [numeric](const PdmNumericDataHandle &h) { numeric->setData(h); });
    } else if (auto *text = qobject_cast<PdmTextCurve *>(o)) {
        pdmTakeSessionCarrier(this, text->dataHandle(), [text](const PdmTextDataHandle &h) { text->setData(h); });
    } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(o)) {
        for (int d = 0; d < multiple->dimensions(); ++d)
            pdmTakeSessionCarrier(this, multiple->dataHandle(d),
                                  [multiple, d](const PdmNumericDataHandle &h) { multiple->setData(d, h); });
    } else if (auto *index = qobject_cast<PdmNumericIndex *>(o)) {
        pdmTakeSessionCarrier(this, index->dataHandle(), [index](const PdmNumericDataHandle &h) { index->setData(h); });
    } else if (auto *intervals = qobject_cast<PdmIntervalIndex *>(o)) {
        // setData() takes both handles, so the one that stays is read from the index at the moment
        // of the call. When the bases follow, topsHandle() therefore already gives the handle set
        // here.
        pdmTakeSessionCarrier(this, intervals->topsHandle(), [intervals](const PdmNumericDataHandle &h) {
            intervals->setData(h, intervals->basesHandle());
        });
        pdmTakeSessionCarrier(this, intervals->basesHandle(), [intervals](const PdmNumericDataHandle &h) {
            intervals->setData(intervals->topsHandle(), h);
        });
    }
}

// Serves new objects and those that come back. The order matters: id, registry entry, session
// carriers, persistence data, relays, waiting connections, and the signal last. A null object is
// ignored.
void PdmDataManager::addObjectToMap(const QSharedPointer<PdmBaseObject> &object)
{
    CALL_STACK_SCOPE("PdmDataManager::addObjectToMap");
    if (!object)
        return;
    // Only an object without an id is new to the project at this point. One that comes with an id,
    // read or returned, does not set the modified flag here.
    if (object->id().isNull()) {
        object->setId(m_idGenerator->next());
        markModified();
    }
    const PdmId id = object->id();
    // insert() overwrites: another object registered under this id before is no longer found by
    // it.
    m_registry.insert(id, object.toWeakRef());
    // Only session ids get here: carriers of persistent objects and of working copies are left
    // alone.
    if (!id.isPersistent() && id.value() != PdmWorkingCopyId)
        takeSessionCarriers(object);

    // On a first registration the relays do not exist yet, so changes that this call causes in the
    // object do not come back to the data manager.
    if (m_persistanceCreator && id.isPersistent())
        m_persistanceCreator->addPersistenceData(object);

    // An object registered again must not relay its changes twice. The relay names its object
    // itself: QObject::sender() walks every connection of the receiver, and the data manager
    // has one per object of the project.
    PdmBaseObject *relayed = object.data();
    // Lambdas cannot be connected with Qt::UniqueConnection, so the old relays are cut by hand
    // first.
    QObject::disconnect(relayed, &PdmBaseObject::stateChanged, this, nullptr);
    QObject::disconnect(relayed, &PdmBaseObject::objectChanged, this, nullptr);
    // The lambda holds a raw pointer on purpose: a shared one would sit in the object's own
    // connection and keep it alive. Qt drops the connection when the object dies, so the pointer
    // does not outlive it.
    connect(relayed, &PdmBaseObject::stateChanged, this,
            [this, relayed]() { childStateChanged(relayed); });
    connect(relayed, &PdmBaseObject::objectChanged, this,
            [this, relayed]() { childObjectChanged(relayed); });

    // Taken out of the map before use: each entry serves one registration and is gone when the
    // object is registered again.
    const QList<PdmDataManagerSignalInfo *> infos = m_pendingConnections.values(id);
    m_pendingConnections.remove(id);
    for (PdmDataManagerSignalInfo *info : infos) {
        // The string form of connect(): signal and method must be in the form that SIGNAL() and
        // SLOT() produce.
        QObject::connect(object.data(), info->signal().constData(), info->receiver(),
                         info->method().constData(), Qt::AutoConnection);
        delete info;
    }

    // Last, so that a slot finds the object registered, relayed and with its waiting connections
    // made.
    emit objectAdded(id);
}

// Returns true when there was an entry for the id, even if its object had already died.
bool PdmDataManager::removeObjectFromMap(const PdmId id)
{
    CALL_STACK_SCOPE("PdmDataManager::removeObjectFromMap");
    const auto it = m_registry.find(id);
    if (it == m_registry.end())
        return false;
    // Kept until the end of the method: m_heldForSave may have the last other strong reference,
    // and the object is still used after it is dropped there.
    const QSharedPointer<PdmBaseObject> object = it.value().toStrongRef();
    m_registry.erase(it);
    // Whoever took it out holds it (an undo step); an object out of the project is not written.
    m_heldForSave.remove(id);
    // Taking out a session object changes nothing that is saved.
    if (id.isPersistent())
        markModified();
    // Cuts only the links to the data manager. Other receivers stay connected, among them those
    // that came through delayedConnect(), and still hear the object if it returns.
    if (object)
        QObject::disconnect(object.data(), nullptr, this, nullptr);
    return true;
}

// Takes out the object's loaded named groups first, by id alone. The result speaks only of the
// object itself, not of the groups.
bool PdmDataManager::removeObjectFromMap(const QSharedPointer<PdmObject> &object)
{
    CALL_STACK_SCOPE("PdmDataManager::removeObjectFromMap");
    if (!object)
        return false;
    const QMap<QString, PdmBaseObjectHandle> &groups = object->objectAttributeGroups();
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        if (it.value().isLoaded())
            removeObjectFromMap(it.value().id());
    }
    return removeObjectFromMap(object->id());
}

void PdmDataManager::returnBaseObjectToMap(const QSharedPointer<PdmBaseObject> &object,
                                           bool asNew)
{
    CALL_STACK_SCOPE("PdmDataManager::returnBaseObjectToMap");
    if (!object)
        return;
    // One way only: false leaves a new flag that the object already has.
    if (asNew)
        object->setNew(true);
    addObjectToMap(object);
}

// The named groups go in before the object, so they are registered when objectAdded() is emitted
// for it. They share its asNew; their own rows are not asked about.
void PdmDataManager::returnObjectToMap(const QSharedPointer<PdmObject> &object, bool asNew)
{
    CALL_STACK_SCOPE("PdmDataManager::returnObjectToMap");
    if (!object)
        return;
    // The map shares the object's handles (not detached).
    const QMap<QString, PdmBaseObjectHandle> groups = object->objectAttributeGroups();
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        if (!it.value().isLoaded())
            continue;
        returnBaseObjectToMap(it.value().loadedObject(), asNew);
        if (asNew)
            it.value().forgetBridge();
    }
    returnBaseObjectToMap(object, asNew);
}

// Looks only in memory, so null does not mean that the object is unknown to the database. An entry
// whose object has died is erased on the way.
QSharedPointer<PdmBaseObject> PdmDataManager::object(PdmId id)
{
    CALL_STACK_SCOPE("PdmDataManager::object");
    const auto it = m_registry.find(id);
    if (it == m_registry.end())
        return QSharedPointer<PdmBaseObject>();
    QSharedPointer<PdmBaseObject> strong = it.value().toStrongRef();
    if (!strong)
        m_registry.erase(it);
    return strong;
}

PdmSharedSemantic PdmDataManager::semantic(PdmId id)
{
    CALL_STACK_SCOPE("PdmDataManager::semantic");
    return typedObject<PdmSemantic>(id);
}

// Counts entries, not live objects: after an object dies this can stay true until object() or
// clearModifications() clears the entry. Use object() to learn whether it is alive.
bool PdmDataManager::isRegistered(PdmId id) const
{
    CALL_STACK_SCOPE("PdmDataManager::isRegistered");
    return m_registry.contains(id);
}

// Entries may be dead, so whoever walks it has to take a strong reference and test it.
const PdmDataManager::Registry &PdmDataManager::registry() const
{
    CALL_STACK_SCOPE("PdmDataManager::registry");
    return m_registry;
}

// Decides whether an object that returns must be inserted again. One still marked new has no row
// to lose and gives false.
bool PdmDataManager::rowDeleted(const PdmBaseObject &object) const
{
    CALL_STACK_SCOPE("PdmDataManager::rowDeleted");
    // Without a database no stored row can have been deleted.
    return m_deletedIds && !object.isNew() && m_deletedIds->contains(object.id());
}

// For children of an owner whose own row was deleted; the caller has to have checked that. Say
// owner 7 has the stored child 8: if the cascade of 7 was recorded, 8 counts as deleted only when
// it is listed; if it was not, the list cannot tell and 8 counts as deleted anyway.
bool PdmDataManager::rowDeletedBelow(PdmId owner, const PdmBaseObject &child) const
{
    CALL_STACK_SCOPE("PdmDataManager::rowDeletedBelow");
    return m_deletedIds && !child.isNew()
           && (m_deletedIds->contains(child.id()) || !m_deletedIds->cascadeRecorded(owner));
}

// Touches the registry only; removeSemantic() also takes the semantic out of the catalogue.
bool PdmDataManager::removeObject(const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("PdmDataManager::removeObject");
    if (!semantic)
        return false;
    return removeObjectFromMap(semantic.staticCast<PdmObject>());
}

void PdmDataManager::resurrectObject(const PdmSharedSemantic &semantic, bool asNew)
{
    CALL_STACK_SCOPE("PdmDataManager::resurrectObject");
    if (!semantic)
        return;
    // True is an order from the caller, while false means "find out": the deleted ids then decide.
    // The other overloads read asNew the same way.
    if (!asNew)
        asNew = rowDeleted(*semantic);
    returnObjectToMap(semantic.staticCast<PdmObject>(), asNew);
}

bool PdmDataManager::removeObject(const PdmSharedAttribute &attribute)
{
    CALL_STACK_SCOPE("PdmDataManager::removeObject");
    if (!attribute)
        return false;
    // An attribute that lives only in an undo command is no use of its semantic.
    attribute->releaseSemanticReference();
    return removeObjectFromMap(attribute.staticCast<PdmObject>());
}

void PdmDataManager::resurrectObject(const PdmSharedAttribute &attribute, bool asNew)
{
    CALL_STACK_SCOPE("PdmDataManager::resurrectObject");
    if (!attribute)
        return;
    if (!asNew)
        asNew = rowDeleted(*attribute);
    // Pairs with releaseSemanticReference() in removeObject(). Removal and return must alternate,
    // or the count of uses goes wrong.
    attribute->retainSemanticReference();
    returnObjectToMap(attribute.staticCast<PdmObject>(), asNew);
}

// Each attribute goes through its own overload, so that its semantic reference is released as
// well. The result is that of the group alone.
bool PdmDataManager::removeObject(const PdmSharedAttributeGroup &group)
{
    CALL_STACK_SCOPE("PdmDataManager::removeObject");
    if (!group)
        return false;
    // A copy: the registry changes below must not touch the map being walked.
    const PdmAttributeGroup::AttributeMap attributes = group->attributes();
    for (auto it = attributes.constBegin(); it != attributes.constEnd(); ++it)
        removeObject(it.value());
    return removeObjectFromMap(group.staticCast<PdmObject>());
}

void PdmDataManager::resurrectObject(const PdmSharedAttributeGroup &group, bool asNew)
{
    CALL_STACK_SCOPE("PdmDataManager::resurrectObject");
    if (!group)
        return;
    // The next lines may raise asNew, so the caller's own order is kept apart. With asNew false
    // and the group's row deleted, forced stays false and each attribute is judged by
    // rowDeletedBelow(). With the row still there, the attributes get false and each one looks up
    // its own row.
    const bool forced = asNew;
    if (!asNew)
        asNew = rowDeleted(*group);
    const PdmAttributeGroup::AttributeMap attributes = group->attributes();
    for (auto it = attributes.constBegin(); it != attributes.constEnd(); ++it)
        resurrectObject(it.value(), forced || (asNew && rowDeletedBelow(group->id(), *it.value())));
    returnObjectToMap(group.staticCast<PdmObject>(), asNew);
}

bool PdmDataManager::removeObject(const PdmSharedBaseObject &object)
{
    CALL_STACK_SCOPE("PdmDataManager::removeObject");
    if (!object)
        return false;
    return removeObjectOfKind(object);
}

void PdmDataManager::resurrectObject(const PdmSharedBaseObject &object, bool asNew)
{
    CALL_STACK_SCOPE("PdmDataManager::resurrectObject");
    if (!object)
        return;
    resurrectObjectOfKind(object, asNew);
}

// Each kind with a subtree of its own adds its case here, before the generic ones.
bool PdmDataManager::removeObjectOfKind(const PdmSharedBaseObject &object)
{
    CALL_STACK_SCOPE("PdmDataManager::removeObjectOfKind");
    // The overload is chosen by the static type, so the cast result must be passed on. Passing
    // object itself would lead to the general overload and back here without end.
    if (const PdmSharedSemantic semantic = pdmCast<PdmSemantic>(object))
        return removeObject(semantic);
    if (const PdmSharedAttribute attribute = pdmCast<PdmAttribute>(object))
        return removeObject(attribute);
    if (const PdmSharedAttributeGroup group = pdmCast<PdmAttributeGroup>(object))
        return removeObject(group);
    if (const PdmSharedProject project = pdmCast<PdmProject>(object))
        return PdmProjectRemoveFromRegistry(this, project);
    if (const PdmSharedWell well = pdmCast<PdmWell>(object))
        return PdmWellRemoveFromRegistry(this, well);
    if (const PdmSharedSection section = pdmCast<PdmSection>(object))
        return PdmSectionRemoveFromRegistry(this, section);
    if (const PdmSharedZone zone = pdmCast<PdmZone>(object))
        return PdmZoneRemoveFromRegistry(this, zone);
    if (const PdmSharedCurveGroup group = pdmCast<PdmCurveGroup>(object))
        return PdmCurveGroupRemoveFromRegistry(this, group);
    if (const PdmSharedCurve curve = pdmCast<PdmCurve>(object))
        return PdmCurveRemoveFromRegistry(this, curve);
    if (const PdmSharedIndex index = pdmCast<PdmIndex>(object))
        return PdmIndexRemoveFromRegistry(this, index);
    // A model object without a subtree: itself and its loaded named attribute groups.
    if (const PdmSharedObject modelObject = pdmCast<PdmObject>(object))
        return removeObjectFromMap(modelObject);
    // A data carrier or another plain base object: its id.
    return removeObjectFromMap(object->id());
}

// Mirrors removeObjectOfKind(), and a kind added there usually needs its case here. The first
// match ends the search, so order counts here too.
void PdmDataManager::resurrectObjectOfKind(const PdmSharedBaseObject &object, bool asNew)
{
    CALL_STACK_SCOPE("PdmDataManager::resurrectObjectOfKind");
    if (const PdmSharedSemantic semantic = pdmCast<PdmSemantic>(object)) {
        resurrectObject(semantic, asNew);
        return;
    }
    if (const PdmSharedAttribute attribute = pdmCast<PdmAttribute>(object)) {
        resurrectObject(attribute, asNew);
        return;
    }
    if (const PdmSharedAttributeGroup group = pdmCast<PdmAttributeGroup>(object)) {
        resurrectObject(group, asNew);
        return;
    }
    // From the well to the index, asNew goes on as the caller gave it; rowDeleted() is asked
    // further down, for the generic kinds only.
    if (const PdmSharedWell well = pdmCast<PdmWell>(object)) {
        PdmWellResurrectInRegistry(this, well, asNew);
        return;
    }
    if (const PdmSharedSection section = pdmCast<PdmSection>(object)) {
        PdmSectionResurrectInRegistry(this, section, asNew);
        return;
    }
    if (const PdmSharedZone zone = pdmCast<PdmZone>(object)) {
        PdmZoneResurrectInRegistry(this, zone, asNew);
        return;
    }
    if (const PdmSharedCurveGroup group = pdmCast<PdmCurveGroup>(object)) {
        PdmCurveGroupResurrectInRegistry(this, group, asNew);
        return;
    }
    if (const PdmSharedCurve curve = pdmCast<PdmCurve>(object)) {
        PdmCurveResurrectInRegistry(this, curve, asNew);
        return;
    }
    if (const PdmSharedIndex index = pdmCast<PdmIndex>(object)) {
        PdmIndexResurrectInRegistry(this, index, asNew);
        return;
    }
    // Row references are never brought back.
    if (pdmCast<PdmGroupIndexRef>(object))
        return;
    if (!asNew)
        asNew = rowDeleted(*object);
    if (const PdmSharedObject modelObject = pdmCast<PdmObject>(object)) {
        returnObjectToMap(modelObject, asNew);
        return;
    }
    returnBaseObjectToMap(object, asNew);
}

// Takes over the raw pointer. If the catalogue refuses the semantic, the registration is undone
// and the shared pointer made here ends with the call, so the caller must not go on using the raw
// one.
PdmSharedSemantic PdmDataManager::addSemantic(PdmSemantic *semantic)
{
    CALL_STACK_SCOPE("PdmDataManager::addSemantic");
    if (!semantic)
        return PdmSharedSemantic();
    const PdmSharedSemantic shared = createShared(semantic);
    if (!m_semanticManager->addSemantic(shared)) {
        removeObjectFromMap(shared->id());
        return PdmSharedSemantic();
    }
    return shared;
}

bool PdmDataManager::removeSemantic(const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("PdmDataManager::removeSemantic");
    if (!semantic)
        return false;
    // The catalogue comes first: if it refuses, the registry has not been touched.
    if (!m_semanticManager->removeSemantic(semantic))
        return false;
    return removeObject(semantic);
}

bool PdmDataManager::resurrectSemantic(const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("PdmDataManager::resurrectSemantic");
    if (!semantic)
        return false;
    // Registered before the catalogue is asked, the reverse of removeSemantic(), so a refusal has
    // to take it out again. False lets the deleted ids decide whether it returns as new.
    resurrectObject(semantic, false);
    if (!m_semanticManager->addSemantic(semantic)) {
        removeObject(semantic);
        return false;
    }
    return true;
}

// Run when the present state counts as saved. It covers every live registered object, not just the
// held ones. m_heldForSave is swapped out before it is cleared, so the member is already empty
// while the objects in it die.
void PdmDataManager::clearModifications()
{
    CALL_STACK_SCOPE("PdmDataManager::clearModifications");
    for (auto it = m_registry.begin(); it != m_registry.end();) {
        const QSharedPointer<PdmBaseObject> object = it.value().toStrongRef();
        if (!object) {
            // erase() returns the next entry, hence the loop without an increment in its header.
            it = m_registry.erase(it);
            continue;
        }
        object->maskState(0);
        ++it;
    }
    m_semanticManager->setModified(false);
    // Lowered after the loop, so that a state change let out by maskState() cannot leave it up.
    // Unlike recheckModified(), this emits no globalStateChanged().
    m_modified = false;
    // Let go last: what dies now dies with the project in its saved state, and leaves no
    // dead entry behind (an attribute group and its attributes die here when their well's
    // lists never read them).
    std::exchange(m_heldForSave, {}).clear();
    // Catches the objects that were alive during the loop above only through m_heldForSave.
    m_registry.removeIf([](const Registry::iterator &it) { return it.value().isNull(); });
}

bool PdmDataManager::isHeldForSave(PdmId id) const
{
    CALL_STACK_SCOPE("PdmDataManager::isHeldForSave");
    return m_heldForSave.contains(id);
}

namespace {

// The object a save must reach first to reach this one, when it is in memory: values, curve or
// index, group, well; an attribute, its group, the group's well or section. The project, root
// of wells, sections and its own groups, is held by the open project.
PdmBaseObject *pdmDataManagerSaveOwner(PdmBaseObject *object)
{
    // Goes one step up. Null ends the climb: either the kind has no owner to hold, as with a well,
    // or the owner is not in memory. The pointer returned holds nothing; holdForSave() gets its
    // strong reference from the registry.
    CALL_STACK_SCOPE("pdmDataManagerSaveOwner");
    if (auto *data = qobject_cast<PdmData *>(object))
        return data->owner();
    if (auto *curve = qobject_cast<PdmCurve *>(object))
        return curve->group().data();
    if (auto *index = qobject_cast<PdmIndex *>(object))
        return index->group().data();
    if (auto *group = qobject_cast<PdmCurveGroup *>(object))
        return group->well().data();
    if (auto *zone = qobject_cast<PdmZone *>(object))
        return zone->well().data();
    if (auto *attribute = qobject_cast<PdmAttribute *>(object))
        return attribute->group();
    if (auto *attributes = qobject_cast<PdmAttributeGroup *>(object))
        return attributes->owner();
    return nullptr;
}

} // namespace

// Repairs the chains that holdForSave() could not complete because an owner had left memory: the
// owner is fetched from the project by its id, linked again and held. To be of use it has to run
// before the save walks down from the project.
void PdmDataManager::reattachHeldForSave(const PdmSharedProject &project)
{
    CALL_STACK_SCOPE("PdmDataManager::reattachHeldForSave");
    if (!project)
        return;
    // A copy, because the loop inserts owners into m_heldForSave. Those are not visited in turn,
    // and need not be: they are wells and sections, right below the project.
    const QList<QSharedPointer<PdmBaseObject>> held = m_heldForSave.values();
    for (const QSharedPointer<PdmBaseObject> &object : held) {
        if (const PdmSharedCurveGroup group = pdmCast<PdmCurveGroup>(object)) {
            // An id without an object is the sign of an owner let go; a group with no well id has
            // nothing to restore.
            if (!group->wellId().isNull() && !group->well()) {
                const PdmSharedWell well = project->wellById(group->wellId());
                // The well can be null here if the project does not find it; then nothing more is
                // held.
                group->restoreWell(well);
                if (well)
                    m_heldForSave.insert(well->id(), well);
            }
        } else if (const PdmSharedZone zone = pdmCast<PdmZone>(object)) {
            if (!zone->wellId().isNull() && !zone->well()) {
                const PdmSharedWell well = project->wellById(zone->wellId());
                zone->restoreWell(well);
                if (well)
                    m_heldForSave.insert(well->id(), well);
            }
        } else if (const PdmSharedAttributeGroup attributes = pdmCast<PdmAttributeGroup>(object)) {
            // A well's or a section's group, its owner let go: the owner read again holds it.
            const PdmId ownerId = attributes->ownerId();
            // Skips groups without an owner, those whose owner is still in memory, and the
            // project's own groups, as the open project is held anyway.
            if (ownerId.isNull() || attributes->owner() || ownerId == project->id())
                continue;
            // The id does not tell the kind of the owner, so a well is tried first and then a
            // section.
            PdmSharedBaseObject owner = project->wellById(ownerId);
            if (!owner)
                owner = project->sectionById(ownerId);
            if (owner) {
                // The back link is set from a raw pointer; the entry made next is what keeps the
                // owner alive after this loop.
                attributes->setOwner(owner.data());
                m_heldForSave.insert(owner->id(), owner);
            }
        }
    }
}

// Keeps a changed object and its owners alive until the save. For changed values in a curve the
// walk inserts four entries: the data carrier, its curve, the curve group and the well. Holding
// the values alone would not do, because a save comes down from the project and would not meet
// them.
void PdmDataManager::holdForSave(PdmBaseObject *object)
{
    CALL_STACK_SCOPE("PdmDataManager::holdForSave");
    // A handful of steps: values, curve, group, well. The owners are alive while the changed
    // object is (its owner's strong lists hold it, or the caller reached it through them).
    for (PdmBaseObject *current = object; current;
         current = pdmDataManagerSaveOwner(current)) {
        const PdmId id = current->id();
        // A session object ends the walk, and its owners are not held on its account.
        if (!id.isPersistent())
            return;
        const auto it = m_registry.constFind(id);
        if (it == m_registry.constEnd())
            return;
        // The registry may have another object under the same id. Holding that one would keep the
        // wrong copy, so the addresses must agree.
        QSharedPointer<PdmBaseObject> strong = it.value().toStrongRef();
        if (strong.data() != current)
            return;
        // Inserting an object already held changes nothing. The walk goes on to the top all the
        // same, since an owner may have been linked only after the last change.
        m_heldForSave.insert(id, std::move(strong));
    }
}

// Files a connection for an object that is not there yet. The registry is not consulted: for an id
// already registered, the entry waits until that object is registered again. Several entries may
// wait under one id. A null signal, receiver or method is ignored.
void PdmDataManager::delayedConnect(PdmId id, const char *signal, const QObject *receiver,
                                    const char *method)
{
    CALL_STACK_SCOPE("PdmDataManager::delayedConnect");
    if (!signal || !receiver || !method)
        return;
    auto *info = new PdmDataManagerSignalInfo(this, signal, receiver, method);
    m_pendingConnections.insert(id, info);
    // Without this link the entry would keep a dangling receiver and addObjectToMap() would
    // connect to it. When the entry itself is deleted, Qt drops the link.
    connect(receiver, &QObject::destroyed, info, &PdmDataManagerSignalInfo::receiverDestroyed);
}

// Affects only what is still waiting; connections already made by addObjectToMap() stay.
void PdmDataManager::delayedDisconnect(PdmId id)
{
    CALL_STACK_SCOPE("PdmDataManager::delayedDisconnect");
    const QList<PdmDataManagerSignalInfo *> infos = m_pendingConnections.values(id);
    m_pendingConnections.remove(id);
    qDeleteAll(infos);
}

int PdmDataManager::pendingConnectionCount() const
{
    CALL_STACK_SCOPE("PdmDataManager::pendingConnectionCount");
    return int(m_pendingConnections.size());
}

int PdmDataManager::pendingConnectionCount(PdmId id) const
{
    CALL_STACK_SCOPE("PdmDataManager::pendingConnectionCount");
    return int(m_pendingConnections.count(id));
}

void PdmDataManager::dropPendingConnectionsOf(const QObject *receiver,
                                              PdmDataManagerSignalInfo *caller)
{
    CALL_STACK_SCOPE("PdmDataManager::dropPendingConnectionsOf");
    // Collected first and deleted after the walk, so that no deletion happens while the map is
    // being iterated.
    QList<PdmDataManagerSignalInfo *> dropped;
    for (auto it = m_pendingConnections.begin(); it != m_pendingConnections.end();) {
        // Only the address is compared: the receiver is already inside its QObject destructor and
        // must not be used otherwise.
        if (it.value()->receiver() == receiver) {
            dropped.append(it.value());
            it = m_pendingConnections.erase(it);
        } else {
            ++it;
        }
    }
    for (PdmDataManagerSignalInfo *info : std::as_const(dropped)) {
        if (info == caller) {
            // Its slot is running: leave it to the event loop, or to us at the latest.
            info->setParent(this);
            info->deleteLater();
        } else {
            delete info;
        }
    }
}

void PdmDataManager::childStateChanged(const PdmBaseObject *object)
{
    CALL_STACK_SCOPE("PdmDataManager::childStateChanged");
    if (m_loading)
        return;
    const PdmId id = object->id();
    // Session objects change without marking the project or being held for a save, but their
    // signal below goes out all the same.
    if (id.isPersistent()) {
        markModified();
        // Only a database writes what changed; without one no save runs.
        if (m_persistanceCreator)
            holdForSave(const_cast<PdmBaseObject *>(object));
    }
    // Emitted last, so a receiver already sees isModified() true and the object held.
    emit stateChanged(id);
}

// Only passes the signal on. Marking the project and holding the object for a save belong to
// childStateChanged().
void PdmDataManager::childObjectChanged(const PdmBaseObject *object)
{
    CALL_STACK_SCOPE("PdmDataManager::childObjectChanged");
    if (m_loading)
        return;
    emit objectChanged(object->id());
}
