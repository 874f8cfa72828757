/*
 * Keeps one target observed for EV_FONTS_CLEARED, moving the registration on reset and clearing
 * the pointer when the target is destroyed.
 */
#include "sgObserved.h"

void SgObservedLink::reset(SgObserver *target)
{
    if (target == m_target)
        return;
    if (m_target)
        stopObserving(m_target, EV_FONTS_CLEARED);
    m_target = target;
    if (m_target)
        observe(m_target, EV_FONTS_CLEARED);
}

void SgObservedLink::observedDestroyed(SgObserver *subject)
{
    if (subject == m_target)
        m_target = nullptr;
}
