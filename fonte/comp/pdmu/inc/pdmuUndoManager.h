#ifndef PDMUUNDOMANAGER_H
#define PDMUUNDOMANAGER_H

#include "pdmuExport.h"

#include <QList>
#include <QObject>
#include <QString>

class PdmuUndoCommand;
class QAction;
class QUndoCommand;


// The application's undo stack. It behaves like QUndoStack for what the program uses (push,
// undo, redo, setIndex, clear, count, index, command, the texts, the two action factories and
// the same signals) and can also take single commands off the stack (removeCommands), which
// QUndoStack cannot, and keeps QUndoStack's clean index. No macros, merges or undo limit.
class PDMU_EXPORT PdmuUndoStack : public QObject
{
    Q_OBJECT

public:
    explicit PdmuUndoStack(QObject *parent = nullptr);
    // Deletes every command.
    ~PdmuUndoStack() override;

    // Runs the command's redo, deletes the commands above the index, appends it; the stack
    // owns it from then on. Null is ignored (false). A step that leaves a curve group with
    // vectors of different lengths (PdmuUndoCommand::rowRefusal) is undone and deleted instead:
    // false with the refusal, and the stack stays as it was.
    bool push(QUndoCommand *cmd, QString *refusal = nullptr);
    // Deletes every command; the index becomes 0.
    void clear();
    // Deletes the commands at the given indexes (out-of-range ones and repeats are ignored);
    // the others keep their order. The index drops by the number removed below it.
    void removeCommands(const QList<int> &indexes);

    int count() const;
    // The command that the next redo runs; count() when everything is done.
    int index() const;
    // Null outside 0..count()-1.
    const QUndoCommand *command(int index) const;
    bool canUndo() const;
    bool canRedo() const;
    // The index of the saved state, as in QUndoStack: 0 after clear, the index at setClean,
    // -1 once that state cannot be reached (a push above it removed commands it needs).
    int cleanIndex() const;
    bool isClean() const;
    // The action texts of the commands that the next undo and redo run; empty when none.
    QString undoText() const;
    QString redoText() const;

    // An action that undoes (redoes) and shows the prefix, a blank and the command text;
    // only the prefix when there is nothing to undo (redo). Enabled by canUndo (canRedo).
    QAction *createUndoAction(QObject *parent, const QString &prefix) const;
    QAction *createRedoAction(QObject *parent, const QString &prefix) const;

public slots:
    void undo();
    void redo();
    // Undoes or redoes until the index equals idx (clamped to 0..count()).
    void setIndex(int idx);
    // The current index becomes the clean index.
    void setClean();
    // No index is clean (the model differs from the saved file whatever is undone).
    void resetClean();

signals:
    void indexChanged(int idx);
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    void undoTextChanged(const QString &undoText);
    void redoTextChanged(const QString &redoText);
    // After removeCommands took at least one command off.
    void commandsRemoved();
    void cleanChanged(bool clean);
    // After a pushed step was refused and taken back whole: what it made before the push and
    // dropped may have marked a data manager changed (PdmDataManager::recheckModified).
    void stepRefused();

private:
    // Emits indexChanged (always when forceIndex, else only when the index moved) and the
    // signals of the action states and texts that changed.
    void announce(bool forceIndex);

    QList<QUndoCommand *> m_commands;
    int m_index = 0;
    int m_lastIndex = 0;
    int m_cleanIndex = 0;
    bool m_lastClean = true;
    bool m_lastCanUndo = false;
    bool m_lastCanRedo = false;
    QString m_lastUndoText;
    QString m_lastRedoText;
};

// The one undo stack of the application, its undo and redo actions, and the widget of each
// command undone or redone, so that its display can come to the front.
class PDMU_EXPORT PdmuUndoManager : public QObject
{
    Q_OBJECT

public:
    // The single manager of the process, built on first use. When an application object
    // exists, the stack is cleared when its event loop ends and the manager is destroyed with
    // the application, so that no command outlives the data model.
    static PdmuUndoManager *instance();
    // Destroys the single manager (tests, shutdown); the next instance() builds a new one.
    static void destroyInstance();

    PdmuUndoManager();
    ~PdmuUndoManager() override;

    // The stack owns the command from then on; its first redo runs now. False with the
    // refusal when the stack refused the step (PdmuUndoStack::push): nothing of it stays.
    bool pushCommand(PdmuUndoCommand *cmd, QString *refusal = nullptr);
    // Removes the commands with a non-zero tag whose widget is the given one or has been
    // destroyed, and whose tag equals the given one (any non-zero tag when tag is -1).
    // Nothing happens when widget is null.
    void removeCommands(QObject *widget, int tag);
    // Deletes every command.
    void clear();

    QAction *undoAction() const;
    QAction *redoAction() const;
    // Our own stack, not a QUndoStack: the calls are the same (undo, redo, count, command...).
    PdmuUndoStack *undoStack() const;
    // The stack index remembered after the last push or index change; -1 after clear.
    int lastIndex() const;

signals:
    // After each undo or redo, with the widget of the command concerned (null when none).
    void undoIndexChanged(QObject *widget);

private slots:
    void internalIdxChanged(int nextCmdIndex);

private:
    PdmuUndoStack *m_stack = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    int m_lastIndex = -1;
    bool m_pushing = false;
    // True while removeCommands runs: the index change of a removal is not an undo or redo.
    bool m_removing = false;
};

#endif
