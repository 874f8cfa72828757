#ifndef SGPAINTER_H
#define SGPAINTER_H

#include "sgDefs.h"
#include "sgExport.h"
#include "sgTransformation.h"

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QPolygon>
#include <QString>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QPaintDevice;
class QPainter;
class QPainterPath;
class QWidget;
class SgBrush;
class SgClipRecord;
class SgDrawingRecorder;
class SgFont;
class SgImageChannels;
class SgPainterBuffer;
class SgPattern;
class SgPen;
class SgStyle;
class SgTransformation;

// The drawing context of one graphic. Everything is drawn into an ARGB32-premultiplied image of
// the widget's size in physical pixels (the screen image) or into a buffer, with device y
// pointing upwards; flush copies the screen image onto the widget inside its paint event.
// World coordinates go through the current transformation. Pens, brushes and fonts reach the
// QPainter only when they changed.
class SG_EXPORT SgPainter
{
public:
    enum PolygonKind { Polyline = 0, ClosedOutline = 1, Filled = 2, FilledAlt = 3, NoPolygon = 4 };
    // What the QPainter last received.
    enum Applied { AppliedNothing = 0, AppliedPen = 1, AppliedBrush = 2, AppliedFont = 3 };

    explicit SgPainter(QWidget *widget);
    SgPainter(const SgPainter &) = delete;
    SgPainter &operator=(const SgPainter &) = delete;
    ~SgPainter();

    QWidget *widget() const { return m_widget; }
    // Resolution overrides in dots per inch of device pixels; -1 uses the widget's physical
    // resolution (times its device pixel ratio).
    void setResolution(int dpiX, int dpiY);
    // The overrides as set (-1 when none).
    int resolutionOverrideX() const { return m_dpiX; }
    int resolutionOverrideY() const { return m_dpiY; }
    int dpiX() const;
    int dpiY() const;
    double devicePixelRatio() const;
    // A widget position (logical, rows downwards) as a device point (physical, y upwards).
    void deviceFromWidget(const QPointF &pos, int *x, int *y) const;

    // Targets.
    void beginOnDevice(QPaintDevice *device);
    void begin();
    // clear false leaves the buffer's pixels as they were: the caller writes every one of them
    // (see filledRectCoversTarget) or clears it itself.
    void beginBuffer(SgPainterBuffer *buffer, int width = -1, int height = -1, bool clear = true);
    void endBuffer();
    void beginImage(int width, int height);
    bool saveImage(const std::string &fileName);
    void drawBuffer(SgPainterBuffer *buffer);
    SgPainterBuffer *activeBuffer() const { return m_activeBuffer; }
    QImage *screenImage() const { return m_screenImage; }
    // The image the painter draws into when it is an ARGB32-premultiplied one, else null.
    QImage *targetImage() const { return m_targetImage; }
    // Runs draw with the painter on recorder instead of its target image, then puts it back on
    // the target as it found it; false (draw not run) when the target is not an image or
    // exclusive-or drawing is on.
    bool recordDrawing(SgDrawingRecorder *recorder, const std::function<void()> &draw);
    // After the recorded drawing's pixels were put into the target instead of drawn: the painter
    // goes on as that drawing left it.
    void endAsRecorded(SgDrawingRecorder *recorder);
    QPainter *qPainter() const { return m_painter; }
    // The canvas says when it is inside the widget's paint event (Qt 6 paints a widget only
    // there).
    void setInPaintEvent(bool inPaint) { m_inPaintEvent = inPaint; }
    bool inPaintEvent() const { return m_inPaintEvent; }
    void flush();
    void holdFlush(bool hold);
    int holdCount() const { return m_holdCount; }
    bool dirty() const { return m_dirty; }
    bool repaintPending() const { return m_repaintPending; }
    void setXorMode(bool on);

    // Sizes and units.
    void deviceSize(int *w, int *h) const;
    void deviceSizeMm(double *w, double *h) const;
    void transformationSize(int *w, int *h) const;
    void transformationSizeMm(double *w, double *h) const;
    int mmToPixelsX(double mm, bool *overflow = nullptr) const;
    int mmToPixelsY(double mm, bool *overflow = nullptr) const;
    double mmToPixelsXExact(double mm) const;
    double mmToPixelsYExact(double mm) const;
    double pixelsToMmX(int pixels) const;
    double pixelsToMmY(int pixels) const;
    int lengthToPixelsX(double size, bool isMm) const;
    int sizeToPixelsX(double size, bool isMm) const;
    int sizeToPixelsY(double size, bool isMm) const;

