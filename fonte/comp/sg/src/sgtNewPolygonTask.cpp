/*
 * Lets the user draw a polyline or polygon in a plot area by mouse and hands over its vertices as
 * axis values. Mouse events are resolved to a plot area, optionally snapped to a grid, and passed
 * to an inner polyline task while the area's transformation is pushed. When that task reports a
 * complete shape, the vertices are copied and polygonDone is called. In continuous mode the task
 * then clears the shape and goes on; otherwise it is finished.
 */
#include "sgtNewPolygonTask.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgtTaskDrawPolyline.h"
#include "sgtTipTask.h"

#include <algorithm>

SgtNewPolygonTask::SgtNewPolygonTask(SgGraphic *graphic, SgPainter *painter)
    : SgtAxisShapeTask(graphic, painter), m_polyline(new SgtTaskDrawPolyline(graphic, painter))
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::SgtNewPolygonTask");
    // The vertices are axis values: negative ones are as real as any (SP, longitudes west).
    m_polyline->setAllowNegative(true);
}

SgtNewPolygonTask::~SgtNewPolygonTask()
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::~SgtNewPolygonTask");
    delete m_polyline;
}

// The base class uses this to keep later points in the area where the shape began.
SgArea *SgtNewPolygonTask::shapeArea() const
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::shapeArea");
    return m_polyline->area();
}

void SgtNewPolygonTask::shapeAreaRemoved(SgArea *area)
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::shapeAreaRemoved");
    m_polyline->areaRemoved(area);
}

// Origin and steps are in millimetres, as snapToGrid compares them with positions converted from
// pixels.
void SgtNewPolygonTask::setGrid(double originX, double originY, double stepX, double stepY)
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::setGrid");
    m_gridOriginX = originX;
    m_gridOriginY = originY;
    m_gridStepX = stepX;
    m_gridStepY = stepY;
}

bool SgtNewPolygonTask::handlesMode(int mode)
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::handlesMode");
    return mode == Sg::IM_NEW_POLYLINE || mode == Sg::IM_NEW_POLYGON;
}

// The mode decides whether the shape is left open. m_escaped is cleared so that an Escape from an
// earlier run does not end this one at once.
void SgtNewPolygonTask::start(int mode)
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::start");
    m_escaped = false;
    m_polyline->setOpen(mode == Sg::IM_NEW_POLYLINE);
    if (m_tipEnabled)
        m_tip->start(Sg::IM_TIP);
}

void SgtNewPolygonTask::stop()
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::stop");
    if (m_tipEnabled)
        m_tip->stop();
    inShapeArea([this] { m_polyline->reset(); });
}

void SgtNewPolygonTask::reset()
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::reset");
    m_polyline->areaRemoved(m_polyline->area());
    m_tip->reset();
}

void SgtNewPolygonTask::snapToGrid(int *x, int *y) const
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::snapToGrid");
    // A zero step in either direction turns snapping off in both and keeps the divisions below
    // from dividing by zero.
    if (m_gridStepX == 0 || m_gridStepY == 0)
        return;
    // Whole millimetres first, then the nearest grid step.
    int mx = int(m_painter->pixelsToMmX(*x));
    int my = int(m_painter->pixelsToMmY(*y));
    mx = int(m_gridStepX * int((mx - m_gridOriginX + m_gridStepX / 2) / m_gridStepX));
    my = int(m_gridStepY * int((my - m_gridOriginY + m_gridStepY / 2) / m_gridStepY));
    *x = m_painter->mmToPixelsX(mx);
    *y = m_painter->mmToPixelsY(my);
}

void SgtNewPolygonTask::mouseDoubleClickEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::mouseDoubleClickEvent");
}

void SgtNewPolygonTask::mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl,
                                         bool alt)
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::mouseButtonEvent");
    // Releases and button 1 are ignored, so neither adds a vertex.
    if (!pressed || button == 1)
        return;
    // Success leaves a transformation pushed until the popTransformation below, so no return may
    // be added in between without a pop.
    SgPlotArea *area = areaForPoint(x, y);
    if (!area)
        return;
    // Holding Alt suspends snapping for this one event.
    if (m_gridSnap && !alt)
        snapToGrid(&x, &y);
    // The tip is taken away while the polyline changes the picture, and started again afterwards.
    if (m_tipEnabled)
        m_tip->stop();
    m_polyline->mouseButtonEvent(x, y, button, pressed, shift, ctrl, alt);
    if (m_tipEnabled)
        m_tip->start(Sg::IM_TIP);
    popTransformation();
    if (!m_polyline->isComplete())
        return;
    // Copied now, because the reset in continuous mode clears the shape.
    m_xs = m_polyline->xs();
    m_ys = m_polyline->ys();
    // With a vertical x axis the device's horizontal direction carries y values. The swap makes
    // m_xs hold x axis values again, whichever way the axes lie.
    if (area->xAxe() && area->xAxe()->direction() == SgAxe::VERTICAL)
        std::swap(m_xs, m_ys);
    // Called after the pop, so the handler finds the painter's transformation as it was before the
    // click. The y axis is not null, since areaForPoint succeeds only when there is one.
    polygonDone(area, yAxisFor(area), m_xs, m_ys);
    // The reset needs the transformation again, so it is pushed a second time and popped only if
    // that worked.
    if (m_continuous && areaForPoint(x, y)) {
        m_polyline->reset();
        popTransformation();
    }
}

void SgtNewPolygonTask::mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::mouseMoveEvent");
    // Outside a usable plot area nothing was pushed, so returning without a pop is right.
    if (!areaForPoint(x, y))
        return;
    if (m_gridSnap && !alt)
        snapToGrid(&x, &y);
    m_polyline->mouseMoveEvent(x, y, shift, ctrl, alt);
    if (m_tipEnabled)
        m_tip->mouseMoveEvent(x, y, shift, ctrl, alt);
    popTransformation();
}

void SgtNewPolygonTask::wheelEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::wheelEvent");
}

void SgtNewPolygonTask::keyPressEvent(int key, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::keyPressEvent");
    if (key != Sg::KEY_ESCAPE)
        return;
    // In continuous mode Escape drops only the shape in progress. Otherwise it stops the task, and
    // m_escaped makes isFinished return true.
    if (m_continuous) {
        inShapeArea([this] { m_polyline->reset(); });
    } else {
        stop();
        m_escaped = true;
    }
    if (m_graphic)
        m_graphic->redraw();
}

void SgtNewPolygonTask::draw(bool isTop)
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::draw");
    // The polyline is drawn before the tip so that the tip lies on top.
    inShapeArea([this] { m_polyline->redraw(); });
    if (m_tipEnabled)
        m_tip->draw(isTop);
}

void SgtNewPolygonTask::resized()
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::resized");
}

bool SgtNewPolygonTask::isFinished()
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::isFinished");
    // In continuous mode a complete shape does not end the task.
    return m_escaped || (!m_continuous && m_polyline->isComplete());
}

// Does nothing with the shape here. The vectors arrive as copies, so changing them would leave
// m_xs and m_ys as they are.
void SgtNewPolygonTask::polygonDone(SgPlotArea *, SgAxe *, std::vector<double>, std::vector<double>)
{
    CALL_STACK_SCOPE("SgtNewPolygonTask::polygonDone");
}
