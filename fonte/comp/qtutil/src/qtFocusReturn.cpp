/*
 * Makes a window active again after a dialog or modal window hides and leaves none active. An
 * application-wide filter spots the hide and queues one check.
 */
#include "qtFocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

QtFocusReturn::QtFocusReturn(QWidget *mainWindow) : QObject(mainWindow), m_main(mainWindow)
{
}

void QtFocusReturn::install(QWidget *mainWindow)
{
    if (!mainWindow || !qApp)
        return;
    // Parented to the main window, the filter is destroyed with it.
    qApp->installEventFilter(new QtFocusReturn(mainWindow));
}

bool QtFocusReturn::eventFilter(QObject *watched, QEvent *event)
{
    // While a check is pending, further hides add no second one.
    if (event->type() != QEvent::Hide || m_pending || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isWindow() || widget == m_main || (!qobject_cast<QDialog *>(widget) && !widget->isModal()))
        return false;
    // Once the closing has run its course: the next page or box of a sequence takes the focus itself.
    m_pending = true;
    QMetaObject::invokeMethod(this, &QtFocusReturn::giveBack, Qt::QueuedConnection);
    return false;
}

void QtFocusReturn::giveBack()
{
    m_pending = false;
    if (!m_main || !m_main->isVisible() || m_main->isMinimized())
        return;
    QWidget *active = QApplication::activeWindow();
    if (active && active->isVisible())
        return;
    // An open modal widget comes first, since it blocks input to the main window.
    QWidget *target = QApplication::activeModalWidget();
    if (!target || !target->isVisible())
        target = m_main;
    target->activateWindow();
}
