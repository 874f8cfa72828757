/*
 * Holds one gradient and a flag telling whether to delete it; both setters go through hold(),
 * which frees an owned predecessor.
 */
#include "sgGradientHolder.h"

#include "callStack.h"
#include "sgColorGradient.h"

SgGradientHolder::SgGradientHolder()
{
    CALL_STACK_SCOPE("SgGradientHolder::SgGradientHolder");
}

SgGradientHolder::~SgGradientHolder()
{
    CALL_STACK_SCOPE("SgGradientHolder::~SgGradientHolder");
    if (m_owns)
        delete m_gradient;
}

bool SgGradientHolder::set(SgColorGradient *gradient, bool owns)
{
    CALL_STACK_SCOPE("SgGradientHolder::set");
    if (!gradient)
        return false;
    // A default gradient is never owned, even if the caller hands it over.
    hold(gradient, owns && !SgColorGradient::isDefault(gradient));
    return true;
}

bool SgGradientHolder::setConst(const SgColorGradient *gradient, bool owns)
{
    CALL_STACK_SCOPE("SgGradientHolder::setConst");
    // A refused call leaves the held gradient as it was.
    if (!gradient || owns)
        return false;
    hold(gradient, false);
    return true;
}

void SgGradientHolder::hold(const SgColorGradient *gradient, bool owns)
{
    CALL_STACK_SCOPE("SgGradientHolder::hold");
    // Setting the same pointer again changes only the ownership flag, so the gradient is not freed
    // while still held.
    if (gradient != m_gradient && m_owns)
        delete m_gradient;
    m_gradient = gradient;
    m_owns = owns;
}
