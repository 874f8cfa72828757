#include "pdmvMarkerTrack.h"

#include "callStack.h"

PdmvMarkerTrack::PdmvMarkerTrack(PdmvDisplay *display, LuaRef *track) : PdmvTrack(display, track)
{
    CALL_STACK_SCOPE("PdmvMarkerTrack::PdmvMarkerTrack");
}

PdmvMarkerTrack::~PdmvMarkerTrack()
{
    CALL_STACK_SCOPE("PdmvMarkerTrack::~PdmvMarkerTrack");
}
