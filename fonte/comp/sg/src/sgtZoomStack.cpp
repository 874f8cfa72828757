/*
 * Keeps an undo history of zoom states, which it owns and deletes. back() undoes the state at
 * m_current, forward() redoes the one at m_next; both indexes move together, so that m_next stays
 * one above m_current.
 */
#include "sgtZoomStack.h"

#include "callStack.h"
#include "sgtZoomState.h"

SgtZoomStack::SgtZoomStack()
{
    CALL_STACK_SCOPE("SgtZoomStack::SgtZoomStack");
}

SgtZoomStack::~SgtZoomStack()
{
    CALL_STACK_SCOPE("SgtZoomStack::~SgtZoomStack");
    for (SgtZoomState *s : m_states)
        delete s;
}

bool SgtZoomStack::isEmpty() const
{
    CALL_STACK_SCOPE("SgtZoomStack::isEmpty");
    return m_states.empty();
}

void SgtZoomStack::clear()
{
    CALL_STACK_SCOPE("SgtZoomStack::clear");
    for (SgtZoomState *s : m_states)
        delete s;
    m_states.clear();
    m_current = -1;
    m_next = 0;
}

void SgtZoomStack::push(SgtZoomState *state)
{
    CALL_STACK_SCOPE("SgtZoomStack::push");
    if (!state)
        return;
    // Ownership passes in even for a state without effect, which is deleted here and must not be
    // used by the caller afterwards.
    if (!state->changed()) {
        delete state;
        return;
    }
    // A push after back() drops the undone states: with three states and m_current 0, the last two
    // go and the new one gets index 1.
    if (m_current < count() - 1)
        truncate();
    m_states.push_back(state);
    ++m_current;
    ++m_next;
}

void SgtZoomStack::truncate()
{
    CALL_STACK_SCOPE("SgtZoomStack::truncate");
    while (count() - 1 > m_current) {
        delete m_states.back();
        m_states.pop_back();
    }
}

bool SgtZoomStack::back()
{
    CALL_STACK_SCOPE("SgtZoomStack::back");
    if (m_current < 0)
        return false;
    SgtZoomState *s = m_states[size_t(m_current)];
    --m_current;
    --m_next;
    s->undo();
    return true;
}

bool SgtZoomStack::forward()
{
    CALL_STACK_SCOPE("SgtZoomStack::forward");
    if (m_next >= count())
        return false;
    SgtZoomState *s = m_states[size_t(m_next)];
    ++m_current;
    ++m_next;
    s->redo();
    return true;
}

// Drops the newest state without undoing it, so the axes keep their limits.
void SgtZoomStack::discardLast()
{
    CALL_STACK_SCOPE("SgtZoomStack::discardLast");
    if (m_states.empty())
        return;
    delete m_states.back();
    m_states.pop_back();
    // The position stays inside the history.
    if (m_current > count() - 1) {
        --m_current;
        --m_next;
    }
}
