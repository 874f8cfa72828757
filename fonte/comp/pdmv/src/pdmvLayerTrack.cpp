#include "pdmvLayerTrack.h"

#include "callStack.h"

PdmvLayerTrack::PdmvLayerTrack(PdmvDisplay *display, LuaRef *track) : PdmvTrack(display, track)
{
    CALL_STACK_SCOPE("PdmvLayerTrack::PdmvLayerTrack");
}

PdmvLayerTrack::~PdmvLayerTrack()
{
    CALL_STACK_SCOPE("PdmvLayerTrack::~PdmvLayerTrack");
}
