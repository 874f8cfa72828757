#include "sgLineSeries.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgLineSeriesFillObject.h"
#include "sgLimitClipScope.h"
#include "sgFont.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPalette.h"
#include "sgPen.h"
#include "sgPointDataSrc.h"
#include "sgSplineInterpolator.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cmath>
#include <utility>

namespace {

// Collects the device points of a piece and passes on, for each run of consecutive points on
// one column of the index axis, the first, lowest, highest and last of them in their order.
// Points of one column lie on one line, so the path through the kept ones covers the same
// pixels and leaves the column at the same place.
class SgLineRunReducer
{
public:
    SgLineRunReducer(SgPainter *painter, bool vertical) : m_painter(painter), m_vertical(vertical) {}

    // Takes the usable samples from k on (valid, neither coordinate NaN) up to the first
    // unusable one or n, whose index returns: each sample goes to device pixels as the
    // painter's toPixels turns it (the index value on the key axis, the value on the other) and
    // into the run of its column, the run's state kept in locals while the samples of one column
    // come. One pass, the axes' scales known per block.
    // sample(k, &x, &y) gives sample k and whether it is usable.
    template <bool LogKey, bool LogValue, class Sample>
    int add(const Sample &sample, int k, int n, double keyScale, double keyOffset, double valueScale,
            double valueOffset)
    {
        int count = m_count, key = m_key, first = m_first, low = m_min, high = m_max, last = m_last;
        int lowSeq = m_minSeq, highSeq = m_maxSeq;
        for (; k < n; ++k) {
            double x, y;
            if (!sample(k, &x, &y))
                break;
            const int kk = SgPainter::deviceCoord((LogKey ? std::log10(x) : x) * keyScale + keyOffset);
            const int value = SgPainter::deviceCoord((LogValue ? std::log10(y) : y) * valueScale + valueOffset);
            if (count > 0 && kk != key) {
                keep(count, key, first, low, high, last, lowSeq, highSeq);
                flush();
                count = 0;
            }
            if (count == 0) {
                key = kk;
                first = low = high = last = value;
                lowSeq = highSeq = 0;
            } else {
                if (value < low) {
                    low = value;
                    lowSeq = count;
                }
                if (value > high) {
                    high = value;
                    highSeq = count;
                }
                last = value;
            }
            ++count;
        }
        keep(count, key, first, low, high, last, lowSeq, highSeq);
        return k;
    }

    void flush()
    {
        if (m_count == 0)
            return;
        put(m_first);
        if (m_count > 1) {
            const int lastSeq = m_count - 1;
            int a = m_min, b = m_max, sa = m_minSeq, sb = m_maxSeq;
            if (sb < sa) {
                std::swap(a, b);
                std::swap(sa, sb);
            }
            if (sa > 0 && sa < lastSeq)
                put(a);
            if (sb > 0 && sb < lastSeq && sb != sa)
                put(b);
            put(m_last);
        }
        m_count = 0;
    }

private:
    void keep(int count, int key, int first, int low, int high, int last, int lowSeq, int highSeq)
    {
        m_count = count;
        m_key = key;
        m_first = first;
        m_min = low;
        m_max = high;
        m_last = last;
        m_minSeq = lowSeq;
        m_maxSeq = highSeq;
    }

    void put(int value)
    {
        const int dx = m_vertical ? value : m_key;
        const int dy = m_vertical ? m_key : value;
        if (m_emitted && dx == m_lastX && dy == m_lastY)
            return;
        m_painter->addDevicePoint(dx, dy);
        m_emitted = true;
        m_lastX = dx;
        m_lastY = dy;
    }

