/*
 * Tracks the largest number of axes among a set of attached areas and hands it to the counting
 * base class. A new area or an added child can only raise the figure, while a removed area, a
 * removed child or a destroyed area may call for a recount. The areas are borrowed and leave the
 * list when their destruction is reported. Child events also resize a graphic that is already laid
 * out.
 */
#include "sgAxeGuideline.h"

#include "callStack.h"
#include "sgAxeArea.h"
#include "sgGraphic.h"

#include <algorithm>

SgAxeGuideline::SgAxeGuideline(SgGraphic *graphic, SgGuideline *reference, double minOffset, double maxOffset,
                               int minCount, int maxCount, int unit)
    : SgCountGuideline(graphic, reference, minOffset, maxOffset, minCount, maxCount, unit),
      m_offsetLimit(minOffset)
{
    CALL_STACK_SCOPE("SgAxeGuideline::SgAxeGuideline");
}

// Copies the settings but not the attached areas. The offset limit comes from the other's current
// minimum offset, so a guideline shifted from 10 to 4 gives a copy limited to 4. A null source
// gives zero offsets and counts, and unit 1.
SgAxeGuideline::SgAxeGuideline(const SgAxeGuideline *other)
    : SgCountGuideline(other ? other->graphic() : nullptr, other ? other->m_reference : nullptr,
                       other ? other->m_minOffset : 0, other ? other->m_maxOffset : 0,
                       other ? other->m_minCount : 0, other ? other->m_maxCount : 0, other ? other->m_unit : 1),
      m_offsetLimit(other ? other->m_minOffset : 0)
{
    CALL_STACK_SCOPE("SgAxeGuideline::SgAxeGuideline");
}

const char *SgAxeGuideline::className() const
{
    CALL_STACK_SCOPE("SgAxeGuideline::className");
    static const char kName[] = "SgAxeGuideline";
    return kName;
}

bool SgAxeGuideline::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgAxeGuideline::inherits");
    return sameClassName(name, "SgAxeGuideline") || SgGuideline::inherits(name);
}

SgStyle *SgAxeGuideline::style()
{
    CALL_STACK_SCOPE("SgAxeGuideline::style");
    static SgStyle *s_style = nullptr;
    return classStyle(&s_style, 255, 0, 0, 1);
}

// The result is a maximum, not a sum: areas with 2, 3 and 1 axes give 3, and no areas give 0.
int SgAxeGuideline::countAxes() const
{
    CALL_STACK_SCOPE("SgAxeGuideline::countAxes");
    int n = 0;
    for (const SgAxeArea *a : m_areas)
        n = std::max(n, a->numAxes());
    return n;
}

void SgAxeGuideline::addArea(SgAxeArea *area)
{
    CALL_STACK_SCOPE("SgAxeGuideline::addArea");
    // An area is listed at most once, which lets removeArea erase a single entry and be done.
    if (!area || std::find(m_areas.begin(), m_areas.end(), area) != m_areas.end())
        return;
    m_areas.push_back(area);
    if (area->numAxes() > m_largestCount)
        setLargestCount(area->numAxes());
    observe(area, EV_CHILD_ADDED);
    observe(area, EV_CHILD_REMOVED);
}

void SgAxeGuideline::removeArea(SgAxeArea *area)
{
    CALL_STACK_SCOPE("SgAxeGuideline::removeArea");
    auto it = std::find(m_areas.begin(), m_areas.end(), area);
    if (it == m_areas.end())
        return;
    m_areas.erase(it);
    // Only an area that holds the maximum can lower it. The recount must follow the erase, or the
    // leaving area would still be counted.
    if (area->numAxes() == m_largestCount)
        setLargestCount(countAxes());
    stopObserving(area, EV_CHILD_ADDED);
    stopObserving(area, EV_CHILD_REMOVED);
}

void SgAxeGuideline::observedEvent(SgObserver *subject, int kind, void *)
{
    CALL_STACK_SCOPE("SgAxeGuideline::observedEvent");
    auto it = std::find_if(m_areas.begin(), m_areas.end(),
                           [subject](SgAxeArea *a) { return static_cast<SgObserver *>(a) == subject; });
    if (it == m_areas.end())
        return;
    if (kind == EV_CHILD_ADDED && (*it)->numAxes() > m_largestCount)
        setLargestCount((*it)->numAxes());
    else if (kind == EV_CHILD_REMOVED)
        setLargestCount(countAxes());
    if (m_graphic && m_graphic->laidOut())
        m_graphic->resize();
}

void SgAxeGuideline::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgAxeGuideline::observedDestroyed");
    SgCountGuideline::observedDestroyed(subject);
    const size_t before = m_areas.size();
    // The subject is matched by address alone and erased before countAxes runs, since that calls
    // numAxes on each area still listed.
    m_areas.erase(std::remove_if(m_areas.begin(), m_areas.end(),
                                 [subject](SgAxeArea *a) { return static_cast<SgObserver *>(a) == subject; }),
                  m_areas.end());
    if (m_areas.size() != before)
        setLargestCount(countAxes());
}

bool SgAxeGuideline::shiftOffsets(double offset)
{
    CALL_STACK_SCOPE("SgAxeGuideline::shiftOffsets");
    if (offset > m_offsetLimit)
        return false;
    // The maximum moves first because it needs the old minimum. With offsets 10 and 30, a shift to
    // 4 gives 24 and then 4, so the span stays 20.
    m_maxOffset += offset - m_minOffset;
    m_minOffset = offset;
    return true;
}

void SgAxeGuideline::setExtraAxes(int count)
{
    CALL_STACK_SCOPE("SgAxeGuideline::setExtraAxes");
    m_extraCount = count;
    if (m_graphic && m_graphic->laidOut())
        m_graphic->resize();
}
