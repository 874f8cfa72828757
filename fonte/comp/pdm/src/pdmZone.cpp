#include "pdmZone.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmMath.h"
#include "pdmPropertyUpdate.h"
#include "pdmVector.h"
#include "pdmWell.h"
#include "pdmWorkObject.h"

#include <algorithm>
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
    pdmRename(this, m_name, name, NameBit, [this](const QString &oldName) { emit nameChanged(oldName); });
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

bool PdmZone::setLimits(double first, double last)
{
    CALL_STACK_SCOPE("PdmZone::setLimits");
    // The file keeps no NaN (it reads back as 0), and a depth range ends somewhere.
    if (!std::isfinite(first) || !std::isfinite(last))
        return false;
    if (first == m_first && last == m_last)
        return true;
    m_first = first;
    m_last = last;
    emit limitsChanged(m_first, m_last);
    setChanged(LimitsBit);
    return true;
}

QString PdmZone::limitsRefusal(const QString &name, double first, double last)
{
    CALL_STACK_SCOPE("PdmZone::limitsRefusal");
    if (std::isfinite(first) && std::isfinite(last) && first <= last)
        return QString();
    return tr("A zona %1 possui limites inválidos (%2 e %3): o limite inicial deve ser menor que o final.")
        .arg(name, QString::number(first, 'g', 17), QString::number(last, 'g', 17));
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
    // The bridge stays: a group the storage layer left unloaded must still load on first use.
    pdmAssignHandle(this, m_attributeGroup, group, AttributeGroupBit);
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
    m_wellId = well ? well->id() : PdmId();
    setChanged(WellBit);
}

PdmId PdmZone::wellId() const
{
    CALL_STACK_SCOPE("PdmZone::wellId");
    return m_wellId;
}

void PdmZone::restoreWell(const QSharedPointer<PdmWell> &well)
{
    CALL_STACK_SCOPE("PdmZone::restoreWell");
    if (well && well->id() == m_wellId && !m_well.toStrongRef())
        m_well = well.toWeakRef();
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

    // The rows are searched in their stored order, which may run either way: an index stored
    // upward (logged while pulling out) has its depths decreasing with the row. Null rows (the
    // NA value, non-numbers) have no depth and bound nothing, wherever they are.
    const PdmNumericVector *vector = index->dataVector();
    if (!vector || vector->size() < rows)
        return false;
    const auto usable = [vector, validOnly](int row) {
        const double value = vector->value(row);
        return std::isfinite(value) && !vector->isNa(row) && (!validOnly || vector->isValid(row));
    };
    int firstUsable = 0;
    while (firstUsable < rows && !usable(firstUsable))
        ++firstUsable;
    if (firstUsable == rows)
        return false;
    int lastUsable = rows - 1;
    while (!usable(lastUsable))
        --lastUsable;
    const auto below = [](double x, double reference) { return x < reference && !isAlmostEqual(x, reference); };
    const auto above = [](double x, double reference) { return x > reference && !isAlmostEqual(x, reference); };
    const bool downward = below(vector->value(lastUsable), vector->value(firstUsable));
    double minimum = vector->value(firstUsable);
    double maximum = minimum;
    for (int row = firstUsable; row <= lastUsable; ++row) {
        if (!usable(row))
            continue;
        minimum = std::min(minimum, vector->value(row));
        maximum = std::max(maximum, vector->value(row));
    }
    if (below(hi, minimum) || above(lo, maximum))
        return false;

    // The first and the last usable rows that pass a test on their value (-1 when none).
    const auto firstWhere = [&](const auto &test) {
        for (int row = firstUsable; row <= lastUsable; ++row)
            if (usable(row) && test(vector->value(row)))
                return row;
        return -1;
    };
    const auto lastWhere = [&](const auto &test) {
        for (int row = lastUsable; row >= firstUsable; --row)
            if (usable(row) && test(vector->value(row)))
                return row;
        return -1;
    };
    // Starting edge and ending edge of the zone in row order.
    const double startEdge = downward ? hi : lo;
    const double endEdge = downward ? lo : hi;
    // Past an edge towards the rows after it, or before it.
    const auto notBeforeStart = [&](double v) { return downward ? !above(v, startEdge) : !below(v, startEdge); };
    const auto notAfterEnd = [&](double v) { return downward ? !below(v, endEdge) : !above(v, endEdge); };
    const auto atOrBeforeStart = [&](double v) { return downward ? !below(v, startEdge) : !above(v, startEdge); };
    const auto atOrAfterEnd = [&](double v) { return downward ? !above(v, endEdge) : !below(v, endEdge); };

    int first;
    int last;
    if (inside) {
        first = firstWhere(notBeforeStart);
        last = lastWhere(notAfterEnd);
        if (first < 0 || last < 0 || last < first)
            return false;
    } else {
        // The zone with the sample at or just beyond each edge; past the index's end, its last
        // row with a depth.
        first = lastWhere(atOrBeforeStart);
        last = firstWhere(atOrAfterEnd);
        if (first < 0)
            first = firstUsable;
        if (last < 0)
            last = lastUsable;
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
    if (!asNew)
        asNew = dataManager->rowDeleted(*zone);
    dataManager->returnObjectToMap(zone.staticCast<PdmObject>(), asNew);
}
