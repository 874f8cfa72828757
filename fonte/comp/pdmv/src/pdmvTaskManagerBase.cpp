#include "pdmvTaskManagerBase.h"

#include "callStack.h"
#include "pdmvGraphic.h"
#include "pdmvScrollCanvas.h"
#include "pdmvTaskGeoLocator.h"
#include "pdmvTaskZoomBase.h"
#include "sgArea.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"
#include "sgtLocatorTask.h"
#include "sgtTask.h"
#include "sgtTipTask.h"

#include <cstring>

PdmvTaskManagerBase::PdmvTaskManagerBase(PdmvGraphic *host, bool withLocator)
    : SgtTaskManagerBase(host ? host->graphic() : nullptr), m_host(host)
{
    CALL_STACK_SCOPE("PdmvTaskManagerBase::PdmvTaskManagerBase");
    SgGraphic *g = graphic();
    SgPainter *painter = g ? g->painter() : nullptr;
    setTask(Sg::IM_ZOOM_IN, new PdmvTaskZoomBase(host, painter));
    setTask(Sg::IM_TIP, new SgtTipTask(g, painter));
    if (withLocator && host && host->scrollCanvas()) {
        // The map on its scrolling canvas: tips that follow the scroll, the map's tip sizes.
        auto *locator = new PdmvTaskGeoLocator(host->scrollCanvas(), g, painter);
        locator->setMetrics(15.0, 5.5, 1);
        locator->setValueFormat("%.2f", 0.0, 0.0, 0.0);
        setTask(Sg::IM_LOCATOR, locator);
    } else if (withLocator) {
        setTask(Sg::IM_LOCATOR, new SgtLocatorTask(g, painter));
    }
}

PdmvTaskManagerBase::~PdmvTaskManagerBase()
{
    CALL_STACK_SCOPE("PdmvTaskManagerBase::~PdmvTaskManagerBase");
}

void PdmvTaskManagerBase::setTask(int mode, SgtTask *task)
{
    CALL_STACK_SCOPE("PdmvTaskManagerBase::setTask");
    if (taskKey(mode) == Sg::IM_ZOOM_IN) {
        if (auto *zoom = dynamic_cast<PdmvTaskZoomBase *>(task)) {
            connect(zoom, &PdmvTaskZoomBase::qtStackStateChanged, this, &PdmvTaskManagerBase::stackStateChanged);
            connect(zoom, &PdmvTaskZoomBase::zoomAction, this, &PdmvTaskManagerBase::zoomAction);
        }
    }
    SgtTaskManagerBase::setTask(mode, task);
}

int PdmvTaskManagerBase::currentMode()
{
    CALL_STACK_SCOPE("PdmvTaskManagerBase::currentMode");
    return modeStack().empty() ? int(Sg::IM_TIP) : modeStack().back();
}

int PdmvTaskManagerBase::previousMode(bool *has)
{
    CALL_STACK_SCOPE("PdmvTaskManagerBase::previousMode");
    const std::vector<int> &modes = modeStack();
    const bool two = modes.size() >= 2;
    if (has)
        *has = two;
    return two ? modes[modes.size() - 2] : int(Sg::IM_TIP);
}

void PdmvTaskManagerBase::notifyInteraction(int mode)
{
    CALL_STACK_SCOPE("PdmvTaskManagerBase::notifyInteraction");
    if (mode == Sg::IM_TIP)
        emit tipTaskSelected();
    emit interactionChanged(mode);
}

void PdmvTaskManagerBase::onInteractionChanged(int mode)
{
    CALL_STACK_SCOPE("PdmvTaskManagerBase::onInteractionChanged");
    notifyInteraction(mode);
}

void PdmvTaskManagerBase::applyAreaRule(int mode)
{
    CALL_STACK_SCOPE("PdmvTaskManagerBase::applyAreaRule");
    if (!(mode == 0 || mode == 1 || SgtTask::isZoomMode(mode)) || !graphic())
        return;
    // The rule serves displays with an overlay over their tracks; without one (the map) it
    // would leave no area for the tasks, and the tip would never show.
    if (!graphic()->findArea("generalPlotAreaOverlay"))
        return;
    for (SgArea *area : graphic()->areas())
        area->setInteraction(area->name() == "generalPlotAreaOverlay");
}

