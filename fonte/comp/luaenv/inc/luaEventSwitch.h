#ifndef LUAEVENTSWITCH_H
#define LUAEVENTSWITCH_H

#include "luaenvExport.h"

// The process-wide switch that the count hook of a running script honours before it lets Qt
// process pending events. On by default; the display canvas turns it off while it paints, so
// that no event is dispatched from inside a paint. GUI thread only.
LUAENV_EXPORT bool luaAllowEventProcessing();
LUAENV_EXPORT void luaSetAllowEventProcessing(bool on);

#endif
