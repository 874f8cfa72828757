/*
 * Spares repeated painting by keeping the pixels a drawing leaves behind. SgDrawingCache::draw
 * first runs the drawing into a recorder, whose paint engine turns it into a byte record and a
 * rectangle of the pixels it may touch. A new record is merely remembered; when it comes again,
 * the pixels before and after painting are copied; from then on, equal pixels underneath let the
 * result be copied in. The text budget is rewound before real painting, since the recorded run has
 * already been charged.
 */
#include "sgDrawingCache.h"

#include "sgDrawBudget.h"

#include "sgPainter.h"

#include <callStack.h>

#include <QDataStream>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

#include <algorithm>
#include <cmath>
#include <cstring>

// Writes each primitive, and before it each part of the painter state that changed since the
// last primitive, into a byte record (raw values: the record is compared, never read back), and
// widens the reach by the device rectangle the primitive can touch.
class SgDrawingRecorderEngine : public QPaintEngine
{
public:
    // With all features claimed, QPainter hands primitives over instead of emulating some of them
    // through others.
    SgDrawingRecorderEngine() : QPaintEngine(QPaintEngine::AllFeatures) { m_bytes.reserve(16384); }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Just takes over the parts flagged as changed. Nothing is written until a primitive follows,
    // so a change undone before that leaves no trace in the record.
    void updateState(const QPaintEngineState &state) override
    {
        const QPaintEngine::DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            m_pen = state.pen();
        if (flags & DirtyBrush)
            m_brush = state.brush();
        if (flags & DirtyBrushOrigin)
            m_brushOrigin = state.brushOrigin();
        if (flags & DirtyBackground)
            m_background = state.backgroundBrush();
        if (flags & DirtyBackgroundMode)
            m_backgroundMode = state.backgroundMode();
        if (flags & DirtyFont)
            m_font = state.font();
        if (flags & DirtyTransform)
            m_transform = state.transform();
        if (flags & (DirtyClipRegion | DirtyClipPath)) {
            QByteArray clip;
            // The clip is encoded as the operation and its shape, with counts ahead of the lists
            // so that neighbouring parts cannot be mistaken for each other.
            putTo(&clip, qint32(state.clipOperation()));
            if (flags & DirtyClipRegion) {
                const QRegion region = state.clipRegion();
                putTo(&clip, qint32(region.rectCount()));
                for (const QRect &r : region)
                    putTo(&clip, r);
            }
            if (flags & DirtyClipPath) {
                const QPainterPath path = state.clipPath();
                putTo(&clip, qint32(path.fillRule()));
                putTo(&clip, qint32(path.elementCount()));
                for (int i = 0; i < path.elementCount(); ++i) {
                    const QPainterPath::Element e = path.elementAt(i);
                    // Field by field, because the whole element could bring in padding bytes of
                    // undefined value and make equal paths differ.
                    putTo(&clip, e.x);
                    putTo(&clip, e.y);
                    putTo(&clip, qint32(e.type));
                }
            }
            // An intersection depends on the clip before it, so its bytes are appended; another
            // operation starts over. Setting A and then intersecting with B leaves the bytes of A
            // followed by those of B.
            if (state.clipOperation() == Qt::IntersectClip)
                m_clip += clip;
            else
                m_clip = clip;
        }
        if (flags & DirtyHints)
            m_hints = state.renderHints();
        if (flags & DirtyCompositionMode)
            m_mode = state.compositionMode();
        if (flags & DirtyClipEnabled)
            m_clipEnabled = state.isClipEnabled();
        if (flags & DirtyOpacity)
            m_opacity = state.opacity();
        m_stateChanged = true;
    }