    SgPainter *m_painter;
    bool m_vertical;
    int m_count = 0;
    int m_key = 0;
    int m_first = 0, m_min = 0, m_max = 0, m_last = 0;
    int m_minSeq = 0, m_maxSeq = 0;
    bool m_emitted = false;
    int m_lastX = 0, m_lastY = 0;
};

bool sgLineSeriesValid(const SgPointDataSrc *source, int i)
{
    double x = 0, y = 0;
    return source->values(i, &x, &y);
}

double sgLineSeriesIndexValue(const SgPointDataSrc *source, int i)
{
    double x = 0, y = 0;
    source->values(i, &x, &y);
    return x;
}

// Narrows lo..hi of a sorted source to the samples whose x lies in a..b (a <= b), keeping one
// sample past each end.
void sgLineSeriesSortedRange(const SgPointDataSrc *source, int lo, int hi, double a, double b, int *start,
                             int *end)
{
    const bool ascending = sgLineSeriesIndexValue(source, hi) >= sgLineSeriesIndexValue(source, lo);
    // First index in lo..hi+1 for which the predicate turns true (in 64 bits: a script's source
    // may give the whole int range).
    auto search = [&](auto pred) {
        long long l = lo, h = static_cast<long long>(hi) + 1;
        while (l < h) {
            const long long m = l + (h - l) / 2;
            if (pred(sgLineSeriesIndexValue(source, int(m))))
                h = m;
            else
                l = m + 1;
        }
        return l;
    };
    long long i0, i1;
    if (ascending) {
        i0 = search([a](double x) { return x >= a; });
        i1 = search([b](double x) { return x > b; }) - 1;
    } else {
        i0 = search([b](double x) { return x <= b; });
        i1 = search([a](double x) { return x < a; }) - 1;
    }
    *start = int(std::max<long long>(lo, std::min<long long>(hi, i0 - 1)));
    *end = int(std::min<long long>(hi, std::max<long long>(lo, i1 + 1)));
    if (*start > *end)
        std::swap(*start, *end);
}

// A point in device pixels, the series' direction asked once by the caller; false for NaN. On
// linear axes the painter's own formula worked out here (a hit test's points, no call).
inline bool sgLineDevicePoint(SgPainter *painter, bool vertical, double x, double y, int *dx, int *dy)
{
    if (x != x || y != y)
        return false;
    if (vertical)
        std::swap(x, y);
    if (painter->logX() || painter->logY()) {
        painter->toPixels(x, y, dx, dy);
        return true;
    }
    *dx = SgPainter::deviceCoord(x * painter->scaleX() + painter->offsetX());
    *dy = SgPainter::deviceCoord(y * painter->scaleY() + painter->offsetY());
    return true;
}

// Walks the samples first, first + step, ..., last (step 1 or -1) a block at a time: the source
// reads each block in one call and the painter turns it into device points in one loop; then
// body(n, x, y, dx, dy, usable) takes the block's n samples in order, usable false for an invalid
// or NaN one. Ends where the source gets exhausted.
template <class Body>
void sgLineSeriesWalk(SgPainter *painter, const SgPointDataSrc *source, bool vertical, int first, int last,
                      int step, Body body)
{
    const long long total = (static_cast<long long>(last) - first) / step + 1;
    constexpr int kBlock = 512;
    double xs[kBlock], ys[kBlock];
    int px[kBlock], py[kBlock];
    bool ok[kBlock];
    for (long long done = 0; done < total;) {
        const int want = int(std::min<long long>(kBlock, total - done));
        const int got = source->blockValues(int(first + done * step), step, want, xs, ys, ok);
        if (vertical)
            painter->toPixels(ys, xs, got, px, py);
        else
            painter->toPixels(xs, ys, got, px, py);
        for (int k = 0; k < got; ++k)
            ok[k] = ok[k] & (xs[k] == xs[k]) & (ys[k] == ys[k]);
        body(got, xs, ys, px, py, ok);
        if (got < want)
            return;
        done += got;
    }
}

// Walks the samples first, first + step, ..., last (step 1 or -1) a block at a time, the source
// reading each block in one call; body(n, x, y, ok) takes the block's n samples in order as read.
// Ends where the source gets exhausted.
template <class Body>
void sgLineSeriesBlocks(const SgPointDataSrc *source, int first, int last, int step, Body body)
{
    const long long total = (static_cast<long long>(last) - first) / step + 1;
    constexpr int kBlock = 512;
    double xs[kBlock], ys[kBlock];
    bool ok[kBlock];
    for (long long done = 0; done < total;) {
        const int want = int(std::min<long long>(kBlock, total - done));
        const int got = source->blockValues(int(first + done * step), step, want, xs, ys, ok);
        body(got, xs, ys, ok);
        if (got < want)
            return;
        done += got;
    }
}

} // namespace

bool lessThanBeyond(double a, double b, double tolerance)
{
    CALL_STACK_SCOPE("lessThanBeyond");
    return a < b && !(a > b - tolerance && a < b + tolerance);
}

bool greaterThanBeyond(double a, double b, double tolerance)
{
    CALL_STACK_SCOPE("greaterThanBeyond");
    return a > b && !(a > b - tolerance && a < b + tolerance);
}

namespace {
SgStyle *sgLineSeriesDefaultStyle()
{
    return new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM), new SgBrush(FS_NOFILL, SgColor::white),
                       nullptr);
}

SgMarkStyle *sgLineSeriesDefaultMarkStyle()
{
    return new SgMarkStyle(0, 2, MM, new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM),
                           new SgBrush(FS_SOLID, SgColor::white),
                           new SgFont("Arial", 12, SgColor::black, TS_NOTEXT, CENTER));
}
} // namespace

