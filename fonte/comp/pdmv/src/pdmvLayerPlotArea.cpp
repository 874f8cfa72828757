#include "pdmvLayerPlotArea.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgObserver.h"

PdmvLayerPlotArea::PdmvLayerPlotArea(SgGraphic *graphic, const std::string &name, SgGuideline *left,
                                     SgGuideline *right, SgGuideline *bottom, SgGuideline *top, SgAxe *firstAxe,
                                     SgAxe *secondAxe)
    : SgPlotArea(graphic, name, left, right, bottom, top, firstAxe, secondAxe, false)
{
    CALL_STACK_SCOPE("PdmvLayerPlotArea::PdmvLayerPlotArea");
    if (firstAxe)
        observe(firstAxe, EV_LIMITS);
}

PdmvLayerPlotArea::~PdmvLayerPlotArea()
{
    CALL_STACK_SCOPE("PdmvLayerPlotArea::~PdmvLayerPlotArea");
}

void PdmvLayerPlotArea::observedEvent(SgObserver *subject, int kind, void *data)
{
    CALL_STACK_SCOPE("PdmvLayerPlotArea::observedEvent");
    if (kind == EV_LIMITS) {
        emit axeLimitsChangedSignal();
        return;
    }
    SgPlotArea::observedEvent(subject, kind, data);
}
