/*
 * Keeps a local copy of an axis's limits and passes new ones on to the axis, unless automatic mode
 * is on, when only the copy changes.
 */
#include "sgAxeController.h"

#include "callStack.h"
#include "sgAxe.h"

SgAxeController::SgAxeController(SgAxe *axe) : m_axe(axe)
{
    CALL_STACK_SCOPE("SgAxeController::SgAxeController");
    if (m_axe)
        m_axe->limits(&m_min, &m_max);
}

SgAxeController::~SgAxeController()
{
    CALL_STACK_SCOPE("SgAxeController::~SgAxeController");
    m_axe = nullptr;
}

void SgAxeController::limits(double *first, double *last) const
{
    CALL_STACK_SCOPE("SgAxeController::limits");
    // Either pointer may be null, for a caller that wants just one end.
    if (first)
        *first = m_min;
    if (last)
        *last = m_max;
}

void SgAxeController::setLimits(double first, double last)
{
    CALL_STACK_SCOPE("SgAxeController::setLimits");
    m_min = first;
    m_max = last;
    if (m_axe && !m_autoMode)
        m_axe->setLimits(first, last);
}
