#include "pdmvGeoTaskZoom.h"

#include "callStack.h"
#include "pdmvGeoGraphicScale.h"

#include <QSettings>

#include <climits>
#include <cmath>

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
    m_exactScale = scale;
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

double PdmvGeoTaskZoom::degreesToMetres(double degrees)
{
    return std::fabs(degrees) * 3.14 * 6371000.0 / 180.0;
}

void PdmvGeoTaskZoom::clampLongitude(double &a, double &b)
{
    if (a > 180) {
        b -= a - 180;
        a = 180;
    } else if (a < -180) {
        b -= a + 180;
        a = -180;
    }
}

bool PdmvGeoTaskZoom::denominatorFor(double groundMm, int pixels, double dpi, int *denominator)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::denominatorFor");
    *denominator = 0;
    if (pixels <= 0 || dpi <= 0)
        return true;
    const double value = groundMm / pixels * dpi / 25.4;
    // A NaN or an extent beyond an int is an overflow, never a silent 0.
    if (!std::isfinite(value) || std::fabs(value) > double(INT_MAX))
        return false;
    *denominator = int(value);
    return true;
}

bool PdmvGeoTaskZoom::scaleReported(const QString &projectionText, bool geographic)
{
    return PdmvGeoGraphicScale::kindOf(projectionText, geographic) != PdmvGeoGraphicScale::OtherProjection;
}

double PdmvGeoTaskZoom::effectiveDpi(double physicalDpi)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::effectiveDpi");
    bool ok = false;
    const double dpi = QSettings().value(QStringLiteral("display/dpiOverride")).toDouble(&ok);
    return ok && dpi > 0 ? dpi : physicalDpi;
}

double PdmvGeoTaskZoom::neededPixels(double groundMm, double scale, double dpi)
{
    return scale > 0 ? dpi * (groundMm / scale) / 25.4 : 0.0;
}

bool PdmvGeoTaskZoom::zoomByFactor(double factor)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::zoomByFactor");
    if (m_exactScale <= 0 || factor <= 0)
        return false;
    const double next = m_exactScale * factor;
    if (!std::isfinite(next) || next > double(INT_MAX) || next < 1)
        return false;
    m_exactScale = next;
    m_scale = int(next);
    m_fitted = false;
    emit scaleChanged(m_scale);
    return true;
}
