/*
 * Supplies pixmaps for display: filled patterns, scaled image files and message box icons. The
 * first two kinds are kept in QPixmapCache under text keys made from the inputs that shape the
 * picture, so a repeated request returns the stored copy without painting or loading again. Icons
 * come straight from the current style. A null pixmap is the answer when a file or an icon cannot
 * be had.
 */
#include "qtDisplayPixmap.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>

namespace {
// Hexadecimal digits from the least significant one, as many as given.
QString qtDisplayPixmapReversedHex(quint64 value, int digits)
{
    static const char hex[] = "0123456789abcdef";
    QString text;
    text.reserve(digits);
    // Four digits of 0x1a2b give "b2a1". Shorter values are filled up with zeros, and digits
    // beyond the given number are dropped.
    for (int i = 0; i < digits; ++i) {
        text += QLatin1Char(hex[value & 0xf]);
        value >>= 4;
    }
    return text;
}
}

QPixmap qtDisplayPixmap(int width, int height, const QColor &background, const QColor &pattern,
                        Qt::BrushStyle style)
{
    // The size is part of the key: the same pattern is asked for at several sizes.
    const QString key = QStringLiteral("$qtDisplayPixmap$-%1%2%3-%4x%5")
                            .arg(background.name(), pattern.name())
                            .arg(int(style))
                            .arg(width)
                            .arg(height);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(width, height);
    pixmap.fill(background);
    // NoBrush leaves the plain background.
    if (style != Qt::NoBrush) {
        // The painter lives in this block so that it has finished with the pixmap before the
        // pixmap is put in the cache.
        QPainter painter(&pixmap);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(pattern, style));
        painter.drawRect(pixmap.rect());
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QBrush qtPatternBrush(const QColor &background, const QColor &pattern, Qt::BrushStyle style)
{
    // A brush made from a pixmap repeats it, so a tile of 8 by 8 covers an area of whatever size.
    return QBrush(qtDisplayPixmap(8, 8, background, pattern, style));
}

QPixmap qtDisplayPixmap(const QString &fileName, const QSize &size, Qt::AspectRatioMode aspectMode,
                        Qt::TransformationMode transformMode)
{
    // A size of 0 by 0 asks for the image unscaled.
    if (size.isNull())
        return QPixmap(fileName);
    if (fileName.isEmpty())
        return QPixmap();
    const QFileInfo info(fileName);
    // A missing file is given up here when its name has a suffix. A name without one goes on to
    // load, which can try the suffixes of the known image formats.
    if (!info.completeSuffix().isEmpty() && !info.exists())
        return QPixmap();
    // Modification time and file size are in the key, so a file that is rewritten gets a new entry
    // instead of the old picture. The scaling modes are there because they change the result for
    // the same size.
    const QString key = QStringLiteral("$qtDisplayPixmap$-%1%2%3-%4x%5-%6%7")
                            .arg(info.absoluteFilePath(),
                                 qtDisplayPixmapReversedHex(quint64(info.lastModified().toSecsSinceEpoch()), 8),
                                 qtDisplayPixmapReversedHex(quint64(info.size()), 16))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(int(aspectMode))
                            .arg(int(transformMode));
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // A failed load is not cached, so the file is tried again at the next request.
    if (!pixmap.load(fileName))
        return QPixmap();
    pixmap = pixmap.scaled(size, aspectMode, transformMode);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap qtMessageBoxIcon(QMessageBox::Icon icon)
{
    QStyle *style = QApplication::style();
    if (!style)
        return QPixmap();
    QStyle::StandardPixmap standard;
    switch (icon) {
    case QMessageBox::Information:
        standard = QStyle::SP_MessageBoxInformation;
        break;
    case QMessageBox::Warning:
        standard = QStyle::SP_MessageBoxWarning;
        break;
    case QMessageBox::Critical:
        standard = QStyle::SP_MessageBoxCritical;
        break;
    case QMessageBox::Question:
        standard = QStyle::SP_MessageBoxQuestion;
        break;
    // NoIcon ends here and gives a null pixmap.
    default:
        return QPixmap();
    }
    const QIcon standardIcon = style->standardIcon(standard);
    if (standardIcon.isNull())
        return QPixmap();
    // The edge length comes from the style, so the icon matches the size of those in the style's
    // own message boxes.
    const int edge = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
    return standardIcon.pixmap(edge, edge, QIcon::Normal, QIcon::Off);
}
