/*
 * Puts the lithology code's messages, questions and file and colour choices behind one object,
 * each call passing straight on to a Qt dialog or to QtOptionalMessageBox. Callers reach it
 * through instance(), which gives the object set by setInstance or, without one, a built-in
 * default.
 */
#include "lithologyPrompts.h"

#include "qtOptionalMessageBox.h"

#include <QColorDialog>
#include <QFileDialog>

namespace {
// Not owned: nothing here deletes it, so an installed object must outlive its use or be replaced
// first.
LithologyPrompts *installedLithologyPrompts = nullptr;
}

LithologyPrompts::~LithologyPrompts() = default;

void LithologyPrompts::information(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

void LithologyPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

void LithologyPrompts::critical(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

QMessageBox::StandardButton LithologyPrompts::question(QWidget *parent, const QString &title, const QString &text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

// The button handed over after the button set is No when the set has it, otherwise NoButton:
// Yes|No gives No, Ok|Cancel gives NoButton.
QMessageBox::StandardButton LithologyPrompts::optionalQuestion(QWidget *parent, const QString &key,
                                                               const QString &title, const QString &text,
                                                               QMessageBox::StandardButtons buttons,
                                                               QMessageBox::StandardButton defaultButton)
{
    return QtOptionalMessageBox::showMessageBox(parent, key, QMessageBox::Question, title, text, buttons,
                                                buttons.testFlag(QMessageBox::No) ? QMessageBox::No
                                                                                  : QMessageBox::NoButton,
                                                defaultButton);
}

// Empty when the user cancels, so callers must test the result before using it as a path.
QString LithologyPrompts::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                       const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

// A cancelled dialog gives an empty list.
QStringList LithologyPrompts::openFileNames(QWidget *parent, const QString &caption, const QString &folder,
                                            const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

QString LithologyPrompts::saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                       const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

// Cancelling gives an invalid colour, to be told apart with isValid(). Qt's own dialog is used on
// every platform, with the alpha channel shown.
QColor LithologyPrompts::color(QWidget *parent, const QColor &initial, const QString &title)
{
    return QColorDialog::getColor(initial, parent, title,
                                  QColorDialog::ShowAlphaChannel | QColorDialog::DontUseNativeDialog);
}

LithologyPrompts *LithologyPrompts::instance()
{
    // Built at the first call and kept until the program ends, so the result is never null.
    static LithologyPrompts boxes;
    return installedLithologyPrompts ? installedLithologyPrompts : &boxes;
}

// Passing nullptr brings the default back. A pointer taken earlier from instance() doesn't follow
// the change.
void LithologyPrompts::setInstance(LithologyPrompts *prompts)
{
    installedLithologyPrompts = prompts;
}
