#include "pdmvIhcTrack.h"

#include "callStack.h"

PdmvIhcTrack::PdmvIhcTrack(PdmvDisplay *display, LuaRef *track) : PdmvTrack(display, track)
{
    CALL_STACK_SCOPE("PdmvIhcTrack::PdmvIhcTrack");
}

PdmvIhcTrack::~PdmvIhcTrack()
{
    CALL_STACK_SCOPE("PdmvIhcTrack::~PdmvIhcTrack");
}
