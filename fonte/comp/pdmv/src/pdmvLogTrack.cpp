#include "pdmvLogTrack.h"

#include "callStack.h"

PdmvLogTrack::PdmvLogTrack(PdmvDisplay *display, LuaRef *track) : PdmvTrack(display, track)
{
    CALL_STACK_SCOPE("PdmvLogTrack::PdmvLogTrack");
}

PdmvLogTrack::~PdmvLogTrack()
{
    CALL_STACK_SCOPE("PdmvLogTrack::~PdmvLogTrack");
}
