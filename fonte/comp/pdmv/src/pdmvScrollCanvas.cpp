#include "pdmvScrollCanvas.h"

#include "callStack.h"
#include "pdmvCanvas.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgTransformation.h"

#include <QResizeEvent>

#include <algorithm>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>

PdmvScrollCanvas::PdmvScrollCanvas(QWidget *parent) : QAbstractScrollArea(parent), m_canvas(new PdmvCanvas)
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::PdmvScrollCanvas");
    QVBoxLayout *layout = new QVBoxLayout(viewport());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_canvas);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &PdmvScrollCanvas::verticalOffsetChanged);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &PdmvScrollCanvas::horizontalOffsetChanged);
}

PdmvScrollCanvas::~PdmvScrollCanvas()
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::~PdmvScrollCanvas");
}

void PdmvScrollCanvas::setGraphic(SgGraphic *graphic, bool owned)
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::setGraphic");
    m_canvas->setGraphic(graphic, owned);
    if (graphic)
        updateScrollBars();
    m_canvas->update();
}

void PdmvScrollCanvas::canvasDeviceSize(int *w, int *h) const
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::canvasDeviceSize");
    SgGraphic *graphic = m_canvas->graphic();
    if (graphic) {
        graphic->painter()->deviceSize(w, h);
        return;
    }
    *w = m_canvas->width();
    *h = m_canvas->height();
}

void PdmvScrollCanvas::deviceRect(int *w, int *h, int *x1, int *y1) const
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::deviceRect");
    int left = 0, right = -1, bottom = 0, top = -1;
    if (SgGraphic *graphic = m_canvas->graphic())
        graphic->transformation()->deviceRect(&left, &right, &bottom, &top);
    *w = right - left + 1;
    *h = top - bottom + 1;
    if (x1)
        *x1 = left;
    if (y1)
        *y1 = bottom;
}

void PdmvScrollCanvas::pageWithoutBars(int W, int H, int *w, int *h) const
{
    // A graphic that fits the view without scroll bars needs none, also while the bars shown
    // before still take their room (they go once their ranges are empty).
    const double ratio = m_canvas->graphic() ? m_canvas->graphic()->painter()->devicePixelRatio() : 1.0;
    const QSize room = maximumViewportSize() * ratio;
    if (W <= room.width() && H <= room.height()) {
        *w = std::max(*w, W);
        *h = std::max(*h, H);
    }
}

void PdmvScrollCanvas::setScrollBar(QScrollBar *bar, int page, int total, int value)
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::setScrollBar");
    m_updating = true;
    if (page >= total) {
        bar->setRange(0, 0);
    } else {
        bar->setRange(0, total - page);
        bar->setPageStep(page);
        bar->setSingleStep(page <= 10 ? 1 : page / 10);
        bar->setValue(value);
    }
    m_updating = false;
}

void PdmvScrollCanvas::updateScrollBars()
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::updateScrollBars");
    if (!m_canvas->graphic())
        return;
    int W = 0, H = 0, x1 = 0, y1 = 0, w = 0, h = 0;
    deviceRect(&W, &H, &x1, &y1);
    canvasDeviceSize(&w, &h);
    pageWithoutBars(W, H, &w, &h);
    setScrollBar(verticalScrollBar(), h, H, y1 + H - h);
    setScrollBar(horizontalScrollBar(), w, W, -x1);
    // Scrolling keeps the origin (counted from the top) on the bars' values. A layout draws an
    // origin past the new range at the range's end, and the bar clamps there, but the origin kept
    // its value: the next scroll moved it by the bar's step from there, and the picture stayed
    // off the bar's place by the clamp. The origin goes where the bar went.
    SgGraphic *graphic = m_canvas->graphic();
    bool fromTop = false;
    const int originY = graphic->originY(fromTop);
    const int barY = verticalScrollBar()->maximum() > 0 ? verticalScrollBar()->value() : originY;
    const int barX = horizontalScrollBar()->maximum() > 0 ? horizontalScrollBar()->value() : graphic->originX();
    if (fromTop && (barY != originY || barX != graphic->originX())) {
        graphic->moveOrigin(barX, barY, true);
        m_canvas->setFullRepaint(true);
        m_canvas->invalidateLayers();
        m_canvas->update();
    }
}

void PdmvScrollCanvas::storePosition(QScrollBar *bar, int value, double *position)
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::storePosition");
    if (m_updating || m_restoring)
        return;
    const int range = bar->maximum() - bar->minimum();
    // An empty range has no fraction: the position is the start.
    *position = range > 0 ? double(value) / double(range) : 0.0;
}

void PdmvScrollCanvas::verticalOffsetChanged(int value)
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::verticalOffsetChanged");
    storePosition(verticalScrollBar(), value, &m_verticalPosition);
}

