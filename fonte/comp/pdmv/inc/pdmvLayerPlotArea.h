#ifndef PDMVLAYERPLOTAREA_H
#define PDMVLAYERPLOTAREA_H

#include "pdmvExport.h"

#include "sgPlotArea.h"

#include <QObject>

// An area of the layer drawing over a well or in a gap between two wells: the master depth axis
// and a horizontal axis of its own running from 0 at the left edge to 1 at the right edge.
class PDMV_EXPORT PdmvLayerPlotArea : public QObject, public SgPlotArea
{
    Q_OBJECT

public:
    PdmvLayerPlotArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                      SgGuideline *bottom, SgGuideline *top, SgAxe *firstAxe, SgAxe *secondAxe);
    ~PdmvLayerPlotArea() override;

    // A change of the first axis's limits is reported, not handled by the plot area.
    void observedEvent(SgObserver *subject, int kind, void *data) override;
    // Over a well: what the area draws leaves out the columns of the depth tracks (axis areas
    // with a depth axis), whose labels a top's line or a layer's fill would cover.
    void setSparesDepthTracks(bool spares) { m_sparesDepthTracks = spares; }
    void drawObjects(SgPainter *painter) override;

signals:
    void axeLimitsChangedSignal();

private:
    bool m_sparesDepthTracks = false;
};

#endif
