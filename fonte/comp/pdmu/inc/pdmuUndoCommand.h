#ifndef PDMUUNDOCOMMAND_H
#define PDMUUNDOCOMMAND_H

#include "pdmuExport.h"

#include "pdm.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUndoCommand>



// Base of every change of the model that the user can undo. A command applies its change
// while it is built, so the redo that the stack runs on the push does nothing; later redos
// apply it again (doRedo with firstTime false). A bare command is a container: its children
// are the changes of one user step, redone in order and undone last first.
class PDMU_EXPORT PdmuUndoCommand : public QObject, public QUndoCommand
{
    Q_OBJECT

public:
    // The text is shown as "- " and text. A non-zero tag marks a command that belongs to its
    // widget (the table viewers use 2).
    explicit PdmuUndoCommand(const QString &text, PdmuUndoCommand *parent = nullptr,
                             QObject *widget = nullptr, int tag = 0);
    ~PdmuUndoCommand() override;

    // With children: redoes them; otherwise doRedo(firstTime). Afterwards firstTime is false.
    void redo() override;
    // The redo action of a derived command; the base does nothing.
    virtual void doRedo(bool firstTime);

    // True until the first redo has returned.
    bool isFirstTime() const;
    // Null when none was given or it has been destroyed.
    QObject *widget() const;
    int tag() const;
    // Set when the widget of a tagged command has been destroyed.
    bool isWidgetDestroyed() const;
    // The text becomes its current text, ": " and the suffix.
    void appendText(const QString &suffix);

    // A curve group whose rows a command changed apart from the group's own row operations
    // (src/pdmuRowGroup.h: its two shared pointers cost each file including this header 18 ms
    // to instantiate, and only this library's commands fill or read it).
    struct RowGroup;
    // The groups of this command alone (its children apart), after its redo. The base: none.
    virtual void rowGroups(QList<RowGroup> *groups) const;
    // Those of a command and all its children (a command that runs another one it owns
    // outside its children adds that one's with this).
    static void treeRowGroups(const QUndoCommand *command, QList<RowGroup> *groups);
    // Why this command alone (its children apart) could not be taken, in the user's words;
    // empty for the base and for a command that applied.
    virtual QString refusal() const;
    // Empty when no command of the tree refused itself and, of the groups the command and its
    // children name, each curve named has the index's rows and each group whose index changed
    // agrees in every vector; otherwise the first refusal or difference. The undo stack asks it
    // after the push's redo and refuses the step whole.
    QString rowRefusal() const;

private slots:
    void setNullWidget();

private:
    bool m_firstTime = true;
    QObject *m_widget = nullptr;
    int m_tag = 0;
    bool m_widgetDestroyed = false;
};

// The tag of a command on an object edited in a data table outside the project (working-copy
// identity): such commands are removed with the table.
PDMU_EXPORT int pdmuWorkingCopyTag(quint32 id);

#endif
