/*
 * Draws one legend entry for a series: a filled box or a line with a marker, then the label to its
 * right. The constructor hands the series to the base class, and draw() fetches it through
 * series() to read its style, marker and name on each call.
 */
#include "sgLineSeriesLegendItem.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgLegendArea.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgSeries.h"
#include "sgStyle.h"

SgLineSeriesLegendItem::SgLineSeriesLegendItem(SgSeries *series) : SgObjectLegendItem(series)
{
    CALL_STACK_SCOPE("SgLineSeriesLegendItem::SgLineSeriesLegendItem");
}

SgLineSeriesLegendItem::~SgLineSeriesLegendItem() = default;

SgSeries *SgLineSeriesLegendItem::series() const
{
    CALL_STACK_SCOPE("SgLineSeriesLegendItem::series");
    // The unchecked downcast holds because the constructor accepts only an SgSeries.
    return static_cast<SgSeries *>(object());
}

void SgLineSeriesLegendItem::draw(SgPainter *painter, int symbolWidth, int margin, int)
{
    CALL_STACK_SCOPE("SgLineSeriesLegendItem::draw");
    SgSeries *s = series();
    if (!painter || !s)
        return;
    double half = 0, textX = 0;
    // Integer halving drops an odd pixel: a symbolWidth of 25 gives 12, so the symbol spans 24
    // pixels while textX still counts 25.
    painter->pixelToWorldLength(symbolWidth / 2, 0, &half, nullptr);
    painter->pixelToWorldLength(symbolWidth + margin, 0, &textX, nullptr);
    SgStyle *style = s->style();
    SgPen *pen = style ? style->pen() : nullptr;
    SgBrush *brush = style ? style->brush() : nullptr;
    const bool penDraws = pen && pen->lineStyle() != LS_NOLINE;
    // Without a filling brush, the box flag alone still yields line and marker.
    if ((drawStyle() & SgLegendArea::LDS_DRAWBOX) && brush && brush->fillStyle() != FS_NOFILL) {
        SgPen outline(SgColor::black, LS_CONTINUOUS, 0.1, MM);
        painter->setPen(penDraws ? pen : &outline);
        painter->setBrush(brush);
        painter->drawFilledRect(0, 2 * half, 0, 1);
    } else {
        if (penDraws) {
            painter->setPen(pen);
            painter->drawWorldLine(0, 0.5, 2 * half, 0.5);
        }
        SgMarkStyle *mark = s->markerStyle();
        if (mark && mark->type()) {
            painter->setStyle(mark);
            painter->drawMark(half, 0.5, mark->type(), mark->size(), mark->sizeUnit());
        }
    }
    painter->setStyle(nullptr);
    // name() is the fallback for an empty nameExt().
    drawText(painter, textX, s->nameExt().empty() ? s->name() : s->nameExt());
}
