/*
 * Keeps a set of attributes keyed by name and follows their renames and changes. The key has to
 * equal the attribute's current name, and two parts keep it so: the group refuses a rename onto a
 * name that another member holds, then moves the entry when nameChanged arrives. Members are
 * connected on adding and disconnected on removal, and the slots identify the member through
 * sender(). The owner is remembered both as a pointer and as an id.
 */
#include "pdmAttributeGroup.h"

#include "callStack.h"
#include "pdmDataManager.h"

PdmAttributeGroup::PdmAttributeGroup(const QString &name, PdmId id)
    : PdmObject(id), m_name(name)
{
    CALL_STACK_SCOPE("PdmAttributeGroup::PdmAttributeGroup");
}

PdmAttributeGroup::~PdmAttributeGroup()
{
    CALL_STACK_SCOPE("PdmAttributeGroup::~PdmAttributeGroup");
}

PdmBaseObject *PdmAttributeGroup::owner() const
{
    CALL_STACK_SCOPE("PdmAttributeGroup::owner");
    return m_owner.data();
}

PdmId PdmAttributeGroup::ownerId() const
{
    CALL_STACK_SCOPE("PdmAttributeGroup::ownerId");
    return m_ownerId;
}

// The id is read at this moment and kept beside the pointer; a null owner resets it to the default
// id.
void PdmAttributeGroup::setOwner(PdmBaseObject *owner)
{
    CALL_STACK_SCOPE("PdmAttributeGroup::setOwner");
    m_owner = owner;
    m_ownerId = owner ? owner->id() : PdmId();
}

void PdmAttributeGroup::setOwnerId(PdmId id)
{
    CALL_STACK_SCOPE("PdmAttributeGroup::setOwnerId");
    // A pointer to an owner with another id must not outlive the change, or owner() and ownerId()
    // would name different objects. With the same id the pointer stays.
    if (id != m_ownerId)
        m_owner = nullptr;
    m_ownerId = id;
}

void PdmAttributeGroup::leaveOwner(const PdmBaseObject *owner)
{
    CALL_STACK_SCOPE("PdmAttributeGroup::leaveOwner");
    // Compared by id, so a call for an object that is no longer the recorded owner changes
    // nothing.
    if (owner && m_ownerId == owner->id()) {
        m_owner = nullptr;
        m_ownerId = PdmId();
    }
}

QString PdmAttributeGroup::name() const
{
    CALL_STACK_SCOPE("PdmAttributeGroup::name");
    return m_name;
}

void PdmAttributeGroup::setName(const QString &name)
{
    CALL_STACK_SCOPE("PdmAttributeGroup::setName");
    if (name == m_name)
        return;
    m_name = name;
    setChanged(NameBit);
}

PdmSharedAttribute PdmAttributeGroup::attribute(const QString &name) const
{
    CALL_STACK_SCOPE("PdmAttributeGroup::attribute");
    return m_attributes.value(name);
}

bool PdmAttributeGroup::hasAttribute(const QString &name) const
{
    CALL_STACK_SCOPE("PdmAttributeGroup::hasAttribute");
    return m_attributes.contains(name);
}

int PdmAttributeGroup::attributeCount() const
{
    CALL_STACK_SCOPE("PdmAttributeGroup::attributeCount");
    return int(m_attributes.size());
}

const PdmAttributeGroup::AttributeMap &PdmAttributeGroup::attributes() const
{
    CALL_STACK_SCOPE("PdmAttributeGroup::attributes");
    return m_attributes;
}

QList<PdmSharedAttribute> PdmAttributeGroup::attributeList() const
{
    CALL_STACK_SCOPE("PdmAttributeGroup::attributeList");
    return m_attributes.values();
}

QStringList PdmAttributeGroup::attributeNames() const
{
    CALL_STACK_SCOPE("PdmAttributeGroup::attributeNames");
    return m_attributes.keys();
}

