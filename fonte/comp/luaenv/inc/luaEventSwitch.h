#ifndef LUAEVENTSWITCH_H
#define LUAEVENTSWITCH_H

#include "luaenvExport.h"

class QObject;

// The process-wide switch that the count hook of a running script, and the project database's
// loads, honour before they let Qt process pending events. On by default; the display canvas and
// the marker and layer tables turn it off while they paint, so that no event is dispatched from
// inside a paint. GUI thread only.
LUAENV_EXPORT bool luaAllowEventProcessing();
LUAENV_EXPORT void luaSetAllowEventProcessing(bool on);

// Turns the switch off for its life, and back as it was after.
class LuaEventSwitchOff
{
public:
    LuaEventSwitchOff() : m_previous(luaAllowEventProcessing()) { luaSetAllowEventProcessing(false); }
    ~LuaEventSwitchOff() { luaSetAllowEventProcessing(m_previous); }
    LuaEventSwitchOff(const LuaEventSwitchOff &) = delete;
    LuaEventSwitchOff &operator=(const LuaEventSwitchOff &) = delete;

private:
    bool m_previous;
};

// The application event filter through which user input reaches the program while a script
// runs (it passes only what may act during the run, such as a Stop button). Installing it on
// the application is the caller's business; the count hook only needs to know it is there.
// Null when none: then the hook processes no user input at all.
LUAENV_EXPORT void luaSetRunInputFilter(QObject *filter);
LUAENV_EXPORT QObject *luaRunInputFilter();

// What the count hook and a running script's print do to keep the program alive: nothing while
// the switch is off; all events when a run input filter is set; otherwise all but user input.
// Excluding input is not used with a filter: the X11 platform then moves input aside into a
// queue that a later call does not look at, so a click waits until the run ends.
LUAENV_EXPORT void luaProcessPendingEvents();

#endif
