#ifndef BENCHOUTPUTC_H
#define BENCHOUTPUTC_H

// The output checks of the benchmarks: every difference between what the product made and what
// its floor (or the input's generator) made is told on stderr, and the run then exits 1.
// BENCH_BREAK_OUTPUT=1 spoils the product's outputs before they are checked, to see the checks bite.
#include <QImage>
#include <QtGlobal>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

inline bool benchBreakOutput()
{
    static const bool broken = qEnvironmentVariableIntValue("BENCH_BREAK_OUTPUT") != 0;
    return broken;
}

// One pixel of the picture turned to its inverse when the outputs are to be spoilt.
inline void benchSpoil(QImage *image)
{
    if (benchBreakOutput() && !image->isNull()) {
        const QPoint middle(image->width() / 2, image->height() / 2);
        image->setPixel(middle, ~image->pixel(middle));
    }
}

// The value moved by one when the outputs are to be spoilt.
template <class T>
inline T benchSpoilt(T value)
{
    return benchBreakOutput() ? T(value + 1) : value;
}

struct BenchOutputCheck
{
    int differences = 0;
    bool expect(bool same, const char *format, ...)
    {
        if (!same) {
            ++differences;
            std::fprintf(stderr, "output differs: ");
            va_list args;
            va_start(args, format);
            std::vfprintf(stderr, format, args);
            va_end(args);
            std::fputc('\n', stderr);
        }
        return same;
    }
    // 1 on a difference, else otherwise.
    int exitCode(int otherwise = 0) const { return differences > 0 ? 1 : otherwise; }
    void report() const { std::printf("outputs compared: %s\n", differences > 0 ? "DIFFER" : "same"); }
};

// The pixels that differ between two pictures (all of them when the sizes differ).
inline qint64 benchImageDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return qint64(qMax(a.width() * a.height(), b.width() * b.height())) + 1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            differing += p[col] != q[col] ? 1 : 0;
    }
    return differing;
}

// Pixels of the picture unlike its first one: 0 for a blank picture.
inline qint64 benchImageInk(const QImage &image)
{
    if (image.isNull())
        return 0;
    const QImage x = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = x.pixel(0, 0);
    qint64 ink = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            ink += p[col] != first ? 1 : 0;
    }
    return ink;
}

// The product's picture against the floor's: the same pixels, and the floor's not blank.
inline void benchExpectSamePicture(BenchOutputCheck *check, QImage ours, const QImage &floor, const char *what)
{
    benchSpoil(&ours);
    const qint64 differing = benchImageDifference(ours, floor);
    check->expect(differing == 0, "%s: %lld pixels differ from the floor's picture", what,
                  static_cast<long long>(differing));
    check->expect(benchImageInk(floor) > 0, "%s: the floor's picture is blank", what);
}

// Where two arrays of values differ (bit for bit, NaN equal to NaN): the first index, or -1.
template <class A, class B>
inline long benchFirstDifference(const A &a, const B &b, long count)
{
    for (long i = 0; i < count; ++i) {
        const double x = double(a[i]), y = double(b[i]);
        if (!(x == y || (std::isnan(x) && std::isnan(y))))
            return i;
    }
    return -1;
}

#endif
