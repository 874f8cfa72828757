#ifndef QTFOCUSRETURN_H
#define QTFOCUSRETURN_H

#include "qtutilExport.h"

#include <QObject>
#include <QPointer>

class QWidget;

// When a dialog or wizard closes and leaves no window active (a box made without a parent, or a
// window manager that gives the focus to nothing), the focus goes back to the modal dialog still
// open under it, else to the main window: its shortcuts work again without a click.
class QTUTIL_EXPORT QtFocusReturn : public QObject
{
    Q_OBJECT

public:
    // Watches every dialog of the program; the filter is the main window's child.
    static void install(QWidget *mainWindow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit QtFocusReturn(QWidget *mainWindow);
    void giveBack();

    QPointer<QWidget> m_main;
    bool m_pending = false;
};

#endif
