/*
 * Fills a legend with items taken from a colour scale: a single item in continuous mode, otherwise
 * one for each interval between major marks. The scale is borrowed and observed; when it is
 * destroyed the items are cleared too, because they were built on the same pointer.
 */
#include "sgColorLegendArea.h"

#include "callStack.h"
#include "sgColorLegendItem.h"
#include "sgColorScale.h"

SgColorLegendArea::SgColorLegendArea(SgGraphic *graphic, const std::string &name, SgGuideline *left,
                                     SgGuideline *right, SgGuideline *bottom, SgGuideline *top, int direction,
                                     int count, SgColorScale *scale, bool continuous)
    : SgLegendArea(graphic, name, left, right, bottom, top, direction, count), m_scale(scale),
      m_continuous(continuous)
{
    CALL_STACK_SCOPE("SgColorLegendArea::SgColorLegendArea");
    clearItems();
    if (!scale)
        return;
    observe(scale, EV_LOG_CHANGED);
    if (continuous) {
        addItem(new SgColorLegendItem(scale, 0));
        return;
    }
    // Marks bound the intervals, so 6 marks give 5 items, numbered 0 to 4. One mark or none leaves
    // the legend empty.
    const int divisions = scale->numMajorMarks() - 1;
    for (int i = 0; i < divisions; ++i)
        addItem(new SgColorLegendItem(scale, i));
}

SgColorLegendArea::~SgColorLegendArea() = default;

void SgColorLegendArea::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgColorLegendArea::observedDestroyed");
    SgLegendArea::observedDestroyed(subject);
    if (m_scale && subject == static_cast<SgObserver *>(m_scale)) {
        m_scale = nullptr;
        clearItems();
    }
}

const char *SgColorLegendArea::className() const
{
    CALL_STACK_SCOPE("SgColorLegendArea::className");
    return "SgColorLegendArea";
}

bool SgColorLegendArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgColorLegendArea::inherits");
    return sameClassName(name, "SgColorLegendArea") || SgLegendArea::inherits(name);
}
