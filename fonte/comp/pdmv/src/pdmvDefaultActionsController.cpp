/*
 * Connects the standard graphic actions (pointer, zooms, pan, snapshot) to the task manager that
 * carries out the interactions. A triggered action calls a tools slot, which passes its mode
 * number to setInteraction(); the task manager answers with interactionChanged, and
 * actionRequested() then checks the matching action. The same numbers serve as action ids, as mode
 * numbers and as keys of the action maps, so they must agree with the factory's table. Without a
 * task manager the mode slots do nothing.
 */
#include "pdmvDefaultActionsController.h"

#include "callStack.h"
#include "pdmvDefaultActionsFactory.h"
#include "pdmvGraphic.h"
#include "pdmvDialogOpeners.h"
#include "pdmvTaskManagerBase.h"
#include "qtComboButton.h"
#include "sgGraphic.h"

#include <QAction>
#include <QActionGroup>
#include <QWidget>

// The factory gets the controller's parent, not the controller, so the actions it makes belong to
// that parent and are not deleted with the controller.
PdmvDefaultActionsController::PdmvDefaultActionsController(PdmvGraphic *host, QObject *parent)
    : QObject(parent)
    , m_group(new QActionGroup(this))
    , m_host(host)
    , m_factory(new PdmvDefaultActionsFactory(parent))
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::PdmvDefaultActionsController");
    m_group->setExclusive(true);
    // If the graphic's task manager is of another type, the cast gives null and the controller
    // starts unconnected.
    if (m_host && m_host->graphic())
        setTaskManager(dynamic_cast<PdmvTaskManagerBase *>(m_host->graphic()->taskManager()));
}

PdmvDefaultActionsController::~PdmvDefaultActionsController()
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::~PdmvDefaultActionsController");
}

PdmvTaskManagerBase *PdmvDefaultActionsController::taskManager() const
{
    return m_taskManager;
}

// Safe to call again with the same manager: the early return prevents double connections. A null
// argument just detaches the controller from the old one.
void PdmvDefaultActionsController::setTaskManager(PdmvTaskManagerBase *taskManager)
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::setTaskManager");
    if (taskManager == m_taskManager)
        return;
    // Without this the old manager would go on changing check marks and the previous/next state.
    if (m_taskManager)
        disconnect(m_taskManager, nullptr, this, nullptr);
    m_taskManager = taskManager;
    if (!m_taskManager)
        return;
    connect(m_taskManager, &PdmvTaskManagerBase::stackStateChanged, this,
            &PdmvDefaultActionsController::stackZoomChanged);
    connect(m_taskManager, &PdmvTaskManagerBase::interactionChanged, this,
            &PdmvDefaultActionsController::actionRequested);
}

// Returns null for an id the factory does not know. The member text decides the target: a slot of
// this class, or one of its signals, which then simply relays the trigger.
QAction *PdmvDefaultActionsController::createAction(int id)
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::createAction");
    QByteArray member;
    QAction *action = m_factory->createAction(id, &member);
    if (!action)
        return nullptr;
    if (!member.isEmpty())
        connect(action, SIGNAL(triggered()), this, member.constData());
    // Checkable actions share one exclusive group, so choosing a mode unchecks the one before it.
    if (action->isCheckable())
        m_group->addAction(action);
    return action;
}

// Can be called more than once: ids already present are skipped, and the zoom button is built only
// the first time, with the zoomIds of that call.
void PdmvDefaultActionsController::createMainActions(const QList<int> &zoomIds, bool withLocator, bool withPan)
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::createMainActions");
    action(1);
    if (withLocator)
        action(2);
    if (!m_mainActions.contains(3)) {
        QtComboButton *zoom = new QtComboButton(parent(), tr("Zoom"), tr("Zoom"), tr("Zooms disponíveis"));
        m_group->addAction(zoom);
        // Stored under 3, the zoom-in mode, so actionRequested(3) finds this button. The entries
        // made from zoomIds live inside the button and are not added to m_mainActions.
        m_mainActions.insert(3, zoom);
        for (int id : zoomIds) {
            if (QAction *entry = createAction(id))
                zoom->addAction(entry);
        }
    }
    if (withPan)
        action(7);
    // action() returns null for an id made earlier, so the test keeps the stored pointer on a
    // repeated call.
    if (QAction *previous = action(10))
        m_previousAction = previous;
    if (QAction *next = action(11))
        m_nextAction = next;
    action(37);
}