void PdmvTaskManagerBase::pushSnapshot()
{
    CALL_STACK_SCOPE("PdmvTaskManagerBase::pushSnapshot");
    std::map<SgArea *, bool> flags;
    if (graphic())
        for (SgArea *area : graphic()->areas())
            flags[area] = area->hasInteraction();
    m_flagStack.push_back(flags);
}

void PdmvTaskManagerBase::restoreSnapshot()
{
    CALL_STACK_SCOPE("PdmvTaskManagerBase::restoreSnapshot");
    if (m_flagStack.empty())
        return;
    for (const auto &entry : m_flagStack.back())
        entry.first->setInteraction(entry.second);
    m_flagStack.pop_back();
}

void PdmvTaskManagerBase::dropTop()
{
    CALL_STACK_SCOPE("PdmvTaskManagerBase::dropTop");
    SgtTask *t = currentTask();
    if (t)
        t->stop();
    popTask();
    popInteraction();
    restoreSnapshot();
}

bool PdmvTaskManagerBase::stopTask()
{
    CALL_STACK_SCOPE("PdmvTaskManagerBase::stopTask");
    if (!currentTask() || currentMode() == Sg::IM_NONE)
        return false;
    dropTop();
    notifyInteraction(currentMode());
    return true;
}

void PdmvTaskManagerBase::setInteraction(int mode)
{
    CALL_STACK_SCOPE("PdmvTaskManagerBase::setInteraction");
    // A mode nobody serves leaves the stacks alone.
    SgtTask *task = taskFor(mode);
    if (mode == Sg::IM_NONE) {
        while (stopTask()) {
        }
        // Mode 0 enters an empty stack once, when it has a task; never twice.
        if (!task || currentTask())
            return;
    } else {
        if (!task)
            return;
        bool dropped = false;
        while (SgtTask *current = currentTask()) {
            const int top = currentMode();
            if (top == mode && (mode == 21 || mode == 22 || mode == 23))
                return;
            if (current->canStayUnder(mode)) {
                // The same entry again would only stack the task over itself.
                if (top == mode && current == task) {
                    if (dropped)
                        notifyInteraction(top);
                    return;
                }
                break;
            }
            if (top == Sg::IM_NONE)
                break;
            dropTop();
            dropped = true;
        }
    }
    pushTask(task);
    pushInteraction(mode);
    pushSnapshot();
    applyAreaRule(mode);
    task->start(mode);
    notifyInteraction(mode);
    if (currentTask() == task && task->isFinished())
        stopTask();
}

void PdmvTaskManagerBase::keyPressEvent(int key, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("PdmvTaskManagerBase::keyPressEvent");
    if (key == Sg::KEY_ESCAPE) {
        stopTask();
        return;
    }
    SgtTaskManagerBase::keyPressEvent(key, shift, ctrl, alt);
}

void PdmvTaskManagerBase::mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("PdmvTaskManagerBase::mouseMoveEvent");
    SgtTaskManagerBase::mouseMoveEvent(x, y, shift, ctrl, alt);
    double xValue = 0;
    std::vector<double> values;
    SgArea *under = nullptr;
    if (graphic())
        for (SgArea *area : graphic()->areas())
            if (area->hasInteraction() && area->transformation()->containsDevice(x, y))
                under = area;
    if (under && std::strcmp(under->className(), "SgPlotArea") == 0
        && !static_cast<SgPlotArea *>(under)->processEvent(x, y, &xValue, &values, graphic()->painter())) {
        xValue = 0;
        values.clear();
    }
    emit positionChanged(xValue, values);
}

void PdmvTaskManagerBase::observedEvent(SgObserver *subject, int kind, void *data)
{
    CALL_STACK_SCOPE("PdmvTaskManagerBase::observedEvent");
    SgtTaskManagerBase::observedEvent(subject, kind, data);
    if (kind != EV_AREA_REMOVED)
        return;
    auto *area = static_cast<SgArea *>(data);
    for (auto &flags : m_flagStack)
        flags.erase(area);
}
