/*
 * Shows a small image as enlarged cells and lets the mouse edit it. Widget positions become image
 * pixels through pixelAt, and cellRect goes the other way for painting. The pencil, line, fill and
 * erase modes all end in setImagePixel, which writes one pixel, emits mousePainting and repaints
 * only that cell. Image size and zoom together decide the widget size, so a change of either has
 * to reach updateGeometry.
 */
#include "lithologyPatternEditor.h"

#include "callStack.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <utility>
#include <vector>

LithologyPatternEditor::LithologyPatternEditor(QWidget *parent, const QColor &fg, const QColor &bg, int zoom,
                                               int width, int height)
    : QWidget(parent), m_fg(fg), m_bg(bg), m_image(width, height, QImage::Format_ARGB32), m_zoom(qMax(1, zoom))
{
    CALL_STACK_SCOPE("LithologyPatternEditor::LithologyPatternEditor");
    m_image.fill(qRgba(255, 255, 255, 255));
    // The picture is anchored at the top left, so on a resize Qt needs to repaint only the newly
    // exposed area.
    setAttribute(Qt::WA_StaticContents);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void LithologyPatternEditor::setFgColor(const QColor &color)
{
    m_fg = color;
    emit fgColorChanged(color);
}

void LithologyPatternEditor::setBgColor(const QColor &color)
{
    m_bg = color;
    emit bgColorChanged(color);
}

void LithologyPatternEditor::setZoomFactor(int zoom)
{
    zoom = qMax(1, zoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    update();
    updateGeometry();
}

void LithologyPatternEditor::setImage(const QImage &image)
{
    CALL_STACK_SCOPE("LithologyPatternEditor::setImage");
    // The editor keeps its image in ARGB32 because setPixel is given full colours; in an indexed
    // format the same call would expect a colour table index.
    if (image != m_image)
        m_image = image.convertToFormat(QImage::Format_ARGB32);
    // Refits the zoom to the new image: it shrinks while either side exceeds the target, down to
    // 1, then grows while either side is under half of it, up to 16.
    while ((m_image.width() * m_zoom > kDisplayTarget || m_image.height() * m_zoom > kDisplayTarget) && m_zoom > 1)
        setZoomFactor(m_zoom - 1);
    while ((m_image.width() * m_zoom < kDisplayTarget / 2 || m_image.height() * m_zoom < kDisplayTarget / 2) &&
           m_zoom < 16)
        setZoomFactor(m_zoom + 1);
    // Needed even after the loops, since setZoomFactor does nothing when the zoom stays as it was.
    update();
    updateGeometry();
}

void LithologyPatternEditor::clearImage()
{
    m_image.fill(m_bg.rgba());
    update();
}

QSize LithologyPatternEditor::sizeHint() const
{
    // From zoom 3 on, one more pixel makes room for the closing grid line: 16 pixels at zoom 10
    // need 161, with lines at 0, 10, up to 160.
    QSize size = m_image.size() * m_zoom;
    if (m_zoom >= 3)
        size += QSize(1, 1);
    return size;
}

void LithologyPatternEditor::setDrawMode(int tool)
{
    m_mode = tool;
    // Choosing mode 1 forgets the last point, so the first press starts a new chain instead of
    // joining the old one.
    if (tool == 1)
        m_last = QPoint();
}

void LithologyPatternEditor::widthChanged(int width)
{
    resizeImage(QSize(qMax(width, 2), m_image.height()));
}

void LithologyPatternEditor::heightChanged(int height)
{
    resizeImage(QSize(m_image.width(), qMax(height, 2)));
}

void LithologyPatternEditor::resizeImage(const QSize &size)
{
    CALL_STACK_SCOPE("LithologyPatternEditor::resizeImage");
    if (size == m_image.size())
        return;
    // The old picture keeps its top left corner: growth adds white cells at the right and bottom,
    // shrinking crops there.
    QImage grown(size, m_image.format());
    grown.fill(qRgba(255, 255, 255, 255));
    {
        // The inner block ends the painter before the image is handed on.
        QPainter painter(&grown);
        painter.drawImage(QPoint(0, 0), m_image);
    }
    setImage(grown);
}

// Positions less than one cell left of or above the widget still give 0: at zoom 10, x = -9 maps
// to column 0 and x = -10 to column -1.
QPoint LithologyPatternEditor::pixelAt(const QPoint &position) const
{
    // C++ division truncates toward zero, as the mapping asks.
    return QPoint(position.x() / m_zoom, position.y() / m_zoom);
}

QRect LithologyPatternEditor::cellRect(const QPoint &pixel) const
{
    // Leaves the first row and column of each cell to the grid: at zoom 10, pixel 2 covers 21 to
    // 29, between the lines at 20 and 30.
    if (m_zoom >= 3)
        return QRect(pixel.x() * m_zoom + 1, pixel.y() * m_zoom + 1, m_zoom - 1, m_zoom - 1);
    return QRect(pixel.x() * m_zoom, pixel.y() * m_zoom, m_zoom, m_zoom);
}

bool LithologyPatternEditor::setImagePixel(const QPoint &pixel, const QColor &color)
{
    // Callers pass unclipped pixels and rely on this test, so a line or drag may run off the
    // image.
    if (!m_image.rect().contains(pixel))
        return false;
    m_image.setPixel(pixel, color.rgba());
    emit mousePainting();
    update(cellRect(pixel));
    return true;
}

bool LithologyPatternEditor::setPixel(const QPoint &position, const QColor &color)
{
    return setImagePixel(pixelAt(position), color);
}

QColor LithologyPatternEditor::colorAt(const QPoint &position) const
{
    const QPoint pixel = pixelAt(position);
    if (!m_image.rect().contains(pixel))
        return QColor(255, 255, 255);
    QColor color = QColor::fromRgba(m_image.pixel(pixel));
    color.setAlpha(255);
    return color;
}

// Integer line drawing on image pixels. Steep lines are transposed and the ends ordered, so x
// always advances by one and y moves when the error turns negative. From (0,0) to (4,2) the error
// starts at 2 and y runs 0, 0, 1, 1, 2.
void LithologyPatternEditor::drawLine(const QPoint &from, const QPoint &to, const QColor &color)
{
    QPoint a = pixelAt(from);
    QPoint b = pixelAt(to);
    const bool steep = qAbs(b.y() - a.y()) > qAbs(b.x() - a.x());
    if (steep) {
        a = a.transposed();
        b = b.transposed();
    }
    if (a.x() > b.x())
        std::swap(a, b);
    const int dx = b.x() - a.x();
    const int dy = qAbs(b.y() - a.y());
    int error = dx / 2;
    int y = a.y();
    const int step = a.y() < b.y() ? 1 : -1;
    for (int x = a.x(); x <= b.x(); ++x) {
        setImagePixel(steep ? QPoint(y, x) : QPoint(x, y), color);
        error -= dy;
        if (error < 0) {
            y += step;
            error += dx;
        }
    }
}

void LithologyPatternEditor::floodFill(const QPoint &position, const QColor &color)
{
    CALL_STACK_SCOPE("LithologyPatternEditor::floodFill");
    const QPoint start = pixelAt(position);
    if (!m_image.rect().contains(start))
        return;
    // Alpha is ignored in the comparison. If the new colour equalled the target, filled pixels
    // would go on matching and the loop would never end, hence the early return.
    const QRgb target = colorAt(position).rgb() | 0xff000000u;
    if ((color.rgba() | 0xff000000u) == target)
        return;
    auto opaque = [this](const QPoint &p) { return m_image.pixel(p) | 0xff000000u; };
    // An explicit stack: a region can be the whole image.
    std::vector<QPoint> stack{start};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        // A pixel can be pushed by several neighbours; the test on leaving the stack drops those
        // already filled and those outside the image.
        if (!m_image.rect().contains(p) || opaque(p) != target)
            continue;
        setImagePixel(p, color);
        // Pushed in reverse so that right, below, left, above are visited in that order.
        stack.push_back(p + QPoint(0, -1));
        stack.push_back(p + QPoint(-1, 0));
        stack.push_back(p + QPoint(0, 1));
        stack.push_back(p + QPoint(1, 0));
    }
}

void LithologyPatternEditor::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_zoom >= 3) {
        painter.setPen(Qt::gray);
        for (int i = 0; i <= m_image.width(); ++i)
            painter.drawLine(m_zoom * i, 0, m_zoom * i, m_zoom * m_image.height());
        for (int j = 0; j <= m_image.height(); ++j)
            painter.drawLine(0, m_zoom * j, m_zoom * m_image.width(), m_zoom * j);
    }
    for (int i = 0; i < m_image.width(); ++i) {
        for (int j = 0; j < m_image.height(); ++j) {
            const QRect cell = cellRect(QPoint(i, j));
            if (event->region().intersects(cell))
                painter.fillRect(cell, QColor::fromRgba(m_image.pixel(i, j)));
        }
    }
}

void LithologyPatternEditor::mousePressEvent(QMouseEvent *event)
{
    const bool left = event->button() == Qt::LeftButton;
    const QPoint position = event->position().toPoint();
    const QColor &main = left ? m_fg : m_bg;
    switch (m_mode) {
    case 0:
        setPixel(position, main);
        break;
    case 1:
        // Each press in mode 1 is joined to the previous one, giving a chain of segments.
        if (!m_last.isNull())
            drawLine(m_last, position, main);
        setPixel(position, main);
        m_last = position;
        break;
    case 2:
        floodFill(position, main);
        break;
    case 3:
        setPixel(position, left ? m_bg : m_fg);
        break;
    case 4:
        if (left)
            setFgColor(colorAt(position));
        else
            setBgColor(colorAt(position));
        break;
    default:
        break;
    }
}

void LithologyPatternEditor::mouseMoveEvent(QMouseEvent *event)
{
    // For a move event button() is always NoButton, so the held buttons are read instead.
    const bool left = event->buttons() & Qt::LeftButton;
    const QPoint position = event->position().toPoint();
    if (m_mode == 3)
        setPixel(position, left ? m_bg : m_fg);
    else
        setPixel(position, left ? m_fg : m_bg);
    emit mousePainting();
}