    void drawRects(const QRect *rects, int n) override
    {
        // The integer and floating point forms have codes of their own, as their raw values differ
        // in size. begin also comes before reach because it writes the state the primitive is
        // drawn in.
        begin('r', n);
        for (int i = 0; i < n; ++i) {
            put(rects[i]);
            reach(QRectF(rects[i]), true);
        }
    }
    void drawRects(const QRectF *rects, int n) override
    {
        begin('R', n);
        for (int i = 0; i < n; ++i) {
            put(rects[i]);
            reach(rects[i], true);
        }
    }
    void drawLines(const QLine *lines, int n) override
    {
        begin('l', n);
        for (int i = 0; i < n; ++i) {
            put(lines[i]);
            // A line may run leftwards or upwards; normalizing avoids a rectangle of negative
            // size.
            reach(QRectF(QPointF(lines[i].p1()), QPointF(lines[i].p2())).normalized(), true);
        }
    }
    void drawLines(const QLineF *lines, int n) override
    {
        begin('L', n);
        for (int i = 0; i < n; ++i) {
            put(lines[i]);
            reach(QRectF(lines[i].p1(), lines[i].p2()).normalized(), true);
        }
    }
    void drawEllipse(const QRectF &r) override
    {
        begin('E', 1);
        put(r);
        reach(r.normalized(), true);
    }
    void drawEllipse(const QRect &r) override
    {
        begin('e', 1);
        put(r);
        reach(QRectF(r).normalized(), true);
    }
    void drawPath(const QPainterPath &path) override
    {
        begin('P', path.elementCount());
        put(qint32(path.fillRule()));
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            put(e.x);
            put(e.y);
            put(qint32(e.type));
        }
        // A Bézier curve stays within the hull of its control points, so their rectangle encloses
        // it without the curve being evaluated.
        reach(path.controlPointRect(), true);
    }
    void drawPoints(const QPointF *points, int n) override
    {
        begin('T', n);
        // The points go in as one block; the count written by begin tells where it ends.
        m_bytes.append(reinterpret_cast<const char *>(points), qsizetype(sizeof(QPointF)) * n);
        reachPoints(points, n);
    }
    void drawPoints(const QPoint *points, int n) override
    {
        begin('t', n);
        m_bytes.append(reinterpret_cast<const char *>(points), qsizetype(sizeof(QPoint)) * n);
        reachPoints(points, n);
    }
    void drawPolygon(const QPointF *points, int n, PolygonDrawMode mode) override
    {
        begin('G', n);
        // The same points give a different picture as an open line or under another fill rule.
        put(qint32(mode));
        m_bytes.append(reinterpret_cast<const char *>(points), qsizetype(sizeof(QPointF)) * n);
        reachPoints(points, n);
    }
    void drawPolygon(const QPoint *points, int n, PolygonDrawMode mode) override
    {
        begin('g', n);
        put(qint32(mode));
        m_bytes.append(reinterpret_cast<const char *>(points), qsizetype(sizeof(QPoint)) * n);
        reachPoints(points, n);
    }
    // Pictures are told apart by their keys, which change with their pixels.
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override
    {
        begin('X', 1);
        put(r);
        put(sr);
        put(pm.cacheKey());
        // Not stroked: the pen does not widen a picture, so just the margin for smoothed edges is
        // added.
        reach(r.normalized(), false);
    }
    void drawTiledPixmap(const QRectF &r, const QPixmap &pm, const QPointF &s) override
    {
        begin('Y', 1);
        put(r);
        put(s);
        put(pm.cacheKey());
        reach(r.normalized(), false);
    }
    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags flags) override
    {
        begin('I', 1);
        put(r);
        put(sr);
        put(image.cacheKey());
        put(qint32(flags));
        reach(r.normalized(), false);
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QString text = item.text();
        begin('W', int(text.size()));
        m_bytes.append(reinterpret_cast<const char *>(text.constData()), qsizetype(sizeof(QChar)) * text.size());
        put(p);
        put(qint32(item.renderFlags()));
        const QFont font = item.font();
        // The item's font is tracked apart from the painter's font in m_last and written when it
        // changes. Equal drawings leave it out at the same places, so their records still match.
        if (font != m_textFont) {
            m_textFont = font;
            putFont(font);
        }
        // The glyphs' ink, with room for bearings, slants made up for a style and smoothed edges.
        const double a = item.ascent(), d = item.descent();
        // An ascent of 12 and a descent of 4 give 4 + 0.5 * 16 = 12 pixels on each side.
        const double slack = 4 + 0.5 * (a + d);
        // The point lies on the baseline, so the top of the text is the ascent above it.
        add(m_transform.mapRect(QRectF(p.x(), p.y() - a, item.width(), a + d))
                .adjusted(-slack, -slack, slack, slack));
    }

    // A text as it stands at a point, in the painter's state, not laid out into glyphs: the same
    // text in the same state draws the same glyphs. inkBox is its ink at the origin.
    void recordText(const QPoint &at, const QString &text, const QRect &inkBox, Qt::LayoutDirection direction)
    {
        // This call does not come through a QPainter primitive, so state changes still pending in
        // the painter have to be fetched here, before begin writes them.
        syncState();
        begin('w', int(text.size()));
        m_bytes.append(reinterpret_cast<const char *>(text.constData()), qsizetype(sizeof(QChar)) * text.size());
        put(at);
        put(qint32(direction));
        // An ink box 16 high gives a slack of 4 + 0.25 * 16 = 8 pixels. The box itself is not put
        // into the record and shows up in the reach alone.
        const double slack = 4 + 0.25 * inkBox.height();
        add(m_transform.mapRect(QRectF(inkBox.translated(at))).adjusted(-slack, -slack, slack, slack));
    }

    // The device the record stands for: the same primitives lay out and land otherwise at
    // another size or resolution.
    void recordDevice(int width, int height, int dotsPerMeterX, int dotsPerMeterY, double ratio)
    {
        put(width);
        put(height);
        put(dotsPerMeterX);
        put(dotsPerMeterY);
        put(ratio);
    }

    const QByteArray &bytes() const { return m_bytes; }
    const QRectF &reachRect() const { return m_reach; }

