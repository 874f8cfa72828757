#ifndef PDMVEVENTCHARTTASKS_H
#define PDMVEVENTCHARTTASKS_H

#include "pdmvExport.h"
#include "pdmvTaskZoomBase.h"
#include "sgtTask.h"

#include <QObject>

#include <vector>

class PdmvGraphic;
class SgPainter;
class SgPlotArea;

// Turns a left double click or a left press on one plot area into its world position: x on the
// area's horizontal axis, one y per vertical axis. Everything else is ignored and the task
// never finishes.
class PDMV_EXPORT PdmvTaskMouseEvent : public QObject, public SgtTask
{
    Q_OBJECT
public:
    PdmvTaskMouseEvent(SgPlotArea *area, SgPainter *painter);
    ~PdmvTaskMouseEvent() override;

    bool handlesMode(int) override { return true; }
    void start(int) override {}
    void stop() override {}
    void reset() override {}
    void mouseDoubleClickEvent(int x, int y, int button, bool shift, bool ctrl, bool alt) override;
    void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl, bool alt) override;
    void mouseMoveEvent(int, int, bool, bool, bool) override {}
    void wheelEvent(int, int, int, bool, bool, bool) override {}
    void keyPressEvent(int, bool, bool, bool) override {}
    void draw(bool) override {}
    void resized() override {}
    bool isFinished() override { return false; }
    bool canStayUnder(int) override { return false; }
    void observedDestroyed(SgObserver *subject) override;

signals:
    void mouseDoubleClicked(double xw, std::vector<double> yw, int x, int y);
    void mousePressed(double xw, std::vector<double> yw, int x, int y);

private:
    bool toWorld(int x, int y, double *xw, std::vector<double> *yw) const;

    SgPlotArea *m_area;
    SgPainter *m_painter;
};

// The display zoom restricted to the time axis: zoom steps scale the horizontal axis only;
// rubber bands, panning and edge scrolling do nothing.
class PDMV_EXPORT PdmvEventChartTaskZoom : public PdmvTaskZoomBase
{
    Q_OBJECT
public:
    PdmvEventChartTaskZoom(PdmvGraphic *host, SgPainter *painter);
    ~PdmvEventChartTaskZoom() override;

    void zoomOut(SgPlotArea *area) override;
    void wheelZoomOut(SgPlotArea *area, bool x, bool y) override;
    void wheelZoomIn(SgPlotArea *area, bool x, bool y) override;
    void zoomToRubberBand() override {}
    void zoomToHorizontalBand() override {}
    void zoomToVerticalBand() override {}
    void panByRubberBand() override {}
    void scrollArea(SgPlotArea *, double, bool) override {}
    void edgeScroll(int, int, bool, bool, bool) override {}
};

#endif
