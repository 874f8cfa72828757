// SgPainter: texts, images and pattern textures.
#include "sgPainter.h"

#include "sgDrawBudget.h"
#include "sgDrawingCache.h"
#include "sgFont.h"
#include "sgImageChannels.h"
#include "sgPattern.h"

#include <callStack.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QTextBoundaryFinder>
#include <QTransform>

#include <algorithm>
#include <cmath>

// Converts to int within plus or minus 2^24, since converting a double that int cannot hold is
// undefined. NaN fails both range tests, is caught by v != v and gives the lower bound.
static inline int sgTextCoord(double v)
{
    if (v >= 16777216.0)
        return 16777216;
    if (v <= -16777216.0 || v != v)
        return -16777216;
    return int(v);
}

// Gives the offset from the anchor to the text box, with dy counted upwards as in the callers' y.
// They put the baseline at -bottom - dy in Qt's downward y, so dy = 0 (SOUTH) rests the box on the
// anchor, dy = -h (NORTH) hangs it below, and dy = -bottom (BASE_LEFT, also used without a font)
// puts the baseline on the anchor.
void SgPainter::alignText(int w, int h, int bottom, int *dx, int *dy) const
{
    int x = 0, y = 0;
    switch (m_font ? m_font->alignment() : BASE_LEFT) {
    case NORTH: x = -w / 2; y = -h; break;
    case SOUTH: x = -w / 2; y = 0; break;
    case EAST: x = -w; y = -h / 2; break;
    case WEST: x = 0; y = -h / 2; break;
    case NORTH_EAST: x = -w; y = -h; break;
    case NORTH_WEST: x = 0; y = -h; break;
    case SOUTH_EAST: x = -w; y = 0; break;
    case SOUTH_WEST: x = 0; y = 0; break;
    case CENTER: x = -w / 2; y = -h / 2; break;
    case BASE_LEFT: x = 0; y = -bottom; break;
    case BASE_CENTER: x = -w / 2; y = -bottom; break;
    case BASE_RIGHT: x = -w; y = -bottom; break;
    default: break;
    }
    *dx = x;
    *dy = y;
}

// Metrics of the applied font on the current target (its resolution sizes the points).
static QFontMetrics sgFontMetrics(QPainter *painter, const QFont &font, QImage *fallback)
{
    // An active painter answers for the font set on it, not for the font argument, so the font
    // must be applied before this is called.
    if (painter->isActive())
        return painter->fontMetrics();
    if (fallback)
        return QFontMetrics(font, fallback);
    return QFontMetrics(font);
}

// Looks the text up in two levels: a table for each font key and resolution, then the text within
// it. The reference returned can point into that table, which a later call may clear, so copy what
// is needed before measuring another text.
const SgPainter::TextMetrics &SgPainter::textMetrics(const QString &text)
{
    // Measuring lays the text out; redraws of the same labels find it here.
    if (!m_currentMetrics || m_metricsDpiX != dpiX() || m_metricsDpiY != dpiY()) {
        m_metricsDpiX = dpiX();
        m_metricsDpiY = dpiY();
        // Cleared before the pointer is taken, because m_currentMetrics points at a value inside
        // this map.
        if (m_textMetrics.size() > 64)
            m_textMetrics.clear();
        m_currentMetrics = &m_textMetrics[m_fontKey + QChar(0x1f) + QString::number(m_metricsDpiX)
                                          + QChar(0x1f) + QString::number(m_metricsDpiY)];
    }
    auto it = m_currentMetrics->constFind(text);
    if (it != m_currentMetrics->constEnd())
        return *it;
    // Past the drawing's budget a text is laid out as empty (and left out of the drawing).
    static const TextMetrics kNoText{};
    // Budget is spent here on a miss only; a text already measured costs nothing. The empty result
    // is not stored, so the same text can still be measured later when there is budget.
    if (!SgDrawBudget::spendText(size_t(text.size())))
        return kNoText;
    if (m_currentMetrics->size() > 20000)
        m_currentMetrics->clear();
    ++m_textMeasurements;
    const QFontMetrics fm = sgFontMetrics(m_painter, m_qFont, m_screenImage);
    TextMetrics m;
    m.box = fm.boundingRect(text);
    m.height = fm.height();
    return *m_currentMetrics->insert(text, m);
}

