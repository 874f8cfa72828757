/*
 * Pushes a creation command on the undo stack and returns whether it did anything; a command that
 * reports itself inert is taken back out and its error shown to the user.
 */
#include "bmiKineticsCreation.h"

#include "bmiKineticsCommands.h"
#include "pdmuUndoManager.h"

#include <QCoreApplication>
#include <QMessageBox>

bool bmiKineticsPushCreation(PdmuUndoCommand *command, QWidget *parent)
{
    if (!command)
        return false;
    PdmuUndoManager *manager = PdmuUndoManager::instance();
    manager->pushCommand(command);
    QString error;
    bool inert = false;
    if (const auto *model = dynamic_cast<const BmiCommandKineticsAddDel *>(command)) {
        inert = model->isInert();
        error = model->errorText();
    } else if (const auto *item = dynamic_cast<const BmiCommandKineticsTemplateAddDel *>(command)) {
        inert = item->isInert();
        error = item->errorText();
    }
    if (!inert)
        return true;
    // An entry that does nothing has no place in the history.
    PdmuUndoStack *stack = manager->undoStack();
    // Searched from the top, where the command just pushed is expected. The flag and the text were
    // copied before this, because the removal may end the command's life.
    for (int i = stack->count() - 1; i >= 0; --i)
        if (stack->command(i) == command) {
            stack->removeCommands({i});
            break;
        }
    QMessageBox::warning(parent, QCoreApplication::translate("BmiKineticsCreation", "Erro na criação"),
                         error.trimmed());
    return false;
}