SgLineSeries::SgLineSeries(const std::string &name, SgPointDataSrc *source, bool ownsSource)
    : SgSeries(name, source, ownsSource),
      m_style(sgLineSeriesDefaultStyle()), m_markStyle(sgLineSeriesDefaultMarkStyle())
{
    CALL_STACK_SCOPE("SgLineSeries::SgLineSeries");
}

SgLineSeries::~SgLineSeries()
{
    CALL_STACK_SCOPE("SgLineSeries::~SgLineSeries");
    if (m_ownsStyle)
        delete m_style;
    if (m_ownsMarkStyle)
        delete m_markStyle;
    if (m_ownsPalette)
        delete m_palette;
}

const char *SgLineSeries::className() const
{
    CALL_STACK_SCOPE("SgLineSeries::className");
    return "SgLineSeries";
}

bool SgLineSeries::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgLineSeries::inherits");
    return sameClassName(name, "SgLineSeries") || SgSeries::inherits(name);
}

int SgLineSeries::type() const
{
    CALL_STACK_SCOPE("SgLineSeries::type");
    return m_type;
}

SgStyle *SgLineSeries::style()
{
    CALL_STACK_SCOPE("SgLineSeries::style");
    return m_style;
}

SgMarkStyle *SgLineSeries::markerStyle() const
{
    CALL_STACK_SCOPE("SgLineSeries::markerStyle");
    return m_markStyle;
}

// Setters -----------------------------------------------------------------------------------------

void SgLineSeries::changeStyle(SgStyle *style)
{
    CALL_STACK_SCOPE("SgLineSeries::changeStyle");
    if (style == m_style)
        return;
    if (m_ownsStyle)
        delete m_style;
    m_ownsStyle = !style;
    m_style = style ? style : sgLineSeriesDefaultStyle();
}

void SgLineSeries::changeMarkerStyle(SgMarkStyle *style)
{
    CALL_STACK_SCOPE("SgLineSeries::changeMarkerStyle");
    if (style == m_markStyle)
        return;
    if (m_ownsMarkStyle)
        delete m_markStyle;
    m_ownsMarkStyle = !style;
    m_markStyle = style ? style : sgLineSeriesDefaultMarkStyle();
}

void SgLineSeries::setType(int type)
{
    CALL_STACK_SCOPE("SgLineSeries::setType");
    if (type == m_type)
        return;
    const bool wasSpline = m_type == SPLINE_PLOT;
    m_type = type;
    if (type == SPLINE_PLOT && rawData())
        addInterpolator(new SgSplineInterpolator("spline", rawData()));
    else if (wasSpline || hasInterpolator())
        addInterpolator(nullptr);
    setChanged(CH_TYPE);
}

bool SgLineSeries::interpolationMode() const
{
    CALL_STACK_SCOPE("SgLineSeries::interpolationMode");
    return m_interpolationMode;
}

void SgLineSeries::setInterpolationMode(bool on)
{
    CALL_STACK_SCOPE("SgLineSeries::setInterpolationMode");
    if (on == m_interpolationMode)
        return;
    m_interpolationMode = on;
    setChanged(CH_INTERPOLATION);
}

SgPalette *SgLineSeries::palette() const
{
    CALL_STACK_SCOPE("SgLineSeries::palette");
    return m_palette;
}

void SgLineSeries::setPalette(SgPalette *palette, bool owned)
{
    CALL_STACK_SCOPE("SgLineSeries::setPalette");
    if (palette == m_palette) {
        m_ownsPalette = owned;
        return;
    }
    if (m_ownsPalette)
        delete m_palette;
    m_palette = palette;
    m_ownsPalette = owned;
    setChanged(CH_PALETTE);
}

int SgLineSeries::fillMode() const
{
    CALL_STACK_SCOPE("SgLineSeries::fillMode");
    return m_fillMode;
}

void SgLineSeries::setFillMode(int mode)
{
    CALL_STACK_SCOPE("SgLineSeries::setFillMode");
    m_fillMode = mode;
}

double SgLineSeries::fillAxe() const
{
    CALL_STACK_SCOPE("SgLineSeries::fillAxe");
    return m_fillValue;
}

void SgLineSeries::setFillAxe(int mode, double value)
{
    CALL_STACK_SCOPE("SgLineSeries::setFillAxe");
    if (mode == m_fillMode && value == m_fillValue)
        return;
    m_fillMode = mode;
    m_fillValue = value;
    setChanged(CH_FILL_AXE);
}

SgLineSeriesFillObject *SgLineSeries::fillObject() const
{
    CALL_STACK_SCOPE("SgLineSeries::fillObject");
    return m_fillObject;
}

