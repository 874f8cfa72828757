/*
 * Forwards graphic refresh requests to one replaceable function, kept in a pointer local to these
 * functions.
 */
#include "pdmvGraphicRefresh.h"

#include "callStack.h"

namespace {
PdmvGraphicRefreshFunction pdmvRefreshFunction = nullptr;
}

// Returns the function it replaces, so a caller can restore it; null turns refreshing off.
PdmvGraphicRefreshFunction pdmvSetGraphicRefreshFunction(PdmvGraphicRefreshFunction function)
{
    CALL_STACK_SCOPE("pdmvSetGraphicRefreshFunction");
    const PdmvGraphicRefreshFunction previous = pdmvRefreshFunction;
    pdmvRefreshFunction = function;
    return previous;
}

void pdmvRefreshGraphic(PdmvGraphic *graphic, bool allLayers)
{
    CALL_STACK_SCOPE("pdmvRefreshGraphic");
    // With no function set, the request is dropped.
    if (graphic && pdmvRefreshFunction)
        pdmvRefreshFunction(graphic, allLayers);
}
