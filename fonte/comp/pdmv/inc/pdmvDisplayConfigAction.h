#ifndef PDMVDISPLAYCONFIGACTION_H
#define PDMVDISPLAYCONFIGACTION_H

#include "pdmvExport.h"

class QAction;
class QObject;

// The chart viewers' "Configurar gráfico..." action, a child of the receiver, whose triggered()
// goes to the receiver's slot (a SLOT() signature).
PDMV_EXPORT QAction *createDisplayConfigAction(QObject *receiver, const char *slot);

#endif
