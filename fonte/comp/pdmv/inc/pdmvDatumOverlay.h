#ifndef PDMVDATUMOVERLAY_H
#define PDMVDATUMOVERLAY_H

#include "pdmvPlotAreaOverlay.h"

class SgAxeMarker;

// The working datum of a multi-well display: a red dashed line 3 pixels wide across the wells.
class PDMV_EXPORT PdmvDatumOverlay : public PdmvPlotAreaOverlay
{
    Q_OBJECT

public:
    explicit PdmvDatumOverlay(PdmvMultiWellDisplay *display);
    ~PdmvDatumOverlay() override;

    // Moves the line and reports the change (only this overlay's layer is redrawn).
    void setDatum(double depth);
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }
    SgAxeMarker *datumMarker() const { return m_marker; }

private:
    SgAxeMarker *m_marker;
    bool m_shown = false;
};

#endif
