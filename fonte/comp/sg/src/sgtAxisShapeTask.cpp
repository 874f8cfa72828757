/*
 * Gives tasks that draw a shape in a plot area the coordinate system of one x axis and one chosen
 * y axis. A mouse position is first resolved to a plot area, then a private transformation is
 * built and pushed on the painter, and the caller pops it after drawing. The class also observes
 * the graphic, so that stored areas and the shape's own area are dropped when they go away.
 * Derived classes supply the shape's area and react to its removal.
 */
#include "sgtAxisShapeTask.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"
#include "sgtTipTask.h"

#include <cstring>

SgtAxisShapeTask::SgtAxisShapeTask(SgGraphic *graphic, SgPainter *painter)
    : m_graphic(graphic), m_painter(painter), m_transformation(new SgTransformation),
      m_tip(new SgtTipTask(graphic, painter))
{
    CALL_STACK_SCOPE("SgtAxisShapeTask::SgtAxisShapeTask");
    if (m_graphic)
        observe(m_graphic, EV_AREA_REMOVED);
}

SgtAxisShapeTask::~SgtAxisShapeTask()
{
    CALL_STACK_SCOPE("SgtAxisShapeTask::~SgtAxisShapeTask");
    delete m_tip;
    delete m_transformation;
}

void SgtAxisShapeTask::observedEvent(SgObserver *, int kind, void *data)
{
    CALL_STACK_SCOPE("SgtAxisShapeTask::observedEvent");
    if (kind != EV_AREA_REMOVED || !data)
        return;
    // Only the address of the area is used: it may be half destroyed.
    auto *area = static_cast<SgArea *>(data);
    // The area is a key of this map, so its entry must go before the address can be reused by a
    // new area. erase returns the next iterator, which keeps the loop valid.
    for (auto it = m_yAxisByArea.begin(); it != m_yAxisByArea.end();) {
        if (static_cast<SgArea *>(it->first) == area)
            it = m_yAxisByArea.erase(it);
        else
            ++it;
    }
    shapeAreaRemoved(area);
}

void SgtAxisShapeTask::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgtAxisShapeTask::observedDestroyed");
    if (subject != static_cast<SgObserver *>(m_graphic))
        return;
    // The graphic took its areas with it without reporting each one.
    m_graphic = nullptr;
    m_yAxisByArea.clear();
    // The derived class is asked for its area only to tell it that the area is gone; the pointer
    // is not followed here.
    if (SgArea *a = shapeArea())
        shapeAreaRemoved(a);
}

bool SgtAxisShapeTask::canStayUnder(int mode)
{
    CALL_STACK_SCOPE("SgtAxisShapeTask::canStayUnder");
    return isZoomMode(mode);
}

// An axis chosen for the area in the map wins; otherwise the first y axis is used. The result is
// null for a null area or for one with neither.
SgAxe *SgtAxisShapeTask::yAxisFor(SgPlotArea *area) const
{
    CALL_STACK_SCOPE("SgtAxisShapeTask::yAxisFor");
    if (!area)
        return nullptr;
    auto it = m_yAxisByArea.find(area);
    if (it != m_yAxisByArea.end())
        return it->second;
    return area->axes().empty() ? nullptr : area->axes().front();
}

// True means that the transformation has been pushed and the caller owes one popTransformation.
// False means nothing was pushed, so there must be no pop.
bool SgtAxisShapeTask::setupTransformation(SgPlotArea *area)
{
    CALL_STACK_SCOPE("SgtAxisShapeTask::setupTransformation");
    SgAxe *y = yAxisFor(area);
    if (!y)
        return false;
    // The device rectangle comes from the area, while the world limits come from the axes below.
    // Working on a private copy leaves the area's own transformation unchanged when another y axis
    // is chosen.
    m_transformation->copyDeviceRect(*area->transformation());
    // A vertical x axis drives the device y: the two are exchanged there.
    SgPlotArea::updateTransformationFromAxes(area->xAxe(), y, m_transformation, false);
    m_painter->pushTransformation(m_transformation);
    return true;
}

bool SgtAxisShapeTask::pushShapeArea()
{
    CALL_STACK_SCOPE("SgtAxisShapeTask::pushShapeArea");
    // The shape only ever starts in a plot area (areaForPoint).
    SgArea *a = shapeArea();
    return a && setupTransformation(static_cast<SgPlotArea *>(a));
}

void SgtAxisShapeTask::popTransformation()
{
    CALL_STACK_SCOPE("SgtAxisShapeTask::popTransformation");
    m_painter->popTransformation();
}

// A non-null result leaves the transformation pushed, so each successful call needs one
// popTransformation; null needs none.
SgPlotArea *SgtAxisShapeTask::areaForPoint(int x, int y)
{
    CALL_STACK_SCOPE("SgtAxisShapeTask::areaForPoint");
    SgArea *a = m_graphic ? m_graphic->areaAt(x, y) : nullptr;
    // The exact class name is what justifies the static_cast below.
    if (!a || std::strcmp(a->className(), "SgPlotArea") != 0)
        return nullptr;
    // Once a shape has begun, points over a different area are refused, so its vertices all share
    // one coordinate system.
    if (shapeArea() && shapeArea() != a)
        return nullptr;
    auto *area = static_cast<SgPlotArea *>(a);
    return setupTransformation(area) ? area : nullptr;
}
