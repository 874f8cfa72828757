/*
 * Runs interaction tasks as a stack: the top task receives the events, and the ones below wait
 * until it ends. m_tasks and m_modes are parallel stacks, so they have to be pushed and popped
 * together, as setInteraction and stopTask do. After a button, move, double-click or key event,
 * finishIfDone removes a top task that reports itself finished. Wheel steps and edge scrolling
 * instead put a task on top for a single event and stop it at once. taskFor supplies the task for
 * a mode, and popping a task does not delete it.
 */
#include "sgtTaskManager.h"

#include "callStack.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgtTask.h"

#include <algorithm>

SgtTaskManager::SgtTaskManager(SgGraphic *graphic) : m_graphic(graphic)
{
    CALL_STACK_SCOPE("SgtTaskManager::SgtTaskManager");
    if (m_graphic)
        observe(m_graphic, EV_AREA_REMOVED);
}

SgtTaskManager::~SgtTaskManager() = default;

void SgtTaskManager::setInteraction(int mode)
{
    CALL_STACK_SCOPE("SgtTaskManager::setInteraction");
    if (mode == currentInteraction())
        return;
    if (mode == Sg::IM_NONE) {
        // IM_NONE stands for an empty stack; stopTask returns false once nothing is left to stop.
        while (stopTask()) {
        }
        return;
    }
    // A mode nobody serves must not stop the running tasks nor push a null task.
    SgtTask *t = taskFor(mode);
    if (!t)
        return;
    // Tasks are stopped from the top until one agrees to stay under the new mode. If this uncovers
    // the wanted mode itself, nothing is pushed and the task already there carries on.
    while (currentTask()) {
        if (mode == currentInteraction() || currentTask()->canStayUnder(mode))
            break;
        stopTask();
    }
    if (mode == currentInteraction())
        return;
    pushTask(t);
    pushInteraction(mode);
    // Both stacks are filled before start, so code called from it sees the new task and mode as
    // the current ones.
    t->start(mode);
    onInteractionChanged(currentInteraction());
    // start may have changed the stack itself, so the stop applies only if the task pushed here is
    // still on top.
    if (currentTask() == t && t->isFinished())
        stopTask();
}

bool SgtTaskManager::stopTask()
{
    CALL_STACK_SCOPE("SgtTaskManager::stopTask");
    SgtTask *t = currentTask();
    if (!t)
        return false;
    // stop runs while the task is still on the stack. The two pops then go together, to keep tasks
    // and modes aligned.
    t->stop();
    popTask();
    popInteraction();
    // One task stacked twice (the zoom task under its own edge scroll) takes up the mode below
    // again, or it would stay stacked in a mode it no longer serves.
    if (currentTask() == t)
        t->start(currentInteraction());
    onInteractionChanged(currentInteraction());
    return true;
}

void SgtTaskManager::finishIfDone()
{
    CALL_STACK_SCOPE("SgtTaskManager::finishIfDone");
    // Asked afresh, because the event just handled may have changed the top of the stack.
    SgtTask *t = currentTask();
    if (t && t->isFinished())
        stopTask();
}

void SgtTaskManager::mouseDoubleClickEvent(int x, int y, int button, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("SgtTaskManager::mouseDoubleClickEvent");
    SgtTask *t = currentTask();
    if (!t)
        return;
    t->mouseDoubleClickEvent(x, y, button, shift, ctrl, alt);
    finishIfDone();
}

void SgtTaskManager::mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl,
                                      bool alt)
{
    CALL_STACK_SCOPE("SgtTaskManager::mouseButtonEvent");
    SgtTask *t = currentTask();
    if (!t)
        return;
    t->mouseButtonEvent(x, y, button, pressed, shift, ctrl, alt);
    finishIfDone();
}

void SgtTaskManager::mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("SgtTaskManager::mouseMoveEvent");
    // With ctrl held, each move first goes to a short-lived edge-scroll task and then on to the
    // task that is on top after it.
    if (ctrl) {
        setInteraction(Sg::IM_EDGE_SCROLL);
        // Only when the edge-scroll mode really started (a task serves it).
        if (currentInteraction() == Sg::IM_EDGE_SCROLL) {
            if (SgtTask *t = currentTask())
                t->mouseMoveEvent(x, y, shift, ctrl, alt);
            stopTask();
        }
    }
    SgtTask *t = currentTask();
    if (!t)
        return;
    t->mouseMoveEvent(x, y, shift, ctrl, alt);
    finishIfDone();
}

