#ifndef QTCACHEDICON_H
#define QTCACHEDICON_H

#include "qtutilExport.h"

#include <QIcon>
#include <QString>

// The icon of an image file, read once per process: QIcon(path) decodes every image of the file
// each time, and a viewer window's actions made their icons anew at every window (4.2 M
// instructions of a table window's 70 M). Main thread only, as icons are.
QTUTIL_EXPORT QIcon qtCachedIcon(const QString &path);

#endif
