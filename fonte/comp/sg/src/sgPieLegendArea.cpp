/*
 * Fills a legend with one item per entry of a pie series when it is constructed; the base legend
 * area does the rest.
 */
#include "sgPieLegendArea.h"

#include "callStack.h"
#include "sgItemDataSrc.h"
#include "sgPieSeries.h"
#include "sgPieSeriesLegendItem.h"

// A null series, or one without an item source, leaves the legend empty.
SgPieLegendArea::SgPieLegendArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                                 SgGuideline *bottom, SgGuideline *top, int direction, int count, SgPieSeries *series,
                                 bool drawAll, const std::string &format)
    : SgLegendArea(graphic, name, left, right, bottom, top, direction, count), m_drawAll(drawAll), m_format(format)
{
    CALL_STACK_SCOPE("SgPieLegendArea::SgPieLegendArea");
    SgItemDataSrc *items = series ? series->itemSource() : nullptr;
    if (!items)
        return;
    const int n = items->numItems();
    for (int i = 0; i < n && !items->exhausted(); ++i) {
        double v = 0;
        // Entries without a value are left out unless drawAll is set. The item receives the source
        // index, not its legend position, so if entry 1 is skipped, entry 2 still takes the colour
        // and title of sector 2.
        if (drawAll || items->values(i, &v))
            addItem(new SgPieSeriesLegendItem(series, i, format));
    }
}

SgPieLegendArea::~SgPieLegendArea() = default;

const char *SgPieLegendArea::className() const
{
    CALL_STACK_SCOPE("SgPieLegendArea::className");
    return "SgPieLegendArea";
}

bool SgPieLegendArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgPieLegendArea::inherits");
    return sameClassName(name, "SgPieLegendArea") || SgLegendArea::inherits(name);
}
