#include "qtWindowGeometry.h"

#include <QByteArray>
#include <QDataStream>
#include <QGuiApplication>
#include <QIODevice>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

// QWidget::saveGeometry's layout (versions 2 and 3): magic, major and minor version, frame and
// normal geometry, screen number, maximized and full-screen flags, then the screen's width.
const quint32 kGeometryMagic = 0x1D9D0CB;
const int kScreenWidthOffset = 4 + 2 + 2 + 16 + 16 + 4 + 1 + 1;

} // namespace

bool qtRestoreWindowGeometry(QWidget *window, const QByteArray &geometry)
{
    if (!window)
        return false;
    if (window->restoreGeometry(geometry))
        return true;
    if (geometry.size() < kScreenWidthOffset + 4)
        return false;
    QDataStream in(geometry);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    QRect normal;
    qint32 screenNumber = 0;
    in >> magic >> major >> minor >> frame >> normal >> screenNumber;
    if (in.status() != QDataStream::Ok || magic != kGeometryMagic || major < 2 || major > 3)
        return false;
    // The screen Qt places the window on, as it chooses it.
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QScreen *screen = screens.value(screenNumber < screens.size() ? screenNumber : 0, nullptr);
    if (!screen)
        return false;
    QByteArray onThisScreen = geometry;
    QDataStream out(&onThisScreen, QIODevice::ReadWrite);
    out.setVersion(QDataStream::Qt_4_0);
    out.device()->seek(kScreenWidthOffset);
    out << qint32(screen->geometry().width());
    return window->restoreGeometry(onThisScreen);
}
