/*
 * Gives tasks a test for the two ranges of zoom modes, both ends included, and a way to stop on
 * escape.
 */
#include "sgtTask.h"

#include "callStack.h"
#include "sgInteractionMode.h"

SgtTask::~SgtTask() = default;

bool SgtTask::isZoomMode(int mode)
{
    CALL_STACK_SCOPE("SgtTask::isZoomMode");
    return (mode >= Sg::IM_ZOOM_IN && mode <= Sg::IM_ZOOM_NEXT)
        || (mode >= Sg::IM_WHEEL_ZOOM_IN && mode <= Sg::IM_WHEEL_SCROLL_FORWARD);
}

void SgtTask::stopOnEscape(int key)
{
    CALL_STACK_SCOPE("SgtTask::stopOnEscape");
    if (key == Sg::KEY_ESCAPE)
        stop();
}
