#include "pdmvMultiWellActionsController.h"

#include "callStack.h"
#include "maskArea.h"
#include "pdmvGraphic.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvDialogOpeners.h"
#include "pdmvTaskManagerBase.h"
#include "pdmvTaskWellDisplay.h"
#include "sgGraphic.h"
#include "sgtTaskManagerBase.h"

PdmvMultiWellActionsController::PdmvMultiWellActionsController(PdmvGraphic *graphic, QObject *parent)
    : PdmvDefaultActionsController(graphic, parent)
{
    CALL_STACK_SCOPE("PdmvMultiWellActionsController::PdmvMultiWellActionsController");
}

PdmvMultiWellActionsController::~PdmvMultiWellActionsController()
{
    CALL_STACK_SCOPE("PdmvMultiWellActionsController::~PdmvMultiWellActionsController");
}

PdmvMultiWellDisplay *PdmvMultiWellActionsController::display() const
{
    return m_display;
}

void PdmvMultiWellActionsController::setDisplay(PdmvMultiWellDisplay *display)
{
    CALL_STACK_SCOPE("PdmvMultiWellActionsController::setDisplay");
    m_display = display;
}

void PdmvMultiWellActionsController::toolsSnapshot()
{
    CALL_STACK_SCOPE("PdmvMultiWellActionsController::toolsSnapshot");
    if (!host())
        return;
    const auto &open = pdmvDialogOpeners().saveImage;
    if (!open)
        return;
    if (m_display && m_display->fixedHeader())
        open(host(), nullptr, [this] { saveImageRequested(); }, [this] { saveImageFinished(); });
    else
        open(host(), nullptr, {}, {});
}

void PdmvMultiWellActionsController::saveImageRequested()
{
    CALL_STACK_SCOPE("PdmvMultiWellActionsController::saveImageRequested");
    if (m_display)
        m_display->unfixHeader();
}

void PdmvMultiWellActionsController::saveImageFinished()
{
    CALL_STACK_SCOPE("PdmvMultiWellActionsController::saveImageFinished");
    if (!m_display)
        return;
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    auto *manager = graphic ? dynamic_cast<SgtTaskManagerBase *>(graphic->taskManager()) : nullptr;
    auto *selection = manager ? dynamic_cast<PdmvTaskWellDisplay *>(manager->taskFor(0)) : nullptr;
    m_display->fixHeader(selection ? selection->selectionMask() : nullptr);
    // The screen shows the rows at their fixed place again.
    if (host())
        host()->relayout();
}
