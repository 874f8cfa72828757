#include "liPixeltool.h"

#include "liScreenGrabber.h"
#include "lithologyPrompts.h"
#include "platformSaveFile.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTimerEvent>

#include <cmath>

LiPixeltool::LiPixeltool(QWidget *parent)
    : QWidget(parent)
    , m_grabber(LiScreenGrabber::qtGrabber())
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

LiPixeltool::~LiPixeltool()
{
    releaseKeyboardGrab();
}

void LiPixeltool::setGrabber(LiScreenGrabber *grabber)
{
    m_grabber = grabber ? grabber : LiScreenGrabber::qtGrabber();
}

void LiPixeltool::restartTimer(int &timer, int ms)
{
    if (timer)
        killTimer(timer);
    timer = startTimer(ms);
}

void LiPixeltool::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Capturing costs a screen grab every 30 ms: only while the magnifier can be seen.
    if (!m_captureTimer)
        m_captureTimer = startTimer(30);
}

void LiPixeltool::hideEvent(QHideEvent *event)
{
    if (m_captureTimer) {
        killTimer(m_captureTimer);
        m_captureTimer = 0;
    }
    releaseKeyboardGrab();
    QWidget::hideEvent(event);
}

void LiPixeltool::focusOutEvent(QFocusEvent *event)
{
    releaseKeyboardGrab();
    QWidget::focusOutEvent(event);
}

void LiPixeltool::releaseKeyboardGrab()
{
    if (m_keyboardGrabbed) {
        releaseKeyboard();
        m_keyboardGrabbed = false;
    }
}

void LiPixeltool::grabScreen()
{
    const QPoint cursor = m_grabber->cursorPosition();
    if (!m_liveCapture && cursor == m_lastCursor)
        return;
    const int w = int(std::ceil(double(width()) / m_zoom));
    const int h = int(std::ceil(double(height()) / m_zoom));
    const QRect area(cursor.x() - w / 2, cursor.y() - h / 2, w, h);
    QPixmap shot = w > 0 && h > 0 ? m_grabber->grab(area) : QPixmap();
    if (shot.isNull()) {
        m_captured = QPixmap();
        m_lastCursor = cursor;
        emit grabFailed();
        return;
    }
    {
        QPainter painter(&shot);
        // What lies beyond every screen is shown dark.
        QRegion outside(QRect(QPoint(0, 0), area.size()));
        for (const QRect &screen : m_grabber->screenRects())
            outside -= QRegion(screen.translated(-area.topLeft()));
        for (const QRect &r : outside)
            painter.fillRect(r, palette().color(QPalette::Dark));
        const QLine across(int(0.5 * w - 3), int(0.5 * h), int(0.5 * w + 3), int(0.5 * h));
        const QLine down(int(0.5 * w), int(0.5 * h - 3), int(0.5 * w), int(0.5 * h + 3));
        painter.setPen(QPen(Qt::black, 3));
        painter.drawLine(across);
        painter.drawLine(down);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawLine(across);
        painter.drawLine(down);
    }
    m_captured = shot;
    update();
    m_lastCursor = cursor;
}

void LiPixeltool::drawTextBox(QPainter &painter, const QString &text, Qt::Alignment alignment)
{
    QRect box = painter.boundingRect(rect(), int(alignment), text);
    if (box.left() != 0)
        box.setLeft(box.left() - 10);
    else
        box.setRight(box.right() + 10);
    if (box.top() != 0)
        box.setTop(box.top() - 10);
    else
        box.setBottom(box.bottom() + 10);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(255, 255, 255, 191));
    painter.drawRect(box);
    painter.drawText(box, int(alignment), text);
}

void LiPixeltool::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (!m_captured.isNull()) {
        painter.save();
        painter.scale(m_zoom, m_zoom);
        painter.drawPixmap(0, 0, m_captured);
        painter.restore();
    }
    if (m_gridMode == 1 || m_gridMode == 2) {
        painter.setPen(m_gridMode == 1 ? Qt::black : Qt::white);
        const int step = m_gridSize * m_zoom;
        for (int x = 0; step > 0 && x < width(); x += step)
            painter.drawLine(x, 0, x, height());
        for (int y = 0; step > 0 && y < height(); y += step)
            painter.drawLine(0, y, width(), y);
    }
    QFont font(QStringLiteral("courier"));
    font.setBold(true);
    painter.setFont(font);
    if (m_zoomLabelShown)
        drawTextBox(painter, QStringLiteral("Zoom: x%1").arg(m_zoom), Qt::AlignTop | Qt::AlignRight);
    if (m_gridSizeLabelShown)
        drawTextBox(painter, QStringLiteral("Grid size: %1").arg(m_gridSize), Qt::AlignBottom | Qt::AlignLeft);
    if (m_frozen)
        drawTextBox(painter,
                    QString::asprintf("%8X (%3d,%3d,%3d,%3d)", m_currentPixel, qAlpha(m_currentPixel),
                                      qRed(m_currentPixel), qGreen(m_currentPixel), qBlue(m_currentPixel)),
                    Qt::AlignBottom | Qt::AlignRight);
    if (m_dragging && m_dragStart != m_dragEnd) {
        const QRect r = QRect(QPoint(m_zoom * (m_dragStart.x() / m_zoom), m_zoom * (m_dragStart.y() / m_zoom)),
                              QPoint(m_zoom * (m_dragEnd.x() / m_zoom) - 1, m_zoom * (m_dragEnd.y() / m_zoom) - 1))
                            .normalized();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::red, 3));
        painter.drawRect(r);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(r);
        drawTextBox(painter,
                    QString::asprintf("Rect: x=%d, y=%d, w=%d, h=%d", r.left() / m_zoom, r.top() / m_zoom,
                                      (r.right() - r.left() + 1) / m_zoom, (r.bottom() - r.top() + 1) / m_zoom),
                    Qt::AlignBottom | Qt::AlignLeft);
    }
}

