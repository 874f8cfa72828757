/*
 * Draws the points of a well series as symbols, red for the selected index and blue for the
 * others. draw walks the visible range and hands each readable point with its index to drawPoint,
 * which recolours the series' marker style before drawing. The style therefore keeps the colours
 * of the last point drawn.
 */
#include "wellMapPointSeriesMultiWellPosition.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPointDataSrc.h"
#include "sgSymbolList.h"

#include <utility>

WellMapPointSeriesMultiWellPosition::WellMapPointSeriesMultiWellPosition(const std::string &name, SgPointDataSrc *data,
                                                                         bool ownsSource)
    : SglWellSymbolSeries(name, data, ownsSource)
{
    CALL_STACK_SCOPE("WellMapPointSeriesMultiWellPosition::WellMapPointSeriesMultiWellPosition");
}

WellMapPointSeriesMultiWellPosition::~WellMapPointSeriesMultiWellPosition()
{
    CALL_STACK_SCOPE("WellMapPointSeriesMultiWellPosition::~WellMapPointSeriesMultiWellPosition");
}

// The symbol loop of the point series, with each point's index at hand.
void WellMapPointSeriesMultiWellPosition::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("WellMapPointSeriesMultiWellPosition::draw");
    SgPointDataSrc *source = data();
    SgMarkStyle *style = markerStyle();
    if (!painter || !visible() || !source || !style || !symbolList())
        return;
    int first = 0, last = 0, step = 1;
    if (!visibleItemRange(painter, source, false, &first, &last, &step))
        return;
    symbolList()->setSize(style->size(), style->sizeUnit());
    const bool vertical = direction() == 1;
    // The loop ends when i equals last, which also allows a negative step: 5 to 1 by -2 draws 5, 3
    // and 1. It needs last to be reachable from first in whole steps.
    for (int i = first;; i += step) {
        double x = 0, y = 0, z = 0;
        // A point whose values or z cannot be read is skipped, and the loop goes on.
        if (source->values(i, &x, &y) && source->zValue(i, &z)) {
            // In the vertical direction the source's x and y trade places.
            if (vertical)
                std::swap(x, y);
            drawPoint(painter, i, x, y, z);
        }
        if (i == last)
            break;
    }
}

// Runs per well symbol: no call-stack scope.
void WellMapPointSeriesMultiWellPosition::drawPoint(SgPainter *painter, int index, double x, double y, double z)
{
    SgMarkStyle *style = markerStyle();
    if (style) {
        const SgColor color = index == m_selectedIndex ? SgColor(255, 0, 0) : SgColor(0, 0, 255);
        if (style->pen())
            style->pen()->setColor(color);
        if (style->brush())
            style->brush()->setFgColor(color);
        // Comes after the colour changes, so the list is given the style already in this point's
        // colours.
        if (symbolList())
            symbolList()->setStyle(style);
    }
    drawSymbol(painter, x, y, z);
}
