#ifndef LISCREENGRABBER_H
#define LISCREENGRABBER_H

#include "lithoimageExport.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>

// What the magnifier reads of the desktop: the cursor, the screens and their pixels. The
// program's grabber asks Qt's screens; tests put in one of their own.
class LITHOIMAGE_EXPORT LiScreenGrabber
{
public:
    virtual ~LiScreenGrabber();

    virtual QPoint cursorPosition() const;
    // The geometry of every screen, in desktop coordinates.
    virtual QList<QRect> screenRects() const;
    // The desktop's pixels in area (desktop coordinates); null when the platform gives none
    // (Wayland sessions, the offscreen platform).
    virtual QPixmap grab(const QRect &area) const;

    // The program's grabber.
    static LiScreenGrabber *qtGrabber();
};

#endif