void LiPixeltool::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A hidden magnifier shows nothing: it captures once it is shown.
    if (isVisible())
        grabScreen();
}

void LiPixeltool::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_captureTimer) {
        if (!m_frozen)
            grabScreen();
    } else if (event->timerId() == m_zoomLabelTimer) {
        killTimer(m_zoomLabelTimer);
        m_zoomLabelTimer = 0;
        m_zoomLabelShown = false;
        update();
    } else if (event->timerId() == m_gridSizeLabelTimer) {
        killTimer(m_gridSizeLabelTimer);
        m_gridSizeLabelTimer = 0;
        m_gridSizeLabelShown = false;
    }
}

void LiPixeltool::mousePressEvent(QMouseEvent *event)
{
    if (m_frozen) {
        m_dragging = true;
        m_dragStart = m_dragEnd = event->position().toPoint();
    }
}

void LiPixeltool::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (m_dragging)
        m_dragEnd = p;
    const QPoint pixel(p.x() / m_zoom, p.y() / m_zoom);
    if (!m_captured.isNull() && QRect(QPoint(0, 0), m_captured.size()).contains(pixel)) {
        m_currentPixel = m_captured.toImage().convertToFormat(QImage::Format_ARGB32).pixel(pixel);
        update();
    }
}

void LiPixeltool::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

void LiPixeltool::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Space: toggleFreeze(); break;
    case Qt::Key_Plus: setZoom(m_zoom + 1); break;
    case Qt::Key_Minus: setZoom(m_zoom - 1); break;
    case Qt::Key_A: m_liveCapture = !m_liveCapture; break;
    case Qt::Key_C:
        if (control)
            copyToClipboard();
        break;
    case Qt::Key_G: toggleGrid(); break;
    case Qt::Key_S:
        if (control) {
            releaseKeyboardGrab();
            saveToFile();
        }
        break;
    case Qt::Key_PageUp: setGridSize(m_gridSize + 1); break;
    case Qt::Key_PageDown: setGridSize(m_gridSize - 1); break;
    case Qt::Key_Control:
        grabKeyboard();
        m_keyboardGrabbed = true;
        break;
    default: QWidget::keyPressEvent(event); return;
    }
}

void LiPixeltool::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        releaseKeyboardGrab();
    else
        QWidget::keyReleaseEvent(event);
}

void LiPixeltool::setZoom(int zoom)
{
    if (zoom <= 0)
        return;
    m_zoom = zoom;
    // A capture now, even when the cursor has not moved.
    const bool live = m_liveCapture;
    m_liveCapture = true;
    grabScreen();
    m_liveCapture = live;
    m_dragStart = m_dragEnd = QPoint();
    m_zoomLabelShown = true;
    restartTimer(m_zoomLabelTimer, 5000);
    update();
}

void LiPixeltool::setGridSize(int gridSize)
{
    if (m_gridMode == 0 || gridSize <= 0)
        return;
    m_gridSize = gridSize;
    m_gridSizeLabelShown = true;
    restartTimer(m_gridSizeLabelTimer, 5000);
    update();
}

void LiPixeltool::toggleGrid()
{
    m_gridMode = (m_gridMode + 1) % 3;
    update();
}

void LiPixeltool::toggleFreeze()
{
    m_frozen = !m_frozen;
    if (!m_frozen)
        m_dragStart = m_dragEnd = QPoint();
}

void LiPixeltool::setZoomVisible(bool visible)
{
    m_zoomLabelShown = visible;
    update();
}

void LiPixeltool::copyToClipboard()
{
    QApplication::clipboard()->setPixmap(m_captured);
}

void LiPixeltool::saveToFile()
{
    const bool frozen = m_frozen;
    m_frozen = true;
    QString name = LithologyPrompts::instance()->saveFileName(this, QStringLiteral("Save as image"), QString(),
                                                              QStringLiteral("*.png"));
    if (!name.isEmpty()) {
        if (!name.endsWith(QLatin1String(".png")))
            name += QLatin1String(".png");
        QString message;
        if (!platformWriteFile(name, [this](QIODevice *out) { return m_captured.save(out, "PNG"); }, &message))
            LithologyPrompts::instance()->warning(this, QStringLiteral("Save as image"), message);
    }
    m_frozen = frozen;
}

void LiPixeltool::increaseGridSize()
{
    setGridSize(m_gridSize + 1);
}

void LiPixeltool::decreaseGridSize()
{
    setGridSize(m_gridSize - 1);
}

void LiPixeltool::increaseZoom()
{
    setZoom(m_zoom + 1);
}

void LiPixeltool::decreaseZoom()
{
    setZoom(m_zoom - 1);
}