private:
    template <class T>
    static void putTo(QByteArray *bytes, const T &value)
    {
        // Copies the value's memory as it is, so T must be a plain type without pointers or
        // padding for equal values to give equal bytes.
        bytes->append(reinterpret_cast<const char *>(&value), qsizetype(sizeof(T)));
    }
    template <class T>
    void put(const T &value)
    {
        putTo(&m_bytes, value);
    }
    // A primitive: its code and count, after the state parts that changed.
    void begin(char code, int n)
    {
        // The state must come first, so that the bytes of a primitive follow the state it is drawn
        // in.
        writeState();
        put(code);
        put(qint32(n));
    }
    void putFont(const QFont &font)
    {
        const QString key = font.key();
        // The length goes ahead of the key, as the text varies in size. Hinting and kerning are
        // added on their own.
        put(qint32(key.size()));
        m_bytes.append(reinterpret_cast<const char *>(key.constData()), qsizetype(sizeof(QChar)) * key.size());
        put(qint32(font.hintingPreference()));
        put(font.kerning());
    }
    void putBrush(const QBrush &brush)
    {
        put(qint32(brush.style()));
        // The 64-bit form keeps 16 bits per channel, so colours that differ finely are told apart.
        put(brush.color().rgba64());
        const QTransform &t = brush.transform();
        const double m[9] = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
        put(m);
        if (brush.style() == Qt::TexturePattern) {
            // A texture is told apart by its keys, as a picture is.
            put(brush.texture().cacheKey());
            put(brush.textureImage().cacheKey());
        } else if (brush.gradient()) {
            // Streamed into a buffer of its own first, because the size has to be written before
            // the bytes.
            QByteArray gradient;
            QDataStream out(&gradient, QIODevice::WriteOnly);
            out << brush;
            put(qint32(gradient.size()));
            m_bytes.append(gradient);
        }
    }
    void putPen(const QPen &pen)
    {
        put(qint32(pen.style()));
        put(pen.widthF());
        put(qint32(pen.capStyle()));
        put(qint32(pen.joinStyle()));
        put(pen.isCosmetic());
        put(pen.miterLimit());
        // A dash pattern is stored just for custom dashes; for the other styles the style says
        // enough and the count is 0.
        const QList<qreal> dashes = pen.style() == Qt::CustomDashLine ? pen.dashPattern() : QList<qreal>();
        put(qint32(dashes.size()));
        for (qreal v : dashes)
            put(v);
        put(pen.dashOffset());
        putBrush(pen.brush());
    }
    // Each part that differs from the one the last primitive was drawn in, with its tag.
    void writeState()
    {
        // Primitives in a row without a state change skip the comparisons below.
        if (!m_stateChanged)
            return;
        m_stateChanged = false;
        // m_last starts with default values, not with a state that was written. m_first therefore
        // forces each part out before the first primitive, and the record begins with a full
        // state.
        if (m_first || m_pen != m_last.pen) {
            put('p');
            putPen(m_pen);
            m_last.pen = m_pen;
        }
        if (m_first || m_brush != m_last.brush) {
            put('b');
            putBrush(m_brush);
            m_last.brush = m_brush;
        }
        if (m_first || m_brushOrigin != m_last.brushOrigin) {
            put('o');
            put(m_brushOrigin);
            m_last.brushOrigin = m_brushOrigin;
        }
        if (m_first || m_background != m_last.background || m_backgroundMode != m_last.backgroundMode) {
            put('k');
            put(qint32(m_backgroundMode));
            putBrush(m_background);
            m_last.background = m_background;
            m_last.backgroundMode = m_backgroundMode;
        }
        if (m_first || m_font != m_last.font) {
            put('f');
            putFont(m_font);
            m_last.font = m_font;
        }
        if (m_first || m_transform != m_last.transform) {
            put('x');
            const QTransform &t = m_transform;
            const double m[9] = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
            put(m);
            m_last.transform = m_transform;
        }
        // The encoded clip is compared, not the resulting area. Two ways to reach the same area
        // count as different, which costs a repaint but gives no wrong match.
        if (m_first || m_clip != m_last.clip || m_clipEnabled != m_last.clipEnabled) {
            put('c');
            put(m_clipEnabled);
            put(qint32(m_clip.size()));
            m_bytes.append(m_clip);
            m_last.clip = m_clip;
            m_last.clipEnabled = m_clipEnabled;
        }
        // Hints, composition mode and opacity share one tag: a change in one of them writes all
        // three.
        if (m_first || m_hints != m_last.hints || m_mode != m_last.mode || m_opacity != m_last.opacity) {
            put('h');
            put(qint32(m_hints));
            put(qint32(m_mode));
            put(m_opacity);
            m_last.hints = m_hints;
            m_last.mode = m_mode;
            m_last.opacity = m_opacity;
        }
        m_first = false;
    }
    // QPoint or QPointF.
    template <class Point>
    void reachPoints(const Point *points, int n)
    {
        // Without points there is no first one to start the bounds from.
        if (n <= 0)
            return;
        auto l = points[0].x(), r = l, t = points[0].y(), b = t;
        for (int i = 1; i < n; ++i) {
            l = std::min(l, points[i].x());
            r = std::max(r, points[i].x());
            t = std::min(t, points[i].y());
            b = std::max(b, points[i].y());
        }
        reach(QRectF(QPointF(l, t), QPointF(r, b)), true);
    }
    // A primitive's logical rectangle on the device, widened by its pen (caps, miter joins) and
    // by two pixels for smoothed edges.
    void reach(const QRectF &logical, bool stroked)
    {
        // A pen 3 wide under a scale of 2, with miter limit 2, gives 2 + 6 * 2 = 14 pixels. A
        // cosmetic pen is not scaled, so it gives 2 + 3 * 2 = 8.
        double margin = 2;
        if (stroked && m_pen.style() != Qt::NoPen) {
            // The larger sum of the matrix terms that feed one device axis, so rotation and shear
            // are covered as well as plain scaling.
            const double scale = std::max(std::abs(m_transform.m11()) + std::abs(m_transform.m21()),
                                          std::abs(m_transform.m12()) + std::abs(m_transform.m22()));
            const double width = m_pen.isCosmetic() ? m_pen.widthF() : m_pen.widthF() * scale;
            // A pen of width 0 still draws a line one pixel wide, hence the lower bound of 1.
            margin += std::max(1.0, width) * std::max(1.0, m_pen.miterLimit());
        }
        add(m_transform.mapRect(logical).adjusted(-margin, -margin, margin, margin));
    }
    void add(const QRectF &device)
    {
        // A null rectangle stands for nothing reached so far.
        m_reach = m_reach.isNull() ? device : m_reach.united(device);
    }

    // The painter state as last written to the record. The members below hold the current state,
    // and writeState writes the differences between the two.
    struct State
    {
        QPen pen;
        QBrush brush;
        QPointF brushOrigin;
        QBrush background;
        Qt::BGMode backgroundMode = Qt::TransparentMode;
        QFont font;
        QTransform transform;
        QByteArray clip;
        bool clipEnabled = false;
        QPainter::RenderHints hints;
        QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
        qreal opacity = 1;
    };
    QByteArray m_bytes;
    QPen m_pen;
    QBrush m_brush;
    QPointF m_brushOrigin;
    QBrush m_background;
    Qt::BGMode m_backgroundMode = Qt::TransparentMode;
    QFont m_font;
    QTransform m_transform;
    // The encoded clip operations since the last one that replaced the clip.
    QByteArray m_clip;
    QPainter::RenderHints m_hints;
    QPainter::CompositionMode m_mode = QPainter::CompositionMode_SourceOver;
    bool m_clipEnabled = false;
    qreal m_opacity = 1;
    bool m_stateChanged = true;
    bool m_first = true;
    State m_last;
    QFont m_textFont;
    QRectF m_reach;
};

