/*
 * Follows one area at a time and runs a callback when that area is destroyed.
 */
#include "sgtAreaWatch.h"

#include "callStack.h"
#include "sgArea.h"

#include <utility>

SgtAreaWatch::SgtAreaWatch(std::function<void()> gone) : m_gone(std::move(gone))
{
    CALL_STACK_SCOPE("SgtAreaWatch::SgtAreaWatch");
}

void SgtAreaWatch::watch(SgArea *area)
{
    CALL_STACK_SCOPE("SgtAreaWatch::watch");
    reset(area);
}

void SgtAreaWatch::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgtAreaWatch::observedDestroyed");
    // Compared before the base handler runs, so the answer does not depend on what that does to
    // the target. The callback comes last and may call watch again.
    const bool watched = subject == target();
    SgObservedLink::observedDestroyed(subject);
    if (watched && m_gone)
        m_gone();
}
