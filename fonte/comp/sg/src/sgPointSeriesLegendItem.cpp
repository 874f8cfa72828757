/*
 * Draws one legend row for a point series: a sample mark centred in the symbol area, then the
 * series' text to the right of it. The mark follows the series' marker style through local pen and
 * brush copies, adjusted where colour or size depends on z. Pixel distances are turned into world
 * lengths first, because the painter places the mark and the text in world coordinates.
 */
#include "sgPointSeriesLegendItem.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPointSeries.h"

#include <algorithm>

SgPointSeriesLegendItem::SgPointSeriesLegendItem(SgPointSeries *series) : SgObjectLegendItem(series)
{
    CALL_STACK_SCOPE("SgPointSeriesLegendItem::SgPointSeriesLegendItem");
}

SgPointSeriesLegendItem::~SgPointSeriesLegendItem() = default;

void SgPointSeriesLegendItem::draw(SgPainter *painter, int symbolWidth, int margin, int)
{
    CALL_STACK_SCOPE("SgPointSeriesLegendItem::draw");
    auto *s = static_cast<SgPointSeries *>(object());
    if (!painter || !s)
        return;
    double half = 0, textX = 0;
    painter->pixelToWorldLength(symbolWidth / 2, 0, &half, nullptr);
    painter->pixelToWorldLength(symbolWidth + margin, 0, &textX, nullptr);
    SgMarkStyle *mark = s->markerStyle();
    if (mark && mark->type()) {
        const int mode = s->zMode();
        // Copies: the legend never marks the series' style as changed.
        SgPen pen(mark->pen() ? *mark->pen() : SgPen());
        SgBrush brush(mark->brush() ? *mark->brush() : SgBrush());
        if (mode == SgPointSeries::Z_COLOR || mode == SgPointSeries::Z_SIZE_COLOR) {
            // A legend shows the series' own colour, not one of its z colours.
            if (mark->type() & 0xFF00)
                brush.setFgColor(s->markColor());
            else
                pen.setColor(s->markColor());
        }
        double size = mark->size();
        int unit = mark->sizeUnit();
        if (mode == SgPointSeries::Z_SIZE || mode == SgPointSeries::Z_SIZE_COLOR) {
            double zMin = 0, zMax = 0, sMin = 0, sMax = 0;
            int sUnit = MM;
            s->zSizeRule(&zMin, &zMax, &sMin, &sMax, &sUnit);
            // Marks sized by z have no single size, so the sample takes the middle of the size
            // range: 2 to 6 pixels gives 4. The result is capped at the symbol width so that a
            // large mark stays out of the text, and the unit becomes PIXELS because millimetres
            // are converted here.
            const double middle = (sMin + sMax) / 2;
            const double pixels = sUnit == MM ? painter->mmToPixelsXExact(middle) : middle;
            size = std::min(pixels, double(symbolWidth));
            unit = PIXELS;
        }
        painter->setPen(&pen);
        painter->setBrush(&brush);
        painter->drawMark(half, 0.5, mark->type(), size, unit);
    }
    painter->setStyle(nullptr);
    // The extended name wins; the plain name stands in when it is empty.
    drawText(painter, textX, s->nameExt().empty() ? s->name() : s->nameExt());
}
