/*
 * Holds an object's id, change bits, named attributes and attribute groups, and tells listeners
 * when they change. The attribute and group mutators share one path: turn away a call that would
 * change nothing, alter the map, advance the generation counter, raise a bit through setChanged(),
 * then emit the specific signal. The counter is shared by the whole process, so a cached lookup
 * can be checked by comparing one number. maskState() and setNew() alter the bits without a
 * signal.
 */
#include "pdmObject.h"

#include "callStack.h"
#include "pdmDataManager.h"

#include <atomic>

PdmPersistanceData::~PdmPersistanceData()
{
    CALL_STACK_SCOPE("PdmPersistanceData::~PdmPersistanceData");
}

// A null id starts the object with NewObjectBit set; any other id starts it clean, with state 0.
PdmBaseObject::PdmBaseObject(PdmId id)
    : QObject(nullptr), m_id(id), m_state(id.isNull() ? quint32(NewObjectBit) : 0u)
{
    CALL_STACK_SCOPE("PdmBaseObject::PdmBaseObject");
}

namespace {
std::atomic<quint64> pdmAttributeGenerationCount{0};
}

quint64 pdmAttributeGeneration()
{
    // Relaxed order keeps the count itself exact but orders no other memory: seeing a new number
    // does not make another thread's attribute data visible.
    return pdmAttributeGenerationCount.load(std::memory_order_relaxed);
}

void pdmAdvanceAttributeGeneration()
{
    pdmAttributeGenerationCount.fetch_add(1, std::memory_order_relaxed);
}

PdmBaseObject::~PdmBaseObject()
{
    CALL_STACK_SCOPE("PdmBaseObject::~PdmBaseObject");
    // It may have been a semantic or a group that a weak reference reached.
    pdmAdvanceAttributeGeneration();
    delete m_persistenceData;
    m_persistenceData = nullptr;
}

PdmId PdmBaseObject::id() const
{
    // Read at every value of a script's loop over a curve: no call-stack scope.
    return m_id;
}

quint32 PdmBaseObject::state() const
{
    CALL_STACK_SCOPE("PdmBaseObject::state");
    return m_state;
}

bool PdmBaseObject::isNew() const
{
    CALL_STACK_SCOPE("PdmBaseObject::isNew");
    return (m_state & NewObjectBit) != 0;
}

// NewObjectBit survives a new id, so the object still counts as new until setNew(false) or a mask
// without that bit.
void PdmBaseObject::setId(PdmId id)
{
    CALL_STACK_SCOPE("PdmBaseObject::setId");
    if (id == m_id)
        return;
    m_id = id;
    setChanged(IdChangedBit);
}

void PdmBaseObject::setChanged(quint32 bits)
{
    CALL_STACK_SCOPE("PdmBaseObject::setChanged");
    if (bits == 0)
        return;
    // Read before the bits go in, because stateChanged reports only the step from clean to
    // changed. From state 0, setChanged(4) emits both signals and a following setChanged(8) emits
    // objectChanged alone. A new object is not clean, so its first change emits no stateChanged.
    const bool wasClean = (m_state == 0);
    m_state |= bits;
    if (wasClean)
        emit stateChanged();
    emit objectChanged();
}

void PdmBaseObject::setNew(bool isNew)
{
    CALL_STACK_SCOPE("PdmBaseObject::setNew");
    if (isNew)
        m_state |= NewObjectBit;
    else
        m_state &= ~quint32(NewObjectBit);
}

// The mask names the bits to keep: state 6 with mask 4 leaves 4, and mask 0 leaves the object
// clean. The persistence data gets its clear() call even when no bit was dropped.
void PdmBaseObject::maskState(quint32 mask)
{
    CALL_STACK_SCOPE("PdmBaseObject::maskState");
    m_state &= mask;
    if (m_persistenceData)
        m_persistenceData->clear(this);
}

PdmPersistanceData *PdmBaseObject::persistenceData() const
{
    CALL_STACK_SCOPE("PdmBaseObject::persistenceData");
    return m_persistenceData;
}

// Takes ownership: the data is deleted when replaced or with the object, so a pointer from
// persistenceData() must not be kept beyond that. Null just drops the present data.
void PdmBaseObject::setPersistenceData(PdmPersistanceData *data)
{
    CALL_STACK_SCOPE("PdmBaseObject::setPersistenceData");
    // Without this check, passing the present pointer again would delete it and then store it
    // dangling.
    if (data == m_persistenceData)
        return;
    delete m_persistenceData;
    m_persistenceData = data;
}

// A missing name yields an invalid QVariant; hasObjectAttribute() tells that apart from an invalid
// value stored under the name.
QVariant PdmBaseObject::objectAttribute(const QString &name) const
{
    CALL_STACK_SCOPE("PdmBaseObject::objectAttribute");
    return m_objectAttributes.value(name);
}

bool PdmBaseObject::hasObjectAttribute(const QString &name) const
{
    CALL_STACK_SCOPE("PdmBaseObject::hasObjectAttribute");
    return m_objectAttributes.contains(name);
}

bool PdmBaseObject::addObjectAttribute(const QString &name, const QVariant &value)
{
    CALL_STACK_SCOPE("PdmBaseObject::addObjectAttribute");
    // Qt 6 equality: numbers compare by value, other types only with their own type, so a
    // text "1" replacing the number 1 is a change.
    const auto it = m_objectAttributes.constFind(name);
    if (it != m_objectAttributes.constEnd() && it.value() == value)
        return false;
    m_objectAttributes.insert(name, value);
    // Advanced before the signals, so that a slot reading the counter already sees the new
    // generation.
    pdmAdvanceAttributeGeneration();
    setChanged(ObjectAttributesChangedBit);
    emit objectAttributeAdded(name, value);
    return true;
}