// ctrl picks zooming over scrolling, and the sign of delta picks the direction; 0 would count as
// negative.
int SgtTaskManager::wheelMode(int delta, bool ctrl)
{
    CALL_STACK_SCOPE("SgtTaskManager::wheelMode");
    if (delta > 0)
        return ctrl ? Sg::IM_WHEEL_ZOOM_OUT : Sg::IM_WHEEL_SCROLL_FORWARD;
    return ctrl ? Sg::IM_WHEEL_ZOOM_IN : Sg::IM_WHEEL_SCROLL_BACK;
}

void SgtTaskManager::wheelEvent(int x, int y, int delta, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("SgtTaskManager::wheelEvent");
    // High-resolution wheels send fractions of a step: they add up to whole steps, and a turn
    // the other way forgets the fraction gathered so far.
    if ((delta > 0 && m_wheelSum < 0) || (delta < 0 && m_wheelSum > 0))
        m_wheelSum = 0;
    // With deltas of half a step, the first event only leaves a half in the sum, and the second
    // makes one wheelStep call and leaves 0. A single delta of 2.5 steps makes two calls and keeps
    // the half.
    m_wheelSum += delta;
    while (m_wheelSum >= kWheelStep) {
        m_wheelSum -= kWheelStep;
        wheelStep(x, y, kWheelStep, shift, ctrl, alt);
    }
    while (m_wheelSum <= -kWheelStep) {
        m_wheelSum += kWheelStep;
        wheelStep(x, y, -kWheelStep, shift, ctrl, alt);
    }
}

void SgtTaskManager::wheelStep(int x, int y, int delta, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("SgtTaskManager::wheelStep");
    const int mode = wheelMode(delta, ctrl);
    setInteraction(mode);
    // If no task serves the mode, or its task already ended in start, the top of the stack is
    // another task, which the stopTask below must not remove.
    if (currentInteraction() != mode)
        return;
    if (SgtTask *t = currentTask())
        t->wheelEvent(x, y, delta, shift, ctrl, alt);
    stopTask();
}

void SgtTaskManager::keyPressEvent(int key, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("SgtTaskManager::keyPressEvent");
    SgtTask *t = currentTask();
    if (!t)
        return;
    t->keyPressEvent(key, shift, ctrl, alt);
    finishIfDone();
}

void SgtTaskManager::resized()
{
    CALL_STACK_SCOPE("SgtTaskManager::resized");
    for (size_t i = 0; i < m_tasks.size(); ++i)
        if (m_tasks[i])
            m_tasks[i]->resized();
}

void SgtTaskManager::drawTasks()
{
    CALL_STACK_SCOPE("SgtTaskManager::drawTasks");
    // Goes from the bottom up, so the top task paints last; it alone is passed true.
    for (size_t i = 0; i < m_tasks.size(); ++i)
        if (m_tasks[i])
            m_tasks[i]->draw(i + 1 == m_tasks.size());
}

// Does nothing at this level; SgtTaskManagerBase has a version that resets the tasks in its map.
void SgtTaskManager::resetTasks()
{
    CALL_STACK_SCOPE("SgtTaskManager::resetTasks");
}

void SgtTaskManager::onInteractionChanged(int)
{
    CALL_STACK_SCOPE("SgtTaskManager::onInteractionChanged");
}

SgtTask *SgtTaskManager::currentTask()
{
    CALL_STACK_SCOPE("SgtTaskManager::currentTask");
    return m_tasks.empty() ? nullptr : m_tasks.back();
}

SgtTask *SgtTaskManager::popTask()
{
    CALL_STACK_SCOPE("SgtTaskManager::popTask");
    if (m_tasks.empty())
        return nullptr;
    SgtTask *t = m_tasks.back();
    m_tasks.pop_back();
    return t;
}

void SgtTaskManager::pushTask(SgtTask *task)
{
    CALL_STACK_SCOPE("SgtTaskManager::pushTask");
    m_tasks.push_back(task);
}

int SgtTaskManager::currentInteraction()
{
    CALL_STACK_SCOPE("SgtTaskManager::currentInteraction");
    return m_modes.empty() ? int(Sg::IM_NONE) : m_modes.back();
}

void SgtTaskManager::pushInteraction(int mode)
{
    CALL_STACK_SCOPE("SgtTaskManager::pushInteraction");
    m_modes.push_back(mode);
}

void SgtTaskManager::popInteraction()
{
    CALL_STACK_SCOPE("SgtTaskManager::popInteraction");
    if (!m_modes.empty())
        m_modes.pop_back();
}

// Stops tasks from the top until the given one is nowhere on the stack, so tasks above it end as
// well, and a task stacked twice goes from both places. This has to happen before a task is
// deleted, since m_tasks holds plain pointers.
void SgtTaskManager::unstack(SgtTask *task)
{
    CALL_STACK_SCOPE("SgtTaskManager::unstack");
    while (task && std::find(m_tasks.begin(), m_tasks.end(), task) != m_tasks.end()) {
        if (!stopTask())
            break;
    }
}
