#include "pdmvTaskTop.h"

#include "callStack.h"
#include "sgArea.h"
#include "sgGraphic.h"
#include "sgPlotArea.h"
#include "sgtTaskDrawLine.h"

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

void PdmvTaskTop::picked(int x, int y)
{
    CALL_STACK_SCOPE("PdmvTaskTop::picked");
    double depth = 0;
    if (SgArea *area = wellAreaAt(x, y, &depth))
        emit topClicked(depth, dynamic_cast<SgPlotArea *>(area));
}

void PdmvTaskTop::mouseButtonEvent(int x, int y, int button, bool pressed, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvTaskTop::mouseButtonEvent");
    if (pressed && button == 0)
        picked(x, y);
}

void PdmvTaskTop::mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("PdmvTaskTop::mouseMoveEvent");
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
