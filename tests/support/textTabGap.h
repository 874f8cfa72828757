#ifndef TEXTTABGAP_H
#define TEXTTABGAP_H

// The room a tab leaves in a text edit: from where the text before the first tab of the line
// holding marker ends to where the text after it starts, in pixels; -1 without such a line.

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

inline int textTabGap(QTextEdit *edit, const QString &marker)
{
    const int at = int(edit->toPlainText().indexOf(marker));
    const QTextBlock block = at < 0 ? QTextBlock() : edit->document()->findBlock(at);
    const int tab = block.isValid() ? int(block.text().indexOf(QLatin1Char('\t'))) : -1;
    if (tab < 0)
        return -1;
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + tab);
    const int end = edit->cursorRect(cursor).left();
    cursor.setPosition(block.position() + tab + 1);
    return edit->cursorRect(cursor).left() - end;
}

#endif
