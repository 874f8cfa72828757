#include "pdmuUndoManager.h"

#include "callStack.h"
#include "pdmuUndoCommand.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QKeySequence>
#include <QUndoCommand>
#include <QObject>

#include <algorithm>

namespace {

PdmuUndoManager *pdmuUndoManagerSingleton = nullptr;

void pdmuUndoManagerPostRoutine()
{
    PdmuUndoManager::destroyInstance();
}

QString pdmuUndoManagerPrefixed(const QString &prefix, const QString &text)
{
    if (prefix.isEmpty() || text.isEmpty())
        return prefix + text;
    return prefix + QLatin1Char(' ') + text;
}

} // namespace

// ---- PdmuUndoStack

PdmuUndoStack::PdmuUndoStack(QObject *parent) : QObject(parent)
{
    CALL_STACK_SCOPE("PdmuUndoStack::PdmuUndoStack");
}

PdmuUndoStack::~PdmuUndoStack()
{
    CALL_STACK_SCOPE("PdmuUndoStack::~PdmuUndoStack");
    qDeleteAll(m_commands);
    m_commands.clear();
}

bool PdmuUndoStack::push(QUndoCommand *cmd, QString *refusal)
{
    CALL_STACK_SCOPE("PdmuUndoStack::push");
    if (!cmd)
        return false;
    cmd->redo();
    // The children of one step may pass through unequal rows (an index first, then each curve):
    // the step is judged as a whole, once it is done.
    if (const auto *command = dynamic_cast<const PdmuUndoCommand *>(cmd)) {
        const QString why = command->rowRefusal();
        if (!why.isEmpty()) {
            cmd->undo();
            delete cmd;
            if (refusal)
                *refusal = why;
            emit stepRefused();
            return false;
        }
    }
    if (m_cleanIndex > m_index)
        m_cleanIndex = -1; // the saved state lay among the undone commands dropped now
    // The undone commands can never be redone once something new is done.
    while (m_commands.size() > m_index)
        delete m_commands.takeLast();
    m_commands.append(cmd);
    m_index = m_commands.size();
    announce(true);
    return true;
}

void PdmuUndoStack::clear()
{
    CALL_STACK_SCOPE("PdmuUndoStack::clear");
    // Detach first: a command's destructor must not find itself on the stack.
    const QList<QUndoCommand *> commands = m_commands;
    m_commands.clear();
    m_index = 0;
    m_cleanIndex = 0;
    qDeleteAll(commands);
    announce(true);
}

void PdmuUndoStack::removeCommands(const QList<int> &indexes)
{
    CALL_STACK_SCOPE("PdmuUndoStack::removeCommands");
    QList<int> sorted;
    for (int i : indexes) {
        if (i >= 0 && i < m_commands.size())
            sorted.append(i);
    }
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (sorted.isEmpty())
        return;
    QList<QUndoCommand *> removed;
    int below = 0;
    // From the top down, so the remaining indexes stay valid.
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it) {
        removed.append(m_commands.takeAt(*it));
        if (*it < m_index)
            ++below;
    }
    m_index -= below;
    // A command taken off below the saved state: that state cannot be reached again.
    if (m_cleanIndex > 0 && sorted.first() < m_cleanIndex)
        m_cleanIndex = -1;
    qDeleteAll(removed);
    announce(false);
    emit commandsRemoved();
}

int PdmuUndoStack::count() const
{
    CALL_STACK_SCOPE("PdmuUndoStack::count");
    return int(m_commands.size());
}

int PdmuUndoStack::index() const
{
    CALL_STACK_SCOPE("PdmuUndoStack::index");
    return m_index;
}

const QUndoCommand *PdmuUndoStack::command(int index) const
{
    CALL_STACK_SCOPE("PdmuUndoStack::command");
    if (index < 0 || index >= m_commands.size())
        return nullptr;
    return m_commands.at(index);
}

bool PdmuUndoStack::canUndo() const
{
    CALL_STACK_SCOPE("PdmuUndoStack::canUndo");
    return m_index > 0;
}

bool PdmuUndoStack::canRedo() const
{
    CALL_STACK_SCOPE("PdmuUndoStack::canRedo");
    return m_index < m_commands.size();
}

QString PdmuUndoStack::undoText() const
{
    CALL_STACK_SCOPE("PdmuUndoStack::undoText");
    return canUndo() ? m_commands.at(m_index - 1)->actionText() : QString();
}

QString PdmuUndoStack::redoText() const
{
    CALL_STACK_SCOPE("PdmuUndoStack::redoText");
    return canRedo() ? m_commands.at(m_index)->actionText() : QString();
}

