#include "pdmvGeoTaskZoom.h"

#include "callStack.h"
#include "pdmvGeoGraphicScale.h"

#include <QSettings>

#include <algorithm>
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
    // Full pi: the rounded 3.14 made every ground length 0.05 % short.
    return std::fabs(degrees) * M_PI * 6371000.0 / 180.0;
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

namespace {
void appendWarning(QString &warnings, const QString &text)
{
    if (!warnings.isEmpty())
        warnings += QStringLiteral("\r\n");
    warnings += text;
}

// Ground metres along the meridian per degree, as the canvas widening converts them.
constexpr double kMetresPer180Degrees = M_PI * 6371000.0;

// Widens [low, high] about its centre by ratio, through ground metres.
void widenToFill(double &low, double &high, double ratio, double groundMm, bool geographic)
{
    const double metres = groundMm / 1000.0;
    const double wider = geographic ? ratio * metres * 180.0 / kMetresPer180Degrees : ratio * metres;
    const double half = (wider - (geographic ? high - low : metres)) / 2;
    low -= half;
    high += half;
}
}

PdmvGeoScaleResult PdmvGeoTaskZoom::computeScale(double groundWidthMm, double groundHeightMm, const QSize &viewport,
                                                 const QSize &device, double dpiX, double dpiY, bool geographic)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::computeScale");
    PdmvGeoScaleResult out;
    int nh = 0, nv = 0;
    if (!denominatorFor(groundWidthMm, viewport.width(), dpiX, &nh))
        appendWarning(out.warnings, tr("Os limites do mapa geram uma escala horizontal muito grande. Verifique as "
                                       "coordenadas dos poços ou dos dados geográficos."));
    if (!denominatorFor(groundHeightMm, viewport.height(), dpiY, &nv))
        appendWarning(out.warnings, tr("Os limites do mapa geram uma escala vertical muito grande. Verifique as "
                                       "coordenadas dos poços ou dos dados geográficos."));
    out.scale = geographic ? std::max(nh, nv) : std::min(nh, nv);
    const double width = neededPixels(groundWidthMm, out.scale, dpiX);
    const double height = neededPixels(groundHeightMm, out.scale, dpiY);
    if ((width < double(INT_MAX) && int(width) > device.width()) || height > device.height())
        out.scale = std::max(nh, nv);
    return out;
}

PdmvGeoCanvasFit PdmvGeoTaskZoom::fitCanvas(const PdmvGeoZoomArea &limits, double groundWidthMm,
                                            double groundHeightMm, double scale, const QSize &device, double dpiX,
                                            double dpiY, bool geographic)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::fitCanvas");
    PdmvGeoCanvasFit out;
    out.limits = limits;
    const double width = neededPixels(groundWidthMm, scale, dpiX);
    const double height = neededPixels(groundHeightMm, scale, dpiY);
    PdmvGeoZoomArea &l = out.limits;
    if (width > 0 && width < device.width()) {
        widenToFill(l.minX, l.maxX, device.width() / width, groundWidthMm, geographic);
        if (geographic) {
            clampLongitude(l.minX, l.maxX);
            clampLongitude(l.maxX, l.minX);
        }
    }
    if (height > 0 && height < device.height())
        widenToFill(l.minY, l.maxY, device.height() / height, groundHeightMm, geographic);
    if (std::isfinite(height) && height >= 0 && height < double(INT_MAX))
        out.height = int(height);
    else
        appendWarning(out.warnings, tr("Altura de visualização do mapa muito grande. Verifique as coordenadas dos "
                                       "poços ou dos dados geográficos."));
    if (std::isfinite(width) && width >= 0 && width < double(INT_MAX))
        out.width = int(width);
    else
        appendWarning(out.warnings, tr("Largura de visualização do mapa muito grande. Verifique as coordenadas dos "
                                       "poços ou dos dados geográficos."));
    return out;
}
