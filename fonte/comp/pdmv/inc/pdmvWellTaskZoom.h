#ifndef PDMVWELLTASKZOOM_H
#define PDMVWELLTASKZOOM_H

#include "pdmvTaskZoomBase.h"
#include "sgGraphic.h"

#include <QString>

class PdmvWellZoomState;
class PdmvStyleManager;
class SgAxe;
class SgGuideline;
class SgPolygon;

// The zoom task of the well-log displays: they zoom by the virtual size of their scroll canvas
// and by scrolling, so that every track keeps its full depth range. It also sets an exact
// vertical scale 1:N (millimetres through the painter's dpi, or the setting
// "display/dpiOverride") and keeps a history of well zoom states.
class PDMV_EXPORT PdmvWellTaskZoom : public PdmvTaskZoomBase
{
    Q_OBJECT

public:
    // No virtual size beyond the graphic's own bound: later zoom-ins stop there.
    static constexpr int kMaxVirtualSize = SgGraphic::kMaxVirtualSize;

    PdmvWellTaskZoom(PdmvGraphic *host, SgPainter *painter, SgAxe *extendedMasterAxe, SgAxe *masterAxe,
                     SgAxe *extendedHMasterAxe, PdmvStyleManager *styleManager);
    ~PdmvWellTaskZoom() override;

    void setZoomArea(bool enable, SgArea *area) override;
    SgArea *zoomArea() override;
    void pushZoomState(SgtZoomState *state) override;
    void scaleAxis(SgAxe *axe, double factor) override;
    void scaleAxisLimited(SgAxe *axe, double factor) override;
    void zoomToDeviceRect(SgPlotArea *area, int x1, int x2, int y1, int y2) override;
    void zoomOut(SgPlotArea *area) override;
    void scrollArea(SgPlotArea *area, double fraction, bool vertical) override;
    void edgeScroll(int x, int y, bool shift, bool ctrl, bool alt) override;
    void fullExtent() override;

    void zoomBy(double factor);
    // False, with the reason in statusMessage, when the index is not a length.
    bool zoomToScale(int scale);
    void setScaleMapRange(double first, double second);
    // The scale the history gives back; reported through scaleChanged.
    void setCurrentScale(int scale);

    int currentScale() const { return m_currentScale; }
    // The rows of a multi-well display's fixed header: first the lowest bottom guide of the rows,
    // under which a rubber-band zoom puts the top of the chosen band, then the topmost guide;
    // both null while no header is fixed.
    // Both are observed: a guide that goes is forgotten.
    void setGuideLines(SgGuideline *first, SgGuideline *second);
    void observedDestroyed(SgObserver *subject) override;
    SgGuideline *fixedHeaderTop() const { return m_fixedHeaderTop; }
    SgGuideline *fixedHeaderBottom() const { return m_fixedHeaderBottom; }
    SgPolygon *scaleMapSeries() const { return m_scaleMapSeries; }
    // Pixels of mm on the vertical, at the override dpi when the setting has one.
    double pixelsForMm(double mm) const;

signals:
    void scaleChanged(int scale);
    void statusMessage(const QString &text);

private:
    // The graphic's full device height (its virtual height when it has one).
    int graphicHeight() const;
    // The device height of the depth band of the tracks (the first "wellTracks" area); 0 without.
    int tracksBandHeight() const;
    void viewportSize(int *w, int *h) const;
    // The topmost device row of the tracks' data in view: under the fixed header, or the view's top.
    int dataTopRow();
    // The device row at which the area shows a depth (rows grow upwards); false when it shows none.
    bool rowOfDepth(SgPlotArea *area, double depth, double *row) const;
    void preDraw();
    void finishRecord(PdmvWellZoomState *state, bool report);

    SgAxe *m_extendedMasterAxe;
    SgAxe *m_masterAxe;
    SgAxe *m_extendedHMasterAxe;
    PdmvStyleManager *m_styleManager;
    SgPolygon *m_scaleMapSeries = nullptr;
    int m_currentScale = 0;
    SgGuideline *m_fixedHeaderTop = nullptr;
    SgGuideline *m_fixedHeaderBottom = nullptr;
};

#endif