void SgLineSeries::setFillObject(SgLineSeriesFillObject *object)
{
    CALL_STACK_SCOPE("SgLineSeries::setFillObject");
    m_fillObject = object;
}

// Geometry ----------------------------------------------------------------------------------------

bool SgLineSeries::visibleSamples(SgPainter *painter, SgPointDataSrc *source, bool drawingOrder, int *first,
                                  int *last, int *step) const
{
    CALL_STACK_SCOPE("SgLineSeries::visibleSamples");
    int f = 0, l = 0, s = 1;
    if (!visibleItemRange(painter, source, drawingOrder, &f, &l, &s))
        return false;
    if (source->sorted() && f != l) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        painter->transformation()->visibleWorldWindow(painter, &x1, &x2, &y1, &y2);
        double a = direction() == 1 ? y1 : x1;
        double b = direction() == 1 ? y2 : x2;
        if (a > b)
            std::swap(a, b);
        int start = 0, end = 0;
        sgLineSeriesSortedRange(source, std::min(f, l), std::max(f, l), a, b, &start, &end);
        if (f <= l) {
            f = start;
            l = end;
        } else {
            f = end;
            l = start;
        }
    }
    *first = f;
    *last = l;
    *step = s;
    return true;
}

bool SgLineSeries::devicePoint(SgPainter *painter, double x, double y, int *dx, int *dy) const
{
    return sgLineDevicePoint(painter, direction() == 1, x, y, dx, dy);
}

double SgLineSeries::baseValue(SgPainter *painter) const
{
    CALL_STACK_SCOPE("SgLineSeries::baseValue");
    double x1 = 0, x2 = 1, y1 = 0, y2 = 1;
    if (painter->transformation())
        painter->transformation()->worldWindow(&x1, &x2, &y1, &y2);
    const bool vertical = direction() == 1;
    switch (m_fillMode) {
    case FILL_BOTTOM:
        return vertical ? x1 : y1;
    case FILL_TOP:
        return vertical ? x2 : y2;
    case FILL_USER:
        return m_fillValue;
    default:
        return 0;
    }
}

double SgLineSeries::segmentDistance2(double px, double py, double ax, double ay, double bx, double by)
{
    const double vx = bx - ax, vy = by - ay;
    const double len2 = vx * vx + vy * vy;
    double t = 0;
    if (len2 > 0)
        t = std::clamp(((px - ax) * vx + (py - ay) * vy) / len2, 0.0, 1.0);
    const double qx = ax + t * vx - px, qy = ay + t * vy - py;
    return qx * qx + qy * qy;
}

// Drawing -----------------------------------------------------------------------------------------

void SgLineSeries::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgLineSeries::draw");
    if (!painter || !visible() || !painter->transformation())
        return;
    SgPointDataSrc *source = data();
    if (!source)
        return;
    int first = 0, last = 0, step = 1;
    if (!visibleSamples(painter, source, true, &first, &last, &step))
        return;
    // Under a fixed header nothing is drawn on or above its bottom line.
    const SgLimitClipScope limit(painter);
    const double base = baseValue(painter);
    switch (m_type) {
    case LINE_PLOT:
    case SPLINE_PLOT:
        drawLine(painter, first, last, step, SgPainter::Filled, base);
        drawLine(painter, first, last, step, SgPainter::Polyline, base);
        break;
    case STEPS_PLOT:
        drawSteps(painter, first, last, step, SgPainter::Filled, base);
        drawSteps(painter, first, last, step, SgPainter::Polyline, base);
        break;
    case LINEBAR_PLOT:
        drawLineBars(painter, first, last, step, base);
        break;
    default:
        break;
    }
    SgPointDataSrc *marks = source;
    if (hasInterpolator()) {
        marks = rawData();
        if (!marks || !visibleSamples(painter, marks, true, &first, &last, &step))
            return;
    }
    drawMarks(painter, marks, first, last, step);
}

bool SgLineSeries::passDrawn(int kind) const
{
    // Asked per hit test: no call-stack scope.
    if (kind == SgPainter::Filled)
        return m_style->brush() && m_style->brush()->fillStyle() != FS_NOFILL;
    return m_style->pen() && m_style->pen()->lineStyle() != LS_NOLINE;
}

