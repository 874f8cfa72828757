/*
 * Keeps the value tips of a mouse locator inside the visible part of a scrolled canvas. The base
 * task makes the tips, then createTips swaps those whose device position falls outside the
 * viewport for tips placed in the plot area. placeAxisTip positions a tip against the viewport
 * edges and reads the m_movedTips and m_tipHeight that createTips sets. Mouse moves reach the base
 * task unless the pointer is past the limit guideline of the area under it.
 */
#include "pdmvTaskWellLocator.h"

#include "callStack.h"
#include "pdmvScrollCanvas.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgDefs.h"
#include "sgGraphic.h"
#include "sgGuideline.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgTip.h"
#include "sgTransformation.h"

#include <QScrollBar>

#include <cstring>

pdmvTaskWellLocator::pdmvTaskWellLocator(PdmvScrollCanvas *scrollCanvas, SgGraphic *graphic, SgPainter *painter)
    : SgtLocatorTask(graphic, painter), m_scrollCanvas(scrollCanvas), m_graphic(graphic), m_painter(painter)
{
    CALL_STACK_SCOPE("pdmvTaskWellLocator::pdmvTaskWellLocator");
    setTipPlacement(false, false);
}

pdmvTaskWellLocator::~pdmvTaskWellLocator()
{
    CALL_STACK_SCOPE("pdmvTaskWellLocator::~pdmvTaskWellLocator");
}

// Asks the base task first, then searches the log header areas for the one that holds this very
// axis, compared by pointer. The static_cast relies on the class name test just before it. Null
// means that no header contains the axis.
SgTip *pdmvTaskWellLocator::tipInAxisArea(SgAxe *axe)
{
    CALL_STACK_SCOPE("pdmvTaskWellLocator::tipInAxisArea");
    if (SgTip *tip = SgtLocatorTask::tipInAxisArea(axe))
        return tip;
    if (!m_graphic || !axe)
        return nullptr;
    for (SgArea *a : m_graphic->areas()) {
        if (std::strcmp(a->className(), "SglLogAxeArea") != 0)
            continue;
        auto *header = static_cast<SgAxeArea *>(a);
        for (int i = 0; i < header->numAxes(); ++i) {
            if (header->axe(i) == axe)
                return tipInAxisAreaAt(header, axe, i);
        }
    }
    return nullptr;
}

// Pushes the tip's own transformation so that toPixels reads its position in the right
// coordinates; the pop must stay paired with it. On false, x and y are left untouched, so callers
// must test the result first.
bool pdmvTaskWellLocator::tipDevicePoint(SgTip *tip, int *x, int *y)
{
    CALL_STACK_SCOPE("pdmvTaskWellLocator::tipDevicePoint");
    SgTransformation *t = tip ? tipTransformation(tip) : nullptr;
    if (!t || !m_painter)
        return false;
    m_painter->pushTransformation(t);
    m_painter->toPixels(tip->x(), tip->y(), x, y);
    m_painter->popTransformation();
    return true;
}

void pdmvTaskWellLocator::createTips(SgPlotArea *area)
{
    CALL_STACK_SCOPE("pdmvTaskWellLocator::createTips");
    SgtLocatorTask::createTips(area);
    if (!area || std::strcmp(area->className(), "SgPlotArea") != 0 || !m_scrollCanvas)
        return;
    const std::vector<SgTip *> &made = tips();
    int x = 0, y = 0;
    // Tip 0 belongs to the x axis. It is replaced only when the canvas can scroll sideways and the
    // tip lies left of device column 0.
    if (m_scrollCanvas->horizontalScrollBar()->maximum() != 0 && !made.empty() && area->xAxe()
        && tipDevicePoint(made[0], &x, &y) && x < 0)
        replaceTip(0, tipInPlotArea(area, area->xAxe()));
    if (m_scrollCanvas->verticalScrollBar()->maximum() != 0) {
        m_movedTips = 0;
        const int visible = m_scrollCanvas->verticalScrollBar()->pageStep();
        const std::vector<SgAxe *> &axes = area->axes();
        // Slot 0 is the x axis tip, so slot n pairs with axes[n - 1]: with three axes, slot 3 uses
        // axes[2]. The second bound keeps that index valid.
        for (size_t slot = 1; slot < made.size() && slot <= axes.size(); ++slot) {
            SgTip *tip = made[slot];
            if (!tip)
                continue;
            if (m_tipHeight == 0)
                m_tipHeight = m_painter->sizeToPixelsY(tip->height(), tip->sizeUnit() == MM);
            if (tipDevicePoint(tip, &x, &y) && y > visible) {
                replaceTip(slot, tipInPlotArea(area, axes[slot - 1]));
                ++m_movedTips;
            }
        }
    }
    m_tipHeight = 0;
}

void pdmvTaskWellLocator::placeAxisTip(SgTip *tip, SgAxe *axe, double position)
{
    CALL_STACK_SCOPE("pdmvTaskWellLocator::placeAxisTip");
    if (!tip || !axe || !m_painter || !m_scrollCanvas) {
        SgtLocatorTask::placeAxisTip(tip, axe, position);
        return;
    }
    SgTransformation *t = tipTransformation(tip);
    if (t)
        m_painter->pushTransformation(t);
    double wx = 0, wy = 0;
    if (axe->direction() == SgAxe::VERTICAL) {
        const int edge = m_painter->mmToPixelsX(1.0);
        m_painter->fromPixels(edge, 0, &wx, &wy);
        double x = wx;
        // The threshold is 5% of the visible width: with a page step of 800 it is 40 pixels, so an
        // edge of 4 takes the given position instead of the edge.
        if (edge < 0.05 * m_scrollCanvas->horizontalScrollBar()->pageStep()) {
            x = position;
            tip->setAlign(WEST);
        } else {
            tip->setAlign(axe->axeInvScale() ? WEST : EAST);
        }
        tip->setPos(x, 0, true, false);
    } else {
        // Every moved tip takes one and a half tip heights off the bottom row, which stacks them
        // with gaps. With a page step of 600, two moved tips and a height of 20, the row is 600 -
        // 40 - 20 = 540.
        const double row = m_scrollCanvas->verticalScrollBar()->pageStep() - m_movedTips * m_tipHeight
                           - 0.5 * m_movedTips * m_tipHeight;
        m_painter->fromPixels(0, int(row), &wx, &wy);
        tip->setAlign(axe->axeInvScale() ? SOUTH : NORTH);
        tip->setPos(0, wy, false, true);
    }
    if (t)
        m_painter->popTransformation();
}

void pdmvTaskWellLocator::mouseMoveEvent(int x, int y, bool shift, bool control, bool alt)
{
    CALL_STACK_SCOPE("pdmvTaskWellLocator::mouseMoveEvent");
    SgArea *under = m_graphic ? m_graphic->areaAt(x, y) : nullptr;
    const SgGuideline *limit = under ? under->limitGuideline() : nullptr;
    // Device rows grow upwards and an area draws up to its limit row only.
    if (limit && y > limit->pixelPos()) {
        stop();
        return;
    }
    SgtLocatorTask::mouseMoveEvent(x, y, shift, control, alt);
}
