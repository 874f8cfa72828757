#include "pdmvTaskTop.h"

#include "callStack.h"
#include "sgArea.h"
#include "sgGraphic.h"
#include "sgPlotArea.h"
#include "sgtTaskDrawLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <list>

PdmvTaskTop::PdmvTaskTop(SgGraphic *graphic, SgPainter *painter)
    : m_graphic(graphic), m_painter(painter), m_line(new SgtTaskDrawLine(graphic, painter))
{
    CALL_STACK_SCOPE("PdmvTaskTop::PdmvTaskTop");
}

PdmvTaskTop::~PdmvTaskTop()
{
    CALL_STACK_SCOPE("PdmvTaskTop::~PdmvTaskTop");
}

bool PdmvTaskTop::handlesMode(int mode)
{
    CALL_STACK_SCOPE("PdmvTaskTop::handlesMode");
    return mode == 21 || mode == 22 || mode == 23;
}

void PdmvTaskTop::start(int mode)
{
    CALL_STACK_SCOPE("PdmvTaskTop::start");
    if (m_drawing) {
        stop();
        return;
    }
    if (handlesMode(m_mode))
        return;
    m_mode = mode;
    m_drawing = m_line.get();
    m_drawing->setOrientation(SgtTaskDrawLine::HORIZONTAL);
    m_drawing->reset();
    if (mode == 23)
        emit beginMarkerEdition();
    else if (mode == 21)
        emit beginLayerEdition();
    else if (mode == 22)
        emit beginLitoEdition();
}

void PdmvTaskTop::stop()
{
    CALL_STACK_SCOPE("PdmvTaskTop::stop");
    if (m_drawing) {
        m_drawing->reset();
        m_drawing = nullptr;
    }
    m_pressArea = nullptr;
    emit endTopEdition();
    m_mode = 0;
}

void PdmvTaskTop::endInteraction()
{
    CALL_STACK_SCOPE("PdmvTaskTop::endInteraction");
    stop();
}

void PdmvTaskTop::reset()
{
    CALL_STACK_SCOPE("PdmvTaskTop::reset");
}

void PdmvTaskTop::mouseDoubleClickEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvTaskTop::mouseDoubleClickEvent");
}

SgArea *PdmvTaskTop::wellAreaAt(int x, int y, double *depth) const
{
    CALL_STACK_SCOPE("PdmvTaskTop::wellAreaAt");
    if (!m_graphic)
        return nullptr;
    // A copy: a slot of the signals may change the graphic's list.
    const std::list<SgArea *> areas = m_graphic->areas();
    for (SgArea *area : areas) {
        if (area->name().find("wellTracks") == std::string::npos)
            continue;
        double values[64] = {0};
        auto *plot = dynamic_cast<SgPlotArea *>(area);
        const bool hit = plot ? plot->processEvent(x, y, values, m_painter) : false;
        if (hit) {
            *depth = values[0];
            return area;
        }
    }
    return nullptr;
}

bool PdmvTaskTop::depthInArea(SgPlotArea *area, int x, int y, double *depth) const
{
    CALL_STACK_SCOPE("PdmvTaskTop::depthInArea");
    if (!area || !m_graphic)
        return false;
    const std::list<SgArea *> &areas = m_graphic->areas();
    if (std::find(areas.begin(), areas.end(), area) == areas.end())
        return false;
    double values[64] = {0};
    if (!area->processEvent(x, y, values, m_painter))
        return false;
    *depth = values[0];
    return true;
}

void PdmvTaskTop::picked(int x, int y)
{
    CALL_STACK_SCOPE("PdmvTaskTop::picked");
    double depth = 0;
    SgArea *found = wellAreaAt(x, y, &depth);
    if (!found)
        return;
    auto *area = dynamic_cast<SgPlotArea *>(found);
    // The grab tolerance as a depth span: the rows a few pixels above and below, whichever lies
    // inside the area.
    double tolerance = 0;
    for (int dy : {kTopGrabPixels, -kTopGrabPixels}) {
        double other = 0;
        if (depthInArea(area, x, y + dy, &other)) {
            tolerance = std::max(tolerance, std::fabs(other - depth));
        }
    }
    m_pressArea = area;
    m_pressX = x;
    m_pressY = y;
    m_dragged = false;
    emit topClicked(depth, area);
    emit topPressed(depth, tolerance, area);
}

void PdmvTaskTop::mouseButtonEvent(int x, int y, int button, bool pressed, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvTaskTop::mouseButtonEvent");
    if (button != 0)
        return;
    if (pressed) {
        picked(x, y);
        return;
    }
    SgPlotArea *area = m_pressArea;
    m_pressArea = nullptr;
    if (!area)
        return;
    const bool dragged = m_dragged || std::abs(y - m_pressY) >= kTopDragPixels;
    // The depth at the release row, read in the pressed area even when the cursor left it
    // sideways; a release above or below the area, or after the area left the graphic, ends
    // the press without a drag.
    double depth = 0;
    if (depthInArea(area, m_pressX, y, &depth))
        emit topReleased(depth, dragged, area);
    else
        emit topReleased(depth, false, nullptr);
}

void PdmvTaskTop::mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("PdmvTaskTop::mouseMoveEvent");
    if (m_pressArea && std::abs(y - m_pressY) >= kTopDragPixels)
        m_dragged = true;
    if (m_drawing)
        m_drawing->mouseMoveEvent(x, y, shift, ctrl, alt);
}

void PdmvTaskTop::wheelEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvTaskTop::wheelEvent");
}

void PdmvTaskTop::keyPressEvent(int key, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvTaskTop::keyPressEvent");
    stopOnEscape(key);
}

void PdmvTaskTop::draw(bool)
{
    CALL_STACK_SCOPE("PdmvTaskTop::draw");
    if (m_drawing)
        m_drawing->redraw();
}

void PdmvTaskTop::resized()
{
    CALL_STACK_SCOPE("PdmvTaskTop::resized");
}

bool PdmvTaskTop::isFinished()
{
    CALL_STACK_SCOPE("PdmvTaskTop::isFinished");
    return !m_drawing;
}

bool PdmvTaskTop::canStayUnder(int)
{
    CALL_STACK_SCOPE("PdmvTaskTop::canStayUnder");
    return false;
}
