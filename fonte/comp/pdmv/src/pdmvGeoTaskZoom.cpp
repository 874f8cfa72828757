#include "pdmvGeoTaskZoom.h"

#include "callStack.h"

PdmvGeoTaskZoom::PdmvGeoTaskZoom(PdmvGraphic *host, SgPainter *painter) : PdmvTaskZoomBase(host, painter)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::PdmvGeoTaskZoom");
}

PdmvGeoTaskZoom::~PdmvGeoTaskZoom()
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::~PdmvGeoTaskZoom");
}

void PdmvGeoTaskZoom::setScale(int scale)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::setScale");
    m_scale = scale;
    emit scaleChanged(scale);
}

void PdmvGeoTaskZoom::clearZoomArea()
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::clearZoomArea");
    m_hasZoomArea = false;
    m_zoomArea = PdmvGeoZoomArea();
}

void PdmvGeoTaskZoom::setZoomArea(double minX, double maxX, double minY, double maxY)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::setZoomArea");
    m_hasZoomArea = true;
    m_zoomArea = PdmvGeoZoomArea{minX, maxX, minY, maxY};
}
