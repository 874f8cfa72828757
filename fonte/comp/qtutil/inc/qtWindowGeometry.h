#ifndef QTWINDOWGEOMETRY_H
#define QTWINDOWGEOMETRY_H

#include "qtutilExport.h"

class QByteArray;
class QWidget;

// A window's geometry from QWidget::saveGeometry, restored on the screen as it is now: false only
// when the bytes are no saved geometry. Qt refuses a geometry saved on a screen more than a
// quarter narrower or wider (a guard against another scaling), and a window saved on a laptop's
// screen would then reopen elsewhere with an error; it is placed back, fitted by Qt to the screen.
QTUTIL_EXPORT bool qtRestoreWindowGeometry(QWidget *window, const QByteArray &geometry);

#endif
