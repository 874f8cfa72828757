/*
 * Qt widget that shows one SgGraphic and passes resize, mouse, wheel and key events on to it,
 * after turning widget positions into device pixels. Painting either copies the image already
 * drawn or draws anew, through the layer buffers if there are any; m_laidOut, m_imageDrawn and
 * m_fullRepaint decide which. Without a graphic most handlers fall back to QWidget. Pointer moves
 * also report plot coordinates, and dropped local files are announced by a signal.
 */
#include "pdmvCanvas.h"

#include "callStack.h"
#include "luaEventSwitch.h"
#include "pdmvDisplay.h"
#include "sgBrush.h"
#include "sgCanvasWidget.h"
#include "sgDrawBudget.h"
#include "sgGraphic.h"
#include "sgLayerBuffer.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgTaskManager.h"

#include <QDragEnterEvent>
#include <QScopeGuard>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QUrl>
#include <QWheelEvent>

#include <cmath>
#include <vector>

namespace {

// The event-processing switch is off for the duration of a drawing and back as it was after.
class PdmvCanvasEventSwitchOff
{
public:
    PdmvCanvasEventSwitchOff() : m_previous(luaAllowEventProcessing()) { luaSetAllowEventProcessing(false); }
    ~PdmvCanvasEventSwitchOff() { luaSetAllowEventProcessing(m_previous); }

private:
    bool m_previous;
};
} // namespace

PdmvCanvasPreDraw::~PdmvCanvasPreDraw() = default;

PdmvCanvas::PdmvCanvas(QWidget *parent) : QWidget(parent)
{
    CALL_STACK_SCOPE("PdmvCanvas::PdmvCanvas");
    // Without tracking, Qt sends move events just while a button is held, and the coordinate
    // read-out would stop between clicks.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setEnabled(true);
    setAcceptDrops(true);
    // Key events go to the focus widget, so a click on the canvas is what lets keyPressEvent()
    // receive them.
    setFocusPolicy(Qt::ClickFocus);
}

PdmvCanvas::~PdmvCanvas()
{
    CALL_STACK_SCOPE("PdmvCanvas::~PdmvCanvas");
    if (m_ownsGraphic)
        delete m_graphic;
}

void PdmvCanvas::setGraphic(SgGraphic *graphic, bool owned)
{
    CALL_STACK_SCOPE("PdmvCanvas::setGraphic");
    // The same graphic again changes nothing but ownership. Without this early return an owned
    // graphic would be deleted and then kept in use.
    if (graphic == m_graphic) {
        m_ownsGraphic = owned;
        return;
    }
    if (m_ownsGraphic)
        delete m_graphic;
    m_graphic = graphic;
    m_ownsGraphic = owned;
    m_laidOut = false;
    m_imageDrawn = false;
    // Tells Qt not to erase the background, since the graphic paints the whole widget. It is
    // switched off again when there is no graphic.
    setAttribute(Qt::WA_OpaquePaintEvent, m_graphic != nullptr);
    updateGeometry();
    // A hidden widget is not laid out here; m_laidOut stays false and the first paintEvent() does
    // it.
    if (m_graphic && isVisible()) {
        m_graphic->resize();
        m_laidOut = true;
    }
    update();
}

void PdmvCanvas::applyPaletteColors(QPalette::ColorGroup group, bool force)
{
    CALL_STACK_SCOPE("PdmvCanvas::applyPaletteColors");
    if (!m_graphic || !m_graphic->style())
        return;
    const QColor fore = palette().color(group, foregroundRole());
    const QColor back = palette().color(group, backgroundRole());
    SgStyle *style = m_graphic->style();
    // A pen or brush that reports changes of its own keeps its colour unless force is set. The
    // foreground goes to the pen and the background to the brush; no repaint is requested here.
    if (SgPen *pen = style->pen()) {
        if (force || !pen->hasChanges())
            pen->setColor(SgColor(uchar(fore.red()), uchar(fore.green()), uchar(fore.blue())));
    }
    if (SgBrush *brush = style->brush()) {
        if (force || !brush->hasChanges())
            brush->setFgColor(SgColor(uchar(back.red()), uchar(back.green()), uchar(back.blue())));
    }
}

QSize PdmvCanvas::sizeHint() const
{
    CALL_STACK_SCOPE("PdmvCanvas::sizeHint");
    // A size of -1 by -1 is Qt's invalid size and means no preference.
    if (!m_graphic)
        return QSize(-1, -1);
    int w = 0, h = 0;
    m_graphic->getMinimumSizePIXELS(w, h);
    return QSize(w, h);
}

