#ifndef PDMVCROSSPLOTPOINTSERIES_H
#define PDMVCROSSPLOTPOINTSERIES_H

#include "pdmvExport.h"

#include "sgPointSeries.h"

#include <vector>

class PdmvMultiCrossPlotDataSrc;

// The point series of a cross-plot item. Up to 10^6 points land on far fewer pixels: a point
// whose pixel gets a later point of the series is not drawn, as the later mark (the same shape
// and size, opaque) covers it; and the mark size is turned into pixels once per draw instead of
// once per point. Everything else is the toolkit's drawing.
class PDMV_EXPORT PdmvCrossPlotPointSeries : public SgPointSeries
{
public:
    PdmvCrossPlotPointSeries(const std::string &name, PdmvMultiCrossPlotDataSrc *source);

    void draw(SgPainter *painter) override;
    // Points of the last draw that were left out as covered (for tests and measurements).
    int coveredPoints() const { return m_covered; }
    // Off: every point is drawn, as the toolkit does (the reference of the tests).
    void setSkipCovered(bool on) { m_skipCovered = on; }

private:
    // Marks the points covered by a later point of the same look; false when it cannot tell.
    bool markCovered(SgPainter *painter);

    PdmvMultiCrossPlotDataSrc *m_points;
    std::vector<unsigned char> m_skip;
    std::vector<unsigned char> m_taken;
    int m_covered = 0;
    bool m_skipCovered = true;
};

#endif
