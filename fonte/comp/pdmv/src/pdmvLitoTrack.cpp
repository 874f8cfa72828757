#include "pdmvLitoTrack.h"

#include "callStack.h"

PdmvLitoTrack::PdmvLitoTrack(PdmvDisplay *display, LuaRef *track) : PdmvTrack(display, track)
{
    CALL_STACK_SCOPE("PdmvLitoTrack::PdmvLitoTrack");
}

PdmvLitoTrack::~PdmvLitoTrack()
{
    CALL_STACK_SCOPE("PdmvLitoTrack::~PdmvLitoTrack");
}
