#include "wellMapPointSeriesMultiWellPosition.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgSymbolList.h"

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
        if (symbolList())
            symbolList()->setStyle(style);
    }
    SglWellSymbolSeries::drawPoint(painter, index, x, y, z);
}
