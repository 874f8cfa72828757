/*
 * Keeps a guideline at a given fraction of the way between two others. The constructor takes its
 * direction from the first, places its level above both and watches both, so that a destroyed one
 * is set to null. Until both exist, updatePos() leaves the position unchanged.
 */
#include "sgRelativeGuideline.h"

#include "callStack.h"

#include <algorithm>

SgRelativeGuideline::SgRelativeGuideline(SgGraphic *graphic, SgGuideline *first, SgGuideline *second,
                                         double fraction)
    : SgGuideline(graphic, first ? first->direction() : 0, 0, false), m_first(first), m_second(second),
      m_fraction(fraction)
{
    CALL_STACK_SCOPE("SgRelativeGuideline::SgRelativeGuideline");
    const int l1 = first ? first->level() : 0;
    const int l2 = second ? second->level() : 0;
    // Levels 0 and 2 give this guideline level 3.
    if (first || second)
        initLevel(std::max(l1, l2) + 1);
    watch(first);
    watch(second);
    registerWithGraphic();
}

const char *SgRelativeGuideline::className() const
{
    CALL_STACK_SCOPE("SgRelativeGuideline::className");
    static const char kName[] = "SgRelativeGuideline";
    return kName;
}

bool SgRelativeGuideline::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgRelativeGuideline::inherits");
    return sameClassName(name, "SgRelativeGuideline") || SgGuideline::inherits(name);
}

SgStyle *SgRelativeGuideline::style()
{
    CALL_STACK_SCOPE("SgRelativeGuideline::style");
    static SgStyle *s_style = nullptr;
    return classStyle(&s_style, 0, 0, 255, 2);
}

void SgRelativeGuideline::updatePos(int, double)
{
    CALL_STACK_SCOPE("SgRelativeGuideline::updatePos");
    if (!m_first || !m_second)
        return;
    const double a = m_first->pos();
    const double b = m_second->pos();
    // The fraction counts from m_first in either order: with 0.25, positions 2 and 6 give 3, and 6
    // and 2 give 5.
    m_pos = b > a ? a + m_fraction * (b - a) : b + (1 - m_fraction) * (a - b);
}

// The position follows only at the next updatePos().
void SgRelativeGuideline::setOffset(double fraction)
{
    CALL_STACK_SCOPE("SgRelativeGuideline::setOffset");
    m_fraction = fraction;
}

// An entry is null once observedDestroyed() has cleared that reference.
void SgRelativeGuideline::references(std::vector<SgGuideline *> &out) const
{
    CALL_STACK_SCOPE("SgRelativeGuideline::references");
    out.push_back(m_first);
    out.push_back(m_second);
}

void SgRelativeGuideline::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgRelativeGuideline::observedDestroyed");
    // Both tests run, since one guideline may serve as both references.
    if (subject == static_cast<SgObserver *>(m_first))
        m_first = nullptr;
    if (subject == static_cast<SgObserver *>(m_second))
        m_second = nullptr;
}
