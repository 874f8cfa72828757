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

// Sum of (a[i] - b[i])^2 over n values, in four interleaved partial sums (the one order every
// comparison of profiles uses).
inline double rowSquaredDifference(const double *a, const double *b, int n)
{
    double s0 = 0.0;
    double s1 = 0.0;
    double s2 = 0.0;
    double s3 = 0.0;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const double d0 = a[i] - b[i];
        const double d1 = a[i + 1] - b[i + 1];
        const double d2 = a[i + 2] - b[i + 2];
        const double d3 = a[i + 3] - b[i + 3];
        s0 += d0 * d0;
        s1 += d1 * d1;
        s2 += d2 * d2;
        s3 += d3 * d3;
    }
    for (; i < n; ++i) {
        const double d = a[i] - b[i];
        s0 += d * d;
    }
    return (s0 + s1) + (s2 + s3);
}

// Reads a picture with a raised allocation limit (scanned columns are large); a null image
// with the reader's reason in *message on failure.
LITHOIMAGE_EXPORT LiSharedImage loadPicture(const QString &path, QString *message);

} // namespace lithoimage

#endif