QSize PdmvCanvas::minimumSizeHint() const
{
    CALL_STACK_SCOPE("PdmvCanvas::minimumSizeHint");
    // Sharing the hint keeps layouts from shrinking the canvas below the graphic's minimum.
    return sizeHint();
}

void PdmvCanvas::invalidateLayers()
{
    CALL_STACK_SCOPE("PdmvCanvas::invalidateLayers");
    if (!m_layerBuffers)
        return;
    // Marking the buffers does not repaint. paintEvent() reaches them when m_fullRepaint is set or
    // no image has been drawn yet; otherwise it copies the old image.
    for (SgLayerBuffer *buffer : *m_layerBuffers)
        buffer->setStale();
}

void PdmvCanvas::paintEvent(QPaintEvent *event)
{
    CALL_STACK_SCOPE("PdmvCanvas::paintEvent");
    if (!m_graphic) {
        QWidget::paintEvent(event);
        return;
    }
    SgPainter *painter = m_graphic->painter();
    painter->setInPaintEvent(true);
    // Nothing computed while painting may run the event loop (and so paint again, or change
    // what is being painted); a nested paint leaves the flag as it found it.
    const bool eventsAllowed = processEventsAllowed;
    processEventsAllowed = false;
    const auto restoreEvents = qScopeGuard([eventsAllowed]() { processEventsAllowed = eventsAllowed; });
    // Catches a graphic that was set while the widget was hidden. The new layout makes the old
    // image useless, so m_imageDrawn is cleared and the branch below draws.
    if (!m_laidOut) {
        updateGeometry();
        m_graphic->resize();
        m_laidOut = true;
        m_imageDrawn = false;
    }
    // A plain expose, for example after another window moved away, needs no drawing: the finished
    // image is copied to the widget. This takes all three conditions, so a pending full repaint or
    // a fresh layout skips it.
    if (!m_fullRepaint && m_imageDrawn && painter->screenImage()) {
        painter->flush();
    } else {
        // One budget for the whole paint, whatever the number of layers.
        const SgDrawBudget drawBudget(m_graphic);
        // Runs before both ways of drawing, and not at all when the image is merely copied.
        if (m_preDraw)
            m_preDraw->preDraw(m_graphic);
        if (m_layerBuffers) {
            // One copy to the widget at the end, whatever the number of layers.
            m_graphic->deferFlush();
            {
                PdmvCanvasEventSwitchOff switchOff;
                for (SgLayerBuffer *buffer : *m_layerBuffers)
                    m_graphic->drawLayer(buffer, true);
            }
            m_graphic->endDeferFlush();
            // Drawn after the layers, so that what the current task shows lies over them.
            m_graphic->drawTaskManager();
        } else {
            m_graphic->redraw();
        }
        m_imageDrawn = true;
    }
    // The request counts for one paint; the next one may copy the image again.
    m_fullRepaint = false;
    painter->setInPaintEvent(false);
    event->accept();
}

void PdmvCanvas::resizeEvent(QResizeEvent *event)
{
    CALL_STACK_SCOPE("PdmvCanvas::resizeEvent");
    if (!m_graphic) {
        QWidget::resizeEvent(event);
        return;
    }
    m_graphic->resize();
    m_laidOut = true;
    // The image has the old size, so the next paint must draw.
    m_imageDrawn = false;
    event->accept();
}

void PdmvCanvas::devicePosition(const QPointF &pos, int *x, int *y) const
{
    CALL_STACK_SCOPE("PdmvCanvas::devicePosition");
    // Rounds down after scaling: at ratio 1.5, position 10.5 gives 15.75 and so pixel 15. A plain
    // cast would turn -0.6 into 0 and count a point just outside the edge as inside; floor gives
    // -1.
    const double ratio = m_graphic ? m_graphic->painter()->devicePixelRatio() : devicePixelRatioF();
    *x = int(std::floor(pos.x() * ratio));
    *y = int(std::floor(pos.y() * ratio));
}

bool PdmvCanvas::mouseButton(QMouseEvent *event, bool pressed)
{
    CALL_STACK_SCOPE("PdmvCanvas::mouseButton");
    const int button = SgCanvasWidget::buttonNumber(event->button());
    // False tells the press and release handlers to pass the event to QWidget, both without a
    // graphic and for a button that has no number.
    if (!m_graphic || button < 0)
        return false;
    int x = 0, y = 0;
    devicePosition(event->position(), &x, &y);
    const Qt::KeyboardModifiers m = event->modifiers();
    m_graphic->mouseButtonEvent(x, y, button, pressed, m & Qt::ShiftModifier, m & Qt::ControlModifier,
                                m & Qt::AltModifier);
    event->accept();
    return true;
}