// Takes over the image's size, resolution and depth, so that a drawing which asks its device for
// them acts as it would on the image. The image itself is not kept.
SgDrawingRecorder::SgDrawingRecorder(const QImage &like)
    : m_width(like.width()), m_height(like.height()), m_dpiX(like.logicalDpiX()), m_dpiY(like.logicalDpiY()),
      m_physicalDpiX(like.physicalDpiX()), m_physicalDpiY(like.physicalDpiY()), m_depth(like.depth()),
      m_ratio(like.devicePixelRatio()), m_engine(std::make_unique<SgDrawingRecorderEngine>())
{
    // Comes before any primitive, so the record opens with the device, and equal drawings for
    // different devices do not match.
    m_engine->recordDevice(m_width, m_height, like.dotsPerMeterX(), like.dotsPerMeterY(), m_ratio);
}

SgDrawingRecorder::~SgDrawingRecorder() = default;

QPaintEngine *SgDrawingRecorder::paintEngine() const
{
    // The recorder keeps ownership; a painter merely borrows the engine and must end before the
    // recorder goes.
    return m_engine.get();
}

const QByteArray &SgDrawingRecorder::record() const
{
    return m_engine->bytes();
}

bool SgDrawingRecorder::recordText(QPainter *painter, const QPoint &at, const QString &text, const QRect &inkBox)
{
    // The text is recorded in the engine's current state, which belongs to this painter only while
    // it paints on this recorder. Otherwise nothing is recorded and false is returned.
    if (!painter || painter->device() != this)
        return false;
    m_engine->recordText(at, text, inkBox, painter->layoutDirection());
    return true;
}

