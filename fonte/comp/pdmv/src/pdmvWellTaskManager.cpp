/*
 * Connects the interaction modes of a single-well or multi-well display to their task objects and
 * passes mouse and key events on to them. The base manager handles an event first. In tip mode the
 * mouse handlers then give the same event to the track task, which is registered for the idle
 * mode, so tips and track selection work side by side. Which areas react depends on the mode, so
 * the area rule is switched around that second delivery. Mouse moves also end in a signal carrying
 * the index and values under the cursor.
 */
#include "pdmvWellTaskManager.h"

#include "callStack.h"
#include "pdmvGraphic.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTaskAlignDatum.h"
#include "pdmvStyleManager.h"
#include "pdmvTaskLitoTop.h"
#include "pdmvTaskWellLocator.h"
#include "pdmvTaskWellTip.h"
#include "pdmvTaskWellDisplay.h"
#include "pdmvWellDisplay.h"
#include "pdmvWellTaskZoom.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"

#include <cstring>

PdmvWellTaskManager::PdmvWellTaskManager(PdmvGraphic *host, PdmvMultiWellDisplay *display)
    : PdmvTaskManagerBase(host, true), m_multiWellDisplay(display)
{
    CALL_STACK_SCOPE("PdmvWellTaskManager::PdmvWellTaskManager");
    // buildTasks() tells the two kinds of display apart by which pointer is set, so the pointer
    // has to be stored before this call.
    buildTasks();
}

PdmvWellTaskManager::PdmvWellTaskManager(PdmvGraphic *host, PdmvWellDisplay *display)
    : PdmvTaskManagerBase(host, true), m_wellDisplay(display)
{
    CALL_STACK_SCOPE("PdmvWellTaskManager::PdmvWellTaskManager");
    buildTasks();
}

PdmvWellTaskManager::~PdmvWellTaskManager()
{
    CALL_STACK_SCOPE("PdmvWellTaskManager::~PdmvWellTaskManager");
}

void PdmvWellTaskManager::buildTasks()
{
    CALL_STACK_SCOPE("PdmvWellTaskManager::buildTasks");
    SgGraphic *g = graphic();
    // Without a graphic or a painter no task is created, which is why the handlers test the task
    // pointers before using them.
    if (!g || !g->painter())
        return;
    SgAxe *extended = nullptr, *master = nullptr, *extendedH = nullptr;
    PdmvDisplay *display = nullptr;
    // The single-well display is asked first. With neither display the axes and the style manager
    // stay null and are passed on as null.
    if (m_wellDisplay) {
        extended = m_wellDisplay->extendedMasterAxe();
        master = m_wellDisplay->masterAxe();
        extendedH = m_wellDisplay->extendedHMasterAxe();
        display = m_wellDisplay;
    } else if (m_multiWellDisplay) {
        extended = m_multiWellDisplay->extendedMasterAxe();
        master = m_multiWellDisplay->masterAxe();
        extendedH = m_multiWellDisplay->extendedHMasterAxe();
        display = m_multiWellDisplay;
    }
    setTask(Sg::IM_ZOOM_IN, new PdmvWellTaskZoom(host(), g->painter(), extended, master, extendedH,
                                                 display ? display->styleManager() : nullptr));
    setTask(Sg::IM_LOCATOR, new pdmvTaskWellLocator(host() ? host()->scrollCanvas() : nullptr, g, g->painter()));
    // Layer and marker tops share one task.
    PdmvStyleManager *styles = display ? display->styleManager() : nullptr;
    // The tip task needs a concrete display, so without one the tip mode gets no task here.
    if (m_wellDisplay)
        setTask(Sg::IM_TIP, new pdmvTaskWellTip(g, g->painter(), styles, m_wellDisplay));
    else if (m_multiWellDisplay)
        setTask(Sg::IM_TIP, new pdmvTaskWellTip(g, g->painter(), styles, m_multiWellDisplay));
    // This task and the ones below are also kept in typed members, because the manager calls
    // functions on some of them that go beyond the general task interface.
    m_topTask = new PdmvTaskTop(g, g->painter());
    setTask(23, m_topTask);
    m_litoTopTask = new PdmvTaskLitoTop(g, g->painter());
    setTask(22, m_litoTopTask);
    m_trackTask = new PdmvTaskWellDisplay(g);
    // setInteraction() compares this slot with m_trackTask and refuses to change mode when they
    // differ, so the two must be set together.
    setTask(Sg::IM_NONE, m_trackTask);
    m_alignDatumTask = new PdmvTaskAlignDatum(host(), g->painter());
    setTask(32, m_alignDatumTask);
}

void PdmvWellTaskManager::disableTrackMenu()
{
    CALL_STACK_SCOPE("PdmvWellTaskManager::disableTrackMenu");
    if (m_trackTask)
        m_trackTask->disableMenu();
}

void PdmvWellTaskManager::applyAreaRule(int mode)
{
    CALL_STACK_SCOPE("PdmvWellTaskManager::applyAreaRule");
    // The base rule goes first and the switch then overrides it area by area. Modes not listed
    // below keep what the base decided.
    PdmvTaskManagerBase::applyAreaRule(mode);
    if (!graphic())
        return;
    for (SgArea *area : graphic()->areas()) {
        const std::string &name = area->name();
        switch (mode) {
        case 0:
            area->setInteraction(name == "Header" || name == "Subtitle");
            break;
        case 1:
        case 2:
            area->setInteraction(name == "Display");
            break;
        case 21:
        case 22:
        case 23:
        case 32:
            // Matched as part of the name, unlike the exact names above, so several track areas
            // can qualify at once.
            area->setInteraction(name.find("wellTracks") != std::string::npos);
            break;
        default:
            break;
        }
    }
}

