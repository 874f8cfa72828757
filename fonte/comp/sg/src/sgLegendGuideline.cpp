/*
 * Keeps a guideline's largest count equal to the widest column count among the legend areas added
 * to it. addArea stores each area as a plain pointer that is not deleted here and subscribes to
 * its item events. observedEvent then follows additions and removals, and observedDestroyed drops
 * an area that goes away. countColumns does the full recount when the maximum may have shrunk.
 */
#include "sgLegendGuideline.h"

#include "callStack.h"
#include "sgGraphic.h"
#include "sgLegendArea.h"

#include <algorithm>

SgLegendGuideline::SgLegendGuideline(SgGraphic *graphic, SgGuideline *reference, double minOffset,
                                     double maxOffset, int minCount, int maxCount, int unit)
    : SgCountGuideline(graphic, reference, minOffset, maxOffset, minCount, maxCount, unit)
{
    CALL_STACK_SCOPE("SgLegendGuideline::SgLegendGuideline");
}

const char *SgLegendGuideline::className() const
{
    CALL_STACK_SCOPE("SgLegendGuideline::className");
    static const char kName[] = "SgLegendGuideline";
    return kName;
}

bool SgLegendGuideline::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgLegendGuideline::inherits");
    return sameClassName(name, "SgLegendGuideline") || SgGuideline::inherits(name);
}

SgStyle *SgLegendGuideline::style()
{
    CALL_STACK_SCOPE("SgLegendGuideline::style");
    static SgStyle *s_style = nullptr;
    return classStyle(&s_style, 0, 255, 0, 1);
}

int SgLegendGuideline::countColumns() const
{
    CALL_STACK_SCOPE("SgLegendGuideline::countColumns");
    int n = 0;
    for (const SgLegendArea *a : m_areas)
        n = std::max(n, a->numColumns());
    return n;
}

void SgLegendGuideline::addArea(SgLegendArea *area)
{
    CALL_STACK_SCOPE("SgLegendGuideline::addArea");
    // Null and already known areas are skipped, so an area is listed and observed once.
    if (!area || std::find(m_areas.begin(), m_areas.end(), area) != m_areas.end())
        return;
    m_areas.push_back(area);
    if (area->numColumns() > m_largestCount)
        setLargestCount(area->numColumns());
    observe(area, EV_ITEM_ADDED);
    observe(area, EV_ITEM_REMOVED);
}

void SgLegendGuideline::observedEvent(SgObserver *subject, int kind, void *)
{
    CALL_STACK_SCOPE("SgLegendGuideline::observedEvent");
    auto it = std::find_if(m_areas.begin(), m_areas.end(),
                           [subject](SgLegendArea *a) { return static_cast<SgObserver *>(a) == subject; });
    if (it == m_areas.end())
        return;
    // An addition can only raise the maximum, so the changed area alone is compared. After a
    // removal the widest area may have shrunk, so all are recounted: with 3 and 5 columns, the 5
    // falling to 4 gives 4.
    if (kind == EV_ITEM_ADDED && (*it)->numColumns() > m_largestCount)
        setLargestCount((*it)->numColumns());
    else if (kind == EV_ITEM_REMOVED)
        setLargestCount(countColumns());
    if (m_graphic && m_graphic->laidOut())
        m_graphic->resize();
}

void SgLegendGuideline::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgLegendGuideline::observedDestroyed");
    SgCountGuideline::observedDestroyed(subject);
    const size_t before = m_areas.size();
    m_areas.erase(std::remove_if(m_areas.begin(), m_areas.end(),
                                 [subject](SgLegendArea *a) { return static_cast<SgObserver *>(a) == subject; }),
                  m_areas.end());
    // Recount only after the erase: countColumns calls into every listed area, and the one being
    // destroyed must not be among them.
    if (m_areas.size() != before)
        setLargestCount(countColumns());
}
