/*
 * Converts values between two units through a shared UDUNITS-2 converter taken from the
 * UnitManager cache. When there is none, because a unit was not parsed or the two are not
 * convertible, the input is handed back unchanged, and isValid tells the cases apart. Copies share
 * one converter, which is freed with its last holder.
 */
#include "unitConverter.h"

#include "callStack.h"
#include "unitHandles.h"
#include "unitManager.h"

#include <algorithm>

UnitConverter::UnitConverter()
{
    CALL_STACK_SCOPE("UnitConverter::UnitConverter");
}

UnitConverter::UnitConverter(const Unit &from, const Unit &to)
    : m_from(from),
      m_to(to)
{
    CALL_STACK_SCOPE("UnitConverter::UnitConverter");
    // Only the shared converter is taken from the cached entry. That entry is found by definition
    // and may name other symbols, so m_from and m_to stay as the caller gave them.
    if (from.m_handle && to.m_handle)
        m_converter = UnitManager::instance().getConverter(from, to).m_converter;
}

UnitConverter::UnitConverter(const UnitConverter &other)
    : m_from(other.m_from),
      m_to(other.m_to),
      m_converter(other.m_converter)
{
    CALL_STACK_SCOPE("UnitConverter::UnitConverter");
}

UnitConverter &UnitConverter::operator=(const UnitConverter &other)
{
    CALL_STACK_SCOPE("UnitConverter::operator=");
    m_from = other.m_from;
    m_to = other.m_to;
    m_converter = other.m_converter;
    return *this;
}

UnitConverter::~UnitConverter()
{
    CALL_STACK_SCOPE("UnitConverter::~UnitConverter");
}

bool UnitConverter::isValid() const
{
    CALL_STACK_SCOPE("UnitConverter::isValid");
    return !m_converter.isNull();
}

double UnitConverter::convert(double x) const
{
    // No call-stack scope: this is the per-sample call of every conversion loop.
    if (!m_converter)
        return x;
    return cv_convert_double(m_converter->converter, x);
}

void UnitConverter::convert(double *values, qsizetype count) const
{
    CALL_STACK_SCOPE("UnitConverter::convert");
    convert(values, values, count);
}

void UnitConverter::convert(const double *in, double *out, qsizetype count) const
{
    CALL_STACK_SCOPE("UnitConverter::convert");
    if (!in || !out || count <= 0)
        return;
    if (!m_converter) {
        // std::copy does not allow a destination that begins inside the source range, and for an
        // in-place call the values are already where they belong.
        if (in != out)
            std::copy(in, in + count, out);
        return;
    }
    // UDUNITS-2 takes a size_t count; converting in place is allowed.
    cv_convert_doubles(m_converter->converter, in, size_t(count), out);
}

Unit UnitConverter::fromUnit() const
{
    CALL_STACK_SCOPE("UnitConverter::fromUnit");
    return m_from;
}

Unit UnitConverter::toUnit() const
{
    CALL_STACK_SCOPE("UnitConverter::toUnit");
    return m_to;
}