// Adding a member again returns true without connecting it twice; a different attribute under a
// name already taken returns false and the present one stays.
bool PdmAttributeGroup::addAttribute(const PdmSharedAttribute &attribute)
{
    CALL_STACK_SCOPE("PdmAttributeGroup::addAttribute");
    if (!attribute)
        return false;
    const QString name = attribute->name();
    const auto it = m_attributes.constFind(name);
    if (it != m_attributes.constEnd())
        return it.value() == attribute;
    m_attributes.insert(name, attribute);
    PdmAttribute *member = attribute.data();
    member->setGroup(this);
    // Direct, because refused points to a local variable of PdmAttribute::setName that is read
    // right after the emit.
    connect(member, &PdmAttribute::nameChangeRequested, this,
            &PdmAttributeGroup::childAttributeNameChangeRequested, Qt::DirectConnection);
    connect(member, &PdmAttribute::nameChanged, this,
            &PdmAttributeGroup::childAttributeNameChanged);
    connect(member, &PdmBaseObject::objectChanged, this,
            &PdmAttributeGroup::childAttributeChanged);
    setChanged(AttributesBit);
    emit attributeAdded(attribute);
    return true;
}

bool PdmAttributeGroup::removeAttribute(const QString &name, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmAttributeGroup::removeAttribute");
    const auto it = m_attributes.find(name);
    if (it == m_attributes.end())
        return false;
    // This copy keeps the attribute alive after the erase, for the signal and the data manager.
    const PdmSharedAttribute attribute = it.value();
    m_attributes.erase(it);
    disconnect(attribute.data(), nullptr, this, nullptr);
    // Another group may have adopted the attribute since; its back pointer is then left alone.
    if (attribute->group() == this)
        attribute->setGroup(nullptr);
    setChanged(AttributesBit);
    emit attributeRemoved(attribute);
    // Without a data manager the attribute only leaves the group, and no removal from the registry
    // is asked for.
    if (dataManager)
        dataManager->removeObject(attribute);
    return true;
}

bool PdmAttributeGroup::removeAttributeObject(const PdmSharedAttribute &attribute,
                                              PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmAttributeGroup::removeAttributeObject");
    if (!attribute)
        return false;
    // Only this very object: another attribute under the same name stays.
    if (m_attributes.value(attribute->name()) != attribute)
        return false;
    return removeAttribute(attribute->name(), dataManager);
}

// Matches are appended to list, which is not cleared first. With firstOnly the search ends at the
// first match in map order.
void PdmAttributeGroup::findAttributesBySemantic(const PdmSharedSemantic &semantic,
                                                 QList<PdmSharedAttribute> *list,
                                                 bool firstOnly) const
{
    CALL_STACK_SCOPE("PdmAttributeGroup::findAttributesBySemantic");
    if (!list || !semantic)
        return;
    for (auto it = m_attributes.constBegin(); it != m_attributes.constEnd(); ++it) {
        if (it.value()->semantic() != semantic)
            continue;
        list->append(it.value());
        if (firstOnly)
            return;
    }
}

void PdmAttributeGroup::childAttributeNameChangeRequested(const QString &newName, bool *refused)
{
    CALL_STACK_SCOPE("PdmAttributeGroup::childAttributeNameChangeRequested");
    if (!refused)
        return;
    const auto it = m_attributes.constFind(newName);
    // A member may keep its own key; only a different attribute under newName causes a refusal.
    if (it != m_attributes.constEnd() && it.value().data() != sender())
        *refused = true;
}

void PdmAttributeGroup::childAttributeNameChanged(const QString &oldName)
{
    CALL_STACK_SCOPE("PdmAttributeGroup::childAttributeNameChanged");
    auto *member = qobject_cast<PdmAttribute *>(sender());
    if (!member)
        return;
    const auto it = m_attributes.find(oldName);
    if (it == m_attributes.end() || it.value().data() != member)
        return;
    // Held across the erase, which drops the map's own reference. For a rename from A to B the
    // entry under A goes and the same object is filed under B.
    const PdmSharedAttribute attribute = it.value();
    m_attributes.erase(it);
    m_attributes.insert(attribute->name(), attribute);
}

void PdmAttributeGroup::childAttributeChanged()
{
    CALL_STACK_SCOPE("PdmAttributeGroup::childAttributeChanged");
    const auto *member = qobject_cast<const PdmAttribute *>(sender());
    if (!member)
        return;
    // The lookup by current name works after a rename too, since setName sends nameChanged, which
    // moves the entry, before its setChanged call.
    const PdmSharedAttribute attribute = m_attributes.value(member->name());
    if (attribute.data() == member)
        emit attributeChanged(attribute);
}
