/*
 * Adapts the lithology dialog to the clipboard's target interface: each query and command is
 * forwarded to the dialog, and when the dialog pointer is null the queries answer false and the
 * commands do nothing, so callers need no test of their own.
 */
#include "lithologyClipboardInterface.h"

#include "callStack.h"
#include "lithologyManagerDlg.h"

LithologyClipboardInterface::LithologyClipboardInterface(LithologyManagerDlg *dialog) : m_dialog(dialog)
{
    CALL_STACK_SCOPE("LithologyClipboardInterface::LithologyClipboardInterface");
}

bool LithologyClipboardInterface::canCut()
{
    return m_dialog && m_dialog->canCut();
}

bool LithologyClipboardInterface::canCopy()
{
    return m_dialog && m_dialog->canCopy();
}

bool LithologyClipboardInterface::canPaste()
{
    return m_dialog && m_dialog->canPaste();
}

void LithologyClipboardInterface::cut()
{
    if (m_dialog)
        m_dialog->cutHandler();
}

void LithologyClipboardInterface::copy()
{
    if (m_dialog)
        m_dialog->copyHandler();
}

void LithologyClipboardInterface::paste()
{
    if (m_dialog)
        m_dialog->pasteHandler();
}