    // Coordinates.
    void setTransformation(SgTransformation *t);
    SgTransformation *transformation() const { return m_transformation; }
    double toLogX(double x) const;
    double toLogY(double y) const;
    void toPixels(double x, double y, int *dx, int *dy) const;
    // The n points (x[k], y[k]) into (dx[k], dy[k]), each as the call above gives it.
    void toPixels(const double *x, const double *y, int n, int *dx, int *dy) const;
    void fromPixels(int dx, int dy, double *x, double *y) const
    {
        // Linear axes with a window (a hit test per mouse event): in line, the same formula.
        if (!m_logX && !m_logY && m_scaleX != 0 && m_scaleY != 0) {
            if (x)
                *x = (dx - m_offsetX) / m_scaleX;
            if (y)
                *y = (dy - m_offsetY) / m_scaleY;
            return;
        }
        fromPixelsGeneral(dx, dy, x, y);
    }
    // One axis of fromPixels, as it gives it: the value of column dx, or of row dy (a line's hit
    // test needs only its index axis').
    double fromPixelX(int dx) const
    {
        if (!m_logX && m_scaleX != 0)
            return (dx - m_offsetX) / m_scaleX;
        double v = 0;
        fromPixelsGeneral(dx, 0, &v, nullptr);
        return v;
    }
    double fromPixelY(int dy) const
    {
        if (!m_logY && m_scaleY != 0)
            return (dy - m_offsetY) / m_scaleY;
        double v = 0;
        fromPixelsGeneral(0, dy, nullptr, &v);
        return v;
    }
    void worldToPixelLength(double lx, double ly, int *px, int *py) const;
    void pixelToWorldLength(int px, int py, double *lx, double *ly) const;
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    double offsetX() const { return m_offsetX; }
    double offsetY() const { return m_offsetY; }
    bool logX() const { return m_logX; }
    bool logY() const { return m_logY; }
    // A device coordinate as every conversion above rounds it: truncated, kept inside
    // +-deviceCoordLimit (far enough off any device, and well inside what the raster engine's
    // fixed-point arithmetic handles), NaN at the lower end.
    static constexpr double deviceCoordLimit = 16777216.0;
    static int deviceCoord(double v)
    {
        // Inside the range (the common case) one test; NaN and the ends below.
        if (std::fabs(v) < deviceCoordLimit)
            return int(v);
        if (v >= deviceCoordLimit)
            return int(deviceCoordLimit);
        if (v <= -deviceCoordLimit || v != v)
            return -int(deviceCoordLimit);
        return int(v);
    }

    // Transformations and clipping.
    void pushTransformation(SgTransformation *t);
    void popTransformation();
    // The same for a query that draws nothing (a hit test, a tip's question, a pixel's world
    // point): the transformation and its clip record are pushed, but the QPainter keeps its clip,
    // which the pop then finds as it was (unless a clip was set meanwhile: then it is set again).
    // In line (a hit test runs them at each mouse event); what is rare stays out of line.
    [[gnu::always_inline]] void pushQueryTransformation(SgTransformation *t)
    {
        if (!t)
            return;
        m_transformationStack.push_back(t);
        m_clipStack.push_back(t->clipRecord());
        m_queryClipsSet.push_back(m_clipsSet);
        // As setTransformation(t).
        if (t != m_transformation || t->modified())
            loadTransformation(t);
    }
    [[gnu::always_inline]] void popQueryTransformation()
    {
        if (m_transformationStack.empty() || m_queryClipsSet.empty())
            return;
        const bool clipSet = m_queryClipsSet.back() != m_clipsSet;
        m_queryClipsSet.pop_back();
        popFromStacks();
        // A clip set inside the query (by a push and pop of its own) left another one on the QPainter.
        if (clipSet)
            restoreClipAfterQuery();
    }
    void pushClip(SgClipRecord *clip);
    void popClip();
    void setClip(SgClipRecord *clip);
    // Device columns (Qt x from, to) that every clip leaves out while they are set, so that what
    // an area draws across others stops at those columns; none by default.
    void setClipExclusions(const std::vector<std::pair<int, int>> &columns);
    // With a limit guideline on the current transformation: pushes into record the current clip
    // cut below the limit row (nothing drawn on or above it) and gives true; else pushes nothing.
    bool pushLimitClip(SgClipRecord *record);
    void clipLimits(double *xMin, double *xMax, double *yMin, double *yMax) const;
    int transformationDepth() const { return int(m_transformationStack.size()); }

