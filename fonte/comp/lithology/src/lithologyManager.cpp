#include "lithologyManager.h"

#include "callStack.h"

LithologyManager::LithologyManager()
{
    CALL_STACK_SCOPE("LithologyManager::LithologyManager");
}

LithologyManager::~LithologyManager()
{
    CALL_STACK_SCOPE("LithologyManager::~LithologyManager");
}
