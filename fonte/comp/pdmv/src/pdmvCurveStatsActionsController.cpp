#include "pdmvCurveStatsActionsController.h"

#include "pdmvGraphic.h"
#include "pdmvTaskManagerBase.h"

#include "callStack.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgtDefaultZoomStack.h"
#include "sgtZoomTask.h"

PdmvCurveStatsActionsController::PdmvCurveStatsActionsController(QObject *parent)
    : PdmvDefaultActionsController(nullptr, parent)
{
}

PdmvCurveStatsActionsController::~PdmvCurveStatsActionsController() = default;

PdmvGraphic *PdmvCurveStatsActionsController::graphic(int index) const
{
    return index >= 0 && index < m_graphics.size() ? m_graphics.at(index).data() : nullptr;
}

PdmvTaskManagerBase *PdmvCurveStatsActionsController::tasksOf(int index) const
{
    PdmvGraphic *host = graphic(index);
    SgGraphic *toolkit = host ? host->graphic() : nullptr;
    return toolkit ? dynamic_cast<PdmvTaskManagerBase *>(toolkit->taskManager()) : nullptr;
}

void PdmvCurveStatsActionsController::insertGraphic(int index, PdmvGraphic *host)
{
    m_graphics.insert(qBound(0, index, int(m_graphics.size())), host);
}

void PdmvCurveStatsActionsController::removeGraphic(int index)
{
    if (index >= 0 && index < m_graphics.size())
        m_graphics.removeAt(index);
}

int PdmvCurveStatsActionsController::currentKey() const
{
    PdmvTaskManagerBase *tasks = tasksOf(m_current);
    return tasks ? tasks->currentMode() : 1;
}

void PdmvCurveStatsActionsController::moveGraphic(int from, int to)
{
    CALL_STACK_SCOPE("PdmvCurveStatsActionsController::moveGraphic");
    const int key = currentKey();
    if (from >= 0 && from < m_graphics.size() && to >= 0 && to < m_graphics.size())
        m_graphics.move(from, to);
    activate(key);
}

void PdmvCurveStatsActionsController::setCurrentIndex(int index)
{
    CALL_STACK_SCOPE("PdmvCurveStatsActionsController::setCurrentIndex");
    const int key = currentKey();
    m_current = index;
    activate(key);
}

void PdmvCurveStatsActionsController::activate(int key)
{
    CALL_STACK_SCOPE("PdmvCurveStatsActionsController::activate");
    PdmvTaskManagerBase *tasks = m_current >= 0 ? tasksOf(m_current) : nullptr;
    setTaskManager(tasks);
    if (!tasks)
        return;
    if (tasks->currentMode() != key)
        tasks->setInteraction(key);
    // Previous and next view follow the new tab's zoom history: its remembered state is reset and
    // the current one reported, even when it matches the reset (an untouched history), so the
    // last tab's history does not stay on the actions.
    if (auto *zoom = dynamic_cast<SgtZoomTask *>(tasks->taskFor(Sg::IM_ZOOM_IN))) {
        zoom->invalidateStackState();
        zoom->updateStackState();
        if (zoom->history()->atFirst() && zoom->history()->atLast())
            zoom->emitStackState();
    }
}
