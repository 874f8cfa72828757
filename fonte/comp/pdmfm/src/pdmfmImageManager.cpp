#include "pdmfmImageManager.h"

#include "callStack.h"

PdmfmImageManager::PdmfmImageManager()
{
    CALL_STACK_SCOPE("PdmfmImageManager::PdmfmImageManager");
}

PdmfmImageManager::~PdmfmImageManager()
{
    CALL_STACK_SCOPE("PdmfmImageManager::~PdmfmImageManager");
}
