/*
 * Shows a frameless popup dialog next to a point and runs it in an event loop of its own. exec
 * places and shows the dialog, then waits; done, or a mouse press outside the dialog, ends the
 * loop and leaves the result in m_result. m_loop is set while exec waits, and the other methods
 * use it to tell whether it is running.
 */
#include "qtDialogDelegate.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QtGlobal>

void placePopup(QWidget *widget, const QRect &screen, const QPoint &anchor, const QSize &size)
{
    const int x = anchor.x();
    const int y = anchor.y();
    const int w = size.width();
    const int h = size.height();
    // The order is the preference: below right of the anchor, above it, then to its left. With a
    // 1920x1080 screen, anchor (1900, 100) and size 200x150, the first two cross the right edge
    // and (1700, 100) is taken.
    const QPoint candidates[] = {QPoint(x, y), QPoint(x, y - h), QPoint(x - w, y)};
    for (const QPoint &topLeft : candidates) {
        // With true, a rectangle that touches the screen edge does not count as contained.
        if (screen.contains(QRect(topLeft, size), true)) {
            widget->move(topLeft);
            return;
        }
    }
    widget->move(x - w, y - h);
}

QtDialogDelegate::QtDialogDelegate(const QPoint &position, QWidget *parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_position(position)
{
}

QtDialogDelegate::~QtDialogDelegate()
{
    // Destroying the dialog while exec waits must end the loop, or exec would not return.
    if (m_loop)
        m_loop->exit(-1);
}

void QtDialogDelegate::setPopupPos(const QPoint &position)
{
    m_position = position;
}

void QtDialogDelegate::popup()
{
    QScreen *screen = QApplication::screenAt(m_position);
    if (!screen)
        screen = this->screen();
    const QRect geometry = screen ? screen->geometry() : QRect();
    const QSize size(m_defaultWidth, m_defaultHeight);
    placePopup(this, geometry, m_position, size);
    resize(size);
    show();
}

int QtDialogDelegate::exec()
{
    if (m_loop) {
        qWarning("QtDialogDelegate::exec: Recursive call detected");
        return -1;
    }
    m_result = -1;
    const bool deleteOnClose = testAttribute(Qt::WA_DeleteOnClose);
    // Switched off so that closing cannot delete the dialog while exec still needs it; exec
    // deletes it itself at the end.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_active = true;
    popup();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    // Watching the application is what lets eventFilter see presses on widgets outside the dialog.
    qApp->installEventFilter(this);
    installEventFilter(this);

    QEventLoop loop;
    m_loop = &loop;
    QPointer<QtDialogDelegate> guard(this);
    loop.exec(QEventLoop::DialogExec);
    // If the dialog was deleted during the loop, no member may be touched from here on.
    if (!guard)
        return -1;

    m_active = false;
    qApp->removeEventFilter(this);
    removeEventFilter(this);
    hide();
    m_loop = nullptr;
    // Copied to a local because the member is gone after delete this.
    const int result = m_result;
    if (deleteOnClose)
        delete this;
    return result;
}

void QtDialogDelegate::done(int ret)
{
    if (m_loop) {
        m_result = ret;
        m_loop->exit(ret);
        return;
    }
    QDialog::done(ret);
}

bool QtDialogDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (m_active && m_loop && event->type() == QEvent::MouseButtonPress) {
        // Presses reach the windows first; only the widget that receives one decides.
        QWidget *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget != this && !isAncestorOf(widget))
            done(0);
    }
    // The press that closes the popup is passed on and still reaches the widget under the mouse.
    return QDialog::eventFilter(watched, event);
}