void SgPainter::textSize(const std::string &s, int *w, int *h)
{
    CALL_STACK_SCOPE("SgPainter::textSize");
    applyFont();
    // The width is one more than the box's own: QRect's right edge is left + width - 1, so left 1
    // and right 40 give 41 for a box 40 wide. The height is the font's line height, the same for
    // any text, not that of the ink.
    const TextMetrics &m = textMetrics(QString::fromStdString(s));
    if (w)
        *w = m.box.right() - m.box.left() + 2;
    if (h)
        *h = m.height;
}

int SgPainter::drawText(int x, int y, const std::string &s)
{
    int nx, ny;
    return drawTextAdvance(x, y, s, &nx, &ny);
}

// The order matters: the budget is spent first, then the recorder may take the text, and Qt draws
// it only when there is no recorder or the recorder declines.
void SgPainter::qtDrawText(const QPoint &at, const QString &text, const QRect &inkBox)
{
    // A text recorded is paid for as one drawn: the record keeps it, and what the record leaves
    // out is left out of the drawing made from it (SgDrawingCache).
    if (!SgDrawBudget::spendText(size_t(text.size())))
        return;
    // While a drawing is recorded its texts are kept as they stand, without Qt's layout.
    if (m_recorder && m_recorder->recordText(m_painter, at, text, inkBox))
        return;
    m_painter->drawText(at, text);
}

// Draws the text at a pixel anchor whose y grows upwards, and returns the font's style. When it
// returns TS_NOTEXT at the first check, nextX and nextY are left untouched, so a caller that reads
// them must set them beforehand.
int SgPainter::drawTextAdvance(int x, int y, const std::string &s, int *nextX, int *nextY)
{
    CALL_STACK_SCOPE("SgPainter::drawTextAdvance");
    applyFont();
    if (!m_font || m_font->style() == TS_NOTEXT || !m_painter->isActive())
        return TS_NOTEXT;
    const QString text = QString::fromStdString(s);
    const QRect box = textMetrics(text).box;
    const int left = box.left(), top = box.top(), right = box.right(), bottom = box.bottom();
    const int w = right - left + 2, h = bottom - top + 2;
    int dx, dy;
    alignText(w, h, bottom, &dx, &dy);
    const double angle = m_font->angle();
    if (angle == 0) {
        // Upright text needs no transform of the painter.
        const int ox = x, oy = m_H - y;
        // The background covers the measured box. With top -10, bottom 2 and BASE_LEFT, dy is -2,
        // so it runs from oy - 10 to oy + 2 while the baseline falls on oy.
        if (!m_font->transparent())
            m_painter->fillRect(QRect(QPoint(ox + dx, oy + top - bottom - dy), QPoint(ox + dx + right - left, oy - dy)),
                                m_font->backColor().toQColor());
        // Subtracting left makes the ink, not the pen position, start at ox + dx.
        qtDrawText(QPoint(ox + dx - left, oy - bottom - dy), text, box);
    } else {
        // With the origin moved to the anchor, the same offsets serve as for upright text. Qt
        // turns clockwise for positive angles, hence the minus sign. The reset afterwards drops
        // the whole transform, so the painter must not carry another one that is needed later.
        m_painter->translate(x, m_H - y);
        m_painter->rotate(-angle);
        if (!m_font->transparent())
            m_painter->fillRect(QRect(QPoint(dx, top - bottom - dy), QPoint(dx + right - left, -dy)),
                                m_font->backColor().toQColor());
        qtDrawText(QPoint(dx - left, -bottom - dy), text, box);
        m_painter->resetTransform();
    }
    if (nextX)
        *nextX = x + dx - left;
    // For upright BASE_LEFT text with top -10 and bottom 2 this is y + 2 + 10 + 2 = y + 14, one
    // box height further up. At any other angle the width of the text takes the place of its
    // height.
    if (nextY)
        *nextY = angle == 0 ? y - dy - top + 2 : y - dy - bottom + (right - left) + 2;
    m_dirty = true;
    return m_font->style();
}

