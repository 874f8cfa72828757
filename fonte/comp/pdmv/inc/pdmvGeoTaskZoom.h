#ifndef PDMVGEOTASKZOOM_H
#define PDMVGEOTASKZOOM_H

#include "pdmvExport.h"
#include "pdmvTaskZoomBase.h"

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
    // Null while there is no zoom area.
    const PdmvGeoZoomArea *zoomAreaBounds() const { return m_hasZoomArea ? &m_zoomArea : nullptr; }

signals:
    void scaleChanged(int scale);

private:
    int m_scale = 0;
    bool m_hasZoomArea = false;
    PdmvGeoZoomArea m_zoomArea;
};

#endif
