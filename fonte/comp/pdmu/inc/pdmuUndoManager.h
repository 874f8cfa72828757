#ifndef PDMUUNDOMANAGER_H
#define PDMUUNDOMANAGER_H

#include <QObject>

class PdmuUndoCommand;
class QAction;
class QUndoStack;
class QWidget;

// The one undo stack of the application, its undo and redo actions, and the widget of each
// command undone or redone, so that its display can come to the front.
class PdmuUndoManager : public QObject
{
    Q_OBJECT

public:
    // The single manager of the process, built on first use.
    static PdmuUndoManager *instance();

    PdmuUndoManager();
    ~PdmuUndoManager() override;

    // The stack owns the command from then on; its first redo runs now.
    void pushCommand(PdmuUndoCommand *cmd);
    // Deletes every command.
    void clear();

    QAction *undoAction() const;
    QAction *redoAction() const;
    QUndoStack *undoStack() const;

signals:
    // After each undo or redo, with the widget of the command concerned (null when none).
    void undoIndexChanged(QWidget *widget);

private slots:
    void internalIdxChanged(int nextCmdIndex);

private:
    QUndoStack *m_stack = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    int m_lastIndex = -1;
    bool m_pushing = false;
};

#endif
