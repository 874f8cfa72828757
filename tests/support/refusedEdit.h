#ifndef REFUSEDEDIT_H
#define REFUSEDEDIT_H

// Types a value into a cell's editor and ends the edition the way a user does (Return, Tab,
// Escape, a click on another cell), every ending event posted through the event queue as a window
// system delivers it; the message boxes that come are answered Ok.

#include <QModelIndex>
#include <QString>
#include <QStringList>

class QAbstractItemView;

enum class EditEnding { Return, Tab, Escape, ClickElsewhere };

struct RefusedEditOutcome
{
    bool editorOpened = false;
    // The texts of the boxes answered.
    QStringList boxes;
    // Qt's complaints about an editor the view no longer holds.
    QStringList viewWarnings;
    // Boxes that came up while the view still held the edited cell's editor (inside the commit).
    int boxesOverEditor = 0;
};

// The table of endings for a _data function: a column "ending" (int, an EditEnding).
void refusedEditEndings();

RefusedEditOutcome refusedEdit(QAbstractItemView *view, const QModelIndex &index, const QString &text,
                               EditEnding ending);

#endif
