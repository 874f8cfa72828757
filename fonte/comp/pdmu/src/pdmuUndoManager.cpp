#include "pdmuUndoManager.h"

#include "callStack.h"
#include "pdmuUndoCommand.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QUndoStack>
#include <QWidget>

PdmuUndoManager *PdmuUndoManager::instance()
{
    CALL_STACK_SCOPE("PdmuUndoManager::instance");
    static PdmuUndoManager manager;
    return &manager;
}

PdmuUndoManager::PdmuUndoManager()
{
    CALL_STACK_SCOPE("PdmuUndoManager::PdmuUndoManager");
    // Receivers may queue the widget of undoIndexChanged.
    qRegisterMetaType<QWidget *>();
    m_lastIndex = -1;
    m_stack = new QUndoStack();
    m_undoAction = m_stack->createUndoAction(this, QCoreApplication::translate("QObject", "Desfazer"));
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_undoAction->setIcon(QIcon(QStringLiteral(":/edit/icons/editUndo.png")));
    m_redoAction = m_stack->createRedoAction(this, QCoreApplication::translate("QObject", "Refazer"));
    m_redoAction->setShortcut(QKeySequence::Redo);
    m_redoAction->setIcon(QIcon(QStringLiteral(":/edit/icons/editRedo.png")));
    m_pushing = false;
    connect(m_stack, &QUndoStack::indexChanged, this, &PdmuUndoManager::internalIdxChanged);
}

PdmuUndoManager::~PdmuUndoManager()
{
    CALL_STACK_SCOPE("PdmuUndoManager::~PdmuUndoManager");
    delete m_stack;
}

void PdmuUndoManager::pushCommand(PdmuUndoCommand *cmd)
{
    CALL_STACK_SCOPE("PdmuUndoManager::pushCommand");
    if (!cmd)
        return;
    m_pushing = true;
    m_stack->push(cmd);
    m_lastIndex = m_stack->count() - 1;
    m_pushing = false;
}

void PdmuUndoManager::clear()
{
    CALL_STACK_SCOPE("PdmuUndoManager::clear");
    m_stack->clear();
    m_lastIndex = -1;
}

QAction *PdmuUndoManager::undoAction() const
{
    CALL_STACK_SCOPE("PdmuUndoManager::undoAction");
    return m_undoAction;
}

QAction *PdmuUndoManager::redoAction() const
{
    CALL_STACK_SCOPE("PdmuUndoManager::redoAction");
    return m_redoAction;
}

QUndoStack *PdmuUndoManager::undoStack() const
{
    CALL_STACK_SCOPE("PdmuUndoManager::undoStack");
    return m_stack;
}

void PdmuUndoManager::internalIdxChanged(int nextCmdIndex)
{
    CALL_STACK_SCOPE("PdmuUndoManager::internalIdxChanged");
    if (m_pushing)
        return;
    // Up is a redo of the command below the new index, down an undo of the one at it.
    const int index = m_lastIndex >= 0 && m_lastIndex < nextCmdIndex ? nextCmdIndex - 1
                                                                      : nextCmdIndex;
    const QUndoCommand *command = m_stack->command(index);
    if (!command)
        return;
    if (const auto *cmd = dynamic_cast<const PdmuUndoCommand *>(command))
        emit undoIndexChanged(cmd->widget());
    m_lastIndex = nextCmdIndex;
}
