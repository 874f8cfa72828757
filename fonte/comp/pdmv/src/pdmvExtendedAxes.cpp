#include "pdmvExtendedAxes.h"

#include "callStack.h"
#include "pdmvCanvas.h"
#include "pdmvDisplay.h"
#include "pdmvGraphic.h"
#include "pdmvMasterAxeLimitsCalculator.h"
#include "pdmvMultiWellPositionAxe.h"
#include "sgAxe.h"
#include "sgPlotArea.h"

PdmvExtendedAxes pdmvMakeExtendedAxes(PdmvDisplay *display, SgAxe *master,
                                      OwnedPtr<PdmvMasterAxeLimitsCalculator> *calculator, bool positions)
{
    CALL_STACK_SCOPE("pdmvMakeExtendedAxes");
    PdmvExtendedAxes axes;
    axes.extended = new SgAxe("extendedMasterAxe", 0, 1, true, "");
    calculator->reset(new PdmvMasterAxeLimitsCalculator(master, axes.extended, display->bottomMarginGuide(),
                                                        display->topMarginGuide(), display->bottomMarginGuide(),
                                                        display->bottomHeaderGuide()));
    PdmvGraphic *host = display->host();
    if (host && host->canvas())
        host->canvas()->setPreDraw(calculator->get());
    axes.extendedH = positions ? new PdmvMultiWellPositionAxe("extendedHMasterAxe", 1, 0, true, "")
                               : new SgAxe("extendedHMasterAxe", 1, 0, true, "");
    axes.extendedH->setLimits(-2.0, 2.0, true);
    if (SgGraphic *graphic = host ? host->graphic() : nullptr) {
        axes.area = new SgPlotArea(graphic, "generalPlotAreaOverlay", display->leftMarginGuide(),
                                   display->rightMarginGuide(), display->bottomMarginGuide(), display->topMarginGuide(),
                                   axes.extended, axes.extendedH, true);
        axes.area->setInteraction(true);
    }
    return axes;
}