void SgLineSeries::drawLine(SgPainter *painter, int first, int last, int step, int kind, double base)
{
    CALL_STACK_SCOPE("SgLineSeries::drawLine");
    const bool fill = kind == SgPainter::Filled;
    SgPointDataSrc *source = data();
    if (!source || step == 0 || !passDrawn(kind))
        return;
    painter->setStyle(m_style);
    const bool vertical = direction() == 1;
    bool open = false;
    // The index value of the piece's last sample: the closing base point lies under it.
    double lastX = 0;
    SgLineRunReducer reducer(painter, vertical);
    auto close = [&]() {
        reducer.flush();
        if (fill) {
            int bx = 0, by = 0;
            sgLineDevicePoint(painter, vertical, lastX, base, &bx, &by);
            painter->addDevicePoint(bx, by);
        }
        painter->endPolygon(true);
        open = false;
    };
    // The reducer takes each point by its column on the index axis and its place across it: the
    // index value goes through the painter's y axis for a vertical series, its x axis otherwise.
    const bool logKey = vertical ? painter->logY() : painter->logX();
    const bool logValue = vertical ? painter->logX() : painter->logY();
    const double keyScale = vertical ? painter->scaleY() : painter->scaleX();
    const double keyOffset = vertical ? painter->offsetY() : painter->offsetX();
    const double valueScale = vertical ? painter->scaleX() : painter->scaleY();
    const double valueOffset = vertical ? painter->offsetX() : painter->offsetY();
    const auto stretch = [&](const auto &sample, int k, int n) {
        if (logKey)
            return logValue ? reducer.add<true, true>(sample, k, n, keyScale, keyOffset, valueScale, valueOffset)
                            : reducer.add<true, false>(sample, k, n, keyScale, keyOffset, valueScale, valueOffset);
        return logValue ? reducer.add<false, true>(sample, k, n, keyScale, keyOffset, valueScale, valueOffset)
                        : reducer.add<false, false>(sample, k, n, keyScale, keyOffset, valueScale, valueOffset);
    };
    // The n samples of sample(k, &x, &y) in the walk's order.
    const auto walk = [&](int n, const auto &sample) {
        for (int k = 0; k < n;) {
            double x, y;
            if (!sample(k, &x, &y)) {
                if (open && !m_interpolationMode)
                    close();
                ++k;
                continue;
            }
            if (!open) {
                painter->beginPolygon(kind);
                reducer = SgLineRunReducer(painter, vertical);
                if (fill) {
                    int bx = 0, by = 0;
                    sgLineDevicePoint(painter, vertical, x, base, &bx, &by);
                    painter->addDevicePoint(bx, by);
                }
                open = true;
            }
            // The stretch of usable samples from k on goes to the reducer at once.
            const int end = stretch(sample, k, n);
            sample(end - 1, &lastX, &y);
            k = end;
        }
    };
    SgPointDataSrc::PlainArrays plain;
    if (source->plainArrays(&plain) && first >= 0 && first < plain.rows && last >= 0 && last < plain.rows) {
        // Every sample walked stored in place: read there, as blockValues would give it.
        const double *px = plain.x + first, *py = plain.y + first;
        const bool hasNa = plain.hasNa;
        const double na = plain.na;
        const auto sample = [=](int k, double *x, double *y) {
            const std::ptrdiff_t i = std::ptrdiff_t(k) * step;
            const double sy = py[i];
            *x = px[i] + 0.0;
            *y = sy + 0.0;
            return !(hasNa && sy == na) && *x == *x && *y == *y;
        };
        walk(int((static_cast<long long>(last) - first) / step + 1), sample);
    } else {
        sgLineSeriesBlocks(source, first, last, step, [&](int n, const double *xs, const double *ys, const bool *ok) {
            const auto sample = [=](int k, double *x, double *y) {
                *x = xs[k];
                *y = ys[k];
                return ok[k] && *x == *x && *y == *y;
            };
            walk(n, sample);
        });
    }
    if (open)
        close();
}

void SgLineSeries::drawSteps(SgPainter *painter, int first, int last, int step, int kind, double base)
{
    CALL_STACK_SCOPE("SgLineSeries::drawSteps");
    const bool fill = kind == SgPainter::Filled;
    SgPointDataSrc *source = data();
    if (!source || step == 0 || !passDrawn(kind))
        return;
    painter->setStyle(m_style);
    const bool vertical = direction() == 1;
    bool open = false;
    int prevY = 0;
    // The index value of the piece's last sample: the closing base point lies under it.
    double lastX = 0;
    auto close = [&]() {
        if (fill) {
            int bx = 0, by = 0;
            sgLineDevicePoint(painter, vertical, lastX, base, &bx, &by);
            painter->addDevicePoint(bx, by);
        }
        painter->endPolygon(true);
        open = false;
    };
    const auto walk = [&](int n, const double *xs, const double *, const int *px, const int *py, const bool *usable) {
        for (int k = 0; k < n; ++k) {
            if (usable[k]) {
                if (!open) {
                    painter->beginPolygon(kind);
                    if (fill) {
                        int bx = 0, by = 0;
                        sgLineDevicePoint(painter, vertical, xs[k], base, &bx, &by);
                        painter->addDevicePoint(bx, by);
                    }
                    open = true;
                } else {
                    painter->addDevicePoint(px[k], prevY);
                }
                painter->addDevicePoint(px[k], py[k]);
                prevY = py[k];
                lastX = xs[k];
            } else if (open && !m_interpolationMode) {
                close();
            }
        }
    };
    sgLineSeriesWalk(painter, source, vertical, first, last, step, walk);
    if (open)
        close();
}