    // Style.
    void setPen(SgPen *pen);
    void setBrush(SgBrush *brush);
    void setFont(SgFont *font);
    void setStyle(SgStyle *style);
    SgPen *pen() const { return m_pen; }
    SgBrush *brush() const { return m_brush; }
    SgFont *font() const { return m_font; }
    void applyPen();
    void applyBrush();
    void applyFont();
    void setPatternTable(std::map<std::string, SgPattern *> *table) { m_patternTable = table; }
    std::map<std::string, SgPattern *> *patternTable() const { return m_patternTable; }
    // How many times a pen, brush or font was handed to the QPainter.
    int qtStateChanges() const { return m_qtStateChanges; }
    // How many texts were measured through the font metrics (the others came from the cache
    // kept per font, resolution and text).
    int textMeasurements() const { return m_textMeasurements; }

    // Primitives (world coordinates unless named device).
    void drawWorldLine(double x1, double y1, double x2, double y2);
    void drawLine(int x1, int y1, int x2, int y2);
    void drawRect(double x1, double x2, double y1, double y2);
    void fillRect(double x1, double x2, double y1, double y2);
    void drawFilledRect(double x1, double x2, double y1, double y2);
    // Whether drawFilledRect(x1, x2, y1, y2) in the current style writes every pixel of the
    // target image with an opaque colour, whatever was there before.
    bool filledRectCoversTarget(double x1, double x2, double y1, double y2);
    void beginPolygon(int kind);
    void addPoint(double x, double y);
    void addDevicePoint(int x, int y) { m_points.append(QPoint(x, m_H - y)); }
    // The points added next begin another ring of the polygon: its rings fill as one shape,
    // even-odd (a ring inside another is a hole), and each is outlined on its own.
    void nextRing();
    void endPolygon(bool antialias = false);
    // The points added since beginPolygon filled with the brush, then outlined with the pen.
    void endFilledOutline(bool antialias = false);
    // A run of polygons filled and outlined in one style, each the pixels endFilledOutline gives,
    // with Qt's pen, brush and hint set once: false when the style needs two calls (then nothing
    // is set up). Per polygon beginPolygon, addPoint and nextFilledOutline; then endFilledOutlines.
    bool beginFilledOutlines(SgStyle *style, bool antialias);
    void nextFilledOutline();
    void endFilledOutlines();
    // Whether a polygon of the run inside the world box (x1, y1)..(x2, y2) can reach the target.
    bool filledOutlineReachesTarget(double x1, double y1, double x2, double y2) const;
    void drawArc(double x, double y, double rx, double ry, double start, double span);
    void drawCircleArc(double x, double y, double r, double start, double span);
    void drawArcDevice(int cx, int cy, int r, double start, double span);
    void drawPie(double x, double y, double rx, double ry, double start, double end);
    void drawCirclePie(double x, double y, double r, double start, double end);
    void drawPieDevice(int cx, int cy, int r, double start, double end);
    void drawRingSector(double x, double y, double r1, double r2, double start, double end);
    void drawMark(double x, double y, int type, double size, int sizeUnit);

    // Texts.
    void textSize(const std::string &s, int *w, int *h);
    int drawText(int x, int y, const std::string &s);
    int drawTextWorld(double x, double y, const std::string &s);
    int drawTextAdvance(int x, int y, const std::string &s, int *nextX, int *nextY);
    int drawTextWorldAdvance(double x, double y, const std::string &s, double *nextX,
                             double *nextY);
    void textBounds(double x, double y, const std::string &s, double *xMin, double *xMax,
                    double *yMin, double *yMax);
    void drawTextOnArc(double x, double y, double radius, double angle, double maxSpan,
                       const std::string &s);

    // Images. Loading fills channels or, on failure, leaves them empty with a message.
    static bool loadImageChannels(const std::string &fileName, SgImageChannels *channels,
                                  QString *message);
    // smooth: a fitted picture is scaled smoothly; otherwise by the nearest pixel (categories).
    void drawImage(const SgImageChannels &image, double x, double y, double w, double h,
                   bool mirrorH, bool mirrorV, int cropTop, int cropBottom, int cropLeft,
                   int cropRight, bool fit, bool noCache, bool smooth = true);
    // Static: the cache is the process's, so an image can drop its picture without a painter.
    static void uncacheImage(const SgImageChannels &image, double x, double w, double y, double h);
    // Pixmaps built for images since the painter was made (cache misses).
    int imagesBuilt() const { return m_imagesBuilt; }
    // Pictures sized by a script's numbers are bounded: a circle mark's picture (a side, a pen's
    // width) and a fitted image's (pixels); beyond, the mark or image is drawn plainly.
    static constexpr int kMarkSpriteSide = 256;
    static constexpr double kMarkSpritePen = 64;
    static constexpr qint64 kFittedImagePixels = qint64(4096) * 4096;
    // Bytes the pictures of circle marks hold.
    size_t markSpriteBytes() const;
    void drawPixmap(QPixmap *pixmap, int x, int y);
    void copyToPixmap(QPixmap *target, int x, int y);
    QPixmap *newPixmap(int width, int height) const;

