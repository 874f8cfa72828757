#include "pdmvMultiWellActionsController.h"

#include "callStack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTaskManagerBase.h"

PdmvMultiWellActionsController::PdmvMultiWellActionsController(PdmvGraphic *graphic, QObject *parent)
    : PdmvDefaultActionsController(graphic, parent)
{
    CALL_STACK_SCOPE("PdmvMultiWellActionsController::PdmvMultiWellActionsController");
}

PdmvMultiWellActionsController::~PdmvMultiWellActionsController()
{
    CALL_STACK_SCOPE("PdmvMultiWellActionsController::~PdmvMultiWellActionsController");
}

void PdmvMultiWellActionsController::setDisplay(PdmvMultiWellDisplay *display)
{
    CALL_STACK_SCOPE("PdmvMultiWellActionsController::setDisplay");
    m_display = display;
}