int SgPainter::drawTextWorld(double x, double y, const std::string &s)
{
    int dx, dy;
    toPixels(x, y, &dx, &dy);
    if (m_degenerate)
        return TS_NOTEXT;
    return drawText(dx, dy, s);
}

int SgPainter::drawTextWorldAdvance(double x, double y, const std::string &s, double *nextX,
                                    double *nextY)
{
    CALL_STACK_SCOPE("SgPainter::drawTextWorldAdvance");
    // Zeroed because drawTextAdvance may return without setting them; the position handed back is
    // then that of pixel (0, 0). A degenerate scale returns earlier and leaves nextX and nextY
    // alone.
    int dx, dy, nx = 0, ny = 0;
    toPixels(x, y, &dx, &dy);
    if (m_degenerate)
        return TS_NOTEXT;
    const int style = drawTextAdvance(dx, dy, s, &nx, &ny);
    fromPixels(nx, ny, nextX, nextY);
    return style;
}

// Repeats the placement of drawTextAdvance without drawing: the box is shifted by the same offsets
// and turned by the same angle, and mapRect gives the upright rectangle around the result. A
// change to the placement in one must be made in the other.
void SgPainter::textBounds(double x, double y, const std::string &s, double *xMin, double *xMax,
                           double *yMin, double *yMax)
{
    CALL_STACK_SCOPE("SgPainter::textBounds");
    applyFont();
    const QRect box = textMetrics(QString::fromStdString(s)).box;
    const int w = box.right() - box.left() + 2, h = box.bottom() - box.top() + 2;
    int dx, dy;
    alignText(w, h, box.bottom(), &dx, &dy);
    int ax, ay;
    toPixels(x, y, &ax, &ay);
    QTransform m;
    m.translate(ax, m_H - ay);
    m.rotate(m_font ? -m_font->angle() : 0);
    const QRectF mapped = m.mapRect(QRectF(box.translated(dx - box.left(), -box.bottom() - dy)));
    // Pixel y runs downwards, so the bottom of the mapped box gives yMin and its top yMax. The
    // values are clamped before the subtraction to keep it within int.
    fromPixels(sgTextCoord(mapped.left()), m_H - sgTextCoord(mapped.bottom()), xMin, yMin);
    fromPixels(sgTextCoord(mapped.right()), m_H - sgTextCoord(mapped.top()), xMax, yMax);
}