void PdmvDefaultActionsController::createExtraActions(const QList<int> &ids)
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::createExtraActions");
    for (int id : ids) {
        if (QAction *extra = createAction(id))
            m_extraActions.insert(id, extra);
    }
}

// Creates and registers a main action. Null means either an unknown id or one that already exists;
// it is not a lookup.
QAction *PdmvDefaultActionsController::action(int id)
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::action");
    if (m_mainActions.contains(id))
        return nullptr;
    QAction *made = createAction(id);
    if (made)
        m_mainActions.insert(id, made);
    return made;
}

// Check marks are not touched here; they follow when the manager reports the change through
// interactionChanged.
void PdmvDefaultActionsController::setMode(int mode)
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::setMode");
    if (m_taskManager)
        m_taskManager->setInteraction(mode);
}

void PdmvDefaultActionsController::toolsLocator()
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::toolsLocator");
    setMode(2);
}

void PdmvDefaultActionsController::toolsZoomIn()
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::toolsZoomIn");
    setMode(3);
}

void PdmvDefaultActionsController::toolsZoomHor()
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::toolsZoomHor");
    setMode(4);
}

void PdmvDefaultActionsController::toolsTip()
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::toolsTip");
    setMode(1);
}

void PdmvDefaultActionsController::toolsZoomVer()
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::toolsZoomVer");
    setMode(5);
}

// Previous is disabled on the first view of the zoom stack and next on the last. With a single
// view both flags are true and both actions are disabled.
void PdmvDefaultActionsController::stackZoomChanged(bool onFirst, bool onLast)
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::stackZoomChanged");
    if (m_nextAction)
        m_nextAction->setEnabled(!onLast);
    if (m_previousAction)
        m_previousAction->setEnabled(!onFirst);
}

void PdmvDefaultActionsController::toolsSnapshot()
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::toolsSnapshot");
    if (!m_host)
        return;
    // The opener is a hook filled from outside, so the snapshot does nothing until one is set. The
    // dialog's parent is null when the controller's parent is not a widget.
    if (const auto &open = pdmvDialogOpeners().saveImage)
        open(m_host, qobject_cast<QWidget *>(parent()), {}, {});
}

void PdmvDefaultActionsController::toolsNone()
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::toolsNone");
    setMode(0);
}

void PdmvDefaultActionsController::toolsNewPolygon()
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::toolsNewPolygon");
    setMode(16);
}

void PdmvDefaultActionsController::toolsZoomOut()
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::toolsZoomOut");
    setMode(6);
}

void PdmvDefaultActionsController::toolsFullExtent()
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::toolsFullExtent");
    setMode(9);
}

void PdmvDefaultActionsController::toolsZoomPrevious()
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::toolsZoomPrevious");
    setMode(10);
}

void PdmvDefaultActionsController::toolsZoomNext()
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::toolsZoomNext");
    setMode(11);
}

// Main actions are searched before extra ones. An id with no action, or with one that is not
// checkable such as 6 (zoom out), leaves the check marks as they are. setChecked() does not emit
// triggered, so this cannot loop back into setMode().
void PdmvDefaultActionsController::actionRequested(int mode)
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::actionRequested");
    QAction *found = m_mainActions.value(mode, nullptr);
    if (!found)
        found = m_extraActions.value(mode, nullptr);
    if (found && found->isCheckable())
        found->setChecked(true);
}

void PdmvDefaultActionsController::toolsZoomPan()
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::toolsZoomPan");
    setMode(7);
}

void PdmvDefaultActionsController::rectActBtn()
{
    CALL_STACK_SCOPE("PdmvDefaultActionsController::rectActBtn");
    setMode(25);
}
