#ifndef PDMVGEODISPLAY_H
#define PDMVGEODISPLAY_H

#include "pdmvDisplay.h"
#include "pdmvExport.h"
#include "platformOwnedPtr.h"

#include <memory>

class MapImage;
class PdmvCompassRoseImage;
class PdmvGeoGraphicScale;
class SgAxe;
class SgAxeArea;
class SgPlotArea;
class SgSeries;

// The map: a plot area whose axes the display owns, with the compass rose and the scale bar on
// top and two hidden axis areas over the plot area. Series and raster images are the viewer's;
// the display only shows them.
class PDMV_EXPORT PdmvGeoDisplay : public PdmvDisplay
{
    Q_OBJECT

public:
    PdmvGeoDisplay(PdmvGraphic *host, LuaRef *displayTable, QObject *context);
    ~PdmvGeoDisplay() override;

    // False when the script's table lacks one of its three objects.
    bool isValid() const { return m_vAxe && m_hAxe && m_plotArea; }

    void addSeries(SgSeries *series);
    void removeSeries(SgSeries *series);
    void addMapImage(MapImage *image);
    void removeMapImage(MapImage *image);

    SgAxe *vAxe() const { return m_vAxe; }
    SgAxe *hAxe() const { return m_hAxe; }
    SgPlotArea *plotArea() const { return m_plotArea; }
    PdmvCompassRoseImage *compassRose() const { return m_compassRose.get(); }
    PdmvGeoGraphicScale *graphicScale() const { return m_graphicScale.get(); }
    SgAxeArea *axeAreaX() const { return m_axeAreaX; }
    SgAxeArea *axeAreaY() const { return m_axeAreaY; }

private:
    SgAxe *m_vAxe = nullptr;
    SgAxe *m_hAxe = nullptr;
    SgPlotArea *m_plotArea = nullptr;
    // The rose and the bar are drawn by the plot area, which observes them: deleting them takes
    // them out of it.
    OwnedPtr<PdmvCompassRoseImage> m_compassRose;
    OwnedPtr<PdmvGeoGraphicScale> m_graphicScale;
    SgAxeArea *m_axeAreaX = nullptr;
    SgAxeArea *m_axeAreaY = nullptr;
};

#endif
