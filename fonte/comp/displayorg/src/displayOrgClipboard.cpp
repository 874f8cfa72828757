#include "displayOrgClipboard.h"

#include "callStack.h"

#include <QAction>

DisplayOrgClipboardTarget::~DisplayOrgClipboardTarget() = default;

DisplayOrgClipboardManager::DisplayOrgClipboardManager(QAction *cut, QAction *copy, QAction *paste, QObject *parent)
    : QObject(parent)
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::DisplayOrgClipboardManager");
    setActions(cut, copy, paste);
}

void DisplayOrgClipboardManager::setTarget(DisplayOrgClipboardTarget *target)
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::setTarget");
    m_target = target;
}

DisplayOrgClipboardTarget *DisplayOrgClipboardManager::target() const
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::target");
    return m_target;
}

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

void DisplayOrgClipboardManager::connectActions(bool connectThem)
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::connectActions");
    const QPointer<QAction> actions[] = {m_cut, m_copy, m_paste};
    void (DisplayOrgClipboardManager::*const receivers[])() = {&DisplayOrgClipboardManager::cut,
                                                           &DisplayOrgClipboardManager::copy,
                                                           &DisplayOrgClipboardManager::paste};
    for (int i = 0; i < 3; ++i) {
        if (!actions[i])
            continue;
        if (connectThem)
            connect(actions[i], &QAction::triggered, this, receivers[i], Qt::UniqueConnection);
        else
            disconnect(actions[i], &QAction::triggered, this, receivers[i]);
    }
}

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

void DisplayOrgClipboardManager::cut()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::cut");
    if (m_target)
        m_target->cut();
}

void DisplayOrgClipboardManager::copy()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::copy");
    if (m_target)
        m_target->copy();
}

void DisplayOrgClipboardManager::paste()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::paste");
    if (m_target)
        m_target->paste();
}
