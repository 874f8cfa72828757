/*
 * Defines the interface's destructor, which does nothing beyond its call-stack scope.
 */
#include "pdmStyleInterface.h"

#include "callStack.h"

PdmStyleInterface::~PdmStyleInterface()
{
    CALL_STACK_SCOPE("PdmStyleInterface::~PdmStyleInterface");
}
