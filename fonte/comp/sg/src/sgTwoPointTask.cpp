/*
 * Lets the user mark a rectangle or circle in a plot area by two points and hands the outcome to
 * the twoPointsDone hook. Mouse events find the area under the pointer and go on to the fence,
 * which keeps the shape, and to the tip when it is enabled. Once the fence is complete, a
 * rectangle becomes a four-point data source, and ownership of it passes to the hook. In
 * continuous mode the fence starts afresh after each shape and the task never finishes by itself.
 */
#include "sgTwoPointTask.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgInteractionMode.h"
#include "sgPlotArea.h"
#include "sgVectorDataSrc.h"
#include "sgtTaskDrawFence.h"
#include "sgtTipTask.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <vector>

// The fence belongs to this task and is deleted in the destructor, with any result that was not
// handed over.
SgTwoPointTask::SgTwoPointTask(SgGraphic *graphic, SgPainter *painter)
    : SgtAxisShapeTask(graphic, painter), m_fence(new SgtTaskDrawFence(graphic, painter, false))
{
    CALL_STACK_SCOPE("SgTwoPointTask::SgTwoPointTask");
}

SgTwoPointTask::~SgTwoPointTask()
{
    CALL_STACK_SCOPE("SgTwoPointTask::~SgTwoPointTask");
    delete m_fence;
    delete m_result;
}

SgArea *SgTwoPointTask::shapeArea() const
{
    CALL_STACK_SCOPE("SgTwoPointTask::shapeArea");
    return m_fence->area();
}

void SgTwoPointTask::shapeAreaRemoved(SgArea *area)
{
    CALL_STACK_SCOPE("SgTwoPointTask::shapeAreaRemoved");
    m_fence->areaRemoved(area);
}

bool SgTwoPointTask::handlesMode(int mode)
{
    CALL_STACK_SCOPE("SgTwoPointTask::handlesMode");
    return mode == Sg::IM_TWO_POINT_RECT || mode == Sg::IM_TWO_POINT_CIRCLE;
}

void SgTwoPointTask::start(int mode)
{
    CALL_STACK_SCOPE("SgTwoPointTask::start");
    m_fence->setShape(mode == Sg::IM_TWO_POINT_CIRCLE ? SgtTaskDrawFence::CIRCLE
                                                      : SgtTaskDrawFence::RECTANGLE);
    if (m_tipEnabled)
        m_tip->start(Sg::IM_TIP);
    inShapeArea([this] { m_fence->reset(); });
    m_fence->reset();
}

void SgTwoPointTask::stop()
{
    CALL_STACK_SCOPE("SgTwoPointTask::stop");
    if (m_tipEnabled)
        m_tip->stop();
    inShapeArea([this] { m_fence->reset(); });
}

// Unlike start and stop, this makes the fence drop its area through areaRemoved instead of
// resetting it inside the shape area. The tip is reset even when disabled, so m_tip has to exist
// in either case.
void SgTwoPointTask::reset()
{
    CALL_STACK_SCOPE("SgTwoPointTask::reset");
    m_fence->areaRemoved(m_fence->area());
    m_tip->reset();
}

void SgTwoPointTask::mouseDoubleClickEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgTwoPointTask::mouseDoubleClickEvent");
}

void SgTwoPointTask::mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl,
                                      bool alt)
{
    CALL_STACK_SCOPE("SgTwoPointTask::mouseButtonEvent");
    if (button != 0)
        return;
    // A found area leaves its transformation pushed, so each path from here on has to reach
    // popTransformation. With no area there is nothing to pop.
    SgPlotArea *area = areaForPoint(x, y);
    if (!area)
        return;
    // The tip is stopped while the fence handles the button and started again afterwards, still
    // under the area's transformation.
    if (m_tipEnabled)
        m_tip->stop();
    m_fence->mouseButtonEvent(x, y, button, pressed, shift, ctrl, alt);
    if (m_tipEnabled)
        m_tip->start(Sg::IM_TIP);
    popTransformation();
    if (!m_fence->isComplete())
        return;
    buildResult(area);
    // Must follow buildResult, which reads the corners from the fence.
    if (m_continuous)
        m_fence->reset();
    // The member is cleared before the call because the hook may delete the result; otherwise the
    // destructor or the next buildResult would delete it again. It is null for a circle, a flat
    // rectangle or an area of another class.
    SgVectorDataSrc *result = m_result;
    m_result = nullptr;
    twoPointsDone(area, yAxisFor(area), result);
}

void SgTwoPointTask::buildResult(SgPlotArea *area)
{
    CALL_STACK_SCOPE("SgTwoPointTask::buildResult");
    delete m_result;
    m_result = nullptr;
    // The class name is compared exactly, so an area that reports a different name gives no
    // result, even if it derives from SgPlotArea.
    if (std::strcmp(area->className(), "SgPlotArea") != 0 || m_fence->shape() != SgtTaskDrawFence::RECTANGLE)
        return;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    m_fence->worldCorners(&x1, &y1, &x2, &y2);
    // The shape was drawn with the device axes exchanged on a vertical-x area.
    if (area->xAxe() && area->xAxe()->direction() == SgAxe::VERTICAL) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    // A rectangle without width or height yields no data source.
    if (x1 == x2 || y1 == y2)
        return;
    // Sorting makes the outline independent of the drag direction. Corners 8, 5 and 2, 1 give x =
    // 2, 8, 8, 2 and y = 1, 1, 5, 5, which runs round the rectangle from its lowest corner without
    // repeating it.
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    SgAxe *yAxis = yAxisFor(area);
    const std::string name = QCoreApplication::translate("SgTwoPointTask", "Novo").toStdString();
    // The source takes over both new vectors (true, true). It is marked unsorted because x goes up
    // and then back down.
    m_result = new SgVectorDataSrc(name, new std::vector<double>{x1, x2, x2, x1},
                                   area->xAxe() ? area->xAxe()->unit() : std::string(),
                                   new std::vector<double>{y1, y1, y2, y2},
                                   yAxis ? yAxis->unit() : std::string(), true, true, false, 0, false);
}

void SgTwoPointTask::mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("SgTwoPointTask::mouseMoveEvent");
    if (!areaForPoint(x, y))
        return;
    m_fence->mouseMoveEvent(x, y, shift, ctrl, alt);
    if (m_tipEnabled)
        m_tip->mouseMoveEvent(x, y, shift, ctrl, alt);
    popTransformation();
}

void SgTwoPointTask::wheelEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgTwoPointTask::wheelEvent");
}

void SgTwoPointTask::keyPressEvent(int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgTwoPointTask::keyPressEvent");
}

void SgTwoPointTask::draw(bool isTop)
{
    CALL_STACK_SCOPE("SgTwoPointTask::draw");
    inShapeArea([this] { m_fence->redraw(); });
    if (m_tipEnabled)
        m_tip->draw(isTop);
}

void SgTwoPointTask::resized()
{
    CALL_STACK_SCOPE("SgTwoPointTask::resized");
}

// In continuous mode this stays false even with a complete fence, which keeps the task running.
bool SgTwoPointTask::isFinished()
{
    CALL_STACK_SCOPE("SgTwoPointTask::isFinished");
    return !m_continuous && m_fence->isComplete();
}

void SgTwoPointTask::twoPointsDone(SgPlotArea *, SgAxe *, SgVectorDataSrc *result)
{
    CALL_STACK_SCOPE("SgTwoPointTask::twoPointsDone");
    // The hook owns the result; this one has no use for it.
    delete result;
}
