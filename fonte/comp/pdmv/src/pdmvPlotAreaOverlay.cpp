/*
 * Adds one extra plot area to a multi-well display, bounded by the display's margin guides and
 * tied to its extended axes. The constructor dereferences the display at once, so it must not be
 * null, and the destructor takes the area out before deleting it.
 */
#include "pdmvPlotAreaOverlay.h"

#include "callStack.h"
#include "pdmvMultiWellDisplay.h"
#include "sgAxe.h"
#include "sgPlotArea.h"

PdmvPlotAreaOverlay::PdmvPlotAreaOverlay(PdmvMultiWellDisplay *display, const QString &name, bool bufferFlag)
    : PdmvDisplayOverlay(display, display->extendedMasterAxe(), display->extendedHMasterAxe(), bufferFlag),
      m_plotArea(new SgPlotArea(nullptr, name.toStdString(), display->leftMarginGuide(), display->rightMarginGuide(),
                                display->bottomMarginGuide(), display->topMarginGuide(), display->extendedMasterAxe(),
                                display->extendedHMasterAxe()))
{
    CALL_STACK_SCOPE("PdmvPlotAreaOverlay::PdmvPlotAreaOverlay");
    addArea(m_plotArea);
}

PdmvPlotAreaOverlay::~PdmvPlotAreaOverlay()
{
    CALL_STACK_SCOPE("PdmvPlotAreaOverlay::~PdmvPlotAreaOverlay");
    removeArea(m_plotArea);
    // Out of the graphic, the area is nobody's but the overlay's.
    delete m_plotArea;
}
