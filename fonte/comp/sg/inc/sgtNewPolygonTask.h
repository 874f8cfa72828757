#ifndef SGTNEWPOLYGONTASK_H
#define SGTNEWPOLYGONTASK_H

#include "sgExport.h"
#include "sgtAxisShapeTask.h"

#include <vector>

class SgAxe;
class SgGraphic;
class SgPainter;
class SgPlotArea;
class SgTransformation;
class SgtTaskDrawPolyline;
class SgtTipTask;

// A polyline or polygon digitised by clicks in a plot area, in the units of its axes, snapped
// to a millimetre grid of the device unless Alt is held; the vertices go to polygonDone. It
// keeps running under zoom modes.
class SG_EXPORT SgtNewPolygonTask : public SgtAxisShapeTask
{
public:
    SgtNewPolygonTask(SgGraphic *graphic, SgPainter *painter);
    ~SgtNewPolygonTask() override;
    SgtNewPolygonTask(const SgtNewPolygonTask &) = delete;
    SgtNewPolygonTask &operator=(const SgtNewPolygonTask &) = delete;

    bool handlesMode(int mode) override;
    void start(int mode) override;
    void stop() override;
    void reset() override;
    void mouseDoubleClickEvent(int x, int y, int button, bool shift, bool ctrl, bool alt) override;
    void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl,
                          bool alt) override;
    void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) override;
    void wheelEvent(int x, int y, int delta, bool shift, bool ctrl, bool alt) override;
    void keyPressEvent(int key, bool shift, bool ctrl, bool alt) override;
    void draw(bool isTop) override;
    void resized() override;
    bool isFinished() override;

    // xs hold x-axis values and ys values of the y axis, whichever way the area is drawn.
    virtual void polygonDone(SgPlotArea *area, SgAxe *yAxis, std::vector<double> xs,
                             std::vector<double> ys);

    // Moves a device point onto the grid (whole millimetres first, then the nearest step).
    void snapToGrid(int *x, int *y) const;

    void setGridSnap(bool on) { m_gridSnap = on; }
    void setGrid(double originX, double originY, double stepX, double stepY);
    SgtTaskDrawPolyline *polyline() const { return m_polyline; }
    const std::vector<double> &xs() const { return m_xs; }
    const std::vector<double> &ys() const { return m_ys; }

protected:
    SgArea *shapeArea() const override;
    void shapeAreaRemoved(SgArea *area) override;

private:
    SgtTaskDrawPolyline *m_polyline;
    bool m_gridSnap = true;
    double m_gridOriginX = 0, m_gridOriginY = 0;
    double m_gridStepX = 3.0, m_gridStepY = 3.0;
    std::vector<double> m_xs, m_ys;
    // Escape ended the task outside continuous mode.
    bool m_escaped = false;
};

#endif
