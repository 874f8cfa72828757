/*
 * Holds one named value with its unit, description and semantic, and reports changes by signal and
 * by change bit. A rename is negotiated: the attribute asks its listeners first, and a
 * PdmAttributeGroup that holds it may refuse. The semantic is kept by weak reference, while
 * m_holdsSemanticReference records whether this attribute currently counts as one of its uses. The
 * setters do nothing when the new value equals the old one, so repeated calls raise no signals.
 */
#include "pdmAttribute.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"

PdmAttribute::PdmAttribute(PdmId id) : PdmObject(id)
{
    CALL_STACK_SCOPE("PdmAttribute::PdmAttribute");
}

PdmAttribute::PdmAttribute(const QString &name, const QVariant &value, const Unit &unit, PdmId id)
    : PdmObject(id), m_name(name), m_value(value), m_unit(unit)
{
    CALL_STACK_SCOPE("PdmAttribute::PdmAttribute");
}

PdmAttribute::~PdmAttribute()
{
    CALL_STACK_SCOPE("PdmAttribute::~PdmAttribute");
}

PdmAttributeGroup *PdmAttribute::group() const
{
    CALL_STACK_SCOPE("PdmAttribute::group");
    return m_group.data();
}

void PdmAttribute::setGroup(PdmAttributeGroup *group)
{
    CALL_STACK_SCOPE("PdmAttribute::setGroup");
    m_group = group;
}

QString PdmAttribute::name() const
{
    CALL_STACK_SCOPE("PdmAttribute::name");
    return m_name;
}

QVariant PdmAttribute::value() const
{
    CALL_STACK_SCOPE("PdmAttribute::value");
    return m_value;
}

Unit PdmAttribute::unit() const
{
    CALL_STACK_SCOPE("PdmAttribute::unit");
    return m_unit;
}

QString PdmAttribute::description() const
{
    CALL_STACK_SCOPE("PdmAttribute::description");
    return m_description;
}

PdmSharedSemantic PdmAttribute::semantic() const
{
    CALL_STACK_SCOPE("PdmAttribute::semantic");
    return m_semantic.toStrongRef();
}

bool PdmAttribute::holdsSemanticReference() const
{
    CALL_STACK_SCOPE("PdmAttribute::holdsSemanticReference");
    return m_holdsSemanticReference;
}

bool PdmAttribute::setName(const QString &name)
{
    CALL_STACK_SCOPE("PdmAttribute::setName");
    if (name == m_name)
        return true;
    // A group re-keys its members by name: taking a name that another member holds would
    // silently push that member out of the group.
    bool refused = false;
    // The answer is read as soon as emit returns, so a listener can refuse only through a direct
    // connection.
    emit nameChangeRequested(name, &refused);
    if (refused)
        return false;
    const QString oldName = m_name;
    // Assigned before nameChanged goes out: the group receives the old name as argument and reads
    // the new one from name().
    m_name = name;
    // Before the state change: the groups move the entry to its new key on this signal.
    emit nameChanged(oldName);
    setChanged(NameBit);
    return true;
}

void PdmAttribute::setValue(const QVariant &value)
{
    CALL_STACK_SCOPE("PdmAttribute::setValue");
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(m_value);
    setChanged(ValueBit);
}

// The number is converted to the attribute's own unit before it is stored; the unit itself does
// not change. If either unit has an empty symbol, the number is stored as given. A failed
// conversion returns false and leaves the value untouched.
bool PdmAttribute::setValueFromUnit(double value, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmAttribute::setValueFromUnit");
    double stored = value;
    if (!m_unit.symbol().isEmpty() && !unit.symbol().isEmpty()) {
        bool ok = false;
        stored = unit.convertTo(value, m_unit, &ok);
        if (!ok)
            return false;
    }
    setValue(QVariant(stored));
    return true;
}

void PdmAttribute::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmAttribute::setUnit");
    // Copies of one unit share their handle and therefore their symbol.
    if (unit.symbol() == m_unit.symbol())
        return;
    m_unit = unit;
    emit unitChanged(m_unit);
    setChanged(UnitBit);
}

void PdmAttribute::setDescription(const QString &description)
{
    CALL_STACK_SCOPE("PdmAttribute::setDescription");
    if (description == m_description)
        return;
    m_description = description;
    setChanged(DescriptionBit);
}

// With loading set, the attribute marks itself as a holder without raising the semantic's count,
// so that count must already include this use. A working copy takes the semantic but neither
// counts nor becomes a holder.
void PdmAttribute::setSemantic(const PdmSharedSemantic &semantic, bool loading)
{
    CALL_STACK_SCOPE("PdmAttribute::setSemantic");
    const PdmSharedSemantic current = m_semantic.toStrongRef();
    if (current == semantic)
        return;
    pdmAdvanceAttributeGeneration();
    if (id() != PdmId(PdmWorkingCopyId)) {
        if (!loading) {
            // Only a count this attribute holds is given back: one that was released when the
            // attribute left the registry must not be taken from the semantic a second time.
            if (current && m_holdsSemanticReference)
                current->decrementReferenceCount();
            if (semantic)
                semantic->incrementReferenceCount();
        }
        m_holdsSemanticReference = !semantic.isNull();
    }
    m_semantic = semantic;
    setChanged(SemanticBit);
}

// Gives back the count but keeps the semantic itself, so that retainSemanticReference can count it
// again later. The flag makes a second call harmless to the count.
void PdmAttribute::releaseSemanticReference()
{
    CALL_STACK_SCOPE("PdmAttribute::releaseSemanticReference");
    if (!m_holdsSemanticReference)
        return;
    if (const PdmSharedSemantic semantic = m_semantic.toStrongRef())
        semantic->decrementReferenceCount();
    m_holdsSemanticReference = false;
}

void PdmAttribute::retainSemanticReference()
{
    CALL_STACK_SCOPE("PdmAttribute::retainSemanticReference");
    if (m_holdsSemanticReference || id() == PdmId(PdmWorkingCopyId))
        return;
    const PdmSharedSemantic semantic = m_semantic.toStrongRef();
    if (!semantic)
        return;
    semantic->incrementReferenceCount();
    m_holdsSemanticReference = true;
}

// QVariant also converts numeric text, so a value stored as the string 12.5 works here. A value
// that is no number gives 0.0 with ok set to false; ok may be null in that case.
double PdmAttribute::toConvertedDouble(const Unit &target, bool *ok) const
{
    CALL_STACK_SCOPE("PdmAttribute::toConvertedDouble");
    bool isNumber = false;
    const double number = m_value.toDouble(&isNumber);
    if (!isNumber) {
        if (ok)
            *ok = false;
        return 0.0;
    }
    return m_unit.convertTo(number, target, ok);
}

bool PdmAttribute::canConvertTo(const Unit &target) const
{
    CALL_STACK_SCOPE("PdmAttribute::canConvertTo");
    return m_unit.canConvertTo(target);
}
