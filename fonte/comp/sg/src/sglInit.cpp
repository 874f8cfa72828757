/*
 * Sets up the shared symbol lists and lithology palette; calling SglInit again leaves those
 * already set untouched.
 */
#include "sglInit.h"

#include "callStack.h"
#include "sglDefaultPalette.h"
#include "sglIhcSymbolList.h"
#include "sglWellSymbolList.h"

SgSymbolList *sglWellSymbolList = nullptr;
SgSymbolList *sglIhcSymbolList = nullptr;
SgPalette *sglLithologyPalette = nullptr;

SgPalette *sglDefaultLithologyPalette()
{
    CALL_STACK_SCOPE("sglDefaultLithologyPalette");
    // Built on the first call and kept until the program ends, so callers must not delete it.
    static SglDefaultPalette palette;
    return &palette;
}

void SglInit()
{
    CALL_STACK_SCOPE("SglInit");
    if (!sglWellSymbolList) {
        auto *well = new SglWellSymbolList("defWellSymbolList");
        sglWellSymbolList = well;
        // This list draws through the well list, which therefore has to exist first.
        sglIhcSymbolList = new SglIhcSymbolList("defIhcSymbolList", well);
    }
    if (!sglLithologyPalette)
        sglLithologyPalette = sglDefaultLithologyPalette();
}