QAction *PdmuUndoStack::createUndoAction(QObject *parent, const QString &prefix) const
{
    CALL_STACK_SCOPE("PdmuUndoStack::createUndoAction");
    auto *action = new QAction(parent);
    action->setText(pdmuUndoManagerPrefixed(prefix, undoText()));
    action->setEnabled(canUndo());
    connect(this, &PdmuUndoStack::canUndoChanged, action, &QAction::setEnabled);
    connect(this, &PdmuUndoStack::undoTextChanged, action, [action, prefix](const QString &text) {
        action->setText(pdmuUndoManagerPrefixed(prefix, text));
    });
    connect(action, &QAction::triggered, const_cast<PdmuUndoStack *>(this), &PdmuUndoStack::undo);
    return action;
}

QAction *PdmuUndoStack::createRedoAction(QObject *parent, const QString &prefix) const
{
    CALL_STACK_SCOPE("PdmuUndoStack::createRedoAction");
    auto *action = new QAction(parent);
    action->setText(pdmuUndoManagerPrefixed(prefix, redoText()));
    action->setEnabled(canRedo());
    connect(this, &PdmuUndoStack::canRedoChanged, action, &QAction::setEnabled);
    connect(this, &PdmuUndoStack::redoTextChanged, action, [action, prefix](const QString &text) {
        action->setText(pdmuUndoManagerPrefixed(prefix, text));
    });
    connect(action, &QAction::triggered, const_cast<PdmuUndoStack *>(this), &PdmuUndoStack::redo);
    return action;
}

void PdmuUndoStack::undo()
{
    CALL_STACK_SCOPE("PdmuUndoStack::undo");
    if (m_index == 0)
        return;
    --m_index;
    m_commands.at(m_index)->undo();
    announce(true);
    // A command that found nothing left to undo leaves the history, as in QUndoStack.
    if (m_commands.at(m_index)->isObsolete())
        removeCommands({m_index});
}

void PdmuUndoStack::redo()
{
    CALL_STACK_SCOPE("PdmuUndoStack::redo");
    if (m_index >= m_commands.size())
        return;
    m_commands.at(m_index)->redo();
    ++m_index;
    announce(true);
    if (m_commands.at(m_index - 1)->isObsolete())
        removeCommands({m_index - 1});
}

void PdmuUndoStack::setIndex(int idx)
{
    CALL_STACK_SCOPE("PdmuUndoStack::setIndex");
    idx = std::clamp(idx, 0, int(m_commands.size()));
    while (m_index > idx) {
        --m_index;
        m_commands.at(m_index)->undo();
    }
    while (m_index < idx) {
        m_commands.at(m_index)->redo();
        ++m_index;
    }
    announce(true);
}

int PdmuUndoStack::cleanIndex() const
{
    CALL_STACK_SCOPE("PdmuUndoStack::cleanIndex");
    return m_cleanIndex;
}

bool PdmuUndoStack::isClean() const
{
    CALL_STACK_SCOPE("PdmuUndoStack::isClean");
    return m_cleanIndex == m_index;
}

void PdmuUndoStack::setClean()
{
    CALL_STACK_SCOPE("PdmuUndoStack::setClean");
    m_cleanIndex = m_index;
    announce(false);
}

void PdmuUndoStack::resetClean()
{
    CALL_STACK_SCOPE("PdmuUndoStack::resetClean");
    m_cleanIndex = -1;
    announce(false);
}

void PdmuUndoStack::announce(bool forceIndex)
{
    CALL_STACK_SCOPE("PdmuUndoStack::announce");
    const bool clean = isClean();
    const bool cleanMoved = clean != m_lastClean;
    m_lastClean = clean;
    const bool undoable = canUndo();
    const bool redoable = canRedo();
    const QString undoTxt = undoText();
    const QString redoTxt = redoText();
    const bool indexMoved = forceIndex || m_index != m_lastIndex;
    m_lastIndex = m_index;
    const bool undoableChanged = undoable != m_lastCanUndo;
    const bool redoableChanged = redoable != m_lastCanRedo;
    const bool undoTextMoved = undoTxt != m_lastUndoText;
    const bool redoTextMoved = redoTxt != m_lastRedoText;
    m_lastCanUndo = undoable;
    m_lastCanRedo = redoable;
    m_lastUndoText = undoTxt;
    m_lastRedoText = redoTxt;
    if (indexMoved)
        emit indexChanged(m_index);
    if (undoableChanged)
        emit canUndoChanged(undoable);
    if (redoableChanged)
        emit canRedoChanged(redoable);
    if (undoTextMoved)
        emit undoTextChanged(undoTxt);
    if (redoTextMoved)
        emit redoTextChanged(redoTxt);
    if (cleanMoved)
        emit cleanChanged(clean);
}