void SgLineSeries::drawLineBars(SgPainter *painter, int first, int last, int step, double base)
{
    CALL_STACK_SCOPE("SgLineSeries::drawLineBars");
    SgPointDataSrc *source = data();
    if (!source || step == 0 || !passDrawn(SgPainter::Polyline))
        return;
    painter->setStyle(m_style);
    const bool vertical = direction() == 1;
    for (int i = first;; i += step) {
        if (source->exhausted())
            break;
        double x = 0, y = 0;
        if (source->values(i, &x, &y)) {
            if (vertical)
                painter->drawWorldLine(base, x, y, x);
            else
                painter->drawWorldLine(x, base, x, y);
        }
        if (i == last)
            break;
    }
}

void SgLineSeries::drawMarks(SgPainter *painter, SgPointDataSrc *source, int first, int last, int step)
{
    CALL_STACK_SCOPE("SgLineSeries::drawMarks");
    if (!m_markStyle || m_markStyle->type() == 0 || !source || step == 0)
        return;
    painter->setStyle(m_markStyle);
    const bool vertical = direction() == 1;
    const double size = m_markStyle->size();
    const int unit = m_markStyle->sizeUnit();
    const bool small = unit == MM ? size < 1 : size < 4;
    SgBrush *markBrush = m_markStyle->brush();
    SgBrush sampleBrush, appliedBrush;
    // Runs of samples of one class keep the painter's brush: it is set only when it changes.
    const SgBrush *applied = markBrush;
    for (int i = first;; i += step) {
        if (source->exhausted())
            break;
        double x = 0, y = 0;
        if (source->values(i, &x, &y)) {
            if (m_palette && markBrush) {
                sampleBrush = *markBrush;
                if (m_palette->prepareBrush(i, &sampleBrush, small)) {
                    if (applied != &appliedBrush || !(sampleBrush == appliedBrush)) {
                        appliedBrush = sampleBrush;
                        appliedBrush.setModified();
                        painter->setBrush(&appliedBrush);
                        applied = &appliedBrush;
                    }
                } else if (applied != markBrush) {
                    painter->setBrush(markBrush);
                    applied = markBrush;
                }
            }
            if (vertical)
                painter->drawMark(y, x, m_markStyle->type(), size, unit);
            else
                painter->drawMark(x, y, m_markStyle->type(), size, unit);
        }
        if (i == last)
            break;
    }
    painter->setBrush(markBrush);
}

// Hit tests ---------------------------------------------------------------------------------------

inline bool SgLineSeries::marksToTest(bool force) const
{
    return m_markStyle && (force || m_markStyle->type() != 0);
}

bool SgLineSeries::hitTest(SgPainter *painter, int x, int y, int tolerance, bool searchLine, int *index,
                           std::vector<int> *, bool *onMark, bool forceMarks)
{
    // Per mouse event, and every caller opens a scope (findSeriesAt, a polygon's hitTest, the draw
    // task's snap): none of its own.
    if (!painter || !visible() || !painter->transformation())
        return false;
    if (onMark)
        *onMark = false;
    if (marksToTest(forceMarks) && markHit(painter, x, y, tolerance, forceMarks, index, onMark))
        return true;
    if (index)
        *index = -1;
    if (!searchLine)
        return false;
    switch (m_type) {
    case LINE_PLOT:
    case SPLINE_PLOT:
        return lineHit(painter, x, y, tolerance, index);
    case STEPS_PLOT:
        return stepsHit(painter, x, y, tolerance, index);
    case LINEBAR_PLOT:
        return lineBarsHit(painter, x, y, tolerance, index);
    default:
        return false;
    }
}

