/*
 * Lets the user click a polyline or a set of marks, with a rubber segment from the last vertex to
 * the cursor. Everything is painted in exclusive-or mode, so drawPicture both shows and erases:
 * the button and move handlers call it with the old state, change the members, and call it again
 * with the new state. m_drawing tells whether a picture is on the screen, m_moved whether it
 * includes the rubber segment, and m_done whether the line is finished. The vertex lists and the
 * area pointer are shared with SgtTaskDrawSnap.
 */
#include "sgtTaskDrawPolyline.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgGraphic.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgTransformation.h"

#include <cmath>

SgtTaskDrawPolyline::SgtTaskDrawPolyline(SgGraphic *graphic, SgPainter *painter)
    : SgtTaskDrawSnap(graphic, painter), m_lineStyle(newPenStyle(SgColor(255, 255, 0))),
      m_markStyle(new SgMarkStyle(MS_SQUARE | MS_SOLID_SQUARE, 2.0, MM,
                                  new SgPen(SgColor(0, 0, 0), LS_CONTINUOUS, 0.1, MM),
                                  new SgBrush(SgColor(255, 255, 255))))
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::SgtTaskDrawPolyline");
}

SgtTaskDrawPolyline::~SgtTaskDrawPolyline()
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::~SgtTaskDrawPolyline");
    delete m_lineStyle;
    delete m_markStyle;
}

// Moves a point into x >= 0, y >= 0 unless m_allowNegative is set: (-3, 5) becomes (0, 5).
void SgtTaskDrawPolyline::clampNegative(double *x, double *y) const
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::clampNegative");
    if (m_allowNegative)
        return;
    if (*x < 0)
        *x = 0;
    if (*y < 0)
        *y = 0;
}

void SgtTaskDrawPolyline::drawMarkAt(double x, double y)
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::drawMarkAt");
    m_painter->setStyle(m_markStyle);
    // Switched off again right after the mark, so that later drawing with the shared painter is
    // not inverted.
    m_painter->setXorMode(true);
    m_painter->drawMark(x, y, m_markStyle->type(), m_markStyle->size(), m_markStyle->sizeUnit());
    m_painter->setXorMode(false);
}

void SgtTaskDrawPolyline::drawWhole()
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::drawWhole");
    const size_t n = m_xs.size();
    if (n == 0)
        return;
    // A single vertex has no segment to show, so it appears as a mark. When the second vertex
    // comes, the erasing call is made while n is still 1 and so removes that mark.
    if (n == 1) {
        drawMarkAt(m_xs[0], m_ys[0]);
        return;
    }
    if (m_marksOnly) {
        for (size_t i = 0; i < n; ++i)
            drawMarkAt(m_xs[i], m_ys[i]);
        return;
    }
    m_painter->setStyle(m_lineStyle);
    m_painter->setXorMode(true);
    for (size_t i = 1; i < n; ++i)
        m_painter->drawWorldLine(m_xs[i - 1], m_ys[i - 1], m_xs[i], m_ys[i]);
    // The closing side waits for m_done and needs three vertices: with two it would run over the
    // only segment again and, in exclusive-or mode, wipe it out.
    if (!m_open && m_done && n >= 3)
        m_painter->drawWorldLine(m_xs[n - 1], m_ys[n - 1], m_xs[0], m_ys[0]);
    m_painter->setXorMode(false);
}

// Draws the stored vertices plus the rubber segment. A second call with the same state undoes the
// first, so no member read here may change between a drawing and its erasing.
void SgtTaskDrawPolyline::drawPicture()
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::drawPicture");
    drawWhole();
    if (m_marksOnly || !m_moved || m_xs.empty())
        return;
    m_painter->setStyle(m_lineStyle);
    m_painter->setXorMode(true);
    m_painter->drawWorldLine(m_xs.back(), m_ys.back(), m_curX, m_curY);
    m_painter->setXorMode(false);
}

// Drops the line without touching the screen. m_open, m_marksOnly and m_allowNegative are left
// alone, so the next line follows the same rules.
void SgtTaskDrawPolyline::forget()
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::forget");
    m_area = nullptr;
    m_done = false;
    m_drawing = false;
    m_moved = false;
    m_xs.clear();
    m_ys.clear();
}

void SgtTaskDrawPolyline::reset()
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::reset");
    // Erasing needs the vertices, so it has to come before forget clears them.
    if (m_drawing)
        drawPicture();
    forget();
}

void SgtTaskDrawPolyline::areaRemoved(SgArea *area)
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::areaRemoved");
    if (area != m_area)
        return;
    // Nothing is erased here, unlike in reset, because the area that held the picture is going
    // away.
    forget();
    clearSnap();
}