// Sets the characters one by one clockwise along a circle, centred on angle (degrees,
// counterclockwise from the right). Characters that would exceed maxSpan are dropped from the end.
void SgPainter::drawTextOnArc(double x, double y, double radius, double angle, double maxSpan,
                              const std::string &s)
{
    CALL_STACK_SCOPE("SgPainter::drawTextOnArc");
    applyFont();
    if (!m_font || m_font->style() == TS_NOTEXT || !m_painter->isActive())
        return;
    // The radius is scaled by the x scale alone, so the arc stays a circle in pixels. A radius
    // under one pixel gives 0 and NaN gives a negative number; the next check rejects both, which
    // also keeps R out of a division by zero.
    const int R = sgTextCoord(std::abs(radius * m_scaleX));
    QPoint centre;
    if (R <= 0 || !worldToQtChecked(x, y, &centre))
        return;
    // The whole text is split into characters before the arc takes what fits.
    if (!SgDrawBudget::spendText(s.size()))
        return;
    const QFontMetrics fm = m_painter->fontMetrics();
    const int sp = fm.horizontalAdvance(QLatin1Char(' '));
    // Characters as the reader sees them, not bytes of the UTF-8 text.
    const QString text = QString::fromStdString(s);
    QStringList chars;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int from = 0;
    while (finder.toNextBoundary() > 0) {
        chars << text.mid(from, finder.position() - from);
        from = finder.position();
    }
    const double span = maxSpan * M_PI / 180.0;
    double total = 0;
    QList<int> widths;
    for (const QString &ch : chars) {
        const int wi = fm.horizontalAdvance(ch) + sp;
        // The angle that a chord of this width takes at radius R. With R = 100 and wi = 20 it is
        // about 11.4 degrees, so a maxSpan of 45 holds three such characters (34.3) and stops
        // before the fourth (45.7).
        const double a = 2 * std::atan(wi / (2.0 * R));
        if (total + a > span)
            break;
        total += a;
        widths << wi;
    }
    // Starts half the used angle before the middle: for 34.3 degrees around 90 the text begins at
    // about 107.1 and runs down to 72.9.
    double current = angle * M_PI / 180.0 + total / 2;
    if (current >= 2 * M_PI)
        current -= 2 * M_PI;
    // Runs over widths, not chars, since widths holds only the characters that fitted.
    for (int i = 0; i < widths.size(); ++i) {
        const int wi = widths[i];
        const int hi = wi / 2;
        // Half the width is stepped before the character and the rest after it. Using wi - hi for
        // the second step keeps odd widths whole: 21 splits into 10 and 11.
        current -= std::atan(double(hi) / R);
        const int px = sgTextCoord(centre.x() + R * std::cos(current));
        const int py = sgTextCoord(centre.y() - R * std::sin(current));
        m_painter->translate(px - fm.horizontalAdvance(chars[i]) / 2.0, py + fm.height() / 2.0);
        // A character at the top of the circle (90 degrees) stands upright; one at the right (0
        // degrees) is turned a quarter clockwise.
        m_painter->rotate(90 - current * 180.0 / M_PI);
        // Drawn directly, because qtDrawText would spend the budget a second time.
        m_painter->drawText(QPoint(0, 0), chars[i]);
        m_painter->resetTransform();
        current -= std::atan(double(wi - hi) / R);
    }
    m_dirty = true;
}

// Images.

bool SgPainter::loadImageChannels(const std::string &fileName, SgImageChannels *channels,
                                  QString *message)
{
    CALL_STACK_SCOPE("SgPainter::loadImageChannels");
    return channels && channels->load(fileName, message);
}

// Seventeen significant digits tell any two different doubles apart, so rectangles that differ
// slightly do not share a key. The serial stands for the image.
QString SgPainter::imageKey(const SgImageChannels &image, double x, double y, double w,
                            double h)
{
    return QStringLiteral("sgImage %1 %2 %3 %4 %5")
        .arg(image.serial())
        .arg(x, 0, 'g', 17)
        .arg(y, 0, 'g', 17)
        .arg(w, 0, 'g', 17)
        .arg(h, 0, 'g', 17);
}

