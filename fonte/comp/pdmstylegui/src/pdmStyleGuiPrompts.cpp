/*
 * Sends the message boxes and file choosers of these dialogs through one replaceable object.
 * Callers fetch it with instance() and call it at once; unless setInstance() has installed another
 * object, they get a shared default that opens the Qt boxes.
 */
#include "pdmStyleGuiPrompts.h"

#include "qtOptionalMessageBox.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {
// Not owned: nothing here deletes the installed object, so it must stay alive until another one or
// nullptr replaces it.
PdmStyleGuiPrompts *installedPrompts = nullptr;
}

PdmStyleGuiPrompts::~PdmStyleGuiPrompts() = default;

void PdmStyleGuiPrompts::information(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

void PdmStyleGuiPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

void PdmStyleGuiPrompts::critical(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

void PdmStyleGuiPrompts::optionalWarning(QWidget *parent, const QString &key, const QString &title,
                                         const QString &text)
{
    QtOptionalMessageBox::warning(parent, key, title, text, QMessageBox::Ok);
}

void PdmStyleGuiPrompts::optionalInformation(QWidget *parent, const QString &key, const QString &title,
                                             const QString &text)
{
    QtOptionalMessageBox::information(parent, key, title, text, QMessageBox::Ok);
}

QString PdmStyleGuiPrompts::saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                         const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

QString PdmStyleGuiPrompts::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                         const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

// Only Yes gives true; any other answer counts as a refusal. The box has no parent window.
bool PdmStyleGuiPrompts::question(const QString &key, const QString &title, const QString &text)
{
    return QtOptionalMessageBox::question(nullptr, key, title, text) == QMessageBox::Yes;
}

PdmStyleGuiPrompts *PdmStyleGuiPrompts::instance()
{
    // Built on the first call and kept until the program ends, so setInstance(nullptr) can return
    // to it at any time.
    static PdmStyleGuiPrompts boxes;
    return installedPrompts ? installedPrompts : &boxes;
}

void PdmStyleGuiPrompts::setInstance(PdmStyleGuiPrompts *prompts)
{
    installedPrompts = prompts;
}
