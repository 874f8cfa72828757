#include "pdmvEventChartTasks.h"

#include "sgPlotArea.h"

namespace {
constexpr int kLeftButton = 0;
} // namespace

PdmvTaskMouseEvent::PdmvTaskMouseEvent(SgPlotArea *area, SgPainter *painter)
    : QObject(nullptr), m_area(area), m_painter(painter)
{
    if (m_area)
        observe(m_area, 0);
}

PdmvTaskMouseEvent::~PdmvTaskMouseEvent()
{
    if (m_area)
        stopObserving(m_area, 0);
}

void PdmvTaskMouseEvent::observedDestroyed(SgObserver *subject)
{
    if (subject == m_area)
        m_area = nullptr;
    SgtTask::observedDestroyed(subject);
}

bool PdmvTaskMouseEvent::toWorld(int x, int y, double *xw, std::vector<double> *yw) const
{
    return m_area && m_painter && m_area->processEvent(x, y, xw, yw, m_painter);
}

void PdmvTaskMouseEvent::mouseDoubleClickEvent(int x, int y, int button, bool, bool, bool)
{
    double xw = 0.0;
    std::vector<double> yw;
    if (button == kLeftButton && toWorld(x, y, &xw, &yw))
        emit mouseDoubleClicked(xw, yw, x, y);
}

void PdmvTaskMouseEvent::mouseButtonEvent(int x, int y, int button, bool pressed, bool, bool, bool)
{
    double xw = 0.0;
    std::vector<double> yw;
    if (button == kLeftButton && pressed && toWorld(x, y, &xw, &yw))
        emit mousePressed(xw, yw, x, y);
}

PdmvEventChartTaskZoom::PdmvEventChartTaskZoom(PdmvGraphic *host, SgPainter *painter)
    : PdmvTaskZoomBase(host, painter)
{
}

PdmvEventChartTaskZoom::~PdmvEventChartTaskZoom() = default;

void PdmvEventChartTaskZoom::zoomOut(SgPlotArea *area)
{
    PdmvTaskZoomBase::wheelZoomOut(area, true, false);
}

void PdmvEventChartTaskZoom::wheelZoomOut(SgPlotArea *area, bool, bool)
{
    PdmvTaskZoomBase::wheelZoomOut(area, true, false);
}

void PdmvEventChartTaskZoom::wheelZoomIn(SgPlotArea *area, bool, bool)
{
    PdmvTaskZoomBase::wheelZoomIn(area, true, false);
}