void SgPainter::drawImage(const SgImageChannels &image, double x, double y, double w, double h,
                          bool mirrorH, bool mirrorV, int cropTop, int cropBottom, int cropLeft,
                          int cropRight, bool fit, bool noCache, bool smooth)
{
    CALL_STACK_SCOPE("SgPainter::drawImage");
    // World y grows upwards, so y + h is normally the top edge; taking the minimum and maximum
    // below also copes with a reversed axis or a negative size.
    QPoint a, b;
    if (image.isNull() || !m_painter->isActive() || !worldToQtChecked(x, y + h, &a)
        || !worldToQtChecked(x + w, y, &b))
        return;
    const QRect target(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                       QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    const QString key = imageKey(image, x, y, w, h) + (smooth ? QString() : QStringLiteral(" nearest"));
    QPixmap pixmap;
    bool built = false;
    // noCache skips only the lookup: the picture built here still goes into the cache at the end.
    if (noCache || !QPixmapCache::find(key, &pixmap)) {
        const int iw = image.width(), ih = image.height();
        QImage picture(iw, ih, QImage::Format_ARGB32);
        if (picture.isNull())
            return;
        for (int r = 0; r < ih; ++r) {
            QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(ih - 1 - r));
            const size_t o = size_t(r) * size_t(iw);
            for (int c = 0; c < iw; ++c)
                line[c] = (QRgb(image.alpha()[o + c]) << 24) | (QRgb(image.red()[o + c]) << 16)
                    | (QRgb(image.green()[o + c]) << 8) | QRgb(image.blue()[o + c]);
        }
        pixmap = QPixmap::fromImage(picture);
        ++m_imagesBuilt;
        // The crop values are edges in picture pixels, not margins: cropLeft 10 and cropRight 60
        // keep columns 10 to 59. All four at zero mean no crop, but once one is set the others
        // count too, so cropLeft 10 with cropRight 0 draws nothing.
        if (cropTop || cropBottom || cropLeft || cropRight) {
            // On the picture first: the cut may lie anywhere in int, and its extent must not
            // overflow.
            const int left = std::clamp(cropLeft, 0, iw), right = std::clamp(cropRight, 0, iw);
            const int top = std::clamp(cropTop, 0, ih), bottom = std::clamp(cropBottom, 0, ih);
            if (right <= left || bottom <= top)
                return;
            pixmap = pixmap.copy(QRect(left, top, right - left, bottom - top));
        }
        // A picture the size of a target a script sized is made only within a bound; a larger
        // target gets the picture scaled as it is drawn, within the device.
        if (fit && pixmap.size() != target.size()
            && qint64(target.width()) * target.height() <= kFittedImagePixels)
            pixmap = pixmap.scaled(target.size(), Qt::IgnoreAspectRatio,
                                   smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
        built = true;
    }
    QPixmap toDraw = pixmap;
    // The cache keeps the unmirrored picture.
    if (mirrorH || mirrorV)
        toDraw = QPixmap::fromImage(pixmap.toImage().mirrored(mirrorH, mirrorV));
    m_painter->drawPixmap(target, toDraw, toDraw.rect());
    m_dirty = true;
    if (built)
        QPixmapCache::insert(key, pixmap);
}

// Takes x, w, y, h, an order different from drawImage's. The values must equal those the image was
// drawn with, since they form the key.
void SgPainter::uncacheImage(const SgImageChannels &image, double x, double w, double y, double h)
{
    CALL_STACK_SCOPE("SgPainter::uncacheImage");
    QPixmapCache::remove(imageKey(image, x, y, w, h));
}

// Patterns.

QPixmap SgPainter::patternPixmap(const SgPattern &pattern)
{
    CALL_STACK_SCOPE("SgPainter::patternPixmap");
    const QString key = pattern.cacheKey();
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const int w = pattern.width(), h = pattern.height();
    // A pattern without pixels yields one white pixel, which is not cached.
    if (w <= 0 || h <= 0 || !pattern.pixels()) {
        pixmap = QPixmap(1, 1);
        pixmap.fill(Qt::white);
        return pixmap;
    }
    QImage image(w, h, QImage::Format_RGB32);
    for (int r = 0; r < h; ++r) {
        // Pattern rows also run from the bottom up. The top byte is forced to 0xFF because
        // Format_RGB32 expects it, so 0x00FF0000 is stored as 0xFFFF0000.
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(h - 1 - r));
        const quint32 *src = pattern.pixels() + size_t(r) * size_t(w);
        for (int c = 0; c < w; ++c)
            line[c] = 0xFF000000u | src[c];
    }
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// Returns one shared 16 by 16 pattern, a red cross on white: row 3, for instance, is red in
// columns 3 and 12. The pattern owns its pixels, and callers must not delete it.
SgPattern *SgPainter::invalidPattern()
{
    CALL_STACK_SCOPE("SgPainter::invalidPattern");
    // Kept for the rest of the run.
    static SgPattern *const pattern = [] {
        quint32 *pixels = new quint32[16 * 16];
        for (int r = 0; r < 16; ++r) {
            for (int c = 0; c < 16; ++c)
                pixels[r * 16 + c] = (c == r || c == 15 - r) ? 0xFFFF0000u : 0xFFFFFFFFu;
        }
        return new SgPattern("invalidPattern", 16, 16, pixels, true);
    }();
    return pattern;
}
