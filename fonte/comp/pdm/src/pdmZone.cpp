#include "pdmZone.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmWell.h"

PdmZone::PdmZone(PdmId id) : PdmObject(id)
{
    CALL_STACK_SCOPE("PdmZone::PdmZone");
}

PdmZone::PdmZone(const QString &name, double first, double last, PdmId id)
    : PdmObject(id), m_name(name), m_first(first), m_last(last)
{
    CALL_STACK_SCOPE("PdmZone::PdmZone");
}

PdmZone::~PdmZone()
{
    CALL_STACK_SCOPE("PdmZone::~PdmZone");
}

QString PdmZone::name() const
{
    CALL_STACK_SCOPE("PdmZone::name");
    return m_name;
}

void PdmZone::setName(const QString &name)
{
    CALL_STACK_SCOPE("PdmZone::setName");
    if (name == m_name)
        return;
    const QString oldName = m_name;
    m_name = name;
    emit nameChanged(oldName);
    setChanged(NameBit);
}

double PdmZone::first() const
{
    CALL_STACK_SCOPE("PdmZone::first");
    return m_first;
}

double PdmZone::last() const
{
    CALL_STACK_SCOPE("PdmZone::last");
    return m_last;
}

void PdmZone::setLimits(double first, double last)
{
    CALL_STACK_SCOPE("PdmZone::setLimits");
    if (first == m_first && last == m_last)
        return;
    m_first = first;
    m_last = last;
    emit limitsChanged(m_first, m_last);
    setChanged(LimitsBit);
}

PdmAttributeGroupHandle PdmZone::attributeGroup() const
{
    CALL_STACK_SCOPE("PdmZone::attributeGroup");
    return m_attributeGroup;
}

void PdmZone::setAttributeGroup(const PdmAttributeGroupHandle &group)
{
    CALL_STACK_SCOPE("PdmZone::setAttributeGroup");
    if (group.id() == m_attributeGroup.id())
        return;
    // Assignment copies id, bridge and object and destroys the old tracker.
    m_attributeGroup = group;
    setChanged(AttributeGroupBit);
}

QSharedPointer<PdmWell> PdmZone::well() const
{
    CALL_STACK_SCOPE("PdmZone::well");
    return m_well.toStrongRef();
}

void PdmZone::setWell(const QSharedPointer<PdmWell> &well)
{
    CALL_STACK_SCOPE("PdmZone::setWell");
    if (m_well.toStrongRef() == well)
        return;
    m_well = well.toWeakRef();
    setChanged(WellBit);
}

bool PdmZoneRemoveFromRegistry(PdmDataManager *dataManager, const PdmSharedZone &zone)
{
    CALL_STACK_SCOPE("PdmZoneRemoveFromRegistry");
    if (!dataManager || !zone)
        return false;
    return dataManager->removeObjectFromMap(zone.staticCast<PdmObject>());
}

void PdmZoneResurrectInRegistry(PdmDataManager *dataManager, const PdmSharedZone &zone,
                                bool asNew)
{
    CALL_STACK_SCOPE("PdmZoneResurrectInRegistry");
    if (!dataManager || !zone)
        return;
    // A zone whose stored row was deleted since comes back as new.
    if (!asNew && dataManager->deletedIds())
        asNew = dataManager->deletedIds()->contains(zone->id());
    dataManager->returnObjectToMap(zone.staticCast<PdmObject>(), asNew);
}
