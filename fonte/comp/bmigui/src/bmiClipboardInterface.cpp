/*
 * Forwards clipboard requests to one of two dialogs and switches the shared clipboard manager over
 * for a modal run. An interface object is built for an editor or a manager and the other pointer
 * stays null, so cut and paste do nothing for a manager.
 */
#include "bmiClipboardInterface.h"

#include "bmiKineticsEditorDlg.h"
#include "bmiKineticsManagerDlg.h"
#include "displayOrgClipboard.h"

#include <QAction>
#include <QDialog>

BmiClipboardInterface::BmiClipboardInterface(BmiKineticsManagerDlg *manager) : m_manager(manager) {}

BmiClipboardInterface::BmiClipboardInterface(BmiKineticsEditorDlg *editor) : m_editor(editor) {}

bool BmiClipboardInterface::canCut()
{
    return m_editor && m_editor->canCut();
}

bool BmiClipboardInterface::canCopy()
{
    if (m_editor)
        return m_editor->canCopy();
    // True for a live manager even when no row is selected.
    return !m_manager.isNull();
}

bool BmiClipboardInterface::canPaste()
{
    return m_editor && m_editor->canPaste();
}

void BmiClipboardInterface::cut()
{
    if (m_editor)
        m_editor->cutHandler();
}

void BmiClipboardInterface::copy()
{
    if (m_editor)
        m_editor->copyHandler();
    else if (m_manager)
        m_manager->copyRows();
}

void BmiClipboardInterface::paste()
{
    if (m_editor)
        m_editor->pasteHandler();
}

BmiClipboardScope::BmiClipboardScope(DisplayOrgClipboardManager *clipboard) : m_clipboard(clipboard)
{
    if (!clipboard)
        return;
    m_cut = clipboard->cutAction();
    m_copy = clipboard->copyAction();
    m_paste = clipboard->pasteAction();
    // A plain pointer, unlike the actions: the earlier target must outlive the run, as exec hands
    // it back.
    m_target = clipboard->target();
    m_enabled = clipboard->enabledFlag();
}

int BmiClipboardScope::exec(QDialog *dialog, DisplayOrgClipboardTarget *target)
{
    DisplayOrgClipboardManager *clipboard = m_clipboard;
    if (!clipboard)
        return dialog->exec();
    clipboard->setTarget(target);
    clipboard->setEnabledFlag(true);
    clipboard->updateActions();
    const int result = dialog->exec();
    // Events handled during the run may destroy the clipboard manager; the member then turns null
    // while the local pointer would dangle.
    if (!m_clipboard)
        return result;
    clipboard->setActions(m_cut, m_copy, m_paste);
    clipboard->setTarget(m_target);
    clipboard->setEnabledFlag(m_enabled);
    clipboard->updateActions();
    return result;
}
