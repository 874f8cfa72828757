#ifndef PDMVALIDATE_H
#define PDMVALIDATE_H

#include "pdm.h"

#include <QString>

class PdmDataManager;

// Checks the identities of the loaded model: every registry entry holds an object of its own id,
// no object is registered twice, persistent ids lie within the id counter, loaded objects that
// the root reaches are registered, and, with cleanCopy, no live object is marked modified.
// Empties report and fills it with the findings; false when there are any.
bool PdmValidate(PdmDataManager *dataManager, const PdmSharedProject &project, bool cleanCopy,
                 QString &report);

#endif
