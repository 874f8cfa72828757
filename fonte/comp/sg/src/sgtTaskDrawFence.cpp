/*
 * Lets the user drag out a line, rectangle or circle inside one area. A press of button 0 fixes
 * the first corner, moves redraw the shape and the release completes it, after which the corners
 * can be read. The shape is drawn in XOR mode, and m_drawn records whether it is on screen, so it
 * must be erased with the old corners before they change. Corners are kept in world units.
 */
#include "sgtTaskDrawFence.h"

#include "callStack.h"
#include "sgArea.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <algorithm>
#include <cmath>

SgtTaskDrawFence::SgtTaskDrawFence(SgGraphic *graphic, SgPainter *painter, bool useAreaTransformation)
    : m_graphic(graphic), m_painter(painter),
      m_style(newPenStyle(SgColor(255, 255, 255))),
      m_useAreaTransformation(useAreaTransformation)
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::SgtTaskDrawFence");
}

SgtTaskDrawFence::~SgtTaskDrawFence()
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::~SgtTaskDrawFence");
    delete m_style;
}

void SgtTaskDrawFence::convert(int x, int y, double *wx, double *wy) const
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::convert");
    // The area's transformation is used only if asked for and an area is set; otherwise the
    // painter's current one applies.
    const bool push = m_useAreaTransformation && m_area;
    if (push)
        m_painter->pushTransformation(m_area->transformation());
    m_painter->fromPixels(x, y, wx, wy);
    if (push)
        m_painter->popTransformation();
}

// With shift held, a line snaps to the axis of its larger extent: from (0, 0) to (3, 8) the end
// becomes (0, 8). A tie gives a horizontal line.
void SgtTaskDrawFence::straighten(bool shift)
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::straighten");
    if (!shift || m_shape != LINE)
        return;
    if (std::fabs(m_y2 - m_y1) > std::fabs(m_x2 - m_x1))
        m_x2 = m_x1;
    else
        m_y2 = m_y1;
}

void SgtTaskDrawFence::reset()
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::reset");
    // The second draw erases the shape, and it needs m_area, so it comes before the fields are
    // cleared.
    if (m_drawn)
        drawShape();
    m_area = nullptr;
    m_state = EMPTY;
    m_drawn = false;
}

void SgtTaskDrawFence::areaRemoved(SgArea *area)
{
    // Unlike reset(), this does not erase, because drawing could use the transformation of the
    // removed area.
    CALL_STACK_SCOPE("SgtTaskDrawFence::areaRemoved");
    if (area != m_area)
        return;
    m_area = nullptr;
    m_state = EMPTY;
    m_drawn = false;
}

void SgtTaskDrawFence::mouseDoubleClickEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::mouseDoubleClickEvent");
}

void SgtTaskDrawFence::mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool,
                                        bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::mouseButtonEvent");
    if (button != 0 || !m_graphic)
        return;
    if (m_state == DRAGGING && m_area) {
        // A release outside the start area ends the shape at its border instead of cancelling it.
        clampToArea(m_area, &x, &y);
    }
    // A clamped point on a border shared with a neighbour still belongs to the start area.
    SgArea *p = m_state == DRAGGING && m_area && m_area->transformation()->containsDevice(x, y)
        ? m_area
        : m_graphic->areaAt(x, y);
    // A second press during a drag, or a release that resolves to another area, cancels the shape.
    if (m_state == DRAGGING && (p != m_area || pressed)) {
        reset();
        return;
    }
    if (!p)
        return;
    if (pressed) {
        m_area = p;
        convert(x, y, &m_x1, &m_y1);
        m_x2 = m_x1;
        m_y2 = m_y1;
        m_state = DRAGGING;
        m_drawn = false;
        return;
    }
    // A release with no press before it has no first corner and is ignored.
    if (m_state == EMPTY)
        return;
    if (m_drawn) {
        drawShape();
        m_drawn = false;
    }
    convert(x, y, &m_x2, &m_y2);
    straighten(shift);
    m_state = COMPLETE;
}

void SgtTaskDrawFence::mouseMoveEvent(int x, int y, bool shift, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::mouseMoveEvent");
    // Outside the start area the last shape stays on screen unchanged.
    if (m_state != DRAGGING || !m_graphic || m_graphic->areaAt(x, y) != m_area)
        return;
    if (m_drawn)
        drawShape();
    convert(x, y, &m_x2, &m_y2);
    straighten(shift);
    drawShape();
    m_drawn = true;
}

void SgtTaskDrawFence::wheelEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::wheelEvent");
}

void SgtTaskDrawFence::keyPressEvent(int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::keyPressEvent");
}

// Meant for a surface that has been repainted; if the shape were still there, this draw would
// erase it.
void SgtTaskDrawFence::redraw()
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::redraw");
    if (m_drawn)
        drawShape();
}

bool SgtTaskDrawFence::isComplete()
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::isComplete");
    return m_state == COMPLETE;
}

void SgtTaskDrawFence::setShape(int shape)
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::setShape");
    m_shape = shape;
}

int SgtTaskDrawFence::shape() const
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::shape");
    return m_shape;
}

void SgtTaskDrawFence::drawShape()
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::drawShape");
    const bool push = m_useAreaTransformation && m_area;
    if (push)
        m_painter->pushTransformation(m_area->transformation());
    m_painter->setStyle(m_style);
    m_painter->setXorMode(true);
    if (m_shape == LINE) {
        m_painter->drawWorldLine(m_x1, m_y1, m_x2, m_y2);
    } else if (m_shape == RECTANGLE) {
        m_painter->drawRect(m_x1, m_x2, m_y1, m_y2);
    } else if (m_shape == CIRCLE) {
        const double cx = (m_x1 + m_x2) / 2, cy = (m_y1 + m_y2) / 2;
        // The radius is half the diagonal, so the circle runs through both corners: (2, 2) and (8,
        // 10) give centre (5, 6) and radius 5.
        const double r = std::sqrt(std::pow((m_x2 - m_x1) / 2, 2) + std::pow((m_y2 - m_y1) / 2, 2));
        if (cx > 0 && cy > 0 && r > 0)
            m_painter->drawArc(cx, cy, r, r, -90, 250);
    }
    m_painter->setXorMode(false);
    if (push)
        m_painter->popTransformation();
}

void SgtTaskDrawFence::worldCorners(double *x1, double *y1, double *x2, double *y2) const
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::worldCorners");
    // Until the shape is complete the outputs are left untouched, so callers should check
    // isComplete() first.
    if (m_state != COMPLETE)
        return;
    *x1 = m_x1;
    *y1 = m_y1;
    *x2 = m_x2;
    *y2 = m_y2;
}

void SgtTaskDrawFence::deviceCorners(int *x1, int *y1, int *x2, int *y2) const
{
    CALL_STACK_SCOPE("SgtTaskDrawFence::deviceCorners");
    if (m_state != COMPLETE)
        return;
    const bool push = m_useAreaTransformation && m_area;
    if (push)
        m_painter->pushTransformation(m_area->transformation());
    m_painter->toPixels(m_x1, m_y1, x1, y1);
    m_painter->toPixels(m_x2, m_y2, x2, y2);
    if (push)
        m_painter->popTransformation();
}
