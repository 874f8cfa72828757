#ifndef PDMVTASKZOOMBASE_H
#define PDMVTASKZOOMBASE_H

#include "pdmvExport.h"
#include "sgtZoomTask.h"

#include <QObject>

class PdmvGraphic;
class PdmvScrollCanvas;
class SgPainter;

// The toolkit's zoom task as a Qt object: every zoom step is reported, and so is the state of
// its zoom history; redraws go through the display host.
class PDMV_EXPORT PdmvTaskZoomBase : public QObject, public SgtZoomTask
{
    Q_OBJECT

public:
    PdmvTaskZoomBase(PdmvGraphic *host, SgPainter *painter);
    ~PdmvTaskZoomBase() override;

    void zoomToRubberBand() override;
    void zoomToHorizontalBand() override;
    void zoomToVerticalBand() override;
    void zoomOut(SgPlotArea *area) override;
    void wheelZoomOut(SgPlotArea *area, bool x, bool y) override;
    void wheelZoomIn(SgPlotArea *area, bool x, bool y) override;
    void scrollArea(SgPlotArea *area, double fraction, bool vertical) override;
    void panByRubberBand() override;
    void edgeScroll(int x, int y, bool shift, bool ctrl, bool alt) override;
    void zoomPrevious() override;
    void zoomNext() override;
    void fullExtent() override;
    void stackStateChanged(bool onFirst, bool onLast) override;
    void redraw() override;

    // A fifth of the page step, up (or left) for a positive delta; orientation 1 vertical,
    // 0 horizontal.
    void scrollByWheel(double delta, int orientation);
    // Puts the bar at the place of value within start..end.
    static void scrollToValue(PdmvScrollCanvas *canvas, double value, double start, double end, bool horizontal);
    // Scrolls towards the edge the cursor is near while dragging.
    void edgeScrollAt(int x, int y, bool active);

    PdmvGraphic *host() const { return m_host; }
    SgPainter *zoomPainter() const { return m_painter; }

signals:
    void qtStackStateChanged(bool onFirst, bool onLast);
    void zoomAction();

private:
    PdmvGraphic *m_host;
    SgPainter *m_painter;
};

#endif
