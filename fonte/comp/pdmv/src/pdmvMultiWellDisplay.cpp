#include "pdmvMultiWellDisplay.h"

#include "callStack.h"

PdmvMultiWellDisplay::PdmvMultiWellDisplay(PdmvGraphic *host, LuaRef *displayTable, QObject *context)
    : PdmvDisplay(host, displayTable, context)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::PdmvMultiWellDisplay");
}

PdmvMultiWellDisplay::~PdmvMultiWellDisplay()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::~PdmvMultiWellDisplay");
}
