#include "sgtAreaWatch.h"

#include "callStack.h"
#include "sgArea.h"

SgtAreaWatch::SgtAreaWatch(std::function<void()> gone) : m_gone(std::move(gone))
{
    CALL_STACK_SCOPE("SgtAreaWatch::SgtAreaWatch");
}

void SgtAreaWatch::watch(SgArea *area)
{
    CALL_STACK_SCOPE("SgtAreaWatch::watch");
    SgObserver *subject = area;
    if (subject == m_watched)
        return;
    if (m_watched)
        stopObserving(m_watched, EV_LEVEL);
    m_watched = subject;
    // Only for the link that reports the destruction.
    if (m_watched)
        observe(m_watched, EV_LEVEL);
}

void SgtAreaWatch::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgtAreaWatch::observedDestroyed");
    if (subject != m_watched)
        return;
    m_watched = nullptr;
    if (m_gone)
        m_gone();
}
