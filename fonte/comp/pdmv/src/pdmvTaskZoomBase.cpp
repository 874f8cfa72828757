/*
 * Passes zoom, pan and scroll requests to SgtZoomTask and tells Qt listeners about them, and moves
 * the scroll bars of the host's canvas. The wrappers around the base methods run the base call
 * first and emit zoomAction afterwards, so a slot finds the state which that call left. Redrawing,
 * wheel scrolling and edge scrolling depend on the host and do nothing without one. edgeScrollAt
 * turns a pointer position near the border of the visible part into scrollArea calls, so edge
 * scrolling emits the same signal.
 */
#include "pdmvTaskZoomBase.h"

#include "callStack.h"
#include "pdmvGraphic.h"
#include "pdmvScrollCanvas.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"

#include <QScrollBar>

#include <cstring>

// A null host is accepted: the base then gets a null graphic, and the methods here that use m_host
// test it first.
PdmvTaskZoomBase::PdmvTaskZoomBase(PdmvGraphic *host, SgPainter *painter)
    : SgtZoomTask(host ? host->graphic() : nullptr, painter), m_host(host), m_painter(painter)
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::PdmvTaskZoomBase");
}

PdmvTaskZoomBase::~PdmvTaskZoomBase()
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::~PdmvTaskZoomBase");
}

// No result of the base call is looked at, so zoomAction goes out even when the zoom changed
// nothing. The wrappers below follow the same pattern.
void PdmvTaskZoomBase::zoomToRubberBand()
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::zoomToRubberBand");
    SgtZoomTask::zoomToRubberBand();
    emit zoomAction();
}

void PdmvTaskZoomBase::zoomToHorizontalBand()
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::zoomToHorizontalBand");
    SgtZoomTask::zoomToHorizontalBand();
    emit zoomAction();
}

void PdmvTaskZoomBase::zoomToVerticalBand()
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::zoomToVerticalBand");
    SgtZoomTask::zoomToVerticalBand();
    emit zoomAction();
}

void PdmvTaskZoomBase::zoomOut(SgPlotArea *area)
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::zoomOut");
    SgtZoomTask::zoomOut(area);
    emit zoomAction();
}

void PdmvTaskZoomBase::wheelZoomOut(SgPlotArea *area, bool x, bool y)
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::wheelZoomOut");
    SgtZoomTask::wheelZoomOut(area, x, y);
    emit zoomAction();
}

void PdmvTaskZoomBase::wheelZoomIn(SgPlotArea *area, bool x, bool y)
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::wheelZoomIn");
    SgtZoomTask::wheelZoomIn(area, x, y);
    emit zoomAction();
}

void PdmvTaskZoomBase::scrollArea(SgPlotArea *area, double fraction, bool vertical)
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::scrollArea");
    SgtZoomTask::scrollArea(area, fraction, vertical);
    emit zoomAction();
}

void PdmvTaskZoomBase::panByRubberBand()
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::panByRubberBand");
    SgtZoomTask::panByRubberBand();
    emit zoomAction();
}

void PdmvTaskZoomBase::edgeScroll(int x, int y, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::edgeScroll");
    SgtZoomTask::edgeScroll(x, y, shift, ctrl, alt);
    emit zoomAction();
}

void PdmvTaskZoomBase::zoomPrevious()
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::zoomPrevious");
    SgtZoomTask::zoomPrevious();
    emit zoomAction();
}

void PdmvTaskZoomBase::zoomNext()
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::zoomNext");
    SgtZoomTask::zoomNext();
    emit zoomAction();
}

void PdmvTaskZoomBase::fullExtent()
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::fullExtent");
    SgtZoomTask::fullExtent();
    emit zoomAction();
}

// Hands both flags on unchanged; unlike the zoom wrappers it calls no base method and emits no
// zoomAction.
void PdmvTaskZoomBase::stackStateChanged(bool onFirst, bool onLast)
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::stackStateChanged");
    emit qtStackStateChanged(onFirst, onLast);
}

void PdmvTaskZoomBase::redraw()
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::redraw");
    if (m_host)
        m_host->refresh(true);
}

