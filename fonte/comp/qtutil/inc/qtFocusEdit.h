#ifndef QTFOCUSEDIT_H
#define QTFOCUSEDIT_H

#include "qtutilExport.h"

#include <QLineEdit>
#include <QTextEdit>

// A line edit that signals the loss of focus.
class QTUTIL_EXPORT QtFocusLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit QtFocusLineEdit(QWidget *parent = nullptr);

signals:
    void focusOut();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

// A text edit that signals the loss of focus.
class QTUTIL_EXPORT QtFocusTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit QtFocusTextEdit(QWidget *parent = nullptr);

signals:
    void focusOut();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

#endif
