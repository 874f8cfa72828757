#ifndef PDMVCANVASSTATE_H
#define PDMVCANVASSTATE_H

#include "pdmvExport.h"

#include <QVariantMap>

class PdmvGraphic;

// The zoom (the zoom task's scale and scale map) and the scroll of a well display's canvas, kept
// in a view state ("virtualCanvasHeight", "verticalOffset", "scaleFromTask"...) so that a display
// opened again shows the depths it showed. Restoring leaves what the state lacks as it is.
PDMV_EXPORT void pdmvSaveCanvasState(PdmvGraphic *host, QVariantMap &state);
PDMV_EXPORT void pdmvRestoreCanvasState(PdmvGraphic *host, const QVariantMap &state);

#endif
