/*
 * Represents a unit of measure as a value: symbol, definition text, category number and a shared
 * handle to the parsed UDUNITS-2 unit. Construction from a symbol goes through the UnitManager
 * cache, and conversion goes through UnitConverter, which asks the same manager for its converter.
 * A unit that was not parsed has a null handle, and convertibility then rests on its symbol alone.
 */
#include "unit.h"

#include "callStack.h"
#include "unitConverter.h"
#include "unitHandles.h"
#include "unitManager.h"

Unit::Unit()
{
    CALL_STACK_SCOPE("Unit::Unit");
}

// Copies the manager's cached entry, so units built from one symbol share a single parsed handle.
// A unit built before the database is loaded has no handle and keeps none after init, because it
// is not looked up again.
Unit::Unit(const QString &symbol, bool useCategorySymbol)
{
    CALL_STACK_SCOPE("Unit::Unit");
    const Unit &cached = UnitManager::instance().getUnit(symbol, useCategorySymbol);
    m_handle = cached.m_handle;
    m_category = cached.m_category;
    m_symbol = cached.m_symbol;
    m_definition = cached.m_definition;
}

Unit::Unit(const Unit &other)
    : m_handle(other.m_handle),
      m_category(other.m_category),
      m_symbol(other.m_symbol),
      m_definition(other.m_definition)
{
    CALL_STACK_SCOPE("Unit::Unit");
}

Unit &Unit::operator=(const Unit &other)
{
    CALL_STACK_SCOPE("Unit::operator=");
    m_handle = other.m_handle;
    m_category = other.m_category;
    m_symbol = other.m_symbol;
    m_definition = other.m_definition;
    return *this;
}

Unit::~Unit()
{
    CALL_STACK_SCOPE("Unit::~Unit");
}

QString Unit::symbol() const
{
    CALL_STACK_SCOPE("Unit::symbol");
    return m_symbol;
}

QString Unit::definition() const
{
    CALL_STACK_SCOPE("Unit::definition");
    return m_definition;
}

int Unit::category() const
{
    CALL_STACK_SCOPE("Unit::category");
    return m_category;
}

bool Unit::isKnown() const
{
    CALL_STACK_SCOPE("Unit::isKnown");
    return !m_handle.isNull();
}

QString Unit::plainSymbol() const
{
    CALL_STACK_SCOPE("Unit::plainSymbol");
    return plainSymbolOf(m_definition);
}

QString Unit::plainSymbolOf(const QString &definition)
{
    CALL_STACK_SCOPE("Unit::plainSymbolOf");
    QString text = definition;
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at >= 0)
        text.truncate(at);
    text = text.trimmed();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        text = text.mid(blank + 1).trimmed();
    return text;
}

bool Unit::sameDefinition(const Unit &other) const
{
    CALL_STACK_SCOPE("Unit::sameDefinition");
    return m_definition == other.m_definition;
}

bool Unit::operator!=(const Unit &other) const
{
    CALL_STACK_SCOPE("Unit::operator!=");
    return !(*this == other);
}

bool Unit::canConvertTo(const Unit &other) const
{
    CALL_STACK_SCOPE("Unit::canConvertTo");
    if (m_handle && other.m_handle)
        return ut_are_convertible(m_handle->unit, other.m_handle->unit) != 0;
    // An unrecognised unit converts only to a unit of the same symbol.
    return m_symbol == other.m_symbol;
}

UnitConverter Unit::getConverter(const Unit &to) const
{
    CALL_STACK_SCOPE("Unit::getConverter");
    return UnitConverter(*this, to);
}

// Without a converter the value is returned unchanged, so ok is the only sign of failure: 5 from
// "m" to "s" returns 5 with ok false.
double Unit::convertTo(double value, const Unit &to, bool *ok) const
{
    CALL_STACK_SCOPE("Unit::convertTo");
    const UnitConverter converter(*this, to);
    if (converter.isValid()) {
        if (ok)
            *ok = true;
        return converter.convert(value);
    }
    // Two unrecognised units of one symbol (or two empty units) are the same unit: the value is
    // already in the target unit, which is a success, not a failed conversion.
    const bool identity = !(m_handle && to.m_handle) && m_symbol == to.m_symbol;
    if (ok)
        *ok = identity;
    return value;
}

ZORNA_DEFINE_METATYPE(Unit)
