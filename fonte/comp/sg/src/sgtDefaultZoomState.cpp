/*
 * Stores the axis limits of a plot area before and after one zoom, so that the zoom can be undone
 * and redone. The caller records the limits, changes the axes and then records again; a side that
 * was not recorded makes the matching undo or redo do nothing. Comparing the two records tells
 * whether the zoom had any effect.
 */
#include "sgtDefaultZoomState.h"

#include "callStack.h"
#include "sgAxe.h"

SgtDefaultZoomState::SgtDefaultZoomState(SgPlotArea *area) : m_area(area)
{
    CALL_STACK_SCOPE("SgtDefaultZoomState::SgtDefaultZoomState");
}

SgtDefaultZoomState::~SgtDefaultZoomState() = default;

void SgtDefaultZoomState::recordBefore(SgPlotArea *area)
{
    CALL_STACK_SCOPE("SgtDefaultZoomState::recordBefore");
    m_before = std::make_unique<SgtZoomLimits>(SgtZoomLimits::capture(area));
}

void SgtDefaultZoomState::recordAfter(SgPlotArea *area)
{
    CALL_STACK_SCOPE("SgtDefaultZoomState::recordAfter");
    m_after = std::make_unique<SgtZoomLimits>(SgtZoomLimits::capture(area));
}

void SgtDefaultZoomState::redo()
{
    CALL_STACK_SCOPE("SgtDefaultZoomState::redo");
    if (m_after)
        m_after->apply();
}

void SgtDefaultZoomState::undo()
{
    CALL_STACK_SCOPE("SgtDefaultZoomState::undo");
    if (m_before)
        m_before->apply();
}

bool SgtDefaultZoomState::changed()
{
    CALL_STACK_SCOPE("SgtDefaultZoomState::changed");
    // Both records must exist and name the same x axis, as limits of different axes cannot be
    // compared.
    if (!m_before || !m_after || !m_before->x.axe || m_after->x.axe != m_before->x.axe)
        return false;
    bool result = m_before->x.min != m_after->x.min || m_before->x.max != m_after->x.max;
    // A different number of entries gives false even when the x limits differ.
    if (m_before->entries.size() != m_after->entries.size())
        return false;
    // The loop goes on after finding a difference, because a later entry with a missing or
    // different axis still makes the answer false. Limits are compared exactly: 0 to 10 against 0
    // to 9.5 counts as changed.
    for (size_t i = 0; i < m_before->entries.size(); ++i) {
        const SgtZoomLimits::Entry &b = m_before->entries[i];
        const SgtZoomLimits::Entry &a = m_after->entries[i];
        if (!b.axe || !a.axe || a.axe != b.axe)
            return false;
        if (b.min != a.min || b.max != a.max)
            result = true;
    }
    return result;
}

// The area's address serves only as an identity, by which the zoom stack groups its states.
const void *SgtDefaultZoomState::subject() const
{
    CALL_STACK_SCOPE("SgtDefaultZoomState::subject");
    return m_area;
}

// On false, min and max are left untouched. An x axis is compared with the recorded x axis only,
// and other axes are looked up among the entries.
bool SgtDefaultZoomState::limitsBefore(SgAxe *axe, double *min, double *max) const
{
    CALL_STACK_SCOPE("SgtDefaultZoomState::limitsBefore");
    if (!m_before || !axe)
        return false;
    if (axe->type() == SgAxe::X_AXE) {
        if (axe != m_before->x.axe)
            return false;
        *min = m_before->x.min;
        *max = m_before->x.max;
        return true;
    }
    for (const SgtZoomLimits::Entry &e : m_before->entries) {
        if (e.axe == axe) {
            *min = e.min;
            *max = e.max;
            return true;
        }
    }
    return false;
}
