#include "pdmvAxeController.h"

#include "callStack.h"

PdmvAxeController::PdmvAxeController(SgAxe *axe, const Unit &unit) : SgAxeController(axe), m_unit(unit)
{
    CALL_STACK_SCOPE("PdmvAxeController::PdmvAxeController");
}

PdmvAxeController::~PdmvAxeController()
{
    CALL_STACK_SCOPE("PdmvAxeController::~PdmvAxeController");
}

void PdmvAxeController::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmvAxeController::setUnit");
    m_unit = unit;
}
