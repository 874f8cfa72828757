#ifndef QTCACHEDICON_H
#define QTCACHEDICON_H

#include "qtutilExport.h"

#include <QIcon>
#include <QString>

// The icon of an image file, read once per process: QIcon(path) decodes every image of the file
// each time, and a viewer window's actions made their icons anew at every window (4.2 M
// instructions of a table window's 70 M). Main thread only, as icons are.
QTUTIL_EXPORT QIcon qtCachedIcon(const QString &path);

// The icon of an image a configuration names: one of the program's resources (":/...") is read
// once, as above; a file on disk is read at every call, as it may change while the program runs.
QTUTIL_EXPORT QIcon qtConfiguredIcon(const QString &path);

#endif
