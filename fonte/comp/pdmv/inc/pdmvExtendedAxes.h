#ifndef PDMVEXTENDEDAXES_H
#define PDMVEXTENDEDAXES_H

#include "pdmvExport.h"
#include "platformOwnedPtr.h"

#include <memory>

class PdmvDisplay;
class PdmvMasterAxeLimitsCalculator;
class SgAxe;
class SgPlotArea;

// The axes over a well display's margins that its tasks and overlays work on: the master axis
// stretched over headers and margins, the well-position axis, and the plot area the graphic owns
// that owns both (null without a graphic: the caller then deletes the axes).
struct PdmvExtendedAxes
{
    SgAxe *extended = nullptr;
    SgAxe *extendedH = nullptr;
    SgPlotArea *area = nullptr;
};

// Makes them for the display's master axis, and the calculator the display's canvas runs before
// every drawing to keep them in step. With positions, the position axis carries the wells'
// positions (a PdmvMultiWellPositionAxe).
PDMV_EXPORT PdmvExtendedAxes pdmvMakeExtendedAxes(PdmvDisplay *display, SgAxe *master,
                                                  OwnedPtr<PdmvMasterAxeLimitsCalculator> *calculator,
                                                  bool positions = false);

#endif
