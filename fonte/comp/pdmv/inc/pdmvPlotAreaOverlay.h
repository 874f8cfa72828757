#ifndef PDMVPLOTAREAOVERLAY_H
#define PDMVPLOTAREAOVERLAY_H

#include "pdmvDisplayOverlay.h"

#include <QString>

class PdmvMultiWellDisplay;
class SgPlotArea;

// An overlay with one plot area over the plot region of a multi-well display, on its extended
// master axis and well-position axis.
class PDMV_EXPORT PdmvPlotAreaOverlay : public PdmvDisplayOverlay
{
    Q_OBJECT

public:
    PdmvPlotAreaOverlay(PdmvMultiWellDisplay *display, const QString &name, bool bufferFlag);
    ~PdmvPlotAreaOverlay() override;

    SgPlotArea *plotArea() const { return m_plotArea; }

private:
    SgPlotArea *m_plotArea;
};

#endif
