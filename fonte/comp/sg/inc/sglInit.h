#ifndef SGLINIT_H
#define SGLINIT_H

#include "sgExport.h"

class SgPalette;
class SgSymbolList;

// Process-wide objects of the well-log toolkit, made by SglInit. The lithology palette is
// replaced by the lithology manager once a project's patterns are loaded; readers check it.
SG_EXPORT extern SgSymbolList *sglWellSymbolList;
SG_EXPORT extern SgSymbolList *sglIhcSymbolList;
SG_EXPORT extern SgPalette *sglLithologyPalette;

// Makes the two symbol lists and installs the default lithology palette; run once before any
// display exists. A second call changes nothing.
SG_EXPORT void SglInit();
// The palette that SglInit installs (for putting it back).
SG_EXPORT SgPalette *sglDefaultLithologyPalette();

#endif
