/*
 * Holds one curve of a LIS import: the values given at construction, and a name, unit, discard
 * mark and semantic that can still change before the import.
 */
#include "lisCurve.h"

#include "callStack.h"

LisCurve::LisCurve(const QString &name, const QString &unit, std::vector<double> values)
    : m_name(name), m_unit(unit), m_values(std::move(values))
{
    CALL_STACK_SCOPE("LisCurve::LisCurve");
}

QString LisCurve::getName() const
{
    CALL_STACK_SCOPE("LisCurve::getName");
    return m_name;
}

int LisCurve::getType() const
{
    CALL_STACK_SCOPE("LisCurve::getType");
    return 1;
}

QString LisCurve::getUnit() const
{
    CALL_STACK_SCOPE("LisCurve::getUnit");
    return m_unit;
}

void LisCurve::setUnit(const QString &unit)
{
    CALL_STACK_SCOPE("LisCurve::setUnit");
    m_unit = unit;
}

void LisCurve::setName(const QString &name)
{
    CALL_STACK_SCOPE("LisCurve::setName");
    m_name = name;
}

bool LisCurve::discarded() const
{
    CALL_STACK_SCOPE("LisCurve::discarded");
    return m_discarded;
}

void LisCurve::setDiscard(bool discard)
{
    CALL_STACK_SCOPE("LisCurve::setDiscard");
    m_discarded = discard;
}

// An empty semantic is ignored, so a semantic once set cannot be cleared through this method.
void LisCurve::setSemantic(const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("LisCurve::setSemantic");
    if (semantic)
        ImportCurveBase::setSemantic(semantic);
}

// The reference lives only as long as the curve, so on a temporary curve it must be used within
// the same expression.
const std::vector<double> &LisCurve::values() const
{
    CALL_STACK_SCOPE("LisCurve::values");
    return m_values;
}
