#include "pdmZone.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmMath.h"
#include "pdmWell.h"
#include "pdmWorkObject.h"

#include <cmath>

PdmZone::PdmZone(PdmId id) : PdmObject(id), m_unit(QStringLiteral("m"))
{
    CALL_STACK_SCOPE("PdmZone::PdmZone");
}

PdmZone::PdmZone(const QString &name, PdmId id)
    : PdmObject(id), m_name(name), m_unit(QStringLiteral("m"))
{
    CALL_STACK_SCOPE("PdmZone::PdmZone");
}

PdmZone::PdmZone(const QString &name, double first, double last, PdmId id)
    : PdmObject(id), m_name(name), m_first(first), m_last(last),
      m_unit(QStringLiteral("m"))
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

Unit PdmZone::unit() const
{
    CALL_STACK_SCOPE("PdmZone::unit");
    return m_unit;
}

void PdmZone::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmZone::setUnit");
    // Units that share a parsed unit share its symbol, so one text comparison covers both.
    if (unit.symbol() == m_unit.symbol())
        return;
    m_unit = unit;
    emit unitChanged();
    setChanged(UnitBit);
}

const PdmAttributeGroupHandle &PdmZone::attributeGroup() const
{
    CALL_STACK_SCOPE("PdmZone::attributeGroup");
    return m_attributeGroup;
}

void PdmZone::setAttributeGroup(const PdmAttributeGroupHandle &group)
{
    CALL_STACK_SCOPE("PdmZone::setAttributeGroup");
    if (group.id() == m_attributeGroup.id())
        return;
    // Assignment copies id, bridge and object and destroys the old tracker. The bridge stays:
    // a group the storage layer left unloaded must still load on first use.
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

bool PdmZone::indexRange(const PdmSharedNumericIndex &index, int *firstRow, int *lastRow,
                         bool inside, bool validOnly) const
{
    CALL_STACK_SCOPE("PdmZone::indexRange");
    if (firstRow)
        *firstRow = -1;
    if (lastRow)
        *lastRow = -1;
    if (!index)
        return false;

    // The view loads the values; with the zone's unit as its work unit, its work-to-stored
    // converter brings the limits into the index's unit. The index itself is left untouched.
    const PdmSharedWorkNumericIndex view = PdmWorkNumericIndex::create(index);
    if (!view || !view->load())
        return false;
    const int rows = view->numValues();
    if (rows <= 0)
        return false;

    double lo = m_first;
    double hi = m_last;
    if (!m_unit.symbol().isEmpty() && !view->dataUnit().symbol().isEmpty()) {
        if (!view->setWorkUnit(m_unit))
            return false;
        lo = view->fromWorkUnit(lo);
        hi = view->fromWorkUnit(hi);
    }
    // A limit that is not a number matches no row; the searches would answer arbitrary rows.
    if (std::isnan(lo) || std::isnan(hi))
        return false;

    const double firstValue = view->firstValue();
    const double lastValue = view->lastValue();
    if ((hi < firstValue && !isAlmostEqual(hi, firstValue))
        || (lo > lastValue && !isAlmostEqual(lo, lastValue)))
        return false;

    int first;
    int last;
    if (inside) {
        first = view->find(lo, PdmIndex::FindNext, validOnly);
        last = view->find(hi, PdmIndex::FindPrevious, validOnly);
        if (last < first)
            return false;
    } else {
        first = view->find(lo, PdmIndex::FindPrevious, validOnly);
        last = view->find(hi, PdmIndex::FindNext, validOnly);
        if (first < 0)
            first = 0;
        if (last < 0)
            last = rows - 1;
    }
    if (firstRow)
        *firstRow = first;
    if (lastRow)
        *lastRow = last;
    return true;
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