void PdmvWellTaskManager::setInteraction(int mode)
{
    CALL_STACK_SCOPE("PdmvWellTaskManager::setInteraction");
    // Returning here means the base class does not see the new mode and the current one stays.
    if (taskFor(Sg::IM_NONE) != m_trackTask || !m_trackTask)
        return;
    // Selection belongs to the tip mode. On the way to another mode it is cleared and the graphic
    // redrawn, so that no highlight stays on screen. Switching it on again is left to
    // notifyInteraction().
    if (mode != Sg::IM_TIP) {
        m_trackTask->clearSelection();
        m_trackTask->setSelectionEnabled(false);
        if (graphic())
            graphic()->redraw();
    }
    PdmvTaskManagerBase::setInteraction(mode);
}

void PdmvWellTaskManager::notifyInteraction(int mode)
{
    CALL_STACK_SCOPE("PdmvWellTaskManager::notifyInteraction");
    PdmvTaskManagerBase::notifyInteraction(mode);
    // Reads the mode in force after the base call rather than the argument, so the flag follows
    // the manager's real state.
    if (m_trackTask)
        m_trackTask->setSelectionEnabled(currentMode() == Sg::IM_TIP);
}

void PdmvWellTaskManager::mouseDoubleClickEvent(int x, int y, int button, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("PdmvWellTaskManager::mouseDoubleClickEvent");
    PdmvTaskManagerBase::mouseDoubleClickEvent(x, y, button, shift, ctrl, alt);
    if (currentTask() && currentMode() == Sg::IM_TIP && m_trackTask) {
        // The track task must see the areas as the idle mode sets them. The tip rule is put back
        // afterwards; otherwise the next event would reach the tip task with the idle mode's areas
        // enabled.
        applyAreaRule(Sg::IM_NONE);
        m_trackTask->mouseDoubleClickEvent(x, y, button, shift, ctrl, alt);
        applyAreaRule(Sg::IM_TIP);
    }
}

void PdmvWellTaskManager::mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("PdmvWellTaskManager::mouseButtonEvent");
    PdmvTaskManagerBase::mouseButtonEvent(x, y, button, pressed, shift, ctrl, alt);
    // Looked up after the base call, so the event goes to whichever task holds the idle slot at
    // that moment.
    SgtTask *track = taskFor(Sg::IM_NONE);
    if (currentTask() && currentMode() == Sg::IM_TIP && track) {
        applyAreaRule(Sg::IM_NONE);
        track->mouseButtonEvent(x, y, button, pressed, shift, ctrl, alt);
        applyAreaRule(Sg::IM_TIP);
    }
}

void PdmvWellTaskManager::mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("PdmvWellTaskManager::mouseMoveEvent");
    PdmvTaskManagerBase::mouseMoveEvent(x, y, shift, ctrl, alt);
    if (currentTask() && currentMode() == Sg::IM_TIP && m_trackTask) {
        applyAreaRule(Sg::IM_NONE);
        m_trackTask->mouseMoveEvent(x, y, shift, ctrl, alt);
        applyAreaRule(Sg::IM_TIP);
    }
    // Runs in every mode, and after the tip rule has been restored.
    reportValues(x, y);
}

void PdmvWellTaskManager::reportValues(int x, int y)
{
    CALL_STACK_SCOPE("PdmvWellTaskManager::reportValues");
    double index = 0;
    std::vector<double> values;
    std::vector<QString> names;
    // The overlay lies over the whole display and the highlights over the headers: the area
    // under the cursor is the last one of the display's own below them.
    SgArea *under = nullptr;
    // There is no break: a later match replaces an earlier one, which is how the last area wins.
    if (graphic())
        for (SgArea *area : graphic()->areas())
            if (area->transformation()->containsDevice(x, y) && area->name() != "generalPlotAreaOverlay"
                && area->name() != "mask" && area->name() != "tip")
                under = area;
    // Only plot areas answer with a list of values.
    if (under && std::strcmp(under->className(), "SgPlotArea") == 0) {
        // The cast relies on the exact class name tested above; a class reporting another name is
        // left out, even if it derives from this one.
        auto *plot = static_cast<SgPlotArea *>(under);
        if (plot->processEvent(x, y, &index, &values, graphic()->painter())) {
            // A null axis adds an empty name instead of being skipped, so later names keep their
            // positions.
            for (SgAxe *axe : plot->axes())
                names.push_back(axe ? QString::fromStdString(axe->name()) : QString());
        } else {
            // Drops whatever the failed query may have left, so listeners do not get half-filled
            // data.
            index = 0;
            values.clear();
        }
    }
    // Sent even when no plot area answers, with index 0 and empty lists, so a listener can clear
    // its display.
    emit mousePositionChanged(index, values, names);
}

void PdmvWellTaskManager::keyPressEvent(int key, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("PdmvWellTaskManager::keyPressEvent");
    // While a datum is being aligned, Escape goes to that task alone and the base class does not
    // handle it.
    if (key == Sg::KEY_ESCAPE && currentMode() == 32 && m_alignDatumTask) {
        m_alignDatumTask->keyPressEvent(key, shift, ctrl, alt);
        return;
    }
    PdmvTaskManagerBase::keyPressEvent(key, shift, ctrl, alt);
}
