#include "sgAxeController.h"

#include "callStack.h"
#include "sgAxe.h"

SgAxeController::SgAxeController(SgAxe *axe) : m_axe(axe)
{
    CALL_STACK_SCOPE("SgAxeController::SgAxeController");
    if (m_axe)
        m_axe->limits(&m_min, &m_max);
}

SgAxeController::~SgAxeController()
{
    CALL_STACK_SCOPE("SgAxeController::~SgAxeController");
    m_axe = nullptr;
}
