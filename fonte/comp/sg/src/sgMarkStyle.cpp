/*
 * Adds a mark's type and size to a style and records which of them changed, so that writeChanges
 * emits only those as Lua setter calls. The setters raise bits, writeChanges leaves them raised,
 * and clearChanges drops them together with the base's.
 */
#include "sgMarkStyle.h"

#include "sgLuaText.h"

#include <callStack.h>

SgMarkStyle::SgMarkStyle(int type, double size, int sizeUnit, SgPen *pen, SgBrush *brush,
                         SgFont *font)
    : SgStyle(pen, brush, font), m_type(type), m_size(size), m_sizeUnit(sizeUnit)
{
    m_presence |= MarkPart;
}

SgMarkStyle::SgMarkStyle(int presence) : SgStyle(presence), m_type(0), m_size(2.0), m_sizeUnit(MM)
{
    // Set whatever presence the caller passed: a mark style has its mark part in any case.
    m_presence |= MarkPart;
}

SgMarkStyle::~SgMarkStyle() = default;

void SgMarkStyle::writeChanges(const std::string &prefix, std::ostream &out) const
{
    CALL_STACK_SCOPE("SgMarkStyle::writeChanges");
    SgStyle::writeChanges(prefix, out);
    if (m_markChangeBits & TypeBit)
        out << prefix << ":setType(" << SgLuaText::integer(m_type) << ")\n";
    // Size and unit share one bit, because a size means nothing without its unit; a change of
    // either writes both.
    if (m_markChangeBits & SizeBit)
        out << prefix << ":setSize(" << SgLuaText::number(m_size) << ", "
            << SgLuaText::integer(m_sizeUnit) << ")\n";
}

void SgMarkStyle::clearChanges()
{
    CALL_STACK_SCOPE("SgMarkStyle::clearChanges");
    SgStyle::clearChanges();
    m_markChangeBits = 0;
}

bool SgMarkStyle::hasChanges() const
{
    CALL_STACK_SCOPE("SgMarkStyle::hasChanges");
    return m_markChangeBits != 0 || SgStyle::hasChanges();
}

bool SgMarkStyle::equals(const SgStyle &other) const
{
    CALL_STACK_SCOPE("SgMarkStyle::equals");
    if (!SgStyle::equals(other))
        return false;
    // The cast is not checked at run time, so it comes only after the base comparison has passed.
    const SgMarkStyle &o = static_cast<const SgMarkStyle &>(other);
    return m_type == o.m_type && m_size == o.m_size && m_sizeUnit == o.m_sizeUnit;
}

void SgMarkStyle::setType(int type)
{
    CALL_STACK_SCOPE("SgMarkStyle::setType");
    // An equal value records no change. Going from 1 to 2 and back to 1 does leave the bit set, as
    // the starting value is not remembered.
    if (type == m_type)
        return;
    m_type = type;
    m_markChangeBits |= TypeBit;
}

void SgMarkStyle::setSize(double size, int unit)
{
    CALL_STACK_SCOPE("SgMarkStyle::setSize");
    if (size == m_size && unit == m_sizeUnit)
        return;
    m_size = size;
    m_sizeUnit = unit;
    m_markChangeBits |= SizeBit;
}
