#ifndef PDMVGUIDIALOGS_H
#define PDMVGUIDIALOGS_H

#include "pdmvguiExport.h"

// Gives the display engine its dialogs: the openers of pdmvDialogOpeners, the lithology curve
// chooser of the lithology track and the "Marcadores" page of the charts' configuration. Runs
// when the library loads, so every program linked with it shows them; the application calls it
// again at start-up. Calling it again sets the same dialogs.
PDMVGUI_EXPORT void pdmvguiInstallDialogs();

#endif