// Starts a new line at this point instead of extending the current one: reset erases and empties
// the old line, so exactly one vertex is stored afterwards.
void SgtTaskDrawPolyline::addVertex(double x, double y)
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::addVertex");
    reset();
    SgtTaskDrawSnap::addVertex(x, y);
    m_prevX = m_curX = x;
    m_prevY = m_curY = y;
    m_drawing = true;
    // Shown like every other vertex, so that erasing it later leaves no trace.
    drawPicture();
}

void SgtTaskDrawPolyline::mouseDoubleClickEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::mouseDoubleClickEvent");
}

// Acts on presses only. Button 1 does nothing, button 2 ends a line that has at least one vertex,
// and any other button places a vertex or closes the line.
void SgtTaskDrawPolyline::mouseButtonEvent(int x, int y, int button, bool pressed, bool, bool,
                                           bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::mouseButtonEvent");
    if (!pressed || button == 1)
        return;
    if (m_xs.empty())
        clearSnap();
    if (button == 2) {
        if (!m_xs.empty())
            finish();
        return;
    }
    SgArea *p = m_graphic ? m_graphic->areaAt(x, y) : nullptr;
    // Once the first click has set the area, clicks in other areas are ignored.
    if (!p || (m_area && p != m_area))
        return;
    if (m_xs.empty())
        m_area = p;
    double wx = 0, wy = 0;
    m_painter->fromPixels(x, y, &wx, &wy);
    clearSnap();
    SgTransformation *t = m_painter->transformation();
    // A click near the first vertex closes the line instead of adding a point. Near means within
    // 1% of the world window on both axes: with a window 200 wide and 50 high, less than 2 away in
    // x and less than 0.5 in y. fabs keeps the limits positive when a window size is negative.
    if (!m_open && m_xs.size() >= 2 && t
        && std::fabs(wx - m_xs[0]) < 0.01 * std::fabs(t->worldWidth())
        && std::fabs(wy - m_ys[0]) < 0.01 * std::fabs(t->worldHeight())) {
        finish();
        return;
    }
    clampNegative(&wx, &wy);
    // The picture on the screen is always erased whole and drawn whole: exclusive-or pairs.
    if (m_drawing)
        drawPicture();
    // The base version only appends; this class's own addVertex would drop the vertices placed so
    // far.
    SgtTaskDrawSnap::addVertex(wx, wy);
    m_drawing = true;
    m_prevX = m_curX = wx;
    m_prevY = m_curY = wy;
    m_moved = false;
    drawPicture();
}

void SgtTaskDrawPolyline::finish()
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::finish");
    // Erases while m_done and m_moved still have their old values. The second drawPicture then
    // leaves out the rubber segment and adds the closing side if the line is not open.
    if (m_drawing)
        drawPicture();
    m_done = true;
    m_moved = false;
    if (m_drawing)
        drawPicture();
}

void SgtTaskDrawPolyline::mouseMoveEvent(int x, int y, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::mouseMoveEvent");
    SgArea *p = m_graphic ? m_graphic->areaAt(x, y) : nullptr;
    if (!p || (m_area && p != m_area) || m_done)
        return;
    double wx = 0, wy = 0;
    m_painter->fromPixels(x, y, &wx, &wy);
    clampNegative(&wx, &wy);
    // The old rubber segment has to go before m_curX and m_curY change, since its end point is
    // known only from them. Before the first vertex nothing is drawn and only the position is
    // recorded.
    if (m_drawing)
        drawPicture();
    m_prevX = m_curX;
    m_prevY = m_curY;
    m_curX = wx;
    m_curY = wy;
    m_moved = true;
    if (m_drawing)
        drawPicture();
}

void SgtTaskDrawPolyline::wheelEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::wheelEvent");
}

void SgtTaskDrawPolyline::keyPressEvent(int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::keyPressEvent");
}

// Meant for a screen that has just been repainted: the old picture is gone, so it is drawn once
// with no erasing call before it.
void SgtTaskDrawPolyline::redraw()
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::redraw");
    if (!m_drawing)
        return;
    // The rubber segment collapses onto the last vertex.
    if (!m_xs.empty()) {
        m_curX = m_xs.back();
        m_curY = m_ys.back();
    }
    m_moved = false;
    drawPicture();
}

bool SgtTaskDrawPolyline::isComplete()
{
    CALL_STACK_SCOPE("SgtTaskDrawPolyline::isComplete");
    return m_done;
}
