/*
 * Defines a destructor whose body only opens a call-stack scope.
 */
#include "lithologyPatternBinding.h"

#include "callStack.h"

LithologyPatternBinding::~LithologyPatternBinding()
{
    CALL_STACK_SCOPE("LithologyPatternBinding::~LithologyPatternBinding");
}