bool SgLineSeries::markHit(SgPainter *painter, int x, int y, int tolerance, bool force, int *index, bool *onMark)
{
    CALL_STACK_SCOPE("SgLineSeries::markHit");
    if (!marksToTest(force))
        return false;
    SgPointDataSrc *source = rawData();
    int first = 0, last = 0, step = 1;
    if (!source || !visibleSamples(painter, source, false, &first, &last, &step))
        return false;
    const int tol = std::max(tolerance, painter->sizeToPixelsX(m_markStyle->size(), m_markStyle->sizeUnit() == MM) / 2);
    const double tol2 = double(tol) * tol;
    SgTransformation *t = painter->transformation();
    const bool vertical = direction() == 1;
    if (source->sorted() && first != last) {
        // Only the samples within the tolerance along the index axis can be hit.
        double ax = 0, ay = 0, bx = 0, by = 0;
        painter->fromPixels(x - tol, y - tol, &ax, &ay);
        painter->fromPixels(x + tol, y + tol, &bx, &by);
        double a = vertical ? ay : ax, b = vertical ? by : bx;
        if (a > b)
            std::swap(a, b);
        int start = 0, end = 0;
        sgLineSeriesSortedRange(source, std::min(first, last), std::max(first, last), a, b, &start, &end);
        first = start;
        last = end;
        step = 1;
    }
    for (int i = first;; i += step) {
        if (source->exhausted())
            break;
        double sx = 0, sy = 0;
        int dx = 0, dy = 0;
        if (source->values(i, &sx, &sy) && (vertical ? t->containsWorld(sy, sx) : t->containsWorld(sx, sy)) &&
            devicePoint(painter, sx, sy, &dx, &dy)) {
            const double ex = dx - x, ey = dy - y;
            if (ex * ex + ey * ey < tol2) {
                if (index)
                    *index = i;
                if (onMark)
                    *onMark = true;
                return true;
            }
        }
        if (i == last)
            break;
    }
    return false;
}

// The segment of a sorted source around u along the index axis, lo..hi its samples: hit when
// within the tolerance (squared, tol2) of the point; index is the segment's end.
template<class Valid, class IndexValue, class Distance>
bool SgLineSeries::sortedLineHit(int lo, int hi, double u, const Valid &valid, const IndexValue &indexValue,
                                 const Distance &distance2, double tol2, int *index) const
{
    while (lo <= hi && !valid(lo))
        ++lo;
    while (hi >= lo && !valid(hi))
        --hi;
    if (lo >= hi)
        return false;
    const double xLo = indexValue(lo), xHi = indexValue(hi);
    if (u < std::min(xLo, xHi) || u > std::max(xLo, xHi))
        return false;
    // a is the last index below hi whose x is not beyond u, b = a + 1. One loop per way, so that
    // the way is not tested at every step.
    // In 64 bits where a script's source may give negative indexes (the whole int range), in
    // int otherwise.
    int a = lo, b = hi;
    const auto halve = [&](auto zero, auto notBeyond) {
        using Index = decltype(zero);
        Index l = a, h = b;
        // Samples of a log are mostly evenly spaced: the first probe where u falls if they are,
        // then steps doubling away from it until u is bracketed, then the halving of the
        // bracket. Any bracket keeps x[l] not beyond u and x[h] beyond it (or h = hi): on
        // monotone samples the same pair as a halving of the whole range, in a few probes.
        const double f = (u - xLo) / (xHi - xLo);
        const Index span = h - l;
        Index g = f >= 0 && f <= 1 ? l + Index(f * double(span)) : l + span / 2;
        g = std::min<Index>(std::max<Index>(g, l), h - 1);
        // Below h - l, which fits an Index; doubled in 64 bits.
        long long step = 1;
        if (notBeyond(indexValue(int(g)))) {
            l = g;
            while (step < h - l && notBeyond(indexValue(int(l + step)))) {
                l += Index(step);
                step *= 2;
            }
            if (step < h - l)
                h = l + Index(step);
        } else {
            h = g;
            while (step < h - l && !notBeyond(indexValue(int(h - step)))) {
                h -= Index(step);
                step *= 2;
            }
            if (step < h - l)
                l = h - Index(step);
        }
        while (h - l > 1) {
            const Index m = l + (h - l) / 2;
            if (notBeyond(indexValue(int(m))))
                l = m;
            else
                h = m;
        }
        a = int(l);
        b = int(h);
    };
    const auto halveWay = [&](auto zero) {
        if (xHi >= xLo)
            halve(zero, [u](double xm) { return xm <= u; });
        else
            halve(zero, [u](double xm) { return xm >= u; });
    };
    if (lo >= 0)
        halveWay(0);
    else
        halveWay(0LL);
    if (!valid(a)) {
        if (!m_interpolationMode)
            return false;
        while (a > lo && !valid(a))
            --a;
    }
    if (!valid(b)) {
        if (!m_interpolationMode)
            return false;
        while (b < hi && !valid(b))
            ++b;
    }
    double d2 = 0;
    if (distance2(a, b, &d2) && d2 < tol2) {
        if (index)
            *index = b;
        return true;
    }
    return false;
}

