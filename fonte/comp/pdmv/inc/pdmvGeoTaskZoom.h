#ifndef PDMVGEOTASKZOOM_H
#define PDMVGEOTASKZOOM_H

#include "pdmvExport.h"
#include "pdmvTaskZoomBase.h"

#include <QPointer>
#include <QSize>
#include <QString>

class PdmProject;
class SgAxe;
class PdmvGeoZoomState;
class SgPolygon;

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

// The zoom task of a map: the scale the map is shown at (1:scale) and the zoom area, an invisible
// polygon that fixes the axes' limits. With a map (project, host with a scroll canvas, axes) every
// zoom sets N and sizes the virtual canvas so that the extent is drawn at 1:N; the user scrolls.
class PDMV_EXPORT PdmvGeoTaskZoom : public PdmvTaskZoomBase
{
    Q_OBJECT

public:
    PdmvGeoTaskZoom(PdmvGraphic *host, SgPainter *painter);
    PdmvGeoTaskZoom(PdmProject *project, PdmvGraphic *host, SgPainter *painter, SgAxe *vAxe, SgAxe *hAxe);
    ~PdmvGeoTaskZoom() override;

    using PdmvTaskZoomBase::setZoomArea;
    int scale() const { return m_scale; }
    // The chooser's scale: with a map the extent is taken again with its margin and the canvas
    // fitted to N; without one N is only stored. Reported through scaleChanged.
    void setScale(int scale);
    // N as it was (history, saved state): stored and reported, nothing recomputed.
    void restoreScale(double scale);
    // Nothing when there is no zoom area.
    void clearZoomArea();
    void setZoomArea(double minX, double maxX, double minY, double maxY);
    // The scale polygon "ScaleMapSeries", a limits series of both axes; removed with the area.
    void setScaleLimits(double minX, double maxX, double minY, double maxY) { setZoomArea(minX, maxX, minY, maxY); }
    void removeScalePolygon() { clearZoomArea(); }
    SgPolygon *scalePolygon() const { return m_scalePolygon; }
    // The viewer leaves its axes before it deletes the display.
    void detachMap();
    bool updatesEnabled() const { return m_updatesEnabled; }
    void setUpdatesEnabled(bool on) { m_updatesEnabled = on; }
    bool geographic() const;

    // Map operations (nothing without a map).
    // Recomputes N from the map's content with a 10 % margin and fits the canvas.
    void fitToContent();
    // A layer shown or hidden: the view keeps N and the place it shows, fitted or zoomed, its
    // extent grown to the new content where that lies further out; a map not yet laid out is
    // fitted (mapUpdated).
    void layersChanged();
    // Widens the limits so that a view larger than the needed canvas is filled at the same N.
    void viewResized();
    void zoomStep(double factor);

    void pushZoomState(SgtZoomState *state) override;
    void scaleAxis(SgAxe *axe, double factor) override;
    void scaleAxisLimited(SgAxe *axe, double factor) override;
    void zoomToDeviceRect(SgPlotArea *area, int x1, int x2, int y1, int y2) override;
    void zoomOut(SgPlotArea *area) override;
    void wheelZoomOut(SgPlotArea *area, bool x, bool y) override;
    void wheelZoomIn(SgPlotArea *area, bool x, bool y) override;
    void scrollArea(SgPlotArea *area, double fraction, bool vertical) override;
    void panByRubberBand() override;
    void edgeScroll(int x, int y, bool shift, bool ctrl, bool alt) override;
    void fullExtent() override;

    // Ground metres of a difference of degrees on the sphere the map's true scale uses
    // (the factor 3.14 is the one the stored scales were made with).
    static double degreesToMetres(double degrees);
    // Keeps a in [-180, 180], moving its excess onto b.
    static void clampLongitude(double &a, double &b);
    // int(groundMm / pixels x dpi / 25.4); false when that does not fit an int.
    static bool denominatorFor(double groundMm, int pixels, double dpi, int *denominator);
    // Both denominators of an extent in a view, with the overflow warnings.
    static void denominators(double groundWidthMm, double groundHeightMm, const QSize &viewport, double dpiX,
                             double dpiY, int *nh, int *nv, QString *warnings);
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
    void enableResizeRequested(bool enable);
    void warningMessage(const QString &text);

public slots:
    void mapUpdated();

private:
    PdmvScrollCanvas *scrollCanvas() const;
    bool hasMap() const;
    PdmvGeoZoomArea axesLimits() const;
    void groundMm(const PdmvGeoZoomArea &limits, double *width, double *height) const;
    void dpi(double *x, double *y) const;
    QSize viewSize() const;
    void setScaleLimitsWithMargin();
    QString computeScaleFromAxes();
    QString fitCanvasToScale();
    void reportScale();
    void beginStep();
    void endStep();

    QPointer<PdmProject> m_project;
    SgAxe *m_hAxe = nullptr;
    SgAxe *m_vAxe = nullptr;
    SgPolygon *m_scalePolygon = nullptr;
    bool m_updatesEnabled = true;
    bool m_fitting = false;
    PdmvGeoZoomState *m_step = nullptr;
    int m_scale = 0;
    double m_exactScale = 0;
    bool m_fitted = true;
    bool m_hasZoomArea = false;
    PdmvGeoZoomArea m_zoomArea;
};

#endif
