#ifndef LIIMAGEOPS_H
#define LIIMAGEOPS_H

#include "lithoimageExport.h"
#include "liParameters.h"
#include "liTypes.h"

#include <QString>

// The pixel operations of the interpreter. Pictures are read as rows of 32-bit pixels: callers
// pass them through toArgb32 first.
namespace lithoimage {

// The picture itself when it is already 32-bit ARGB or RGB32, else one converted copy.
LITHOIMAGE_EXPORT QImage toArgb32(const QImage &picture);

// Grey level 0.30 R + 0.59 G + 0.11 B of a pixel, in 0..1.
LITHOIMAGE_EXPORT double grayLevel(QRgb pixel);

// Every distinct pixel of rows first..last with its count, largest count first; equal counts
// keep ascending colour order.
LITHOIMAGE_EXPORT LiHistogram colourHistogram(const QImage &picture, int first, int last);

// The grey levels of a window of at most maxWidth x maxHeight pixels centred in rows
// first..last and in the picture's width, row by row; *width gets the window's width.
LITHOIMAGE_EXPORT QVector<double> grayProfile(const QImage &picture, int first, int last, int maxWidth, int maxHeight,
                                              QRgb dominant, const LiParameters &parameters, int *width);
LITHOIMAGE_EXPORT QVector<double> toGrayLevels(const QImage &picture, int left, int top, int width, int height);
LITHOIMAGE_EXPORT QVector<double> laplaceFilter(const QVector<double> &profile, int width, int height);
LITHOIMAGE_EXPORT void binarise(QVector<double> &profile, double cut);
// Sum of squared differences over the overlap of a (width wa, offsets ra, ca) and
// b (width wb, offsets rb, cb); 0 for an empty overlap.
LITHOIMAGE_EXPORT double squaredDifference(const QVector<double> &a, int wa, int ra, int ca, const QVector<double> &b,
                                           int wb, int rb, int cb);

// The intervals of the row classes of a track whose first row lies at upper and last at lower:
// each run of one class gives an interval from its first row to the row after it; a separator
// row lengthens the interval above it and moves the next top down; the last row only closes the
// last interval. A track of one row gives none.
LITHOIMAGE_EXPORT QList<LiInterval> rowIntervals(const LiRowClasses &rowClasses, double upper, double lower);

// Reads a picture with a raised allocation limit (scanned columns are large); a null image
// with the reader's reason in *message on failure.
LITHOIMAGE_EXPORT LiSharedImage loadPicture(const QString &path, QString *message);

} // namespace lithoimage

#endif