// ---- PdmuUndoManager

PdmuUndoManager *PdmuUndoManager::instance()
{
    CALL_STACK_SCOPE("PdmuUndoManager::instance");
    if (!pdmuUndoManagerSingleton) {
        pdmuUndoManagerSingleton = new PdmuUndoManager();
        // Commands hold model objects: release them while the model and the application still
        // exist, not at process exit.
        if (QCoreApplication *app = QCoreApplication::instance()) {
            connect(app, &QCoreApplication::aboutToQuit, pdmuUndoManagerSingleton,
                    &PdmuUndoManager::clear);
            qAddPostRoutine(pdmuUndoManagerPostRoutine);
        }
    }
    return pdmuUndoManagerSingleton;
}

void PdmuUndoManager::destroyInstance()
{
    CALL_STACK_SCOPE("PdmuUndoManager::destroyInstance");
    PdmuUndoManager *manager = pdmuUndoManagerSingleton;
    pdmuUndoManagerSingleton = nullptr;
    if (QCoreApplication::instance())
        qRemovePostRoutine(pdmuUndoManagerPostRoutine);
    delete manager;
}

PdmuUndoManager::PdmuUndoManager()
{
    CALL_STACK_SCOPE("PdmuUndoManager::PdmuUndoManager");
    // Receivers may queue the widget of undoIndexChanged.
    qRegisterMetaType<QObject *>();
    m_lastIndex = -1;
    m_stack = new PdmuUndoStack();
    // The icons are the application's resources: a program without them (a tool, a test) skips
    // them, as an icon of a missing file has the image reader load every format plugin to try it.
    auto setIcon = [](QAction *action, const QString &path) {
        if (QFile::exists(path))
            action->setIcon(QIcon(path));
    };
    m_undoAction = m_stack->createUndoAction(this, QCoreApplication::translate("QObject", "Desfazer"));
    m_undoAction->setShortcut(QKeySequence::Undo);
    setIcon(m_undoAction, QStringLiteral(":/edit/icons/editUndo.png"));
    m_redoAction = m_stack->createRedoAction(this, QCoreApplication::translate("QObject", "Refazer"));
    m_redoAction->setShortcut(QKeySequence::Redo);
    setIcon(m_redoAction, QStringLiteral(":/edit/icons/editRedo.png"));
    m_pushing = false;
    connect(m_stack, &PdmuUndoStack::indexChanged, this, &PdmuUndoManager::internalIdxChanged);
}

PdmuUndoManager::~PdmuUndoManager()
{
    CALL_STACK_SCOPE("PdmuUndoManager::~PdmuUndoManager");
    PdmuUndoStack *stack = m_stack;
    m_stack = nullptr;
    delete stack;
}

bool PdmuUndoManager::pushCommand(PdmuUndoCommand *cmd, QString *refusal)
{
    CALL_STACK_SCOPE("PdmuUndoManager::pushCommand");
    if (!cmd)
        return false;
    m_pushing = true;
    const bool pushed = m_stack->push(cmd, refusal);
    if (pushed)
        m_lastIndex = m_stack->count() - 1;
    m_pushing = false;
    return pushed;
}

void PdmuUndoManager::removeCommands(QObject *widget, int tag)
{
    CALL_STACK_SCOPE("PdmuUndoManager::removeCommands");
    if (!widget)
        return;
    QList<int> selected;
    for (int i = 0; i < m_stack->count(); ++i) {
        const auto *cmd = dynamic_cast<const PdmuUndoCommand *>(m_stack->command(i));
        if (!cmd || cmd->tag() == 0)
            continue;
        const bool ours = cmd->widget() == widget || cmd->isWidgetDestroyed();
        if (ours && (tag == -1 || cmd->tag() == tag))
            selected.append(i);
    }
    if (selected.isEmpty())
        return;
    m_removing = true;
    m_stack->removeCommands(selected);
    m_removing = false;
    // The remembered index must follow the stack, or the next undo or redo would name the
    // widget of another command.
    m_lastIndex = m_stack->count() > 0 ? m_stack->index() : -1;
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

PdmuUndoStack *PdmuUndoManager::undoStack() const
{
    CALL_STACK_SCOPE("PdmuUndoManager::undoStack");
    return m_stack;
}

int PdmuUndoManager::lastIndex() const
{
    CALL_STACK_SCOPE("PdmuUndoManager::lastIndex");
    return m_lastIndex;
}

void PdmuUndoManager::internalIdxChanged(int nextCmdIndex)
{
    CALL_STACK_SCOPE("PdmuUndoManager::internalIdxChanged");
    if (m_pushing || m_removing || !m_stack)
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
