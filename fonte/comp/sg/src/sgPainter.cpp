#include "sgPainter.h"

#include "sgBrush.h"
#include "sgClipRecord.h"
#include "sgDrawingCache.h"
#include "sgFont.h"
#include "sgLineEnd.h"
#include "sgPainterBuffer.h"
#include "sgPattern.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <callStack.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QPixmapCache>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

// Every double reaches an int through here.
static inline int sgCoord(double v)
{
    return SgPainter::deviceCoord(v);
}

namespace {
// The next primitive applies each of them to the QPainter again.
void sgMarkModified(SgPen *pen, SgBrush *brush, SgFont *font)
{
    if (pen)
        pen->setModified();
    if (brush)
        brush->setModified();
    if (font)
        font->setModified();
}
} // namespace

static inline int sgRoundCoord(double v)
{
    return sgCoord(v + 0.5);
}

// The rectangle between two corners, both included (QRect::normalized would drop a row and a
// column of a rectangle given bottom-up).
static inline QRect sgCornerRect(const QPoint &a, const QPoint &b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

SgPainter::SgPainter(QWidget *widget) : m_widget(widget), m_painter(new QPainter)
{
    CALL_STACK_SCOPE("SgPainter::SgPainter");
    // Images and pattern textures live in the process-wide cache; Qt's 10 MB default would
    // evict map rasters on every redraw.
    static const bool cacheRaised = [] {
        if (QPixmapCache::cacheLimit() < 256 * 1024)
            QPixmapCache::setCacheLimit(256 * 1024);
        return true;
    }();
    Q_UNUSED(cacheRaised);
    updateDeviceSize();
}

SgPainter::~SgPainter()
{
    CALL_STACK_SCOPE("SgPainter::~SgPainter");
    if (m_painter->isActive())
        m_painter->end();
    delete m_painter;
    delete m_screenImage;
    delete m_ownImageBuffer;
}

void SgPainter::setResolution(int dpiX, int dpiY)
{
    CALL_STACK_SCOPE("SgPainter::setResolution");
    m_dpiX = dpiX;
    m_dpiY = dpiY;
    if (m_screenImage) {
        m_screenImage->setDotsPerMeterX(qRound(this->dpiX() / 0.0254));
        m_screenImage->setDotsPerMeterY(qRound(this->dpiY() / 0.0254));
    }
}

double SgPainter::devicePixelRatio() const
{
    return m_widget ? m_widget->devicePixelRatioF() : 1.0;
}

int SgPainter::dpiX() const
{
    if (m_dpiX > 0)
        return m_dpiX;
    return m_widget ? qRound(m_widget->physicalDpiX() * devicePixelRatio()) : 96;
}

int SgPainter::dpiY() const
{
    if (m_dpiY > 0)
        return m_dpiY;
    return m_widget ? qRound(m_widget->physicalDpiY() * devicePixelRatio()) : 96;
}

void SgPainter::updateDeviceSize()
{
    const double dpr = devicePixelRatio();
    m_deviceWidth = m_widget ? qMax(1, qRound(m_widget->width() * dpr)) : 1;
    m_deviceHeight = m_widget ? qMax(1, qRound(m_widget->height() * dpr)) : 1;
    m_H = m_deviceHeight - 1;
}

void SgPainter::deviceFromWidget(const QPointF &pos, int *x, int *y) const
{
    const double dpr = devicePixelRatio();
    if (x)
        *x = sgCoord(std::floor(pos.x() * dpr));
    if (y)
        *y = m_H - sgCoord(std::floor(pos.y() * dpr));
}

void SgPainter::startPainter(QPaintDevice *device)
{
    if (m_painter->isActive()) {
        if (m_painter->device() == device)
            return;
        m_painter->end();
    }
    m_targetImage = nullptr;
    m_xorMode = false;
    m_qtHoldsFont = false;
    // A new QPainter starts without the clip a query push found.
    ++m_clipsSet;
    if (!device || !m_painter->begin(device))
        return;
    if (device->devType() == QInternal::Image) {
        QImage *image = static_cast<QImage *>(device);
        // A painted image is never shared (copies taken meanwhile are deep), so its bits stay
        // where they are until the painter ends.
        if (image->format() == QImage::Format_ARGB32_Premultiplied) {
            m_targetImage = image;
            m_targetBits = reinterpret_cast<quint32 *>(image->bits());
            m_targetStride = image->bytesPerLine() / 4;
        }
    }
    updateFastArea();
    // The QPainter starts afresh: every part is applied again by the next primitive.
    m_lastApplied = AppliedNothing;
    sgMarkModified(m_pen, m_brush, m_font);
    if (!m_clipStack.empty())
        setClip(m_clipStack.back());
}

void SgPainter::beginOnDevice(QPaintDevice *device)
{
    CALL_STACK_SCOPE("SgPainter::beginOnDevice");
    startPainter(device);
}

void SgPainter::begin()
{
    CALL_STACK_SCOPE("SgPainter::begin");
    // A new drawing keeps no part of the last one: its pen, brush and font belong to styles that
    // may be gone by now (an area deleted since, a script's style collected). Every drawing sets
    // its style after begin; a buffer begun inside a drawing keeps the drawing's parts.
    m_pen = nullptr;
    m_brush = nullptr;
    m_font = nullptr;
    updateDeviceSize();
    if (m_activeBuffer && m_activeBuffer->image()) {
        startPainter(m_activeBuffer->image());
        return;
    }
    if (!m_screenImage || m_screenImage->width() != m_deviceWidth
        || m_screenImage->height() != m_deviceHeight) {
        if (m_painter->isActive() && m_painter->device() == m_screenImage)
            m_painter->end();
        delete m_screenImage;
        m_screenImage = new QImage(m_deviceWidth, m_deviceHeight, QImage::Format_ARGB32_Premultiplied);
        m_screenImage->fill(Qt::white);
        m_screenImage->setDotsPerMeterX(qRound(dpiX() / 0.0254));
        m_screenImage->setDotsPerMeterY(qRound(dpiY() / 0.0254));
    }
    startPainter(m_screenImage);
}

void SgPainter::beginBuffer(SgPainterBuffer *buffer, int width, int height, bool clear)
{
    CALL_STACK_SCOPE("SgPainter::beginBuffer");
    if (!buffer)
        return;
    updateDeviceSize();
    if (width < 0)
        width = m_deviceWidth;
    if (height < 0)
        height = m_deviceHeight;
    if (m_painter->isActive() && buffer->image() && m_painter->device() == buffer->image())
        m_painter->end();
    buffer->prepare(width, height, clear);
    buffer->setResolution(dpiX(), dpiY());
    m_activeBuffer = buffer;
    startPainter(buffer->image());
}

void SgPainter::endBuffer()
{
    CALL_STACK_SCOPE("SgPainter::endBuffer");
    m_activeBuffer = nullptr;
    begin();
}

void SgPainter::beginImage(int width, int height)
{
    CALL_STACK_SCOPE("SgPainter::beginImage");
    if (m_painter->isActive() && m_ownImageBuffer && m_painter->device() == m_ownImageBuffer->image())
        m_painter->end();
    delete m_ownImageBuffer;
    m_ownImageBuffer = new SgPainterBuffer(false);
    beginBuffer(m_ownImageBuffer, width, height);
}

bool SgPainter::saveImage(const std::string &fileName)
{
    CALL_STACK_SCOPE("SgPainter::saveImage");
    SgPainterBuffer *buffer = m_ownImageBuffer;
    m_ownImageBuffer = nullptr;
    endBuffer();
    if (!buffer)
        return false;
    QString name = QString::fromStdString(fileName);
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    if (name.indexOf(QLatin1Char('.'), slash + 1) < 0)
        name += QStringLiteral(".bmp");
    // The image writers want straight colours: convert in place rather than let them copy
    // an image that may be hundreds of megabytes.
    if (QImage *image = buffer->image())
        image->convertTo(buffer->transparent() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const bool ok = buffer->save(name);
    delete buffer;
    return ok;
}

namespace {
// No clip, or one rectangle that holds all of rect (the device clip a graphic sets).
bool sgClipHolds(const QPainter *painter, const QRect &rect)
{
    if (!painter->hasClipping())
        return true;
    const QRegion clip = painter->clipRegion();
    return clip.rectCount() == 1 && clip.boundingRect().contains(rect);
}
} // namespace

void SgPainter::drawBuffer(SgPainterBuffer *buffer)
{
    CALL_STACK_SCOPE("SgPainter::drawBuffer");
    if (!buffer || !m_painter->isActive())
        return;
    // An opaque buffer over the whole of a target of its format and size is copied: source-over
    // gives its pixels as they are, and the blend reads and writes every pixel of both.
    const QImage &source = buffer->constImage();
    if (buffer->opaque() && m_targetImage && m_targetImage != &source && !source.isNull()
        && source.size() == m_targetImage->size() && source.format() == m_targetImage->format()
        && source.bytesPerLine() == m_targetImage->bytesPerLine()
        && m_painter->compositionMode() == QPainter::CompositionMode_SourceOver && m_painter->opacity() == 1.0
        && m_painter->transform().isIdentity() && sgClipHolds(m_painter, m_targetImage->rect())) {
        std::memcpy(m_targetBits, source.constBits(), size_t(source.sizeInBytes()));
        m_dirty = true;
        return;
    }
    buffer->drawTo(m_painter, 0, 0);
    m_dirty = true;
}

namespace {
// What a drawing finds on Qt's painter and leaves there beyond the parts the painter applies
// again itself (pen, brush, font, clip).
struct SgQtPainterState
{
    explicit SgQtPainterState(const QPainter *p)
        : hints(p->renderHints()), mode(p->compositionMode()), opacity(p->opacity()),
          transform(p->worldTransform()), backgroundMode(p->backgroundMode()), background(p->background()),
          brushOrigin(p->brushOrigin())
    {
    }
    void put(QPainter *p) const
    {
        p->setRenderHints(hints, true);
        p->setRenderHints(~hints, false);
        p->setCompositionMode(mode);
        p->setOpacity(opacity);
        p->setWorldTransform(transform);
        p->setBackgroundMode(backgroundMode);
        p->setBackground(background);
        p->setBrushOrigin(brushOrigin);
    }
    QPainter::RenderHints hints;
    QPainter::CompositionMode mode;
    qreal opacity;
    QTransform transform;
    Qt::BGMode backgroundMode;
    QBrush background;
    QPoint brushOrigin;
};
} // namespace

bool SgPainter::recordDrawing(SgDrawingRecorder *recorder, const std::function<void()> &draw)
{
    CALL_STACK_SCOPE("SgPainter::recordDrawing");
    if (!recorder || !m_targetImage || m_xorMode || !m_painter->isActive())
        return false;
    QImage *target = m_targetImage;
    SgPen *pen = m_pen;
    SgBrush *brush = m_brush;
    SgFont *font = m_font;
    const SgQtPainterState found(m_painter);
    startPainter(recorder);
    found.put(m_painter);
    m_recorder = recorder;
    draw();
    m_recorder = nullptr;
    const SgQtPainterState left(m_painter);
    SgPen *leftPen = m_pen;
    SgBrush *leftBrush = m_brush;
    SgFont *leftFont = m_font;
    const bool leftXor = m_xorMode;
    // Back on the target as it was found, for a drawing there; a drawing copied back instead
    // takes what this one left (endAsRecorded).
    recorder->setEnd([this, left, leftPen, leftBrush, leftFont, leftXor]() {
        m_pen = leftPen;
        m_brush = leftBrush;
        m_font = leftFont;
        sgMarkModified(m_pen, m_brush, m_font);
        m_lastApplied = AppliedNothing;
        left.put(m_painter);
        m_xorMode = leftXor;
        updateFastArea();
    });
    m_pen = pen;
    m_brush = brush;
    m_font = font;
    startPainter(target);
    found.put(m_painter);
    updateFastArea();
    return true;
}

void SgPainter::endAsRecorded(SgDrawingRecorder *recorder)
{
    CALL_STACK_SCOPE("SgPainter::endAsRecorded");
    if (recorder)
        recorder->end();
    m_dirty = true;
}

void SgPainter::flush()
{
    CALL_STACK_SCOPE("SgPainter::flush");
    // Inside the paint event the image is copied even when nothing new was drawn: Qt 6 asks a
    // widget to paint its whole region on every expose, and an empty paint leaves it blank.
    if (m_inPaintEvent && m_widget && m_screenImage) {
        QPainter onWidget(m_widget);
        onWidget.drawImage(QRectF(m_widget->rect()), *m_screenImage, QRectF(m_screenImage->rect()));
        m_dirty = false;
        m_repaintPending = false;
        return;
    }
    if (!m_dirty)
        return;
    m_repaintPending = true;
    if (m_widget)
        m_widget->repaint();
}

void SgPainter::holdFlush(bool hold)
{
    CALL_STACK_SCOPE("SgPainter::holdFlush");
    if (hold) {
        ++m_holdCount;
        return;
    }
    if (m_holdCount > 0)
        --m_holdCount;
    flush();
}

void SgPainter::setXorMode(bool on)
{
    CALL_STACK_SCOPE("SgPainter::setXorMode");
    m_xorMode = on;
    if (m_painter->isActive())
        m_painter->setCompositionMode(on ? QPainter::RasterOp_SourceXorDestination
                                         : QPainter::CompositionMode_SourceOver);
}

// Sizes and units.

void SgPainter::deviceSize(int *w, int *h) const
{
    const double dpr = devicePixelRatio();
    if (w)
        *w = m_widget ? qMax(1, qRound(m_widget->width() * dpr)) : 1;
    if (h)
        *h = m_widget ? qMax(1, qRound(m_widget->height() * dpr)) : 1;
}

void SgPainter::pixelSizeToMm(int pw, int ph, double *w, double *h) const
{
    if (w)
        *w = pixelsToMmX(pw);
    if (h)
        *h = pixelsToMmY(ph);
}

void SgPainter::deviceSizeMm(double *w, double *h) const
{
    CALL_STACK_SCOPE("SgPainter::deviceSizeMm");
    int pw, ph;
    deviceSize(&pw, &ph);
    pixelSizeToMm(pw, ph, w, h);
}

void SgPainter::transformationSize(int *w, int *h) const
{
    CALL_STACK_SCOPE("SgPainter::transformationSize");
    if (!m_transformation) {
        deviceSize(w, h);
        return;
    }
    if (w)
        *w = m_transformation->deviceWidth();
    if (h)
        *h = m_transformation->deviceHeight();
}

void SgPainter::transformationSizeMm(double *w, double *h) const
{
    CALL_STACK_SCOPE("SgPainter::transformationSizeMm");
    int pw, ph;
    transformationSize(&pw, &ph);
    pixelSizeToMm(pw, ph, w, h);
}

// The exact value is tested before the conversion: an out-of-range double has no int.
static int sgMmToPixels(double mm, int dpi, bool *overflow)
{
    const double exact = mm * dpi / 25.4;
    if (!std::isfinite(exact) || exact >= 2147483647.0 || exact <= -2147483648.0) {
        if (overflow)
            *overflow = true;
        return INT_MAX;
    }
    return int(exact);
}

int SgPainter::mmToPixelsX(double mm, bool *overflow) const
{
    return sgMmToPixels(mm, dpiX(), overflow);
}

int SgPainter::mmToPixelsY(double mm, bool *overflow) const
{
    return sgMmToPixels(mm, dpiY(), overflow);
}

double SgPainter::mmToPixelsXExact(double mm) const
{
    return dpiX() * mm / 25.4;
}

double SgPainter::mmToPixelsYExact(double mm) const
{
    return dpiY() * mm / 25.4;
}

double SgPainter::pixelsToMmX(int pixels) const
{
    return pixels * 25.4 / dpiX();
}

double SgPainter::pixelsToMmY(int pixels) const
{
    return pixels * 25.4 / dpiY();
}

int SgPainter::lengthToPixelsX(double size, bool isMm) const
{
    return isMm ? mmToPixelsX(size) : sgCoord(size);
}

int SgPainter::sizeToPixelsX(double size, bool isMm) const
{
    const int px = lengthToPixelsX(size, isMm);
    return (px == 0 && size != 0) ? 1 : px;
}

int SgPainter::sizeToPixelsY(double size, bool isMm) const
{
    return isMm ? mmToPixelsY(size) : sgCoord(size);
}

// Coordinates.

// One axis of the mapping; false (scale 0, every value on the first device edge) when the
// world window has no width or a bound has no logarithm.
static bool sgAxisMapping(int dev1, int dev2, double w1, double w2, bool log, double *scale,
                          double *offset)
{
    const double l1 = log ? std::log10(w1) : w1;
    const double l2 = log ? std::log10(w2) : w2;
    const double s = (dev2 - dev1) / (l2 - l1);
    if (!std::isfinite(l1) || !std::isfinite(l2) || l1 == l2 || !std::isfinite(s)) {
        *scale = 0;
        *offset = dev1;
        return false;
    }
    *scale = s;
    *offset = dev1 - l1 * s;
    return true;
}

SgTransformation::Mapping SgPainter::workOutMapping(const SgTransformation *t)
{
    SgTransformation::Mapping m;
    int x1, x2, y1, y2;
    t->deviceRect(&x1, &x2, &y1, &y2);
    double wx1, wx2, wy1, wy2;
    t->worldWindow(&wx1, &wx2, &wy1, &wy2);
    const bool okX = sgAxisMapping(x1, x2, wx1, wx2, t->logX(), &m.scaleX, &m.offsetX);
    const bool okY = sgAxisMapping(y1, y2, wy1, wy2, t->logY(), &m.scaleY, &m.offsetY);
    m.degenerate = !okX || !okY;
    t->setCachedMapping(m);
    return m;
}

void SgPainter::setTransformation(SgTransformation *t)
{
    if (!t) {
        clearTransformation();
        return;
    }
    if (t == m_transformation && !t->modified())
        return;
    loadTransformation(t);
}

double SgPainter::toLogX(double x) const
{
    return m_logX ? std::log10(x) : x;
}

double SgPainter::toLogY(double y) const
{
    return m_logY ? std::log10(y) : y;
}

void SgPainter::toPixels(double x, double y, int *dx, int *dy) const
{
    if (dx)
        *dx = sgCoord(toLogX(x) * m_scaleX + m_offsetX);
    if (dy)
        *dy = sgCoord(toLogY(y) * m_scaleY + m_offsetY);
}

void SgPainter::toPixels(const double *x, const double *y, int n, int *dx, int *dy) const
{
    if (m_logX || m_logY) {
        for (int k = 0; k < n; ++k)
            toPixels(x[k], y[k], &dx[k], &dy[k]);
        return;
    }
    const double sx = m_scaleX, ox = m_offsetX, sy = m_scaleY, oy = m_offsetY;
    for (int k = 0; k < n; ++k) {
        dx[k] = sgCoord(x[k] * sx + ox);
        dy[k] = sgCoord(y[k] * sy + oy);
    }
}

void SgPainter::fromPixelsGeneral(int dx, int dy, double *x, double *y) const
{
    // The window only for a degenerate axis (asked per hit test).
    double wx1 = 0, wx2 = 0, wy1 = 0, wy2 = 0;
    if (m_transformation && ((x && m_scaleX == 0) || (y && m_scaleY == 0)))
        m_transformation->worldWindow(&wx1, &wx2, &wy1, &wy2);
    if (x) {
        if (m_scaleX == 0)
            *x = wx1;
        else {
            const double v = (dx - m_offsetX) / m_scaleX;
            *x = m_logX ? std::pow(10.0, v) : v;
        }
    }
    if (y) {
        if (m_scaleY == 0)
            *y = wy1;
        else {
            const double v = (dy - m_offsetY) / m_scaleY;
            *y = m_logY ? std::pow(10.0, v) : v;
        }
    }
}

void SgPainter::worldToPixelLength(double lx, double ly, int *px, int *py) const
{
    if (px)
        *px = sgCoord(std::abs(m_scaleX * lx));
    if (py)
        *py = sgCoord(std::abs(m_scaleY * ly));
}

void SgPainter::pixelToWorldLength(int px, int py, double *lx, double *ly) const
{
    if (lx)
        *lx = m_scaleX == 0 ? 0 : std::abs(px / m_scaleX);
    if (ly)
        *ly = m_scaleY == 0 ? 0 : std::abs(py / m_scaleY);
}

QPoint SgPainter::worldToQt(double x, double y) const
{
    return QPoint(sgCoord(toLogX(x) * m_scaleX + m_offsetX),
                  m_H - sgCoord(toLogY(y) * m_scaleY + m_offsetY));
}

bool SgPainter::worldToQtChecked(double x, double y, QPoint *p) const
{
    const double dx = toLogX(x) * m_scaleX + m_offsetX;
    const double dy = toLogY(y) * m_scaleY + m_offsetY;
    if (m_degenerate || dx != dx || dy != dy)
        return false;
    *p = QPoint(sgCoord(dx), m_H - sgCoord(dy));
    return true;
}

// Transformations and clipping.

void SgPainter::pushOnStacks(SgTransformation *t)
{
    m_transformationStack.push_back(t);
    setTransformation(t);
    m_clipStack.push_back(t->clipRecord());
}

void SgPainter::pushTransformation(SgTransformation *t)
{
    CALL_STACK_SCOPE("SgPainter::pushTransformation");
    if (!t)
        return;
    pushOnStacks(t);
    setClip(t->clipRecord());
}

void SgPainter::popTransformation()
{
    CALL_STACK_SCOPE("SgPainter::popTransformation");
    if (m_transformationStack.empty())
        return;
    if (popFromStacks() && !m_clipStack.empty())
        setClip(m_clipStack.back());
}

void SgPainter::restoreClipAfterQuery()
{
    if (!m_clipStack.empty())
        setClip(m_clipStack.back());
    else if (m_painter->isActive()) {
        m_painter->setClipping(false);
        updateFastArea();
    }
}

void SgPainter::pushClip(SgClipRecord *clip)
{
    CALL_STACK_SCOPE("SgPainter::pushClip");
    if (!clip)
        return;
    m_clipStack.push_back(clip);
    setClip(clip);
}

void SgPainter::popClip()
{
    CALL_STACK_SCOPE("SgPainter::popClip");
    if (m_clipStack.empty())
        return;
    m_clipStack.pop_back();
    if (!m_clipStack.empty())
        setClip(m_clipStack.back());
    else if (m_painter->isActive()) {
        m_painter->setClipping(false);
        ++m_clipsSet;
    }
    updateFastArea();
}

bool SgPainter::pushLimitClip(SgClipRecord *record)
{
    CALL_STACK_SCOPE("SgPainter::pushLimitClip");
    const SgTransformation *t = transformation();
    if (!record || !t || !t->limitGuideline())
        return false;
    const SgClipRecord *current = m_clipStack.empty() ? nullptr : m_clipStack.back();
    const bool device = current && current->mode == SgClipRecord::DeviceClip;
    // Without a device clip the columns are unbounded: text may stand beside its area.
    const double unbounded = double(1 << 20);
    record->mode = SgClipRecord::DeviceClip;
    record->x1 = device ? current->x1 : -unbounded;
    record->x2 = device ? current->x2 : unbounded;
    record->y1 = device ? current->y1 : -unbounded;
    // The limit row itself is the bottom line of what stands above (a fixed header's frame).
    const double row = t->limitGuidelineRow() - 1;
    record->y2 = device ? std::min(current->y2, row) : row;
    pushClip(record);
    return true;
}

void SgPainter::setClip(SgClipRecord *clip)
{
    CALL_STACK_SCOPE("SgPainter::setClip");
    if (!clip || !m_painter->isActive())
        return;
    ++m_clipsSet;
    QRect r;
    if (clip->mode == SgClipRecord::DeviceClip) {
        r = sgCornerRect(QPoint(sgCoord(clip->x1), m_H - sgCoord(clip->y2)),
                         QPoint(sgCoord(clip->x2), m_H - sgCoord(clip->y1)));
    } else if (clip->mode == SgClipRecord::WorldClip) {
        r = sgCornerRect(worldToQt(clip->x1, clip->y1), worldToQt(clip->x2, clip->y2));
    } else {
        m_painter->setClipping(false);
        updateFastArea();
        return;
    }
    if (m_clipExclusions.empty()) {
        m_painter->setClipRect(r, Qt::ReplaceClip);
    } else {
        QRegion region(r);
        for (const auto &column : m_clipExclusions)
            region -= QRect(QPoint(column.first, r.top()), QPoint(column.second, r.bottom()));
        m_painter->setClipRegion(region, Qt::ReplaceClip);
    }
    updateFastArea();
}

void SgPainter::setClipExclusions(const std::vector<std::pair<int, int>> &columns)
{
    CALL_STACK_SCOPE("SgPainter::setClipExclusions");
    m_clipExclusions = columns;
    if (!m_clipStack.empty())
        setClip(m_clipStack.back());
}

void SgPainter::updateFastArea()
{
    if (!m_targetImage || !m_painter->isActive()) {
        m_fastArea = QRect();
        return;
    }
    // The direct pixel writes know only a rectangle: none while columns are left out.
    if (!m_clipExclusions.empty()) {
        m_fastArea = QRect();
        return;
    }
    m_fastArea = m_targetImage->rect();
    if (m_painter->hasClipping())
        m_fastArea &= m_painter->clipBoundingRect().toAlignedRect();
}

void SgPainter::clipLimits(double *xMin, double *xMax, double *yMin, double *yMax) const
{
    CALL_STACK_SCOPE("SgPainter::clipLimits");
    if (m_clipStack.empty())
        return;
    const SgClipRecord *c = m_clipStack.back();
    double ax = c->x1, bx = c->x2, ay = c->y1, by = c->y2;
    if (c->mode == SgClipRecord::NoClip)
        return;
    if (c->mode == SgClipRecord::DeviceClip) {
        fromPixels(sgCoord(c->x1), sgCoord(c->y1), &ax, &ay);
        fromPixels(sgCoord(c->x2), sgCoord(c->y2), &bx, &by);
    }
    if (xMin)
        *xMin = std::max(*xMin, std::min(ax, bx));
    if (xMax)
        *xMax = std::min(*xMax, std::max(ax, bx));
    if (yMin)
        *yMin = std::max(*yMin, std::min(ay, by));
    if (yMax)
        *yMax = std::min(*yMax, std::max(ay, by));
}

// Style.

void SgPainter::setPen(SgPen *pen)
{
    if (pen && pen != m_pen)
        pen->setModified();
    m_pen = pen;
}

void SgPainter::setBrush(SgBrush *brush)
{
    if (brush && brush != m_brush)
        brush->setModified();
    m_brush = brush;
}

void SgPainter::setFont(SgFont *font)
{
    if (font && font != m_font)
        font->setModified();
    m_font = font;
}

void SgPainter::setStyle(SgStyle *style)
{
    CALL_STACK_SCOPE("SgPainter::setStyle");
    if (!style) {
        m_pen = nullptr;
        m_brush = nullptr;
        m_font = nullptr;
        return;
    }
    setPen(style->pen());
    setBrush(style->brush());
    setFont(style->font());
}

void SgPainter::applyPen()
{
    if (!m_pen || (m_lastApplied == AppliedPen && !m_pen->modified()))
        return;
    m_lastApplied = AppliedPen;
    if (m_pen->modified()) {
        m_pen->resetModified();
        static const Qt::PenStyle styles[] = {Qt::NoPen,  Qt::SolidLine,   Qt::DashLine,
                                              Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
        const int ls = m_pen->lineStyle();
        const int w = m_pen->widthUnit() == MM ? mmToPixelsX(m_pen->width())
                                               : sgCoord(m_pen->width());
        static const Qt::PenJoinStyle joins[] = {Qt::MiterJoin, Qt::BevelJoin, Qt::RoundJoin};
        static const Qt::PenCapStyle caps[] = {Qt::FlatCap, Qt::SquareCap, Qt::RoundCap};
        const int j = m_pen->joinStyle(), c = m_pen->capStyle();
        const QPen fresh(m_pen->color().toQColor(), qBound(0, w, 10000),
                         ls >= 0 && ls <= LS_DASH_DOT_DOT ? styles[ls] : Qt::SolidLine,
                         c >= 0 && c <= 2 ? caps[c] : Qt::FlatCap, j >= 0 && j <= 2 ? joins[j] : Qt::MiterJoin);
        // An equal pen is kept (as the brush): no copy of the painter's pen to detach.
        if (!(fresh == m_qPen))
            m_qPen = fresh;
        m_penFast = m_qPen.style() == Qt::SolidLine && m_qPen.width() == 0
            && m_qPen.capStyle() != Qt::RoundCap;
        m_penSquareCap = m_qPen.capStyle() == Qt::SquareCap;
    }
    if (!m_painter->isActive())
        return;
    m_painter->setBackgroundMode(Qt::TransparentMode);
    m_painter->setPen(m_qPen);
    ++m_qtStateChanges;
}

void SgPainter::applyBrush()
{
    if (!m_brush || (m_lastApplied == AppliedBrush && !m_brush->modified()))
        return;
    CALL_STACK_SCOPE("SgPainter::applyBrush");
    m_lastApplied = AppliedBrush;
    if (m_brush->modified()) {
        m_brush->resetModified();
        const int fs = m_brush->fillStyle();
        if (fs == FS_PATTERN) {
            const SgPattern *pattern = m_brush->pattern();
            if (!pattern && m_patternTable) {
                const auto it = m_patternTable->find(m_brush->patternTag());
                if (it != m_patternTable->end())
                    pattern = it->second;
            }
            if (!pattern)
                pattern = invalidPattern();
            m_qBrush = QBrush(patternPixmap(*pattern));
        } else {
            static const Qt::BrushStyle styles[] = {
                Qt::NoBrush,      Qt::SolidPattern, Qt::HorPattern,   Qt::VerPattern,
                Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
            const QBrush fresh(m_brush->fgColor().toQColor(m_brush->alpha()),
                               fs >= 0 && fs <= FS_DIAGCROSS ? styles[fs] : Qt::SolidPattern);
            // An equal brush is kept: Qt compares brushes by their shared data and would set
            // up its fill again for a copy (once a polygon where each series has its style).
            if (!(fresh == m_qBrush))
                m_qBrush = fresh;
        }
    }
    if (!m_painter->isActive())
        return;
    // The background shows only behind hatches: an opaque mode under a solid fill or a texture
    // would darken a half-transparent pattern with the background colour.
    const int fs = m_brush->fillStyle();
    if (m_brush->transparent() || fs < FS_HORIZONTAL || fs > FS_DIAGCROSS) {
        m_painter->setBackgroundMode(Qt::TransparentMode);
    } else {
        m_painter->setBackgroundMode(Qt::OpaqueMode);
        m_painter->setBackground(QBrush(m_brush->bgColor().toQColor(m_brush->alpha())));
    }
    m_painter->setBrush(m_qBrush);
    ++m_qtStateChanges;
}

void SgPainter::applyFont()
{
    if (!m_font || (m_lastApplied == AppliedFont && !m_font->modified()))
        return;
    CALL_STACK_SCOPE("SgPainter::applyFont");
    m_lastApplied = AppliedFont;
    const bool rebuild = m_font->modified();
    if (rebuild)
        m_font->resetModified();
    if (rebuild) {
        const int style = m_font->style(), size = m_font->size();
        auto built = std::find_if(m_builtFonts.begin(), m_builtFonts.end(), [&](const BuiltFont &b) {
            return b.size == size && b.style == style && b.family == m_font->family();
        });
        if (built == m_builtFonts.end()) {
            if (m_builtFonts.size() >= 8)
                m_builtFonts.erase(m_builtFonts.begin());
            BuiltFont b;
            b.family = m_font->family();
            b.size = size;
            b.style = style;
            b.font = m_qFont;
            b.font.setFamily(QString::fromStdString(m_font->family()));
            b.font.setPointSize(qBound(1, size, 4096));
            // The enum: Qt 6 weights are 400 and 700, not Qt 4's 50 and 75.
            b.font.setWeight(style == TS_BOLD || style == TS_BOLD_ITALIC ? QFont::Bold : QFont::Normal);
            b.font.setItalic(style == TS_ITALIC || style == TS_BOLD_ITALIC);
            b.key = b.font.key();
            m_builtFonts.push_back(std::move(b));
            built = m_builtFonts.end() - 1;
        }
        if (built->key != m_fontKey) {
            m_qFont = built->font;
            m_fontKey = built->key;
            m_currentMetrics = nullptr;
            m_qtHoldsFont = false;
        }
    }
    if (!m_painter->isActive())
        return;
    m_painter->setBackgroundMode(Qt::TransparentMode);
    m_painter->setPen(QPen(m_font->color().toQColor()));
    if (!m_qtHoldsFont) {
        m_painter->setFont(m_qFont);
        m_qtHoldsFont = true;
    }
    ++m_qtStateChanges;
}

void SgPainter::forgetPen()
{
    // The pen was replaced behind the record: with no brush applied since, the record still
    // names the pen or the font, and their next use would be skipped.
    if (m_lastApplied != AppliedBrush)
        m_lastApplied = AppliedNothing;
}

bool SgPainter::patternOpacityStart()
{
    if (m_brush && m_brush->fillStyle() == FS_PATTERN && m_brush->alpha() < 255) {
        m_painter->setOpacity(m_brush->alpha() / 255.0);
        return true;
    }
    return false;
}

void SgPainter::patternOpacityEnd(bool started)
{
    if (started)
        m_painter->setOpacity(1.0);
}

// Primitives. No call-stack scopes in the per-primitive paths.

// Qt's aliased cosmetic stroker for a line between pixel centres, in the same fixed-point
// steps (26.6 coordinates, 16.16 slope), so the pixels are the ones QPainter would set. Only for
// lines wholly inside the unclipped area and of non-zero length; false leaves the line to Qt.
bool SgPainter::drawFastLine(const QPoint &a, const QPoint &b)
{
    if (!m_fastArea.contains(a) || !m_fastArea.contains(b) || a == b)
        return false;
    quint32 *const bits = m_targetBits;
    const qsizetype stride = m_targetStride;
    const quint32 color = m_qPen.color().rgba();
    int x1 = a.x() * 64, y1 = a.y() * 64, x2 = b.x() * 64, y2 = b.y() * 64;
    if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int xinc = int(qint64(x2 - x1) * 65536 / (y2 - y1));
        qint64 x = qint64(x1) * 1024;
        if (m_penSquareCap) {
            y1 -= 32;
            x -= xinc >> 1;
            y2 += 32;
        }
        int y = (y1 + 32) >> 6;
        const int ys = (y2 + 32) >> 6;
        const int round = xinc > 0 ? 32 : 0;
        if (y == ys)
            return true;
        x += ((qint64(y) * 64 + round - y1) * xinc) >> 6;
        do {
            bits[y * stride + int(x >> 16)] = color;
            x += xinc;
        } while (++y < ys);
    } else {
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int yinc = int(qint64(y2 - y1) * 65536 / (x2 - x1));
        qint64 y = qint64(y1) * 1024;
        if (m_penSquareCap) {
            x1 -= 32;
            y -= yinc >> 1;
            x2 += 32;
        }
        int x = (x1 + 32) >> 6;
        const int xs = (x2 + 32) >> 6;
        const int round = yinc > 0 ? 32 : 0;
        if (x == xs)
            return true;
        y += ((qint64(x) * 64 + round - x1) * yinc) >> 6;
        do {
            bits[int(y >> 16) * stride + x] = color;
            y += yinc;
        } while (++x < xs);
    }
    return true;
}

bool SgPainter::drawFastXorLine(const QPoint &a, const QPoint &b)
{
    // Qt's raster operations pay a high price per span: a vertical line in exclusive-or mode
    // costs about a microsecond per row. Axis-parallel solid lines are exclusive-ored here
    // instead, over the pen's width and the line's length, always the same pixels for the same
    // line, so that a second draw erases the first.
    if ((a.x() != b.x() && a.y() != b.y()) || m_qPen.style() != Qt::SolidLine
        || m_qPen.capStyle() == Qt::RoundCap || m_fastArea.isEmpty())
        return false;
    const int w = std::max(1, qRound(m_qPen.widthF()));
    QRect r;
    if (a.x() == b.x())
        r = QRect(QPoint(a.x() - w / 2, std::min(a.y(), b.y())), QPoint(a.x() - w / 2 + w - 1, std::max(a.y(), b.y())));
    else
        r = QRect(QPoint(std::min(a.x(), b.x()), a.y() - w / 2), QPoint(std::max(a.x(), b.x()), a.y() - w / 2 + w - 1));
    r &= m_fastArea;
    const quint32 color = qPremultiply(m_qPen.color().rgba()) & 0x00ffffffu;
    if (r.isEmpty())
        return true;
    // Along the line's length in the inner loop: a vertical line is hundreds of rows a pixel or
    // two wide, where a loop per row costs more than its pixels.
    const qsizetype stride = m_targetStride;
    const int n = r.width(), rows = r.height();
    quint32 *const first = m_targetBits + qsizetype(r.top()) * stride + r.left();
    if (n < rows) {
        // Two columns a pass, so that a two-pixel line reads each row's cache line once.
        int x = 0;
        for (; x + 1 < n; x += 2) {
            quint32 *p = first + x;
            for (int k = 0; k < rows; ++k, p += stride) {
                p[0] ^= color;
                p[1] ^= color;
            }
        }
        if (x < n) {
            quint32 *p = first + x;
            for (int k = 0; k < rows; ++k, p += stride)
                *p ^= color;
        }
    } else {
        quint32 *row = first;
        for (int k = 0; k < rows; ++k, row += stride) {
            for (int x = 0; x < n; ++x)
                row[x] ^= color;
        }
    }
    return true;
}

inline void SgPainter::drawQtLine(const QPoint &a, const QPoint &b)
{
    applyPen();
    const bool aliased = !(m_painter->renderHints() & QPainter::Antialiasing) && m_lastApplied == AppliedPen;
    const bool fast = aliased
        && (m_xorMode ? m_targetBits && m_qPen.color().alpha() == 255 && drawFastXorLine(a, b)
                      : m_penFast && drawFastLine(a, b));
    if (!fast)
        m_painter->drawLine(a, b);
    if (m_pen && m_pen->hasLineEnds()) {
        const double end = std::atan2(double(b.y() - a.y()), double(b.x() - a.x()));
        drawLineEnds(a, end + M_PI, b, end);
    }
    m_dirty = true;
}

void SgPainter::drawLine(int x1, int y1, int x2, int y2)
{
    if (m_painter->isActive())
        drawQtLine(QPoint(x1, m_H - y1), QPoint(x2, m_H - y2));
}

void SgPainter::drawWorldLine(double x1, double y1, double x2, double y2)
{
    QPoint a, b;
    if (m_painter->isActive() && worldToQtChecked(x1, y1, &a) && worldToQtChecked(x2, y2, &b))
        drawQtLine(a, b);
}

void SgPainter::drawLineEnds(const QPoint &start, double startAngle, const QPoint &end,
                             double endAngle)
{
    const QColor c = m_pen->color().toQColor();
    m_painter->setPen(QPen(c, 0));
    m_painter->setBrush(QBrush(c));
    drawLineEnd(m_pen->beginStyle(), m_pen->beginStyleWidth(), m_pen->beginStyleWidthUnit(), start,
                startAngle);
    drawLineEnd(m_pen->endStyle(), m_pen->endStyleWidth(), m_pen->endStyleWidthUnit(), end, endAngle);
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(Qt::NoBrush);
    m_lastApplied = AppliedNothing;
}

void SgPainter::drawLineEnd(int style, double width, int unit, const QPoint &p, double a)
{
    if (style == BS_NONE)
        return;
    drawSgLineEnd(*m_painter, p.x(), p.y(), a, style, sizeToPixelsX(width, unit == MM));
}

void SgPainter::drawRect(double x1, double x2, double y1, double y2)
{
    QPoint a, b;
    if (!m_painter->isActive() || !worldToQtChecked(x1, y1, &a) || !worldToQtChecked(x2, y2, &b))
        return;
    applyPen();
    m_painter->setBrush(Qt::NoBrush);
    const int l = std::min(a.x(), b.x()), r = std::max(a.x(), b.x());
    const int t = std::min(a.y(), b.y()), bo = std::max(a.y(), b.y());
    m_painter->drawRect(QRect(QPoint(l, t), QPoint(r - 1, bo - 1)));
    m_dirty = true;
}

void SgPainter::fillRect(double x1, double x2, double y1, double y2)
{
    QPoint a, b;
    if (!m_painter->isActive() || !worldToQtChecked(x1, y1, &a) || !worldToQtChecked(x2, y2, &b))
        return;
    applyBrush();
    m_painter->setPen(Qt::NoPen);
    forgetPen();
    const bool opacity = patternOpacityStart();
    m_painter->drawRect(sgCornerRect(a, b));
    patternOpacityEnd(opacity);
    m_dirty = true;
}

bool SgPainter::fastFilledRect(double x1, double x2, double y1, double y2, QRect *fill, quint32 *inside,
                               quint32 *edge)
{
    QPoint a, b;
    if (!m_painter->isActive() || !m_pen || !m_brush || m_xorMode || m_brush->fillStyle() != FS_SOLID
        || m_brush->alpha() != 255 || m_painter->testRenderHint(QPainter::Antialiasing)
        || !worldToQtChecked(x1, y1, &a) || !worldToQtChecked(x2, y2, &b))
        return false;
    applyPen();
    *fill = sgCornerRect(a, b);
    if (!m_penFast || m_qPen.color().alpha() != 255 || fill->right() - fill->left() <= 1
        || fill->bottom() - fill->top() <= 1)
        return false;
    // Wholly inside the unclipped image, opaque pixels are written as they are: Qt's raster fill
    // pays per row of a tall narrow bar.
    if (!m_fastArea.contains(*fill) || m_painter->opacity() != 1.0 || !m_painter->transform().isIdentity())
        return false;
    *inside = m_brush->fgColor().toQColor().rgba();
    *edge = m_qPen.color().rgba();
    return true;
}

bool SgPainter::filledRectCoversTarget(double x1, double x2, double y1, double y2)
{
    QRect fill;
    quint32 in = 0, out = 0;
    return m_targetImage && fastFilledRect(x1, x2, y1, y2, &fill, &in, &out) && fill.contains(m_targetImage->rect());
}

void SgPainter::drawFilledRect(double x1, double x2, double y1, double y2)
{
    // An opaque solid fill under a thin solid outline (every bar of a histogram) is painted with
    // colour fills of the same pixels: no pen and brush swapped on the painter for each rectangle.
    QRect fill;
    quint32 in = 0, out = 0;
    if (fastFilledRect(x1, x2, y1, y2, &fill, &in, &out)) {
        const int l = fill.left(), t = fill.top(), r = fill.right(), bo = fill.bottom();
        const size_t bytes = size_t(r - l + 1) * sizeof(quint32);
        std::fill(m_targetBits + t * m_targetStride + l, m_targetBits + t * m_targetStride + r + 1, out);
        std::fill(m_targetBits + bo * m_targetStride + l, m_targetBits + bo * m_targetStride + r + 1, out);
        // The inner rows are alike: the first is written, the others copied from it.
        const quint32 *inner = m_targetBits + (t + 1) * m_targetStride + l;
        for (int y = t + 1; y < bo; ++y) {
            quint32 *row = m_targetBits + y * m_targetStride + l;
            if (y == t + 1) {
                row[0] = out;
                std::fill(row + 1, row + (r - l), in);
                row[r - l] = out;
            } else {
                std::memcpy(row, inner, bytes);
            }
        }
        m_dirty = true;
        return;
    }
    fillRect(x1, x2, y1, y2);
    drawRect(x1, x2, y1, y2);
}

void SgPainter::beginPolygon(int kind)
{
    m_polygonKind = kind;
    m_polygonPending = kind != NoPolygon;
    m_points.clear();
    m_ringStarts.clear();
}

void SgPainter::nextRing()
{
    // A ring none of whose points reached the device leaves no mark.
    const int at = int(m_points.size());
    if (at > 0 && (m_ringStarts.empty() || m_ringStarts.back() < at))
        m_ringStarts.push_back(at);
}

void SgPainter::drawPolygonPoints()
{
    if (m_ringStarts.empty()) {
        m_painter->drawPolygon(m_points);
        return;
    }
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    int begin = 0;
    for (size_t r = 0; r <= m_ringStarts.size(); ++r) {
        const int end = r < m_ringStarts.size() ? m_ringStarts[r] : int(m_points.size());
        path.addPolygon(QPolygonF(m_points.mid(begin, end - begin)));
        path.closeSubpath();
        begin = end;
    }
    m_painter->drawPath(path);
}

void SgPainter::addPoint(double x, double y)
{
    QPoint p;
    if (worldToQtChecked(x, y, &p))
        m_points.append(p);
}

void SgPainter::endPolygon(bool antialias)
{
    if (!m_polygonPending)
        return;
    CALL_STACK_SCOPE("SgPainter::endPolygon");
    if (m_painter->isActive() && !m_points.isEmpty()) {
        m_painter->setRenderHint(QPainter::Antialiasing, antialias);
        switch (m_polygonKind) {
        case Polyline:
            applyPen();
            if (!m_ringStarts.empty()) {
                // Rings of an open shape: each its own line, no line ends.
                int begin = 0;
                for (size_t r = 0; r <= m_ringStarts.size(); ++r) {
                    const int end = r < m_ringStarts.size() ? m_ringStarts[r] : int(m_points.size());
                    m_painter->drawPolyline(m_points.constData() + begin, end - begin);
                    begin = end;
                }
                break;
            }
            m_painter->drawPolyline(m_points);
            if (m_pen && m_pen->hasLineEnds() && m_points.size() >= 2) {
                const QPoint &p0 = m_points[0], &p1 = m_points[1];
                const QPoint &pn = m_points.last(), &pm = m_points[m_points.size() - 2];
                drawLineEnds(p0, std::atan2(double(p0.y() - p1.y()), double(p0.x() - p1.x())), pn,
                             std::atan2(double(pn.y() - pm.y()), double(pn.x() - pm.x())));
            }
            break;
        case ClosedOutline:
            applyPen();
            m_painter->setBrush(Qt::NoBrush);
            drawPolygonPoints();
            break;
        case Filled:
        case FilledAlt: {
            applyBrush();
            m_painter->setPen(Qt::NoPen);
            forgetPen();
            const bool opacity = patternOpacityStart();
            drawPolygonPoints();
            patternOpacityEnd(opacity);
            break;
        }
        default:
            break;
        }
        m_painter->setRenderHint(QPainter::Antialiasing, false);
    }
    m_points.clear();
    m_ringStarts.clear();
    m_polygonPending = false;
    m_dirty = true;
}

// One Qt call fills and then strokes, the same pixels as two calls, at half the state changes
// (pen, brush and hints cost Qt more than a small polygon's pixels). A dashed pen (its gaps follow
// the background mode a hatch sets) and a pattern's opacity (it would fade the pen too) keep two.
void SgPainter::endFilledOutline(bool antialias)
{
    if (!m_polygonPending)
        return;
    const bool together = m_pen && m_brush && m_pen->lineStyle() == LS_CONTINUOUS && m_brush->fillStyle() != FS_PATTERN;
    if (!together || !m_painter->isActive() || m_points.isEmpty()) {
        const QPolygon points = m_points;
        const std::vector<int> rings = m_ringStarts;
        m_polygonKind = Filled;
        endPolygon(antialias);
        m_points = points;
        m_ringStarts = rings;
        m_polygonPending = true;
        m_polygonKind = ClosedOutline;
        endPolygon(antialias);
        return;
    }
    CALL_STACK_SCOPE("SgPainter::endFilledOutline");
    m_painter->setRenderHint(QPainter::Antialiasing, antialias);
    applyPen();
    applyBrush(); // last: a hatch's background mode is the fill's
    drawPolygonPoints();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_points.clear();
    m_ringStarts.clear();
    m_polygonPending = false;
    m_dirty = true;
}

// The run's equal styles cost Qt nothing more: a pen, brush and hint change per polygon (and the
// clip Qt sets up again when antialiasing turns on) weigh more than a small polygon's pixels.
bool SgPainter::beginFilledOutlines(SgStyle *style, bool antialias)
{
    const SgPen *pen = style ? style->pen() : nullptr;
    const SgBrush *brush = style ? style->brush() : nullptr;
    if (!m_painter->isActive() || !pen || !brush || pen->lineStyle() != LS_CONTINUOUS
        || brush->fillStyle() == FS_NOFILL || brush->fillStyle() == FS_PATTERN)
        return false;
    CALL_STACK_SCOPE("SgPainter::beginFilledOutlines");
    setStyle(style);
    m_painter->setRenderHint(QPainter::Antialiasing, antialias);
    applyPen();
    applyBrush(); // last: a hatch's background mode is the fill's
    const QPaintDevice *target = m_painter->device();
    const int margin = m_qPen.width() + 3;
    m_filledOutlinesArea = QRect(-margin, -margin, target->width() + 2 * margin, target->height() + 2 * margin);
    return true;
}

void SgPainter::nextFilledOutline()
{
    if (m_polygonPending && !m_points.isEmpty())
        drawPolygonPoints();
    m_points.clear();
    m_ringStarts.clear();
    m_polygonPending = false;
    m_dirty = true;
}

void SgPainter::endFilledOutlines()
{
    m_painter->setRenderHint(QPainter::Antialiasing, false);
}

bool SgPainter::filledOutlineReachesTarget(double x1, double y1, double x2, double y2) const
{
    QPoint a, b;
    if (!worldToQtChecked(x1, y1, &a) || !worldToQtChecked(x2, y2, &b))
        return true; // not decided here: drawn as before
    return sgCornerRect(a, b).intersects(m_filledOutlinesArea);
}

void SgPainter::drawArc(double x, double y, double rx, double ry, double start, double span)
{
    QPoint c;
    if (!m_painter->isActive() || !worldToQtChecked(x, y, &c))
        return;
    int Rx, Ry;
    worldToPixelLength(rx, ry, &Rx, &Ry);
    drawQtArc(c, Rx, Ry, start, span);
}

void SgPainter::drawQtArc(const QPoint &c, int Rx, int Ry, double start, double span)
{
    const QRect r(QPoint(c.x() - Rx, c.y() - Ry), QPoint(c.x() + Rx - 1, c.y() + Ry - 1));
    applyPen();
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->drawArc(r, sgCoord(start) * 16, sgCoord(span) * 16);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_dirty = true;
}

void SgPainter::drawCircleArc(double x, double y, double r, double start, double span)
{
    drawArc(x, y, r, r, start, span);
}

void SgPainter::drawArcDevice(int cx, int cy, int r, double start, double span)
{
    if (m_painter->isActive())
        drawQtArc(QPoint(cx, m_H - cy), r, r, start, span);
}

void SgPainter::drawPie(double x, double y, double rx, double ry, double start, double end)
{
    QPoint c;
    if (!m_painter->isActive() || !worldToQtChecked(x, y, &c))
        return;
    int Rx, Ry;
    worldToPixelLength(rx, ry, &Rx, &Ry);
    drawQtPie(c, Rx, Ry, start, end);
}

void SgPainter::drawFilledPath(const QPainterPath &path)
{
    applyPen();
    applyBrush();
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    const bool opacity = patternOpacityStart();
    m_painter->drawPath(path);
    patternOpacityEnd(opacity);
    m_dirty = true;
}

void SgPainter::drawQtPie(const QPoint &c, int Rx, int Ry, double start, double end)
{
    QPainterPath path;
    path.moveTo(c);
    path.arcTo(QRectF(c.x() - Rx, c.y() - Ry, 2.0 * Rx, 2.0 * Ry), start, end - start);
    path.closeSubpath();
    drawFilledPath(path);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
}

void SgPainter::drawCirclePie(double x, double y, double r, double start, double end)
{
    drawPie(x, y, r, r, start, end);
}

void SgPainter::drawPieDevice(int cx, int cy, int r, double start, double end)
{
    if (m_painter->isActive())
        drawQtPie(QPoint(cx, m_H - cy), r, r, start, end);
}

void SgPainter::drawRingSector(double x, double y, double r1, double r2, double start, double end)
{
    QPoint c;
    if (!m_painter->isActive() || !worldToQtChecked(x, y, &c))
        return;
    int r1x, r1y, r2x, r2y;
    worldToPixelLength(r1, r1, &r1x, &r1y);
    worldToPixelLength(r2, r2, &r2x, &r2y);
    const QRectF outer(c.x() - r2x, c.y() - r2y, 2.0 * r2x, 2.0 * r2y);
    const QRectF inner(c.x() - r1x, c.y() - r1y, 2.0 * r1x, 2.0 * r1y);
    QPainterPath path;
    path.arcMoveTo(outer, start);
    path.arcTo(outer, start, end - start);
    QPainterPath back;
    back.arcMoveTo(inner, end);
    back.arcTo(inner, end, -(end - start));
    path.connectPath(back);
    path.closeSubpath();
    // Antialiasing is left on: the next primitive that sets the hint itself switches it off.
    drawFilledPath(path);
}

bool SgPainter::drawMarkSprite(int type, const QRect &box)
{
    // Only circles, which Qt draws antialiased at a high price: thousands of marks of one look
    // are the same pixels moved by whole pixels, so they are drawn once into a picture that is
    // then copied.
    if (m_xorMode || (type & ~(MS_CIRCLE | MS_SOLID_CIRCLE)) || box.width() <= 0 || box.height() <= 0)
        return false;
    const bool fill = (type & MS_SOLID_CIRCLE) && m_brush && m_brush->fillStyle() != FS_NOFILL;
    const bool outline = (type & MS_CIRCLE) && m_pen && m_pen->lineStyle() != LS_NOLINE;
    if ((fill && m_brush->fillStyle() != FS_SOLID)
        || (outline && (m_pen->lineStyle() != LS_CONTINUOUS || m_pen->hasLineEnds())))
        return false;
    if (!fill && !outline)
        return true;
    if (fill)
        applyBrush();
    if (outline)
        applyPen();
    // The picture is sized by a script's numbers: beyond a mark of a few hundred pixels (or a pen
    // wider than any mark's) the mark is drawn plainly.
    if (box.width() > kMarkSpriteSide || box.height() > kMarkSpriteSide
        || (outline && !(m_qPen.widthF() <= kMarkSpritePen)))
        return false;
    const MarkSpriteKey key{type, box.width(), box.height(), fill ? m_qBrush.color().rgba() : 0u,
                            outline ? m_qPen.color().rgba() : 0u, outline ? m_qPen.widthF() : 0.0,
                            outline ? int(m_qPen.capStyle()) : 0, outline ? int(m_qPen.joinStyle()) : 0};
    const int pad = int(std::ceil(key.penWidth)) + 2;
    const QImage *picture = nullptr;
    if (m_lastMarkSprite < m_markSprites.size() && m_markSprites[m_lastMarkSprite].first == key)
        picture = &m_markSprites[m_lastMarkSprite].second;
    for (size_t i = 0; !picture && i < m_markSprites.size(); ++i)
        if (m_markSprites[i].first == key) {
            m_lastMarkSprite = i;
            picture = &m_markSprites[i].second;
        }
    if (!picture) {
        // Always the picture for a look that qualifies, so that a mark is the same pixels in
        // every redraw. A full cache gives its oldest picture's memory to the new one.
        size_t slot = m_markSprites.size();
        if (slot < kMarkSprites) {
            m_markSprites.emplace_back();
        } else {
            slot = m_nextMarkSprite;
            m_nextMarkSprite = (m_nextMarkSprite + 1) % kMarkSprites;
        }
        m_lastMarkSprite = slot;
        m_markSprites[slot].first = key;
        QImage &image = m_markSprites[slot].second;
        const QSize size(box.width() + 2 * pad, box.height() + 2 * pad);
        if (image.size() != size)
            image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter sprite(&image);
        sprite.setRenderHint(QPainter::Antialiasing, true);
        const QRect at(QPoint(pad, pad), box.size());
        if (fill) {
            sprite.setPen(Qt::NoPen);
            sprite.setBrush(m_qBrush);
            sprite.drawEllipse(at);
        }
        if (outline) {
            sprite.setPen(m_qPen);
            sprite.setBrush(Qt::NoBrush);
            sprite.drawEllipse(at);
        }
        sprite.end();
        picture = &image;
    }
    m_painter->drawImage(box.topLeft() - QPoint(pad, pad), *picture);
    m_dirty = true;
    return true;
}

size_t SgPainter::markSpriteBytes() const
{
    size_t bytes = 0;
    for (const auto &sprite : m_markSprites)
        bytes += size_t(sprite.second.sizeInBytes());
    return bytes;
}

void SgPainter::drawMark(double x, double y, int type, double size, int sizeUnit)
{
    QPoint c;
    if (!m_painter->isActive() || !worldToQtChecked(x, y, &c))
        return;
    // A mark larger than a widget's largest size draws as that: the box is computed in int.
    const int kMaxHalf = 1 << 23;
    const int hx = std::clamp((sizeUnit == MM ? mmToPixelsX(size) : sgCoord(size)) / 2, -kMaxHalf, kMaxHalf);
    const int hy = std::clamp((sizeUnit == MM ? mmToPixelsY(size) : sgCoord(size)) / 2, -kMaxHalf, kMaxHalf);
    const int cx = c.x(), cy = c.y();
    const int left = cx - hx, right = cx + hx;
    const QRect box(QPoint(left, cy - hy), QPoint(right - 1, cy + hy - 1));
    if (drawMarkSprite(type, box))
        return;
    const QPoint triangle[3] = {QPoint(cx, cy - hy), QPoint(right, cy + hy), QPoint(left, cy + hy)};
    const QPoint diamond[4] = {QPoint(cx, cy + hy), QPoint(right, cy), QPoint(cx, cy - hy),
                               QPoint(left, cy)};
    if ((type & 0xF00) && m_brush && m_brush->fillStyle() != FS_NOFILL) {
        applyBrush();
        m_painter->setPen(Qt::NoPen);
        forgetPen();
        const bool opacity = patternOpacityStart();
        if (type & MS_SOLID_SQUARE) {
            m_painter->drawRect(box);
        } else if (type & MS_SOLID_CIRCLE) {
            m_painter->setRenderHint(QPainter::Antialiasing, true);
            m_painter->drawEllipse(box);
        } else if (type & MS_SOLID_TRIANGLE) {
            m_painter->setRenderHint(QPainter::Antialiasing, true);
            m_painter->drawPolygon(triangle, 3);
        } else {
            m_painter->setRenderHint(QPainter::Antialiasing, true);
            m_painter->drawPolygon(diamond, 4);
        }
        patternOpacityEnd(opacity);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
    }
    if ((type & 0x3F) && m_pen && m_pen->lineStyle() != LS_NOLINE && hx > 0 && hy > 0) {
        applyPen();
        m_painter->setBrush(Qt::NoBrush);
        if (type & MS_SQUARE)
            m_painter->drawRect(box);
        if (type & (MS_CIRCLE | MS_TRIANGLE | MS_DIAMOND)) {
            m_painter->setRenderHint(QPainter::Antialiasing, true);
            if (type & MS_CIRCLE)
                m_painter->drawEllipse(box);
            if (type & MS_TRIANGLE)
                m_painter->drawPolygon(triangle, 3);
            if (type & MS_DIAMOND)
                m_painter->drawPolygon(diamond, 4);
            m_painter->setRenderHint(QPainter::Antialiasing, false);
        }
        if (type & MS_PLUS) {
            m_painter->drawLine(QPoint(left, cy), QPoint(right, cy));
            m_painter->drawLine(QPoint(cx, cy - hy), QPoint(cx, cy + hy));
        }
        if (type & MS_X) {
            m_painter->drawLine(QPoint(left, cy - hy), QPoint(right, cy + hy));
            m_painter->drawLine(QPoint(left, cy + hy), QPoint(right, cy - hy));
        }
    }
    m_dirty = true;
}

// Pixmaps.

void SgPainter::drawPixmap(QPixmap *pixmap, int x, int y)
{
    CALL_STACK_SCOPE("SgPainter::drawPixmap");
    if (!pixmap || !m_painter->isActive())
        return;
    m_painter->drawPixmap(QPoint(x, m_H - y - pixmap->height() + 1), *pixmap);
    m_dirty = true;
}

void SgPainter::copyToPixmap(QPixmap *target, int x, int y)
{
    CALL_STACK_SCOPE("SgPainter::copyToPixmap");
    if (!target || !m_screenImage)
        return;
    const QRect r(x, m_H - y - target->height() + 1, target->width(), target->height());
    // Painted into the pixmap in place (before, a copy of the image made into a new pixmap, its
    // every pixel checked for alpha on each call): the screen is opaque, and what lies off it is
    // drawn back off it.
    QPainter into(target);
    into.setCompositionMode(QPainter::CompositionMode_Source);
    into.drawImage(QPoint(0, 0), *m_screenImage, r);
}

QPixmap *SgPainter::newPixmap(int width, int height) const
{
    CALL_STACK_SCOPE("SgPainter::newPixmap");
    return new QPixmap(qMax(1, width), qMax(1, height));
}
