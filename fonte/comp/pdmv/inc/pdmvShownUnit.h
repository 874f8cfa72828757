#ifndef PDMVSHOWNUNIT_H
#define PDMVSHOWNUNIT_H

#include "pdmvExport.h"
#include "unit.h"

#include <QString>

// The unit of a curve as the displays show and use it. Files write "NONE" or "UNITLESS" (in any
// case) where a curve has no unit; the unit database knows neither, so the curve keeps the text
// as its unit. The displays take it for no unit: no "(NONE)" in headers, titles and dialogs.
PDMV_EXPORT bool pdmvIsNoUnitSymbol(const QString &symbol);
// The empty unit for such a text; the unit itself otherwise.
PDMV_EXPORT Unit pdmvShownUnit(const Unit &unit);

#endif
