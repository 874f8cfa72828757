/*
 * Shows a small lithology window with a text and a Close button, and passes clipboard commands on
 * as signals. The dialog keeps the lithology and clipboard managers it was given and hands them
 * back through getters. Its cut, copy and paste emit clipboardRequested, leaving the work to
 * whatever is connected. LithologyClipboardInterface stands between a clipboard and the dialog: it
 * offers the three commands when it has a dialog and calls the matching method.
 */
#include "lithologyManagerDlg.h"

#include "callStack.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

LithologyManagerDlg::LithologyManagerDlg(LithologyManager *manager, DisplayOrgClipboardManager *clipboard,
                                         QWidget *parent)
    : QDialog(parent), m_manager(manager), m_clipboard(clipboard)
{
    CALL_STACK_SCOPE("LithologyManagerDlg::LithologyManagerDlg");
    setObjectName(QStringLiteral("LithologyManagerDlg"));
    setWindowTitle(tr("Gerenciador de litologias"));
    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Gerenciador de litologias: ainda não disponível nesta versão."), this));
    QDialogButtonBox *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role, so the button box reports it through rejected and not
    // accepted. Without this connection the button would do nothing.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

LithologyManager *LithologyManagerDlg::lithologyManager() const
{
    CALL_STACK_SCOPE("LithologyManagerDlg::lithologyManager");
    return m_manager;
}

DisplayOrgClipboardManager *LithologyManagerDlg::clipboardManager() const
{
    CALL_STACK_SCOPE("LithologyManagerDlg::clipboardManager");
    return m_clipboard;
}

void LithologyManagerDlg::cut()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::cut");
    // The three commands share one signal, and this text is what tells them apart; receivers
    // compare against the same spelling.
    emit clipboardRequested(QStringLiteral("cut"));
}

void LithologyManagerDlg::copy()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::copy");
    emit clipboardRequested(QStringLiteral("copy"));
}

void LithologyManagerDlg::paste()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::paste");
    emit clipboardRequested(QStringLiteral("paste"));
}

LithologyClipboardInterface::LithologyClipboardInterface(LithologyManagerDlg *dialog) : m_dialog(dialog)
{
    CALL_STACK_SCOPE("LithologyClipboardInterface::LithologyClipboardInterface");
}

bool LithologyClipboardInterface::canCut()
{
    CALL_STACK_SCOPE("LithologyClipboardInterface::canCut");
    return m_dialog != nullptr;
}

bool LithologyClipboardInterface::canCopy()
{
    CALL_STACK_SCOPE("LithologyClipboardInterface::canCopy");
    return m_dialog != nullptr;
}

bool LithologyClipboardInterface::canPaste()
{
    CALL_STACK_SCOPE("LithologyClipboardInterface::canPaste");
    return m_dialog != nullptr;
}

// Requires a dialog, which is the condition canCut reports.
void LithologyClipboardInterface::cut()
{
    CALL_STACK_SCOPE("LithologyClipboardInterface::cut");
    m_dialog->cut();
}

void LithologyClipboardInterface::copy()
{
    CALL_STACK_SCOPE("LithologyClipboardInterface::copy");
    m_dialog->copy();
}

void LithologyClipboardInterface::paste()
{
    CALL_STACK_SCOPE("LithologyClipboardInterface::paste");
    m_dialog->paste();
}
