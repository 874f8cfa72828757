#include "pdmvBioStratTrack.h"

#include "callStack.h"

PdmvBioStratTrack::PdmvBioStratTrack(PdmvDisplay *display, LuaRef *track) : PdmvTrack(display, track)
{
    CALL_STACK_SCOPE("PdmvBioStratTrack::PdmvBioStratTrack");
}

PdmvBioStratTrack::~PdmvBioStratTrack()
{
    CALL_STACK_SCOPE("PdmvBioStratTrack::~PdmvBioStratTrack");
}