void PdmvScrollCanvas::horizontalOffsetChanged(int value)
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::horizontalOffsetChanged");
    storePosition(horizontalScrollBar(), value, &m_horizontalPosition);
}

void PdmvScrollCanvas::restorePosition(QScrollBar *bar, double position)
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::restorePosition");
    const int range = bar->maximum() - bar->minimum();
    // Rounded: value / range * range can fall just short of value, and truncating it moved the
    // canvas up a pixel at every relayout.
    const QScopedValueRollback<bool> restoring(m_restoring, true);
    if (range > 0)
        bar->setValue(qRound(double(range) * position));
}

void PdmvScrollCanvas::restoreVerticalPosition()
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::restoreVerticalPosition");
    restorePosition(verticalScrollBar(), m_verticalPosition);
}

void PdmvScrollCanvas::restoreHorizontalPosition()
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::restoreHorizontalPosition");
    restorePosition(horizontalScrollBar(), m_horizontalPosition);
}

void PdmvScrollCanvas::scrollContentsBy(int dx, int dy)
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::scrollContentsBy");
    // The viewport is not scrolled: the graphic's origin moves instead.
    SgGraphic *graphic = m_canvas->graphic();
    if (!graphic || m_updating)
        return;
    bool fromTop = false;
    const int originY = graphic->originY(fromTop);
    graphic->moveOrigin(graphic->originX() - dx, originY - dy, true);
    m_canvas->setFullRepaint(true);
    m_canvas->invalidateLayers();
    m_canvas->update();
}

void PdmvScrollCanvas::updateAfterResize()
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::updateAfterResize");
    SgGraphic *graphic = m_canvas->graphic();
    if (!graphic)
        return;
    graphic->resize();
    updateScrollBars();
    restoreVerticalPosition();
    restoreHorizontalPosition();
    int W = 0, H = 0;
    deviceRect(&W, &H, nullptr, nullptr);
    const bool x = m_virtualWidth != 0 && m_virtualWidth < W;
    const bool y = m_virtualHeight != 0 && m_virtualHeight < H;
    if (x || y)
        emit virtualCanvasExtended(x, y);
}

void PdmvScrollCanvas::resizeEvent(QResizeEvent *event)
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::resizeEvent");
    QAbstractScrollArea::resizeEvent(event);
    // The canvas takes the viewport's size before the graphic is laid out on it.
    if (QLayout *layout = viewport()->layout())
        layout->activate();
    updateAfterResize();
}

int PdmvScrollCanvas::setVirtualWidth(int width)
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::setVirtualWidth");
    SgGraphic *graphic = m_canvas->graphic();
    if (!graphic)
        return 0;
    // Kept as the graphic keeps it, so that callers comparing sizes see the size in use.
    m_virtualWidth = std::clamp(width, 0, SgGraphic::kMaxVirtualSize);
    graphic->setVirtualSize(m_virtualWidth, m_virtualHeight);
    // The bar goes to the start below: the origin goes with it, or the two disagree from then on.
    bool fromTop = false;
    const int originY = graphic->originY(fromTop);
    graphic->setOrigin(0, originY, fromTop);
    graphic->resize();
    int W = 0, H = 0, w = 0, h = 0;
    deviceRect(&W, &H, nullptr, nullptr);
    canvasDeviceSize(&w, &h);
    pageWithoutBars(W, H, &w, &h);
    setScrollBar(horizontalScrollBar(), w, W, 0);
    m_canvas->setFullRepaint(true);
    m_canvas->update();
    if (width != 0 && width < W)
        emit virtualCanvasExtended(true, false);
    return W;
}

int PdmvScrollCanvas::setVirtualHeight(int height)
{
    CALL_STACK_SCOPE("PdmvScrollCanvas::setVirtualHeight");
    SgGraphic *graphic = m_canvas->graphic();
    if (!graphic)
        return 0;
    m_virtualHeight = std::clamp(height, 0, SgGraphic::kMaxVirtualSize);
    graphic->setVirtualSize(m_virtualWidth, m_virtualHeight);
    // The bar goes to the top below: so does the origin (counted from the top, as scrolling does).
    graphic->setOrigin(graphic->originX(), 0, true);
    graphic->resize();
    int W = 0, H = 0, w = 0, h = 0;
    deviceRect(&W, &H, nullptr, nullptr);
    canvasDeviceSize(&w, &h);
    pageWithoutBars(W, H, &w, &h);
    setScrollBar(verticalScrollBar(), h, H, 0);
    m_canvas->setFullRepaint(true);
    m_canvas->update();
    if (height != 0 && height < H)
        emit virtualCanvasExtended(false, true);
    return H;
}