    // Patterns.
    static QPixmap patternPixmap(const SgPattern &pattern);
    static SgPattern *invalidPattern();

    // Device height minus one: a device y becomes the image row H - y.
    int deviceTop() const { return m_H; }

private:
    void updateDeviceSize();
    void startPainter(QPaintDevice *device);
    QPoint worldToQt(double x, double y) const;
    bool worldToQtChecked(double x, double y, QPoint *p) const;
    void pixelSizeToMm(int pw, int ph, double *w, double *h) const;
    void drawQtLine(const QPoint &a, const QPoint &b);
    // Qt's drawText, or the recorder's record of it while a drawing is recorded.
    void qtDrawText(const QPoint &at, const QString &text, const QRect &inkBox);
    bool drawFastXorLine(const QPoint &a, const QPoint &b);
    // Draws a circle mark by copying a picture of it made once per look; false when the mark
    // is not one it draws that way.
    bool drawMarkSprite(int type, const QRect &box);
    bool drawFastLine(const QPoint &a, const QPoint &b);
    // The filled rectangle that drawFilledRect writes directly into the target image, with its
    // inside and edge colours; false when it goes through Qt.
    bool fastFilledRect(double x1, double x2, double y1, double y2, QRect *fill, quint32 *inside, quint32 *edge);
    void updateFastArea();
    void drawQtArc(const QPoint &c, int Rx, int Ry, double start, double span);
    void drawQtPie(const QPoint &c, int Rx, int Ry, double start, double end);
    void drawFilledPath(const QPainterPath &path);
    void drawLineEnds(const QPoint &start, double startAngle, const QPoint &end, double endAngle);
    void drawLineEnd(int style, double width, int unit, const QPoint &p, double angle);
    void alignText(int w, int h, int bottom, int *dx, int *dy) const;
    void forgetPen();
    bool patternOpacityStart();
    void patternOpacityEnd(bool started);
    static QString imageKey(const SgImageChannels &image, double x, double y, double w, double h);
    void finishDraw() { m_dirty = true; }

