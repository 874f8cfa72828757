/*
 * Connects a Qt widget to a graphic: input events are turned into device pixels, button numbers
 * and modifier flags and passed on, while paint events lay out and redraw the graphic or just
 * flush its painter. Layout is deferred, since setGraphic, relayout and resizeEvent only raise a
 * flag that the next paintEvent acts on. The graphic is borrowed; without one, paint and mouse
 * events are dropped and keys go to QWidget.
 */
#include "sgCanvasWidget.h"

#include "callStack.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgTaskManager.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

SgCanvasWidget::SgCanvasWidget(QWidget *parent) : QWidget(parent)
{
    CALL_STACK_SCOPE("SgCanvasWidget::SgCanvasWidget");
    // The locator and the tips follow the cursor without a button held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The whole widget is painted from the image every time.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SgCanvasWidget::~SgCanvasWidget() = default;

void SgCanvasWidget::setGraphic(SgGraphic *graphic)
{
    CALL_STACK_SCOPE("SgCanvasWidget::setGraphic");
    m_graphic = graphic;
    relayout();
}

void SgCanvasWidget::relayout()
{
    CALL_STACK_SCOPE("SgCanvasWidget::relayout");
    // The update call only schedules a paint, so several requests before it arrives cost one
    // layout.
    m_layoutPending = true;
    update();
}

int SgCanvasWidget::buttonNumber(int qtButton)
{
    CALL_STACK_SCOPE("SgCanvasWidget::buttonNumber");
    switch (qtButton) {
    case Qt::LeftButton:
        return 0;
    case Qt::MiddleButton:
        return 1;
    case Qt::RightButton:
        return 2;
    // Other buttons give -1, which the mouse handlers take as a sign to ignore the event.
    default:
        return -1;
    }
}

SgCanvasWidget::Input SgCanvasWidget::input(const QPointF &pos, Qt::KeyboardModifiers m) const
{
    CALL_STACK_SCOPE("SgCanvasWidget::input");
    // The painter's ratio is preferred to the widget's, so that input lands on the painter's own
    // pixels. At a ratio of 1.5, x = 10.5 becomes 15.75 and then 15. Using floor sends -0.4 to -1,
    // where a plain cast would give 0 and place the point inside.
    const double dpr = m_graphic && m_graphic->painter() ? m_graphic->painter()->devicePixelRatio()
                                                         : devicePixelRatioF();
    return Input{int(std::floor(pos.x() * dpr)), int(std::floor(pos.y() * dpr)), bool(m & Qt::ShiftModifier),
                 bool(m & Qt::ControlModifier), bool(m & Qt::AltModifier)};
}

void SgCanvasWidget::paintEvent(QPaintEvent *)
{
    CALL_STACK_SCOPE("SgCanvasWidget::paintEvent");
    if (!m_graphic)
        return;
    SgPainter *painter = m_graphic->painter();
    painter->setInPaintEvent(true);
    if (m_layoutPending) {
        // Cleared before the work, so a relayout requested while it runs stays pending for the
        // next paint instead of being lost.
        m_layoutPending = false;
        m_graphic->resize();
        // The manager is told after the graphic has its new size and before the redraw.
        if (SgTaskManager *manager = m_graphic->taskManager())
            manager->resized();
        m_graphic->redraw();
    } else {
        painter->flush();
    }
    painter->setInPaintEvent(false);
}

void SgCanvasWidget::resizeEvent(QResizeEvent *event)
{
    CALL_STACK_SCOPE("SgCanvasWidget::resizeEvent");
    QWidget::resizeEvent(event);
    // No update call is needed, as Qt follows a resize with a paint event.
    m_layoutPending = true;
}

void SgCanvasWidget::mouseButton(QMouseEvent *event, bool pressed)
{
    CALL_STACK_SCOPE("SgCanvasWidget::mouseButton");
    const int button = buttonNumber(int(event->button()));
    if (!m_graphic || button < 0)
        return;
    const Input in = input(event->position(), event->modifiers());
    m_graphic->mouseButtonEvent(in.x, in.y, button, pressed, in.shift, in.ctrl, in.alt);
}

void SgCanvasWidget::mousePressEvent(QMouseEvent *event)
{
    CALL_STACK_SCOPE("SgCanvasWidget::mousePressEvent");
    mouseButton(event, true);
}

void SgCanvasWidget::mouseReleaseEvent(QMouseEvent *event)
{
    CALL_STACK_SCOPE("SgCanvasWidget::mouseReleaseEvent");
    mouseButton(event, false);
}

// Qt sends this in place of the second press, so the graphic gets press, release, double click,
// release.
void SgCanvasWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    CALL_STACK_SCOPE("SgCanvasWidget::mouseDoubleClickEvent");
    const int button = buttonNumber(int(event->button()));
    if (!m_graphic || button < 0)
        return;
    const Input in = input(event->position(), event->modifiers());
    m_graphic->mouseDoubleClickEvent(in.x, in.y, button, in.shift, in.ctrl, in.alt);
}

void SgCanvasWidget::mouseMoveEvent(QMouseEvent *event)
{
    CALL_STACK_SCOPE("SgCanvasWidget::mouseMoveEvent");
    if (!m_graphic)
        return;
    const Input in = input(event->position(), event->modifiers());
    m_graphic->mouseMoveEvent(in.x, in.y, in.shift, in.ctrl, in.alt);
}

void SgCanvasWidget::wheelEvent(QWheelEvent *event)
{
    CALL_STACK_SCOPE("SgCanvasWidget::wheelEvent");
    if (!m_graphic)
        return;
    // Fine deltas of high-resolution wheels go as they come: the manager adds them up.
    const QPoint angle = event->angleDelta();
    // Vertical movement wins and horizontal is used only without it: (30, -120) gives -120, and
    // (30, 0) gives 30.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (delta == 0)
        return;
    const Input in = input(event->position(), event->modifiers());
    m_graphic->wheelEvent(in.x, in.y, delta, in.shift, in.ctrl, in.alt);
    event->accept();
}

void SgCanvasWidget::keyPressEvent(QKeyEvent *event)
{
    CALL_STACK_SCOPE("SgCanvasWidget::keyPressEvent");
    if (!m_graphic) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A key has no position, so a null point is passed and only the modifiers are used.
    const Input in = input(QPointF(), event->modifiers());
    m_graphic->keyPressEvent(event->key(), in.shift, in.ctrl, in.alt);
}
