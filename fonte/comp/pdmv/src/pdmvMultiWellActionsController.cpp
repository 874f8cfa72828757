#include "pdmvMultiWellActionsController.h"

#include "callStack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTaskManagerBase.h"

#include <QAction>

PdmvMultiWellActionsController::PdmvMultiWellActionsController(PdmvGraphic *graphic, QObject *parent)
    : QObject(parent), m_graphic(graphic)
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

void PdmvMultiWellActionsController::setTaskManager(PdmvTaskManagerBase *taskManager)
{
    CALL_STACK_SCOPE("PdmvMultiWellActionsController::setTaskManager");
    m_taskManager = taskManager;
}

void PdmvMultiWellActionsController::createMainActions(const QList<int> &, bool, bool)
{
    CALL_STACK_SCOPE("PdmvMultiWellActionsController::createMainActions");
}

void PdmvMultiWellActionsController::createExtraActions(const QList<int> &ids)
{
    CALL_STACK_SCOPE("PdmvMultiWellActionsController::createExtraActions");
    for (const int id : ids) {
        if (m_extraActions.contains(id))
            continue;
        QString text;
        switch (id) {
        case 21: text = tr("Camada"); break;
        case 22: text = tr("Litologia"); break;
        case 23: text = tr("Marcador"); break;
        default: continue;
        }
        auto *action = new QAction(text, this);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, id]() { extraTriggered(id); });
        m_extraActions.insert(id, action);
    }
}

void PdmvMultiWellActionsController::extraTriggered(int id)
{
    CALL_STACK_SCOPE("PdmvMultiWellActionsController::extraTriggered");
    // The editing modes have no task yet: the viewer hears of the choice all the same.
    if (m_taskManager)
        m_taskManager->setInteraction(id);
    if (id == 21)
        emit layerActTriggered();
    else if (id == 22)
        emit lithoActTriggered();
    else
        emit markerActTriggered();
}
