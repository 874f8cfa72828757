#ifndef PDMVGRAPHICREFRESH_H
#define PDMVGRAPHICREFRESH_H

#include "pdmvExport.h"

class PdmvGraphic;

// How a data source asks its display host for a repaint without depending on the host's class:
// the host registers the function that calls its refresh; a null graphic or no function asks
// nothing.
typedef void (*PdmvGraphicRefreshFunction)(PdmvGraphic *graphic, bool allLayers);

// Returns the previous function.
PDMV_EXPORT PdmvGraphicRefreshFunction pdmvSetGraphicRefreshFunction(PdmvGraphicRefreshFunction function);
PDMV_EXPORT void pdmvRefreshGraphic(PdmvGraphic *graphic, bool allLayers);

#endif
