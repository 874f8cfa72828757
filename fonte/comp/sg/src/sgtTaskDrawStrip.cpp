/*
 * Selects a band between two lines of the same orientation, each handled by a line task of its
 * own. m_count is the number of lines already placed and decides who gets the mouse events:
 * m_first at 0, m_second at 1, and neither at 2 until reset. The band can be made with two clicks
 * or with one drag, where the release places the second line.
 */
#include "sgtTaskDrawStrip.h"

#include "callStack.h"
#include "sgArea.h"
#include "sgTransformation.h"

#include <algorithm>
#include <cstdlib>

SgtTaskDrawStrip::SgtTaskDrawStrip(SgGraphic *graphic, SgPainter *painter)
    : m_first(graphic, painter), m_second(graphic, painter)
{
    CALL_STACK_SCOPE("SgtTaskDrawStrip::SgtTaskDrawStrip");
}

SgtTaskDrawStrip::~SgtTaskDrawStrip() = default;

void SgtTaskDrawStrip::reset()
{
    CALL_STACK_SCOPE("SgtTaskDrawStrip::reset");
    m_first.reset();
    m_second.reset();
    m_count = 0;
}

void SgtTaskDrawStrip::areaRemoved(SgArea *area)
{
    CALL_STACK_SCOPE("SgtTaskDrawStrip::areaRemoved");
    // Both lines must handle the removal first, since fixed() is asked afterwards to see whether
    // one of them was lost.
    m_first.areaRemoved(area);
    m_second.areaRemoved(area);
    // A band with a lost line starts over.
    if ((m_count >= 1 && !m_first.fixed()) || (m_count >= 2 && !m_second.fixed()))
        reset();
}

void SgtTaskDrawStrip::mouseDoubleClickEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawStrip::mouseDoubleClickEvent");
}

void SgtTaskDrawStrip::mouseButtonEvent(int x, int y, int button, bool pressed, bool shift,
                                        bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("SgtTaskDrawStrip::mouseButtonEvent");
    if (m_count == 0) {
        m_first.mouseButtonEvent(x, y, button, pressed, shift, ctrl, alt);
        // The position is kept to tell a drag from a click when the button is released. The event
        // that places the first line is not passed on to the second.
        if (m_first.fixed()) {
            m_count = 1;
            m_pressX = x;
            m_pressY = y;
        }
        return;
    }
    if (m_count != 1)
        return;
    if (!pressed) {
        // Press and release are the two lines of a drag; a release where the press was ends
        // the first click of two.
        const int moved = m_orientation == SgtTaskDrawLine::VERTICAL ? x - m_pressX : y - m_pressY;
        // Only movement across the lines counts: sliding along a vertical line changes y alone, so
        // moved is 0 and the release is ignored.
        if (button != 0 || std::abs(moved) < kDragDistance)
            return;
        // From here on the release acts as the press that places the second line.
        pressed = true;
    }
    m_second.mouseButtonEvent(x, y, button, pressed, shift, ctrl, alt);
    // A position the second line did not accept is clamped to the first line's area and tried once
    // more, so that a drag may end outside that area.
    if (!m_second.fixed() && m_first.area()) {
        clampToArea(m_first.area(), &x, &y);
        m_second.mouseButtonEvent(x, y, button, pressed, shift, ctrl, alt);
    }
    if (!m_second.fixed())
        return;
    SgArea *a = m_second.area();
    // Lines in two different areas form a band only if linking is on and the areas are linked.
    // Otherwise everything starts over, and this same event is used to place the first line of a
    // new band.
    if (a != m_first.area() && (!m_first.linkAreas() || !m_first.isLinked(a))) {
        reset();
        m_first.mouseButtonEvent(x, y, button, pressed, shift, ctrl, alt);
        m_count = m_first.fixed() ? 1 : 0;
        m_pressX = x;
        m_pressY = y;
        return;
    }
    m_count = 2;
}

void SgtTaskDrawStrip::mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("SgtTaskDrawStrip::mouseMoveEvent");
    if (m_count == 0)
        m_first.mouseMoveEvent(x, y, shift, ctrl, alt);
    else if (m_count == 1)
        m_second.mouseMoveEvent(x, y, shift, ctrl, alt);
}

void SgtTaskDrawStrip::wheelEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawStrip::wheelEvent");
}

void SgtTaskDrawStrip::keyPressEvent(int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawStrip::keyPressEvent");
}

void SgtTaskDrawStrip::redraw()
{
    CALL_STACK_SCOPE("SgtTaskDrawStrip::redraw");
    m_first.redraw();
    m_second.redraw();
}

bool SgtTaskDrawStrip::isComplete()
{
    CALL_STACK_SCOPE("SgtTaskDrawStrip::isComplete");
    return m_count == 2;
}

// The orientation is kept here too, because the drag test in mouseButtonEvent picks its axis by
// it. All three copies have to agree.
void SgtTaskDrawStrip::setOrientation(int orientation)
{
    CALL_STACK_SCOPE("SgtTaskDrawStrip::setOrientation");
    m_orientation = orientation;
    m_first.setOrientation(orientation);
    m_second.setOrientation(orientation);
}

void SgtTaskDrawStrip::deviceRange(int *first, int *second) const
{
    CALL_STACK_SCOPE("SgtTaskDrawStrip::deviceRange");
    // Neither output is written unless both lines are fixed, so callers should ask isComplete
    // first or preset the values. The results follow the order in which the lines were placed and
    // are not sorted.
    if (!m_first.fixed() || !m_second.fixed())
        return;
    m_first.devicePosition(first);
    m_second.devicePosition(second);
}
