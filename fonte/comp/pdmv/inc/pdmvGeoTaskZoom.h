#ifndef PDMVGEOTASKZOOM_H
#define PDMVGEOTASKZOOM_H

#include "pdmvExport.h"
#include "pdmvTaskZoomBase.h"

#include <QSize>
#include <QString>

// The bounds of a map's zoom area in the world units of its axes.
struct PdmvGeoZoomArea
{
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    bool operator==(const PdmvGeoZoomArea &o) const
    {
        return minX == o.minX && maxX == o.maxX && minY == o.minY && maxY == o.maxY;
    }
};

// N with the warnings of its computation; a canvas size with the warnings of its fitting.
struct PdmvGeoScaleResult
{
    double scale = 0;
    QString warnings;
};

struct PdmvGeoCanvasFit
{
    PdmvGeoZoomArea limits;
    // 0 where the length does not fit an int.
    int width = 0;
    int height = 0;
    QString warnings;
};

// The zoom task of a map: the scale the map is shown at (1:scale) and the optional zoom area.
class PDMV_EXPORT PdmvGeoTaskZoom : public PdmvTaskZoomBase
{
    Q_OBJECT

public:
    PdmvGeoTaskZoom(PdmvGraphic *host, SgPainter *painter);
    ~PdmvGeoTaskZoom() override;

    using PdmvTaskZoomBase::setZoomArea;
    int scale() const { return m_scale; }
    // Stores the scale and reports it through scaleChanged.
    void setScale(int scale);
    // Nothing when there is no zoom area.
    void clearZoomArea();
    void setZoomArea(double minX, double maxX, double minY, double maxY);

    // Ground metres of a difference of degrees on the sphere the map's true scale uses
    // (the factor 3.14 is the one the stored scales were made with).
    static double degreesToMetres(double degrees);
    // Keeps a in [-180, 180], moving its excess onto b.
    static void clampLongitude(double &a, double &b);
    // int(groundMm / pixels x dpi / 25.4); false when that does not fit an int.
    static bool denominatorFor(double groundMm, int pixels, double dpi, int *denominator);
    // The chooser shows N only for geographic and UTM maps.
    static bool scaleReported(const QString &projectionText, bool geographic);
    // "display/dpiOverride" when it holds a positive number, otherwise the screen's physical dpi.
    static double effectiveDpi(double physicalDpi);
    // The needed canvas length in pixels of groundMm at 1:scale, not truncated.
    static double neededPixels(double groundMm, double scale, double dpi);

    // N for a ground extent in mm shown in a viewport: the larger denominator for a geographic
    // map, the smaller for a projected one unless its canvas would not fit the device.
    static PdmvGeoScaleResult computeScale(double groundWidthMm, double groundHeightMm, const QSize &viewport,
                                           const QSize &device, double dpiX, double dpiY, bool geographic);
    // The limits widened so that the map fills the device at 1:scale (a larger window shows more
    // map at the same N) and the virtual canvas size the map needs.
    static PdmvGeoCanvasFit fitCanvas(const PdmvGeoZoomArea &limits, double groundWidthMm, double groundHeightMm,
                                      double scale, const QSize &device, double dpiX, double dpiY, bool geographic);

    double exactScale() const { return m_exactScale; }
    // False after any zoom by a factor; true again after the full view.
    bool fitted() const { return m_fitted; }
    void setFitted(bool fitted) { m_fitted = fitted; }
    // N x factor (0.75 zooms in, 1.5 out), reported through scaleChanged; false while N is not
    // yet known.
    bool zoomByFactor(double factor);
    // Null while there is no zoom area.
    const PdmvGeoZoomArea *zoomAreaBounds() const { return m_hasZoomArea ? &m_zoomArea : nullptr; }

signals:
    void scaleChanged(int scale);

private:
    int m_scale = 0;
    double m_exactScale = 0;
    bool m_fitted = true;
    bool m_hasZoomArea = false;
    PdmvGeoZoomArea m_zoomArea;
};

#endif
