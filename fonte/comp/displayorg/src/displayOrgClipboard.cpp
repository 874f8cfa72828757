#include "displayOrgClipboard.h"

#include "callStack.h"

#include <QAction>
#include <QMetaObject>

#include "displayOrgDisplay.h"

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
    m_displayTarget = nullptr;
}

void DisplayOrgClipboardManager::setDisplayTarget(DisplayOrgDisplay *frame)
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::setDisplayTarget");
    m_target = nullptr;
    m_displayTarget = frame;
}

DisplayOrgDisplay *DisplayOrgClipboardManager::displayTarget() const
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::displayTarget");
    return m_displayTarget;
}

void DisplayOrgClipboardManager::invokeOnDisplay(const char *handler)
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::invokeOnDisplay");
    QWidget *widget = m_displayTarget ? m_displayTarget->widget() : nullptr;
    if (widget && widget->metaObject()->indexOfMethod((QByteArray(handler) + "()").constData()) >= 0)
        QMetaObject::invokeMethod(widget, handler);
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
    else
        invokeOnDisplay("cutHandler");
}

void DisplayOrgClipboardManager::copy()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::copy");
    if (m_target)
        m_target->copy();
    else
        invokeOnDisplay("copyHandler");
}

void DisplayOrgClipboardManager::paste()
{
    CALL_STACK_SCOPE("DisplayOrgClipboardManager::paste");
    if (m_target)
        m_target->paste();
    else
        invokeOnDisplay("pasteHandler");
}
