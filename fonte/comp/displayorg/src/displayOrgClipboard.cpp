/*
 * Connects the application's cut, copy and paste actions to whichever target is current. A trigger
 * goes from the action to the matching slot here and on to the target, and the target's answers in
 * turn decide which actions are enabled. A display frame becomes the target through one reusable
 * adapter, m_displayTarget, which this class owns. Target changes refresh all three actions, while
 * a change of the system clipboard refreshes only paste.
 */
#include "displayOrgClipboard.h"

#include "displayOrgClipboardDisplayTarget.h"
#include "displayOrgDisplay.h"
#include "displayOrgManager.h"
#include "displayOrgPage.h"

#include "callStack.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// Any of the actions and the manager may be null. The actions are brought to their disabled or
// enabled state before they are connected.
DisplayOrgClipboardManager::DisplayOrgClipboardManager(DisplayOrgManager *manager, QAction *cut, QAction *copy,
                                                       QAction *paste)
    : m_cut(cut), m_copy(copy), m_paste(paste), m_manager(manager),
      m_displayTarget(new DisplayOrgClipboardDisplayTarget(manager))
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::DisplayOrgClipboardManager");
    updateActions(false);
    connectActions(true);
    if (manager)
        connect(manager, &DisplayOrgManager::displayWidgetUpdated, this, &DisplayOrgClipboardManager::displayWidgetUpdated);
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &DisplayOrgClipboardManager::clipboardDataChanged);
}

DisplayOrgClipboardManager::~DisplayOrgClipboardManager()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::~DisplayOrgClipboardManager");
    delete m_displayTarget;
}

// Null means no target and disables the three actions. The target stays the caller's: the
// destructor deletes only the built-in display adapter.
void DisplayOrgClipboardManager::setTarget(DisplayOrgClipboardTarget *target)
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::setTarget");
    m_target = target;
    updateActions(false);
}

DisplayOrgClipboardTarget *DisplayOrgClipboardManager::target() const
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::target");
    return m_target;
}

// The frame goes into the adapter before updateActions, because the adapter answers canCut,
// canCopy and canPaste for the frame it holds at that moment.
void DisplayOrgClipboardManager::setDisplayTarget(DisplayOrgDisplay *frame)
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::setDisplayTarget");
    m_displayTarget->setFrame(frame);
    m_target = m_displayTarget;
    updateActions(false);
}

// Null also when another kind of target is current, even if the adapter still remembers a frame.
DisplayOrgDisplay *DisplayOrgClipboardManager::displayTarget() const
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::displayTarget");
    return m_target == m_displayTarget ? m_displayTarget->frame() : nullptr;
}

// Called by a frame that is being destroyed or has given its widget away. It does nothing unless
// that frame is still the current target, so a late call cannot take the clipboard from a frame
// that has since replaced it.
void DisplayOrgClipboardManager::releaseDisplayTarget(DisplayOrgDisplay *frame)
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::releaseDisplayTarget");
    if (m_target != m_displayTarget || m_displayTarget->frame() != frame)
        return;
    m_displayTarget->setFrame(nullptr);
    setTarget(nullptr);
}

// Has no effect inside this class. DisplayOrgDisplay::eventFilter reads the flag when focus leaves
// a frame, and while it is set the frame stays the clipboard target.
void DisplayOrgClipboardManager::setEnabledFlag(bool enabled)
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::setEnabledFlag");
    m_enabled = enabled;
}

bool DisplayOrgClipboardManager::enabledFlag() const
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::enabledFlag");
    return m_enabled;
}

// Pairs each action with its slot by position, so both arrays must keep the same order. An action
// that is null or already destroyed is skipped. UniqueConnection keeps a repeated call from
// running a slot twice for one trigger.
void DisplayOrgClipboardManager::connectActions(bool connectThem)
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::connectActions");
    const QPointer<QAction> actions[] = {m_cut, m_copy, m_paste};
    void (DisplayOrgClipboardManager::*const receivers[])() = {&DisplayOrgClipboardManager::cutTriggered,
                                                               &DisplayOrgClipboardManager::copyTriggered,
                                                               &DisplayOrgClipboardManager::pasteTriggered};
    for (int i = 0; i < 3; ++i) {
        if (!actions[i])
            continue;
        // Only this manager's connections: others of the main window's actions stay.
        if (connectThem)
            connect(actions[i], &QAction::triggered, this, receivers[i], Qt::UniqueConnection);
        else
            disconnect(actions[i], &QAction::triggered, this, nullptr);
    }
}

// The old actions must be disconnected while the members still point to them; after the assignment
// they could no longer be reached.
void DisplayOrgClipboardManager::setActions(QAction *cut, QAction *copy, QAction *paste)
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::setActions");
    connectActions(false);
    m_cut = cut;
    m_copy = copy;
    m_paste = paste;
    connectActions(true);
}

QAction *DisplayOrgClipboardManager::cutAction() const
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::cutAction");
    return m_cut;
}

QAction *DisplayOrgClipboardManager::copyAction() const
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::copyAction");
    return m_copy;
}

QAction *DisplayOrgClipboardManager::pasteAction() const
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::pasteAction");
    return m_paste;
}

// Paste needs data on the clipboard and a target that agrees, and an empty clipboard is settled
// without asking the target. Cut and copy depend on the target alone, so pasteOnly leaves them as
// they are.
void DisplayOrgClipboardManager::updateActions(bool pasteOnly)
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::updateActions");
    if (m_paste) {
        const QClipboard *clipboard = QGuiApplication::clipboard();
        const QMimeData *data = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
        const bool hasData = data && !data->formats().isEmpty();
        m_paste->setEnabled(hasData && m_target && m_target->canPaste());
    }
    if (pasteOnly)
        return;
    if (m_cut)
        m_cut->setEnabled(m_target && m_target->canCut());
    if (m_copy)
        m_copy->setEnabled(m_target && m_target->canCopy());
}

void DisplayOrgClipboardManager::updateActions()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::updateActions");
    updateActions(false);
}

// Setting the same frame again is not redundant: setFrame looks up the type interface by the
// frame's present name. Updates from frames other than the target are ignored.
void DisplayOrgClipboardManager::displayWidgetUpdated(DisplayOrgPage *, DisplayOrgDisplay *display)
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::displayWidgetUpdated");
    if (m_target != m_displayTarget || !display || m_displayTarget->frame() != display)
        return;
    // The frame may now hold a display of another type.
    m_displayTarget->setFrame(display);
    updateActions(false);
}

void DisplayOrgClipboardManager::clipboardDataChanged()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::clipboardDataChanged");
    updateActions(true);
}

// The target is tested again here, since the action can be triggered from code while no target is
// set.
void DisplayOrgClipboardManager::cutTriggered()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::cutTriggered");
    if (m_target)
        m_target->cut();
}

void DisplayOrgClipboardManager::copyTriggered()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::copyTriggered");
    if (m_target)
        m_target->copy();
}

void DisplayOrgClipboardManager::pasteTriggered()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::pasteTriggered");
    if (m_target)
        m_target->paste();
}
