#ifndef SGTTASKDRAWSNAP_H
#define SGTTASKDRAWSNAP_H

#include "sgExport.h"
#include "sgObserved.h"
#include "sgtTaskDraw.h"

#include <vector>

class SgGraphic;
class SgPainter;
class SgSeries;

// Vertex lists in the coordinates of the transformation the task pushed, with snapping onto
// the data points and segments of the area's series.
class SG_EXPORT SgtTaskDrawSnap : public SgtTaskDraw
{
public:
    SgtTaskDrawSnap(SgGraphic *graphic, SgPainter *painter);
    ~SgtTaskDrawSnap() override;

    // The point of a series within 16 pixels of the device point, or its projection onto the
    // segment that ends there; false when no series is near.
    virtual bool snap(int x, int y, double *wx, double *wy);
    virtual void addVertex(double x, double y);

    const std::vector<double> &xs() const { return m_xs; }
    const std::vector<double> &ys() const { return m_ys; }
    SgSeries *snappedSeries() const { return m_snappedSeries; }
    int snapIndex() const { return m_snapIndex; }
    int snapIndex2() const { return m_snapIndex2; }
    SgArea *area() const { return m_area; }

protected:
    void clearSnap();

    SgGraphic *m_graphic; // host: the task lives within its graphic
    SgPainter *m_painter; // value: the graphic's painter
    SgArea *m_area = nullptr; // host: the display framework drops a removed area's tasks
    std::vector<double> m_xs, m_ys;
    SgObserved<SgSeries> m_snappedSeries;
    int m_snapIndex = -1;
    int m_snapIndex2 = -1;
};

#endif
