#include "pdmvImageTrack.h"

#include "callStack.h"

PdmvImageTrack::PdmvImageTrack(PdmvDisplay *display, LuaRef *track) : PdmvTrack(display, track)
{
    CALL_STACK_SCOPE("PdmvImageTrack::PdmvImageTrack");
}

PdmvImageTrack::~PdmvImageTrack()
{
    CALL_STACK_SCOPE("PdmvImageTrack::~PdmvImageTrack");
}
