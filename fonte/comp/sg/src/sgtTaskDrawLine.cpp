/*
 * Moves a vertical or horizontal line with the mouse until a press of button 0 fixes it. With
 * linking on, the line also appears in the other areas that share its root axis. Only one world
 * value is stored, and each area draws it through its own transformation. Drawing is in XOR mode,
 * so the old line must be erased while the value, area and linked list are still those it was
 * drawn with.
 */
#include "sgtTaskDrawLine.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgTransformation.h"
#include "sgtZoomLimits.h"

#include <algorithm>
#include <cstring>

SgtTaskDrawLine::SgtTaskDrawLine(SgGraphic *graphic, SgPainter *painter)
    : m_graphic(graphic), m_painter(painter),
      m_style(newPenStyle(SgColor(105, 55, 0)))
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::SgtTaskDrawLine");
}

SgtTaskDrawLine::~SgtTaskDrawLine()
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::~SgtTaskDrawLine");
    delete m_style;
}

// Erases first, since drawLine() needs the area. The linked list is kept for the caller to
// replace.
void SgtTaskDrawLine::reset()
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::reset");
    if (m_drawn)
        drawLine();
    m_area = nullptr;
    m_fixed = false;
    m_drawn = false;
}

void SgtTaskDrawLine::areaRemoved(SgArea *area)
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::areaRemoved");
    const bool linked = std::find(m_linkedAreas.begin(), m_linkedAreas.end(), area)
        != m_linkedAreas.end();
    // Losing any linked area drops the whole line without erasing it, because drawing would reach
    // the removed area.
    if (area != m_area && !linked)
        return;
    m_linkedAreas.clear();
    m_area = nullptr;
    m_fixed = false;
    m_drawn = false;
    m_inside = false;
}

void SgtTaskDrawLine::mouseDoubleClickEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::mouseDoubleClickEvent");
}

void SgtTaskDrawLine::mouseMoveEvent(int x, int y, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::mouseMoveEvent");
    if (m_fixed || !m_graphic)
        return;
    SgArea *p = m_graphic->areaAt(x, y);
    if (!p) {
        // The line stays where it was, but a press out here can no longer fix it.
        m_inside = false;
        return;
    }
    if (p != m_area) {
        // reset() must run before the new list is collected, so that the line is erased in the
        // areas where it was drawn.
        reset();
        if (m_linkAreas)
            collectLinkedAreas(p);
    }
    m_area = p;
    if (m_drawn)
        drawLine();
    double wx = 0, wy = 0;
    m_painter->pushTransformation(p->transformation());
    m_painter->fromPixels(x, y, &wx, &wy);
    m_painter->popTransformation();
    // Only the coordinate across the line matters: x for a vertical line, y for a horizontal one.
    m_value = m_orientation == VERTICAL ? wx : wy;
    drawLine();
    m_drawn = true;
    m_inside = true;
}

void SgtTaskDrawLine::mouseButtonEvent(int x, int y, int button, bool pressed, bool shift,
                                       bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::mouseButtonEvent");
    if (button != 0 || !pressed)
        return;
    // The press is first handled as a move, so the line is fixed where the click happened even if
    // no move came before.
    mouseMoveEvent(x, y, shift, ctrl, alt);
    if (m_inside)
        m_fixed = true;
}

void SgtTaskDrawLine::wheelEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::wheelEvent");
}

void SgtTaskDrawLine::keyPressEvent(int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::keyPressEvent");
}

void SgtTaskDrawLine::redraw()
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::redraw");
    if (m_drawn)
        drawLine();
}

bool SgtTaskDrawLine::isComplete()
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::isComplete");
    return m_fixed;
}

void SgtTaskDrawLine::setOrientation(int orientation)
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::setOrientation");
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    // The list was collected for the axis of the old orientation and no longer applies.
    m_linkedAreas.clear();
}

void SgtTaskDrawLine::drawLine()
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::drawLine");
    std::vector<SgArea *> targets;
    // An area that is no plot area has no linked list: the line stays in that area.
    if (m_linkAreas && !m_linkedAreas.empty())
        targets = m_linkedAreas;
    else if (m_area)
        targets.push_back(m_area);
    m_painter->setStyle(m_style);
    m_painter->setXorMode(true);
    for (SgArea *a : targets) {
        m_painter->pushTransformation(a->transformation());
        double x1, x2, y1, y2;
        // The line spans each area's own world window, while m_value is the same in all of them.
        a->transformation()->worldWindow(&x1, &x2, &y1, &y2);
        if (m_orientation == VERTICAL)
            m_painter->drawWorldLine(m_value, y1, m_value, y2);
        else
            m_painter->drawWorldLine(x1, m_value, x2, m_value);
        m_painter->popTransformation();
    }
    m_painter->setXorMode(false);
}

void SgtTaskDrawLine::devicePosition(int *out) const
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::devicePosition");
    if (!m_fixed || !m_area)
        return;
    int dx = 0, dy = 0;
    m_painter->pushTransformation(m_area->transformation());
    // The value is passed for both coordinates, and only the one that fits the orientation is
    // read.
    m_painter->toPixels(m_value, m_value, &dx, &dy);
    m_painter->popTransformation();
    *out = m_orientation == VERTICAL ? dx : dy;
}

// Finds the root of the axis along which the line's value is measured, or null for an area that is
// no plot area.
SgAxe *SgtTaskDrawLine::linkAxis(SgArea *area) const
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::linkAxis");
    if (!area || std::strcmp(area->className(), "SgPlotArea") != 0)
        return nullptr;
    auto *plot = static_cast<SgPlotArea *>(area);
    SgAxe *x = plot->xAxe();
    SgAxe *y = plot->axes().empty() ? nullptr : plot->axes().front();
    // The x axis may be the vertical one. A vertical line then takes its value from the first of
    // the other axes, and a horizontal line from the x axis.
    const bool xHorizontal = x && x->direction() == SgAxe::HORIZONTAL;
    SgAxe *axe = nullptr;
    if (m_orientation == VERTICAL)
        axe = xHorizontal ? x : y;
    else
        axe = (x && !xHorizontal) ? x : y;
    return SgtZoomLimits::rootAxe(axe);
}

void SgtTaskDrawLine::collectLinkedAreas(SgArea *area)
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::collectLinkedAreas");
    // Moving between areas already linked keeps the list as it is.
    if (std::find(m_linkedAreas.begin(), m_linkedAreas.end(), area) != m_linkedAreas.end())
        return;
    m_linkedAreas.clear();
    SgAxe *axe = linkAxis(area);
    if (!axe || !m_graphic)
        return;
    // The starting area is always in the list; others join only if they have interaction and the
    // same root axis.
    m_linkedAreas.push_back(area);
    for (SgArea *a : m_graphic->areas())
        if (a != area && a->hasInteraction() && linkAxis(a) == axe)
            m_linkedAreas.push_back(a);
}

bool SgtTaskDrawLine::isLinked(SgArea *area) const
{
    CALL_STACK_SCOPE("SgtTaskDrawLine::isLinked");
    return m_linkAreas
        && std::find(m_linkedAreas.begin(), m_linkedAreas.end(), area) != m_linkedAreas.end();
}