void PdmvCanvas::mousePressEvent(QMouseEvent *event)
{
    CALL_STACK_SCOPE("PdmvCanvas::mousePressEvent");
    if (!mouseButton(event, true))
        QWidget::mousePressEvent(event);
}

void PdmvCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    CALL_STACK_SCOPE("PdmvCanvas::mouseReleaseEvent");
    if (!mouseButton(event, false))
        QWidget::mouseReleaseEvent(event);
}

void PdmvCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    CALL_STACK_SCOPE("PdmvCanvas::mouseDoubleClickEvent");
    if (!m_graphic) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const int button = SgCanvasWidget::buttonNumber(event->button());
    // Unlike a single press, a double click with an unnumbered button is still accepted and goes
    // no further.
    if (button >= 0) {
        int x = 0, y = 0;
        devicePosition(event->position(), &x, &y);
        const Qt::KeyboardModifiers m = event->modifiers();
        m_graphic->mouseDoubleClickEvent(x, y, button, m & Qt::ShiftModifier, m & Qt::ControlModifier,
                                         m & Qt::AltModifier);
    }
    event->accept();
}

void PdmvCanvas::mouseMoveEvent(QMouseEvent *event)
{
    CALL_STACK_SCOPE("PdmvCanvas::mouseMoveEvent");
    if (!m_graphic) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    int x = 0, y = 0;
    devicePosition(event->position(), &x, &y);
    const Qt::KeyboardModifiers m = event->modifiers();
    m_graphic->mouseMoveEvent(x, y, m & Qt::ShiftModifier, m & Qt::ControlModifier, m & Qt::AltModifier);
    // Comes after the graphic has handled the move and uses the same device pixels. The null check
    // above also covers coordinateReadOut(), which has none.
    coordinateReadOut(x, y);
    event->accept();
}

void PdmvCanvas::coordinateReadOut(int x, int y)
{
    CALL_STACK_SCOPE("PdmvCanvas::coordinateReadOut");
    SgPlotArea *area = dynamic_cast<SgPlotArea *>(m_graphic->findArea("generalPlotAreaOverlay"));
    if (!area)
        return;
    int h = 0;
    m_graphic->painter()->deviceSize(nullptr, &h);
    double xValue = 0;
    std::vector<double> yValues;
    // The plot area counts rows from the bottom, the widget from the top: with a height of 400, y
    // = 0 becomes 399 and y = 399 becomes 0. Of several y values just the first is reported.
    if (area->processEvent(x, h - y - 1, &xValue, &yValues, m_graphic->painter()) && !yValues.empty())
        emit changeCoordStatusTip(xValue, yValues.front());
}

void PdmvCanvas::wheelEvent(QWheelEvent *event)
{
    CALL_STACK_SCOPE("PdmvCanvas::wheelEvent");
    if (!m_graphic) {
        QWidget::wheelEvent(event);
        return;
    }
    int x = 0, y = 0;
    devicePosition(event->position(), &x, &y);
    const Qt::KeyboardModifiers m = event->modifiers();
    // Only the vertical part of the wheel movement is passed on; an ordinary mouse gives 120 per
    // notch.
    m_graphic->wheelEvent(x, y, event->angleDelta().y(), m & Qt::ShiftModifier, m & Qt::ControlModifier,
                          m & Qt::AltModifier);
    event->accept();
}

void PdmvCanvas::keyPressEvent(QKeyEvent *event)
{
    CALL_STACK_SCOPE("PdmvCanvas::keyPressEvent");
    if (!m_graphic) {
        QWidget::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers m = event->modifiers();
    m_graphic->keyPressEvent(event->key(), m & Qt::ShiftModifier, m & Qt::ControlModifier, m & Qt::AltModifier);
    // Accepted whatever the graphic did with it, so parent widgets do not see the key.
    event->accept();
}

void PdmvCanvas::dragEnterEvent(QDragEnterEvent *event)
{
    CALL_STACK_SCOPE("PdmvCanvas::dragEnterEvent");
    // Any list of addresses is accepted while dragging; dropEvent() does the sorting into local
    // and remote.
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PdmvCanvas::dragMoveEvent(QDragMoveEvent *event)
{
    CALL_STACK_SCOPE("PdmvCanvas::dragMoveEvent");
    // Same test as on entry, so the answer does not change as the pointer moves.
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PdmvCanvas::dropEvent(QDropEvent *event)
{
    CALL_STACK_SCOPE("PdmvCanvas::dropEvent");
    // Only local files: a remote address is no path of this machine.
    const QList<QUrl> urls = event->mimeData()->urls();
    // One signal per local file: two files and a web address dropped together give two signals.
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            emit receiveElement(url.toLocalFile());
    }
    event->acceptProposedAction();
}