void PdmvTaskZoomBase::scrollByWheel(double delta, int orientation)
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::scrollByWheel");
    PdmvScrollCanvas *canvas = m_host ? m_host->scrollCanvas() : nullptr;
    if (!canvas)
        return;
    // Orientation 1 picks the vertical bar and 0 the horizontal one; with another value nothing
    // scrolls.
    QScrollBar *bar = orientation == 1 ? canvas->verticalScrollBar()
                                       : (orientation == 0 ? canvas->horizontalScrollBar() : nullptr);
    if (!bar)
        return;
    // Only the sign of delta counts, not its size. With a page step of 200, a positive delta moves
    // the bar back by 40 and a zero or negative one moves it forward by 40; setValue stops at the
    // ends of the range.
    int step = bar->pageStep() / 5;
    if (delta > 0)
        step = -step;
    bar->setValue(bar->value() + step);
}

void PdmvTaskZoomBase::scrollToValue(PdmvScrollCanvas *canvas, double value, double start, double end,
                                     bool horizontal)
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::scrollToValue");
    if (!canvas)
        return;
    QScrollBar *bar = horizontal ? canvas->horizontalScrollBar() : canvas->verticalScrollBar();
    const double min = bar->minimum(), max = bar->maximum();
    // An empty scroll range has no place to go to: the start, without a restore.
    if (max == min) {
        if (horizontal)
            canvas->setHorizontalPosition(0.0);
        else
            canvas->setVerticalPosition(0.0);
        return;
    }
    // A start equal to end would divide by zero, so it goes to the low end. The span may run
    // backwards: on a bar from 0 to 400, value 75 between start 100 and end 0 gives place 100 and
    // fraction 0.25.
    const double place = start == end ? min : min + (max - min) * (value - start) / (end - start);
    const double fraction = place / (max - min);
    if (horizontal) {
        canvas->setHorizontalPosition(fraction);
        canvas->restoreHorizontalPosition();
    } else {
        canvas->setVerticalPosition(fraction);
        canvas->restoreVerticalPosition();
    }
}

void PdmvTaskZoomBase::edgeScrollAt(int x, int y, bool active)
{
    CALL_STACK_SCOPE("PdmvTaskZoomBase::edgeScrollAt");
    SgGraphic *graphic = m_host ? m_host->graphic() : nullptr;
    if (!graphic || !active || !m_painter)
        return;
    {
        SgArea *area = nullptr;
        // The loop does not stop at a match, so where areas overlap the later one in the list
        // wins.
        for (SgArea *a : graphic->areas())
            if (a->hasInteraction() && a->transformation()->containsDevice(x, y))
                area = a;
        // The static_cast below relies on this exact name test. An area of another class that won
        // the loop ends the call, even if a plot area lies under it.
        if (!area || std::strcmp(area->className(), "SgPlotArea") != 0)
            return;
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        // The signed differences also suit a rectangle that runs from high to low: with y1 = 400
        // and y2 = 0, y = 100 gives 0.75. A rectangle without extent gives 0 instead of a division
        // by zero.
        const double rx = x1 == x2 ? 0.0 : double(x - x1) / double(x2 - x1);
        const double ry = y1 == y2 ? 0.0 : double(y - y1) / double(y2 - y1);
        // The visible part of the graphic, as fractions of the whole device rectangle.
        int w = 0, h = 0;
        m_painter->deviceSize(&w, &h);
        int gx1 = 0, gx2 = 0, gy1 = 0, gy2 = 0;
        graphic->transformation()->deviceRect(&gx1, &gx2, &gy1, &gy2);
        const double gw = gx2 - gx1 + 1, gh = gy2 - gy1 + 1;
        // With the graphic's rectangle from -200 to 799 and a painter 500 wide, gw is 1000, xl is
        // 0.2 and xu is 0.7. An extent that is not positive counts as fully visible, 0 to 1.
        const double xl = gw > 0 ? -gx1 / gw : 0, xu = gw > 0 ? (w - gx1) / gw : 1;
        const double yl = gh > 0 ? -gy1 / gh : 0, yu = gh > 0 ? (h - gy1) / gh : 1;
        auto *plot = static_cast<SgPlotArea *>(area);
        // The border zone is a tenth of the visible part: for 0.2 to 0.7 it is 0.05 wide, so rx
        // below 0.25 or above 0.65 scrolls.
        const double mx = (xu - xl) / 10, my = (yu - yl) / 10;
        if (rx < xl + mx)
            scrollArea(plot, 0.1, false);
        else if (rx > xu - mx)
            scrollArea(plot, -0.1, false);
        // Tested apart from the horizontal case, so a pointer in a corner scrolls both ways and
        // emits zoomAction twice. The signs are the reverse of the horizontal ones.
        if (ry < yl + my)
            scrollArea(plot, -0.1, true);
        else if (ry > yu - my)
            scrollArea(plot, 0.1, true);
    }
}
