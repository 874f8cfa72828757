/*
 * Line and text edits that emit focusOut once the base class has finished handling a focus-out
 * event.
 */
#include "qtFocusEdit.h"

QtFocusLineEdit::QtFocusLineEdit(QWidget *parent) : QLineEdit(parent)
{
}

void QtFocusLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit focusOut();
}

QtFocusTextEdit::QtFocusTextEdit(QWidget *parent) : QTextEdit(parent)
{
}

void QtFocusTextEdit::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    emit focusOut();
}