void PdmBaseObject::removeObjectAttribute(const QString &name)
{
    CALL_STACK_SCOPE("PdmBaseObject::removeObjectAttribute");
    if (m_objectAttributes.remove(name) == 0)
        return;
    pdmAdvanceAttributeGeneration();
    setChanged(ObjectAttributesChangedBit);
    emit objectAttributeRemoved(name);
}

void PdmBaseObject::clearObjectAttributes()
{
    CALL_STACK_SCOPE("PdmBaseObject::clearObjectAttributes");
    if (m_objectAttributes.isEmpty())
        return;
    m_objectAttributes.clear();
    pdmAdvanceAttributeGeneration();
    setChanged(ObjectAttributesChangedBit);
    // One signal stands for all entries; objectAttributeRemoved is not sent for the single names.
    emit objectAttributeCleared();
}

const QMap<QString, QVariant> &PdmBaseObject::objectAttributes() const
{
    CALL_STACK_SCOPE("PdmBaseObject::objectAttributes");
    return m_objectAttributes;
}

PdmObject::PdmObject(PdmId id) : PdmBaseObject(id)
{
    CALL_STACK_SCOPE("PdmObject::PdmObject");
}

PdmObject::~PdmObject()
{
    CALL_STACK_SCOPE("PdmObject::~PdmObject");
}

PdmHandle<PdmOrigin> &PdmObject::origin()
{
    CALL_STACK_SCOPE("PdmObject::origin");
    return m_origin;
}

void PdmObject::setOrigin(const PdmHandle<PdmOrigin> &origin)
{
    CALL_STACK_SCOPE("PdmObject::setOrigin");
    // Only ids are compared, so a handle with the same id leaves the stored one in place.
    if (origin.id() == m_origin.id())
        return;
    // Copy assignment takes id, bridge and object and destroys our old tracker.
    m_origin = origin;
    setChanged(OriginChangedBit);
}

QSharedPointer<PdmBaseObject> PdmObject::objectAttributeGroup(const QString &name, QString *error)
{
    CALL_STACK_SCOPE("PdmObject::objectAttributeGroup");
    // Cleared first, so a null result with an empty error means an unknown name or a handle with a
    // null id, while a failed load brings the handle's own error text.
    if (error)
        error->clear();
    const auto it = m_attributeGroups.constFind(name);
    if (it == m_attributeGroups.constEnd())
        return QSharedPointer<PdmBaseObject>();
    // Loaded through the stored handle so that the object stays with it.
    QSharedPointer<PdmBaseObject> group = it.value().data();
    if (!group && !it.value().id().isNull() && error)
        *error = it.value().loadError();
    return group;
}

bool PdmObject::hasObjectAttributeGroup(const QString &name) const
{
    CALL_STACK_SCOPE("PdmObject::hasObjectAttributeGroup");
    return m_attributeGroups.contains(name);
}

bool PdmObject::addObjectAttributeGroup(const QString &name, const PdmBaseObjectHandle &group)
{
    CALL_STACK_SCOPE("PdmObject::addObjectAttributeGroup");
    // An existing group is not overwritten; replacing one takes a removal first.
    if (m_attributeGroups.contains(name))
        return false;
    m_attributeGroups.insert(name, group);
    pdmAdvanceAttributeGeneration();
    setChanged(AttributeGroupsChangedBit);
    emit objectAttributeGroupAdded(name, group);
    return true;
}

bool PdmObject::renameObjectAttributeGroup(const QString &oldName, const QString &newName)
{
    CALL_STACK_SCOPE("PdmObject::renameObjectAttributeGroup");
    const auto it = m_attributeGroups.constFind(oldName);
    // Renaming a group to its present name also ends here with false, since that name is taken.
    if (it == m_attributeGroups.constEnd() || m_attributeGroups.contains(newName))
        return false;
    const QSharedPointer<PdmBaseObject> group = it.value().data();
    if (!group)
        return false;
    // The group is marked as well as its owner, which is why it must load first; if it does not,
    // nothing has been altered yet.
    group->setChanged(ObjectAttributesChangedBit);
    // Moved, so that the handle keeps its change tracker under the new name.
    PdmBaseObjectHandle handle = m_attributeGroups.take(oldName);
    m_attributeGroups[newName] = std::move(handle);
    pdmAdvanceAttributeGeneration();
    setChanged(AttributeGroupsChangedBit);
    emit objectAttributeGroupRenamed(oldName, newName);
    return true;
}

bool PdmObject::removeObjectAttributeGroup(const QString &name, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmObject::removeObjectAttributeGroup");
    const auto it = m_attributeGroups.constFind(name);
    if (it == m_attributeGroups.constEnd())
        return false;
    // Copied before the removal destroys the stored handle, because the signal and the data
    // manager call still need it.
    const PdmBaseObjectHandle copy(it.value());
    m_attributeGroups.remove(name);
    pdmAdvanceAttributeGeneration();
    setChanged(AttributeGroupsChangedBit);
    emit objectAttributeGroupRemoved(name, copy);
    // Comes after the signal, so directly connected slots run before the map entry is dropped.
    // Without a manager, or with a group that is not loaded, the map is left alone.
    if (dataManager && copy.isLoaded())
        dataManager->removeObjectFromMap(copy.id());
    return true;
}

const QMap<QString, PdmBaseObjectHandle> &PdmObject::objectAttributeGroups() const
{
    CALL_STACK_SCOPE("PdmObject::objectAttributeGroups");
    return m_attributeGroups;
}

QStringList PdmObject::objectAttributeGroupNames() const
{
    CALL_STACK_SCOPE("PdmObject::objectAttributeGroupNames");
    return m_attributeGroups.keys();
}
