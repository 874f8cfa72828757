/*
 * Depth track whose header title is set by sending the command "setHeaderTitle" by name, with the
 * title as its only argument, through PdmvTrack.
 */
#include "pdmvDepthTrack.h"

#include "callStack.h"

#include <QVariant>

PdmvDepthTrack::PdmvDepthTrack(PdmvDisplay *display, LuaRef *track) : PdmvTrack(display, track)
{
    CALL_STACK_SCOPE("PdmvDepthTrack::PdmvDepthTrack");
}

PdmvDepthTrack::~PdmvDepthTrack()
{
    CALL_STACK_SCOPE("PdmvDepthTrack::~PdmvDepthTrack");
}

void PdmvDepthTrack::setHeaderTitle(const QString &title)
{
    CALL_STACK_SCOPE("PdmvDepthTrack::setHeaderTitle");
    command("setHeaderTitle", {title});
}
