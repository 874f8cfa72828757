/*
 * Gives a zoom state its own address as default subject.
 */
#include "sgtZoomState.h"

#include "callStack.h"

SgtZoomState::~SgtZoomState() = default;

const void *SgtZoomState::subject() const
{
    CALL_STACK_SCOPE("SgtZoomState::subject");
    return this;
}