QRect SgDrawingRecorder::reach() const
{
    const QRectF &r = m_engine->reachRect();
    if (r.isNull())
        return QRect();
    // Far outside any image: kept in integers.
    const double limit = 1 << 24;
    // Rounded outwards, so that partly touched pixels count: 3.4 to 9.2 becomes 3 to 10. The clamp
    // comes first because converting a double beyond the range of int is undefined.
    return QRect(QPoint(int(std::floor(std::clamp(r.left(), -limit, limit))),
                        int(std::floor(std::clamp(r.top(), -limit, limit)))),
                 QPoint(int(std::ceil(std::clamp(r.right(), -limit, limit))),
                        int(std::ceil(std::clamp(r.bottom(), -limit, limit)))));
}

int SgDrawingRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return m_width;
    case PdmHeight: return m_height;
    // 960 pixels at 96 dpi make 254 mm. A resolution of 0 is raised to 1 to avoid dividing by
    // zero.
    case PdmWidthMM: return qRound(m_width * 25.4 / std::max(1, m_dpiX));
    case PdmHeightMM: return qRound(m_height * 25.4 / std::max(1, m_dpiY));
    case PdmNumColors: return 0;
    case PdmDepth: return m_depth;
    case PdmDpiX: return m_dpiX;
    case PdmDpiY: return m_dpiY;
    case PdmPhysicalDpiX: return m_physicalDpiX;
    case PdmPhysicalDpiY: return m_physicalDpiY;
    case PdmDevicePixelRatio: return int(m_ratio);
    // Carries the fraction that the plain ratio loses: a ratio of 1.5 is reported above as 1.
    case PdmDevicePixelRatioScaled: return int(m_ratio * devicePixelRatioFScale());
    default: return QPaintDevice::metric(metric);
    }
}

