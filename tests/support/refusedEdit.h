#ifndef REFUSEDEDIT_H
#define REFUSEDEDIT_H

// Types a value into a cell's editor and ends the edition the way a user does (Return, Tab,
// Backtab, Escape, a click on another cell), every ending event posted through the event queue as
// a window system delivers it; the message boxes that come are answered Ok. Tab and Backtab open
// the editor of the next editable cell when there is one: a box must not come over it either.

#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QString>
#include <QStringList>

class QAbstractItemView;

enum class EditEnding { Return, Tab, Backtab, Escape, ClickElsewhere };

struct RefusedEditOutcome
{
    bool editorOpened = false;
    // The texts of the boxes answered.
    QStringList boxes;
    // Qt's complaints about an editor the view no longer holds.
    QStringList viewWarnings;
    // Boxes that came up while the view held an editor: the edited cell's (inside the commit) or
    // the one Tab or Backtab opened on the next cell.
    int boxesOverEditor = 0;
    // Tab or Backtab opened another cell's editor.
    bool nextEditorOpened = false;
};

// The table of endings for a _data function: a column "ending" (int, an EditEnding).
void refusedEditEndings();
// Every ending with its row name, for a _data function that crosses them with cases of its own.
QList<QPair<const char *, EditEnding>> refusedEditEndingList();
// Whether the ending moves to the next cell (Tab, Backtab).
bool refusedEditTabs(int ending);

RefusedEditOutcome refusedEdit(QAbstractItemView *view, const QModelIndex &index, const QString &text,
                               EditEnding ending);

#endif
