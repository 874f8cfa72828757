#include "liScreenGrabber.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

LiScreenGrabber::~LiScreenGrabber() = default;

QPoint LiScreenGrabber::cursorPosition() const
{
    return QCursor::pos();
}

QList<QRect> LiScreenGrabber::screenRects() const
{
    QList<QRect> rects;
    for (const QScreen *screen : QGuiApplication::screens())
        rects.append(screen->geometry());
    return rects;
}

QPixmap LiScreenGrabber::grab(const QRect &area) const
{
    // The area may span screens: each contributes the part it shows.
    QPixmap result;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect part = area.intersected(screen->geometry());
        if (part.isEmpty())
            continue;
        const QRect local = part.translated(-screen->geometry().topLeft());
        const QPixmap shot = screen->grabWindow(0, local.x(), local.y(), local.width(), local.height());
        if (shot.isNull())
            continue;
        if (result.isNull()) {
            result = QPixmap(area.size());
            result.fill(Qt::black);
        }
        QPainter painter(&result);
        painter.drawPixmap(part.topLeft() - area.topLeft(), shot);
    }
    return result;
}

LiScreenGrabber *LiScreenGrabber::qtGrabber()
{
    static LiScreenGrabber grabber;
    return &grabber;
}
