#include "liImageOps.h"

#include "pdmMath.h"

#include <QImageReader>

#include <algorithm>
#include <unordered_map>

namespace lithoimage {

namespace {

// Grey-level parts of each channel value, so that a pixel costs three lookups.
struct GrayTables
{
    double red[256];
    double green[256];
    double blue[256];
    GrayTables()
    {
        for (int i = 0; i < 256; ++i) {
            red[i] = 0.30 * i / 255.0;
            green[i] = 0.59 * i / 255.0;
            blue[i] = 0.11 * i / 255.0;
        }
    }
};

const GrayTables &grayTables()
{
    static const GrayTables tables;
    return tables;
}

inline double grayOf(const GrayTables &t, QRgb p)
{
    return t.red[qRed(p)] + t.green[qGreen(p)] + t.blue[qBlue(p)];
}

} // namespace

QImage toArgb32(const QImage &picture)
{
    if (picture.isNull() || picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32)
        return picture;
    return picture.convertToFormat(QImage::Format_ARGB32);
}

double grayLevel(QRgb pixel)
{
    return grayOf(grayTables(), pixel);
}

LiHistogram colourHistogram(const QImage &picture, int first, int last)
{
    LiHistogram result;
    if (picture.isNull())
        return result;
    first = std::max(first, 0);
    last = std::min(last, picture.height() - 1);
    const int width = picture.width();
    std::unordered_map<QRgb, int> counts;
    // Scanned blocks are mostly runs of one colour: count a run before it reaches the table.
    for (int y = first; y <= last; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        int x = 0;
        while (x < width) {
            const QRgb p = row[x];
            int end = x + 1;
            while (end < width && row[end] == p)
                ++end;
            counts[p] += end - x;
            x = end;
        }
    }
    result.reserve(int(counts.size()));
    for (const auto &entry : counts)
        result.append(qMakePair(entry.first, entry.second));
    std::sort(result.begin(), result.end(),
              [](const QPair<QRgb, int> &a, const QPair<QRgb, int> &b) { return a.first < b.first; });
    // Stable, so that ties keep ascending colour order in every run and build.
    std::stable_sort(result.begin(), result.end(),
                     [](const QPair<QRgb, int> &a, const QPair<QRgb, int> &b) { return a.second > b.second; });
    return result;
}

QVector<double> toGrayLevels(const QImage &picture, int left, int top, int width, int height)
{
    QVector<double> values;
    if (width <= 0 || height <= 0)
        return values;
    values.resize(width * height);
    const GrayTables &t = grayTables();
    double *out = values.data();
    for (int y = 0; y < height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(picture.constScanLine(top + y)) + left;
        for (int x = 0; x < width; ++x)
            *out++ = grayOf(t, row[x]);
    }
    return values;
}

QVector<double> laplaceFilter(const QVector<double> &profile, int width, int height)
{
    QVector<double> out(profile.size());
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            double sum = 0.0;
            int n = 0;
            for (int dr = -2; dr <= 2; ++dr) {
                const int rr = r + dr;
                if (rr < 0 || rr >= height)
                    continue;
                for (int dc = -2; dc <= 2; ++dc) {
                    const int cc = c + dc;
                    if ((dr == 0 && dc == 0) || cc < 0 || cc >= width)
                        continue;
                    sum += profile.at(rr * width + cc);
                    ++n;
                }
            }
            const double value = n * profile.at(r * width + c) - sum + 0.5;
            out[r * width + c] = std::clamp(value, 0.0, 1.0);
        }
    }
    return out;
}

void binarise(QVector<double> &profile, double cut)
{
    for (double &v : profile)
        v = v > cut ? 1.0 : 0.0;
}

QVector<double> grayProfile(const QImage &picture, int first, int last, int maxWidth, int maxHeight, QRgb dominant,
                            const LiParameters &parameters, int *width)
{
    const int pictureWidth = picture.isNull() ? 0 : picture.width();
    const int h = last - first + 1;
    const int w = std::max(0, std::min(maxWidth, pictureWidth));
    const int v = std::max(0, std::min(maxHeight, h));
    if (width)
        *width = w;
    if (w == 0 || v == 0)
        return QVector<double>();
    const int left = (pictureWidth - w) / 2;
    const int top = first + (h - v) / 2;
    QVector<double> profile = toGrayLevels(picture, left, top, w, v);
    if (parameters.laplaceFilter)
        profile = laplaceFilter(profile, w, v);
    const double threshold = parameters.threshold;
    if (threshold > 0.01 || isAlmostEqual(threshold, 0.01, 1e-8, 1e-12))
        binarise(profile, grayLevel(dominant) * threshold);
    return profile;
}

double squaredDifference(const QVector<double> &a, int wa, int ra, int ca, const QVector<double> &b, int wb, int rb,
                         int cb)
{
    if (wa <= 0 || wb <= 0)
        return 0.0;
    const int rows = std::min(int(a.size() / wa) - ra, int(b.size() / wb) - rb);
    const int columns = std::min(wa - ca, wb - cb);
    double sum = 0.0;
    if (columns <= 0)
        return 0.0;
    for (int r = 0; r < rows; ++r)
        sum += rowSquaredDifference(a.constData() + (ra + r) * wa + ca, b.constData() + (rb + r) * wb + cb, columns);
    return sum;
}

QList<LiInterval> rowIntervals(const LiRowClasses &rowClasses, double upper, double lower)
{
    QList<LiInterval> intervals;
    const int rows = int(rowClasses.size());
    if (rows < 2)
        return intervals;
    const double step = (lower - upper) / (rows - 1);
    auto depth = [upper, step](int r) { return upper + r * step; };
    int start = 0;
    int r = 0;
    while (r < rows - 1) {
        const int c = rowClasses.at(r);
        if (c == -2) {
            start = r + 1;
            if (!intervals.isEmpty())
                intervals.last().base = depth(r + 1);
            ++r;
            continue;
        }
        ++r;
        while (r < rows - 1 && rowClasses.at(r) == c)
            ++r;
        intervals.append({depth(start), depth(r), c});
        start = r;
    }
    return intervals;
}

LiSharedImage loadPicture(const QString &path, QString *message)
{
    QImageReader reader(path);
    // Scans of whole columns pass the default limit of 128 MB.
    reader.setAllocationLimit(1024);
    auto image = LiSharedImage::create(reader.read());
    if (image->isNull() && message)
        *message = reader.errorString();
    return image;
}

} // namespace lithoimage
