/*
 * Keeps a guideline at an offset from a reference guideline, where the offset depends on a count.
 * currentOffset moves between a minimum and a maximum offset as the count goes from one bound to
 * the other, and both updatePos and extent build on it. Changing the bounds or the count therefore
 * also has to announce a new extent or minimum size.
 */
#include "sgCountGuideline.h"

#include "callStack.h"
#include "sgGraphic.h"

SgCountGuideline::SgCountGuideline(SgGraphic *graphic, SgGuideline *reference, double minOffset,
                                   double maxOffset, int minCount, int maxCount, int unit)
    : SgGuideline(graphic, reference ? reference->direction() : 0, 0, false), m_reference(reference),
      m_minOffset(minOffset), m_maxOffset(maxOffset), m_minCount(minCount), m_maxCount(maxCount), m_unit(unit)
{
    CALL_STACK_SCOPE("SgCountGuideline::SgCountGuideline");
    if (reference)
        initLevel(reference->level() + 1);
    watch(reference);
    registerWithGraphic();
}

double SgCountGuideline::currentOffset() const
{
    CALL_STACK_SCOPE("SgCountGuideline::currentOffset");
    // Offsets 10 and 30 with counts 2 to 6 give 15 for a count of 3, a quarter of the way. The two
    // early returns leave only counts strictly between the bounds, so the division never meets
    // equal bounds.
    const int n = m_largestCount + m_extraCount;
    if (n <= m_minCount)
        return m_minOffset;
    if (n >= m_maxCount)
        return m_maxOffset;
    return m_minOffset + double(n - m_minCount) / double(m_maxCount - m_minCount) * (m_maxOffset - m_minOffset);
}

void SgCountGuideline::updatePos(int pixels, double millimetres)
{
    CALL_STACK_SCOPE("SgCountGuideline::updatePos");
    // Once the reference is gone, the last position is kept.
    if (!m_reference)
        return;
    // The total length is taken in the unit of the offset, as the quotient is a fraction: 15 of
    // 300 gives 0.05. A length of zero puts the guideline on its reference.
    const double s = m_unit == 0 ? double(pixels) : millimetres;
    m_pos = m_reference->pos() + (s == 0 ? 0.0 : currentOffset() / s);
}

double SgCountGuideline::extent() const
{
    CALL_STACK_SCOPE("SgCountGuideline::extent");
    return (m_reference ? m_reference->measuredExtent() : 0.0) + lengthToMm(currentOffset(), m_unit);
}

void SgCountGuideline::references(std::vector<SgGuideline *> &out) const
{
    CALL_STACK_SCOPE("SgCountGuideline::references");
    out.push_back(m_reference);
}

void SgCountGuideline::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgCountGuideline::observedDestroyed");
    if (subject == static_cast<SgObserver *>(m_reference))
        m_reference = nullptr;
}

void SgCountGuideline::setPos(double minOffset, double maxOffset, int minCount, int maxCount, int unit)
{
    CALL_STACK_SCOPE("SgCountGuideline::setPos");
    m_minOffset = minOffset;
    m_maxOffset = maxOffset;
    m_minCount = minCount;
    m_maxCount = maxCount;
    m_unit = unit;
    extentChanged();
}

void SgCountGuideline::setLargestCount(int count)
{
    CALL_STACK_SCOPE("SgCountGuideline::setLargestCount");
    // An unchanged count returns early and spares the graphic a new minimum size calculation.
    if (count == m_largestCount)
        return;
    m_largestCount = count;
    if (m_graphic)
        m_graphic->updateMinimumSize(direction());
}
