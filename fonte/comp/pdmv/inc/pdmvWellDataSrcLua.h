#ifndef PDMVWELLDATASRCLUA_H
#define PDMVWELLDATASRCLUA_H

#include "pdmvExport.h"

#include "pdm.h"

#include <QString>

struct lua_State;
class PdmDataManager;
class PdmvDisplay;

// What "GetDataSrc" gives a display script for one well: the data source of a column kind
// ("lito", "ihc", "marker", "layer", "biostrat") or of a numeric or multiple curve by identity
// (on dimension dim), in the display's index work unit. Pushes the source and its kind (the kind
// text, or the curve kind); false, with nothing pushed, when none can be made. A curve identity
// given with "lito" names the well's lithology curve (numeric, on an interval index) instead of the
// well's first one: a restored track shows the curve it was saved with. The source is the
// script's, as what it makes with new: freed with the state unless it hands it to an owner.
PDMV_EXPORT bool pdmvPushWellDataSrc(lua_State *L, PdmvDisplay *display, const PdmSharedWell &well,
                                     PdmDataManager *dataManager, const QString &name, int dim,
                                     const QString &curveIdentity = QString());

#endif
