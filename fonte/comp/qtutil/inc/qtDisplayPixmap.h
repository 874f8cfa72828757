#ifndef QTDISPLAYPIXMAP_H
#define QTDISPLAYPIXMAP_H

#include "qtutilExport.h"

#include <QBrush>
#include <QColor>
#include <QMessageBox>
#include <QPixmap>
#include <QSize>
#include <QString>

// A pattern pixmap of the given size (background filled, pattern painted over it), kept in
// QPixmapCache by colours, style and size.
QTUTIL_EXPORT QPixmap qtDisplayPixmap(int width, int height, const QColor &background, const QColor &pattern,
                        Qt::BrushStyle style);
// A brush whose texture is the 8 x 8 pattern pixmap.
QTUTIL_EXPORT QBrush qtPatternBrush(const QColor &background, const QColor &pattern, Qt::BrushStyle style);
// An image file scaled to size, cached by path, modification time, file size, requested size and
// modes; a null size gives the file unscaled and uncached; a missing or unreadable file a null
// pixmap.
QTUTIL_EXPORT QPixmap qtDisplayPixmap(const QString &fileName, const QSize &size, Qt::AspectRatioMode aspectMode,
                        Qt::TransformationMode transformMode);
// The style's standard message-box icon; null for NoIcon or an unknown value.
QTUTIL_EXPORT QPixmap qtMessageBoxIcon(QMessageBox::Icon icon);

#endif
