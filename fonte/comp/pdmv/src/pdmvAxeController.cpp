#include "pdmvAxeController.h"

#include "callStack.h"
#include "sgAxe.h"

namespace {

// Equal symbols are never converted, also for units the database does not know.
bool pdmvUnitsConvert(const Unit &from, const Unit &to)
{
    return from.symbol() != to.symbol() && from.canConvertTo(to);
}

}

PdmvAxeController::PdmvAxeController(SgAxe *axe, const Unit &unit)
    : SgAxeController(axe), m_limitsUnit(unit), m_unit(unit)
{
    CALL_STACK_SCOPE("PdmvAxeController::PdmvAxeController");
}

PdmvAxeController::~PdmvAxeController()
{
    CALL_STACK_SCOPE("PdmvAxeController::~PdmvAxeController");
}

double PdmvAxeController::shown(double value) const
{
    return pdmvUnitsConvert(m_limitsUnit, m_unit) ? m_limitsUnit.convertTo(value, m_unit) : value;
}

void PdmvAxeController::limits(double *first, double *last) const
{
    CALL_STACK_SCOPE("PdmvAxeController::limits");
    double low = min(), high = max();
    if (autoMode()) {
        if (axe())
            axe()->limits(&low, &high);
    } else {
        low = shown(low);
        high = shown(high);
    }
    if (first)
        *first = low;
    if (last)
        *last = high;
}

void PdmvAxeController::apply()
{
    CALL_STACK_SCOPE("PdmvAxeController::apply");
    SgAxe *axis = axe();
    if (!axis)
        return;
    if (autoMode()) {
        axis->setAutoMode(true);
        double low = 0, high = 0;
        axis->limits(&low, &high);
        // Recorded without touching the axis (the base applies only in fixed mode).
        SgAxeController::setLimits(low, high);
    } else {
        axis->setLimits(shown(min()), shown(max()));
    }
}

void PdmvAxeController::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmvAxeController::setUnit");
    SgAxe *axis = axe();
    if (m_unit.symbol() == unit.symbol()) {
        m_unit = unit;
        m_limitsUnit = unit;
        return;
    }
    if (m_unit.canConvertTo(unit)) {
        if (axis && !axis->autoMode()) {
            double low = 0, high = 0;
            axis->limits(&low, &high);
            axis->setLimits(m_unit.convertTo(low, unit), m_unit.convertTo(high, unit));
        }
        // The stored limits move to the new unit with the axis, so a later store in the new
        // unit (a zoom) is not converted a second time.
        if (m_limitsUnit.canConvertTo(unit) && m_limitsUnit.symbol() != unit.symbol()) {
            const double low = m_limitsUnit.convertTo(min(), unit);
            const double high = m_limitsUnit.convertTo(max(), unit);
            const bool automatic = autoMode();
            setAutoMode(true);
            SgAxeController::setLimits(low, high);
            setAutoMode(automatic);
        }
        m_unit = unit;
        m_limitsUnit = unit;
        return;
    }
    m_unit = unit;
    m_limitsUnit = unit;
    setAutoMode(true);
    apply();
}

void PdmvAxeController::setLimits(double first, double last, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmvAxeController::setLimits");
    // Nothing is stored while automatic, except the two units.
    if (!autoMode())
        SgAxeController::setLimits(first, last);
    m_limitsUnit = unit;
    m_unit = unit;
}

void PdmvAxeController::setUnits(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmvAxeController::setUnits");
    m_limitsUnit = unit;
    m_unit = unit;
}
