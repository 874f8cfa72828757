/*
 * Tracks one point under the mouse, in the world coordinates of the area it lies in. Move and
 * wheel events look up the area at the pixel and convert the pixel through locate, and position
 * hands the result out. isComplete reports whether m_area is set; without an area, m_x and m_y may
 * be left over from an earlier point.
 */
#include "sgtTaskDrawPoint.h"

#include "callStack.h"
#include "sgArea.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"

SgtTaskDrawPoint::SgtTaskDrawPoint(SgGraphic *graphic, SgPainter *painter)
    : m_graphic(graphic), m_painter(painter),
      m_style(newPenStyle(SgColor(255, 255, 255)))
{
    CALL_STACK_SCOPE("SgtTaskDrawPoint::SgtTaskDrawPoint");
}

SgtTaskDrawPoint::~SgtTaskDrawPoint()
{
    CALL_STACK_SCOPE("SgtTaskDrawPoint::~SgtTaskDrawPoint");
    delete m_style;
}

void SgtTaskDrawPoint::locate(SgArea *area, int x, int y)
{
    CALL_STACK_SCOPE("SgtTaskDrawPoint::locate");
    // The area's own transformation has to be in force while the pixel is converted; the pop then
    // gives the painter back the one it had before.
    m_painter->pushTransformation(area->transformation());
    m_painter->fromPixels(x, y, &m_x, &m_y);
    m_painter->popTransformation();
}

void SgtTaskDrawPoint::reset()
{
    CALL_STACK_SCOPE("SgtTaskDrawPoint::reset");
    m_area = nullptr;
    m_drawn = false;
}

void SgtTaskDrawPoint::areaRemoved(SgArea *area)
{
    CALL_STACK_SCOPE("SgtTaskDrawPoint::areaRemoved");
    // m_area is a plain pointer that is never deleted here, so it must not outlive the removal of
    // its area.
    if (area == m_area)
        reset();
}

void SgtTaskDrawPoint::mouseDoubleClickEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawPoint::mouseDoubleClickEvent");
}

void SgtTaskDrawPoint::mouseButtonEvent(int x, int y, int button, bool pressed, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawPoint::mouseButtonEvent");
    if (button != 0 || !m_graphic)
        return;
    m_area = m_graphic->areaAt(x, y);
    // A press wipes the area just looked up; only the release of button 0 keeps it.
    if (pressed)
        reset();
}

void SgtTaskDrawPoint::mouseMoveEvent(int x, int y, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawPoint::mouseMoveEvent");
    SgArea *p = m_graphic ? m_graphic->areaAt(x, y) : nullptr;
    // Outside every area the last point stays as it was, whereas wheelEvent clears m_area there.
    if (!p)
        return;
    m_area = p;
    locate(p, x, y);
}

void SgtTaskDrawPoint::wheelEvent(int x, int y, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawPoint::wheelEvent");
    m_area = m_graphic ? m_graphic->areaAt(x, y) : nullptr;
    if (m_area)
        locate(m_area, x, y);
}

void SgtTaskDrawPoint::keyPressEvent(int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawPoint::keyPressEvent");
}

void SgtTaskDrawPoint::redraw()
{
    CALL_STACK_SCOPE("SgtTaskDrawPoint::redraw");
}

bool SgtTaskDrawPoint::isComplete()
{
    CALL_STACK_SCOPE("SgtTaskDrawPoint::isComplete");
    return m_area != nullptr;
}

void SgtTaskDrawPoint::position(double *x, double *y) const
{
    CALL_STACK_SCOPE("SgtTaskDrawPoint::position");
    *x = m_x;
    *y = m_y;
}
