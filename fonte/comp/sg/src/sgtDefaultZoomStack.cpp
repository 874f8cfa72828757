/*
 * Holds a history of zoom states that can be rewound to the beginning or searched for the limits
 * an axis had at first. Both rely on the states being stored oldest first.
 */
#include "sgtDefaultZoomStack.h"

#include "callStack.h"
#include "sgtDefaultZoomState.h"

#include <set>

SgtDefaultZoomStack::SgtDefaultZoomStack()
{
    CALL_STACK_SCOPE("SgtDefaultZoomStack::SgtDefaultZoomStack");
}

SgtDefaultZoomStack::~SgtDefaultZoomStack() = default;

bool SgtDefaultZoomStack::rewind(bool discard)
{
    CALL_STACK_SCOPE("SgtDefaultZoomStack::rewind");
    if (m_states.empty())
        return false;
    std::set<const void *> seen;
    std::vector<SgtZoomState *> firsts;
    // Only the oldest state of each subject needs undoing, as it holds the earliest limits. For
    // states A1, B1, A2 the list becomes A1, B1, and A2 is deleted when discarding.
    for (SgtZoomState *s : m_states) {
        if (seen.insert(s->subject()).second)
            firsts.push_back(s);
        else if (discard)
            delete s;
    }
    if (discard)
        m_states.clear();
    m_current = -1;
    m_next = 0;
    // Undone newest first. The pointers in firsts stay valid after m_states is cleared, since
    // clearing a vector of raw pointers deletes no state.
    for (auto it = firsts.rbegin(); it != firsts.rend(); ++it) {
        (*it)->undo();
        if (discard)
            delete *it;
    }
    return true;
}

bool SgtDefaultZoomStack::firstLimits(SgAxe *axe, double *min, double *max) const
{
    CALL_STACK_SCOPE("SgtDefaultZoomStack::firstLimits");
    // The search runs from the oldest state and stops at the first that knows the axis, so later
    // zooms of it do not count. States of another type are skipped.
    for (SgtZoomState *s : m_states) {
        auto *d = dynamic_cast<SgtDefaultZoomState *>(s);
        if (d && d->limitsBefore(axe, min, max))
            return true;
    }
    return false;
}
