#include "luaEventSwitch.h"

namespace {
bool luaEventSwitchOn = true;
}

bool luaAllowEventProcessing()
{
    return luaEventSwitchOn;
}

void luaSetAllowEventProcessing(bool on)
{
    luaEventSwitchOn = on;
}
