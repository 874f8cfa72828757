/*
 * Draws the vertical datum as a red dashed line, 3 pixels wide, across the plot area, placed by
 * its value on the display's extended master axis.
 */
#include "pdmvDatumOverlay.h"

#include "callStack.h"
#include "pdmvMultiWellDisplay.h"
#include "sgAxeMarker.h"
#include "sgPen.h"
#include "sgStyle.h"

PdmvDatumOverlay::PdmvDatumOverlay(PdmvMultiWellDisplay *display)
    : PdmvPlotAreaOverlay(display, QStringLiteral("datumOverlayArea"), false),
      m_marker(new SgAxeMarker("VerticalDatumMarker", plotArea(), display->extendedMasterAxe(), 0.0))
{
    CALL_STACK_SCOPE("PdmvDatumOverlay::PdmvDatumOverlay");
    if (SgPen *pen = m_marker->style()->pen()) {
        pen->setColor(SgColor(255, 0, 0));
        pen->setWidth(3.0, PIXELS);
        pen->setLineStyle(LS_DASHED);
    }
}

PdmvDatumOverlay::~PdmvDatumOverlay()
{
    CALL_STACK_SCOPE("PdmvDatumOverlay::~PdmvDatumOverlay");
}

// Moving the marker does not repaint by itself here: dataChanged is the signal on which
// PdmvDisplayOverlayManager marks an overlay's layer stale.
void PdmvDatumOverlay::setDatum(double depth)
{
    CALL_STACK_SCOPE("PdmvDatumOverlay::setDatum");
    m_marker->setVal(depth);
    emit dataChanged(this);
}