namespace {

// True when the pixels of target inside rect equal those in kept. rect has to lie within target,
// and pixels must take whole bytes; draw sees to both before calling.
bool sgSamePixels(const QImage &target, const QRect &rect, const QImage &kept)
{
    if (kept.size() != rect.size() || kept.format() != target.format())
        return false;
    const size_t bytes = size_t(rect.width()) * size_t(target.depth() / 8);
    // At 32 bits per pixel, a left edge of 10 is byte offset 40, and a width of 5 compares 20
    // bytes.
    const int x = rect.left() * (target.depth() / 8);
    // Row by row, because the two images have different line lengths and lines may end in padding.
    for (int y = 0; y < rect.height(); ++y)
        if (std::memcmp(target.constScanLine(rect.top() + y) + x, kept.constScanLine(y), bytes) != 0)
            return false;
    return true;
}

// The counterpart of sgSamePixels, with the same demands on rect and depth. It checks neither size
// nor format, so kept must have been copied from a matching rectangle.
void sgPutPixels(const QImage &kept, QImage *target, const QRect &rect)
{
    const size_t bytes = size_t(rect.width()) * size_t(target->depth() / 8);
    const int x = rect.left() * (target->depth() / 8);
    for (int y = 0; y < rect.height(); ++y)
        std::memcpy(target->scanLine(rect.top() + y) + x, kept.constScanLine(y), bytes);
}

} // namespace

void SgDrawingCache::draw(SgPainter *painter, const std::function<void()> &draw)
{
    CALL_STACK_SCOPE("SgDrawingCache::draw");
    QImage *target = painter ? painter->targetImage() : nullptr;
    // Without an image there are no pixels to compare, and a depth such as 1 bit does not fall on
    // whole bytes. What was kept is dropped and the drawing simply runs.
    if (!target || target->depth() % 8 != 0) {
        clear();
        draw();
        return;
    }
    SgDrawingRecorder recorder(*target);
    // Taken before the recorded run, whose texts are charged like those of a real one.
    const SgDrawBudget::Mark unrecorded = SgDrawBudget::mark();
    if (!painter->recordDrawing(&recorder, draw)) {
        // A drawing that could not be recorded leaves nothing to compare next time, so the old
        // record goes too.
        clear();
        draw();
        return;
    }
    // Clipped to the image, which keeps the row copies within its memory.
    const QRect rect = recorder.reach() & target->rect();
    // The full bytes are compared, not a hash, so a chance collision cannot pass for a match. The
    // rectangle is compared as well, since the ink box of a recorded text is not among the bytes.
    const bool same = !m_record.isNull() && recorder.record() == m_record && target->size() == m_targetSize
        && rect == m_rect;
    if (same && rect.isEmpty()) {
        // Nothing it hands the painter falls on the image.
        painter->endAsRecorded(&recorder);
        ++m_hits;
        return;
    }
    // m_after is still null after a first sight, so a third run over the same pixels is the
    // earliest to end here. The earlier pixels must match too, as blending and smoothed edges
    // depend on them.
    if (same && !m_after.isNull() && sgSamePixels(*target, rect, m_before)) {
        sgPutPixels(m_after, target, rect);
        // The drawing does not run for real on this path. Its text charges from the recorded run
        // stand, so a hit costs the budget as much as painting.
        painter->endAsRecorded(&recorder);
        ++m_hits;
        return;
    }
    if (!same) {
        // A first sight keeps the record without pixels, which spares a drawing that changes each
        // time two image copies. The old copies belong to the old record and must go.
        m_record = recorder.record();
        m_targetSize = target->size();
        m_rect = rect;
        m_before = QImage();
        m_after = QImage();
        SgDrawBudget::rewind(unrecorded);
        draw();
        return;
    }
    // The same drawing a second time, or over other pixels: drawn, and what it drew over and
    // what it left kept.
    m_before = target->copy(rect);
    // The charges of the recorded run are taken back, or the same texts would count twice.
    SgDrawBudget::rewind(unrecorded);
    draw();
    // Copied from the same rectangle as m_before, so the pair shows what the drawing does to
    // exactly those pixels.
    m_after = target->copy(rect);
}

void SgDrawingCache::clear()
{
    CALL_STACK_SCOPE("SgDrawingCache::clear");
    // A null record can match no drawing, so the next one is treated as new. The hit count is left
    // as it is.
    m_record = QByteArray();
    m_targetSize = QSize();
    m_rect = QRect();
    m_before = QImage();
    m_after = QImage();
}