bool SgLineSeries::lineHit(SgPainter *painter, int x, int y, int tolerance, int *index)
{
    // Per mouse event, under the scope of hitTest's caller (or a derived lineHit's): none of its own.
    if (!passDrawn(SgPainter::Polyline))
        return false;
    SgPointDataSrc *source = data();
    int first = 0, last = 0;
    if (!source || !source->currentDomainLimits(&first, &last))
        return false;
    int lo = std::min(first, last), hi = std::max(first, last);
    const double tol2 = double(tolerance) * tolerance;
    const bool vertical = direction() == 1;
    const bool sorted = source->sorted();
    // Only the index axis' value is needed.
    double u = 0;
    if (sorted) {
        u = vertical ? painter->fromPixelY(y) : painter->fromPixelX(x);
        // Samples stored as arrays are read in place; any other source through values.
        SgPointDataSrc::PlainArrays plain;
        if (source->plainArrays(&plain) && lo >= 0 && hi < plain.rows) {
            const double *px = plain.x, *py = plain.y;
            const bool hasNa = plain.hasNa;
            const double na = plain.na;
            const auto valid = [=](int i) { return !(hasNa && py[i] == na); };
            // Only compared: -0.0 and 0.0 compare alike, so the stored value as it stands.
            const auto indexValue = [=](int i) { return px[i]; };
            // The segment's two samples read in place, as values() gives them, turned into pixels
            // in one call.
            const auto plainDistance2 = [&, px, py](int i, int j, double *d2) {
                int ai = 0, bi = 0, aj = 0, bj = 0;
                if (!sgLineDevicePoint(painter, vertical, px[i] + 0.0, py[i] + 0.0, &ai, &bi)
                    || !sgLineDevicePoint(painter, vertical, px[j] + 0.0, py[j] + 0.0, &aj, &bj))
                    return false;
                *d2 = segmentDistance2(x, y, ai, bi, aj, bj);
                return true;
            };
            return sortedLineHit(lo, hi, u, valid, indexValue, plainDistance2, tol2, index);
        }
    }
    // Any other source: the samples through values (made only here, off the arrays' path).
    auto distance2 = [&](int i, int j, double *d2) {
        double xi = 0, yi = 0, xj = 0, yj = 0;
        int ai = 0, bi = 0, aj = 0, bj = 0;
        source->values(i, &xi, &yi);
        source->values(j, &xj, &yj);
        if (!devicePoint(painter, xi, yi, &ai, &bi) || !devicePoint(painter, xj, yj, &aj, &bj))
            return false;
        *d2 = segmentDistance2(x, y, ai, bi, aj, bj);
        return true;
    };
    if (sorted) {
        const auto valid = [&](int i) { return sgLineSeriesValid(source, i); };
        const auto indexValue = [&](int i) { return sgLineSeriesIndexValue(source, i); };
        return sortedLineHit(lo, hi, u, valid, indexValue, distance2, tol2, index);
    }
    int previous = -1;
    for (int i = lo; i <= hi && !source->exhausted(); ++i) {
        double sx = 0, sy = 0;
        if (!source->values(i, &sx, &sy) || sx != sx || sy != sy) {
            if (!m_interpolationMode)
                previous = -1;
            continue;
        }
        double d2 = 0;
        if (previous >= 0 && distance2(previous, i, &d2) && d2 < tol2) {
            if (index)
                *index = i;
            return true;
        }
        previous = i;
    }
    return false;
}

bool SgLineSeries::stepsHit(SgPainter *, int, int, int, int *)
{
    CALL_STACK_SCOPE("SgLineSeries::stepsHit");
    return false;
}

bool SgLineSeries::lineBarsHit(SgPainter *, int, int, int, int *)
{
    CALL_STACK_SCOPE("SgLineSeries::lineBarsHit");
    return false;
}

// Changes -----------------------------------------------------------------------------------------

void SgLineSeries::writeChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgLineSeries::writeChanges");
    SgObject::writeChanges(out);
    const int bits = changeBits();
    if (bits & CH_INTERPOLATION)
        out << scriptName() << ":setInterpolationMode(" << luaBool(m_interpolationMode) << ")\n";
    if (bits & CH_TYPE)
        out << scriptName() << ":setType(" << m_type << ")\n";
    if (bits & CH_FILL_AXE)
        out << scriptName() << ":setFillAxe(" << m_fillMode << ", " << luaNumber(m_fillValue) << ")\n";
    if (m_markStyle)
        m_markStyle->writeChanges(scriptName() + ":markerStyle()", out);
}

void SgLineSeries::clearChanges()
{
    CALL_STACK_SCOPE("SgLineSeries::clearChanges");
    SgObject::clearChanges();
    if (m_markStyle)
        m_markStyle->clearChanges();
}