    QWidget *m_widget;
    int m_dpiX = -1;
    int m_dpiY = -1;
    SgTransformation *m_transformation = nullptr; // value: the current transformation
    // Vectors: a hit test pushes and pops one per mouse event, and a few levels deep at most.
    std::vector<SgTransformation *> m_transformationStack; // value: pushed and popped within a drawing
    std::vector<SgClipRecord *> m_clipStack; // value: the pushed transformations' clip records
    // The transformation and its clip record pushed; popped, with the transformation below set
    // (true when there is one).
    void pushOnStacks(SgTransformation *t);
    void fromPixelsGeneral(int dx, int dy, double *x, double *y) const;
    // Takes t's mapping (worked out once and kept in t) as the current one; or none. No
    // call-stack scopes in these: a hit test runs them at each mouse event.
    [[gnu::always_inline]] void loadTransformation(SgTransformation *t)
    {
        m_transformation = t;
        t->resetModified();
        m_logX = t->logX();
        m_logY = t->logY();
        SgTransformation::Mapping m;
        if (!t->cachedMapping(&m))
            m = workOutMapping(t);
        m_scaleX = m.scaleX;
        m_offsetX = m.offsetX;
        m_scaleY = m.scaleY;
        m_offsetY = m.offsetY;
        m_degenerate = m.degenerate;
    }
    [[gnu::always_inline]] void clearTransformation()
    {
        m_transformation = nullptr;
        m_scaleX = m_scaleY = 1;
        m_offsetX = m_offsetY = 0;
        m_logX = m_logY = false;
        m_degenerate = false;
    }
    [[gnu::always_inline]] bool popFromStacks()
    {
        m_transformationStack.pop_back();
        if (!m_clipStack.empty())
            m_clipStack.pop_back();
        if (m_transformationStack.empty()) {
            clearTransformation();
            return false;
        }
        // As setTransformation(below).
        SgTransformation *below = m_transformationStack.back();
        if (below != m_transformation || below->modified())
            loadTransformation(below);
        return true;
    }
    // t's mapping worked out from its rectangle and window, and kept in t: out of line, as the
    // kept one serves every event until t changes.
    [[gnu::noinline]] static SgTransformation::Mapping workOutMapping(const SgTransformation *t);
    void restoreClipAfterQuery();
    // Counts the clips handed to the QPainter; a query push keeps the count of its time.
    unsigned m_clipsSet = 0;
    std::vector<unsigned> m_queryClipsSet;
    std::vector<std::pair<int, int>> m_clipExclusions;
    double m_scaleX = 1, m_offsetX = 0, m_scaleY = 1, m_offsetY = 0;
    bool m_logX = false, m_logY = false;
    // A zero-width or undefined world window: world primitives draw nothing.
    bool m_degenerate = false;
    SgPen *m_pen = nullptr; // value: the current tool, set per drawing call
    SgBrush *m_brush = nullptr; // value: the current tool, set per drawing call
    SgFont *m_font = nullptr; // value: the current tool, set per drawing call
    QPen m_qPen;
    QBrush m_qBrush;
    QFont m_qFont;
    // Bounding box and line height of texts measured in the applied font.
    struct TextMetrics
    {
        QRect box;
        int height = 0;
    };
    const TextMetrics &textMetrics(const QString &text);
    // Per font and resolution, the texts measured in it; the current table is kept at hand.
    QHash<QString, QHash<QString, TextMetrics>> m_textMetrics;
    QHash<QString, TextMetrics> *m_currentMetrics = nullptr;
    int m_metricsDpiX = -1, m_metricsDpiY = -1;
    QString m_fontKey;
    // Whether Qt's painter holds m_qFont since it began: setting a QFont there resolves it for the
    // device anew and looks its engine up again (a tip's text set it twice a draw for nothing).
    bool m_qtHoldsFont = false;
    // The last QFonts built, with their keys and what they were built from: a font changed in its
    // colour or alignment alone (a tip's text placed turns the alignment and back), or texts of a
    // few sizes in turn (two tips fitted each to its box), build no QFont again.
    struct BuiltFont
    {
        std::string family;
        int size = 0, style = 0;
        QFont font;
        QString key;
    };
    std::vector<BuiltFont> m_builtFonts;
    int m_textMeasurements = 0;
    std::map<std::string, SgPattern *> *m_patternTable = nullptr;
    int m_lastApplied = AppliedNothing;
    QPolygon m_points;
    // Where the rings after the first begin in m_points; empty for a single ring.
    std::vector<int> m_ringStarts;
    // m_points drawn as a polygon, or as its rings, with the current pen and brush.
    void drawPolygonPoints();
    struct MarkSpriteKey
    {
        int type, width, height;
        quint32 brush, pen;
        double penWidth;
        int cap, join;
        bool operator==(const MarkSpriteKey &o) const
        {
            return type == o.type && width == o.width && height == o.height && brush == o.brush && pen == o.pen
                && penWidth == o.penWidth && cap == o.cap && join == o.join;
        }
    };
    static constexpr size_t kMarkSprites = 32;

    std::vector<std::pair<MarkSpriteKey, QImage>> m_markSprites;
    size_t m_lastMarkSprite = 0, m_nextMarkSprite = 0;
    // The target of a run of filled outlines, in Qt's rows, wider by the pen and antialiasing.
    QRect m_filledOutlinesArea;
    int m_polygonKind = NoPolygon;
    bool m_polygonPending = false;
    bool m_repaintPending = false;
    bool m_inPaintEvent = false;
    QPainter *m_painter;
    QImage *m_screenImage = nullptr;
    int m_holdCount = 0;
    bool m_dirty = false;
    SgPainterBuffer *m_activeBuffer = nullptr; // value: between beginBuffer and endBuffer
    SgDrawingRecorder *m_recorder = nullptr; // host: a test's or a probe's, for its own lifetime
    SgPainterBuffer *m_ownImageBuffer = nullptr;
    // Device size in pixels and H = height - 1.
    int m_deviceWidth = 0;
    int m_deviceHeight = 0;
    int m_H = -1;
    int m_qtStateChanges = 0;
    // Direct writing of one-pixel lines into the target image, where it gives Qt's pixels: the
    // target (an ARGB32-premultiplied image), the part of it that clipping leaves, and whether
    // the applied pen is solid, cosmetic and flat- or square-capped.
    QImage *m_targetImage = nullptr;
    quint32 *m_targetBits = nullptr;
    qsizetype m_targetStride = 0;
    QRect m_fastArea;
    bool m_penFast = false;
    bool m_penSquareCap = false;
    bool m_xorMode = false;
    int m_imagesBuilt = 0;
};

#endif
