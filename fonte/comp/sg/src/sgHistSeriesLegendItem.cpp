/*
 * Draws the legend entry of a bar series: a filled box in the series' own style, then its name.
 */
#include "sgHistSeriesLegendItem.h"

#include "callStack.h"
#include "sgPainter.h"
#include "sgSeries.h"

SgHistSeriesLegendItem::SgHistSeriesLegendItem(SgSeries *series) : SgObjectLegendItem(series)
{
    CALL_STACK_SCOPE("SgHistSeriesLegendItem::SgHistSeriesLegendItem");
}

SgHistSeriesLegendItem::~SgHistSeriesLegendItem() = default;

void SgHistSeriesLegendItem::draw(SgPainter *painter, int symbolWidth, int margin, int)
{
    CALL_STACK_SCOPE("SgHistSeriesLegendItem::draw");
    auto *s = static_cast<SgSeries *>(object());
    if (!painter || !s)
        return;
    double box = 0, textX = 0;
    // Widths arrive in pixels but drawing is in world units, so both are converted first; the text
    // starts one margin after the box.
    painter->pixelToWorldLength(symbolWidth, 0, &box, nullptr);
    painter->pixelToWorldLength(symbolWidth + margin, 0, &textX, nullptr);
    painter->setStyle(s->style());
    painter->drawFilledRect(0, box, 0, 1);
    painter->setStyle(nullptr);
    // The extended name wins when there is one.
    drawText(painter, textX, s->nameExt().empty() ? s->name() : s->nameExt());
}
