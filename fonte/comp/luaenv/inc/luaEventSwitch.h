#ifndef LUAEVENTSWITCH_H
#define LUAEVENTSWITCH_H

// The process-wide switch that the count hook of a running script honours before it lets Qt
// process pending events. On by default; the display canvas turns it off while it paints, so
// that no event is dispatched from inside a paint. GUI thread only.
bool luaAllowEventProcessing();
void luaSetAllowEventProcessing(bool on);

#endif
