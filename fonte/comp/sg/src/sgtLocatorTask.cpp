/*
 * Shows a crosshair that follows the cursor in a plot area, with tips giving the value on each
 * axis. Entering an area builds the tips; each further move erases the old picture, stores the new
 * position and draws again. Cross and tips are drawn over the existing picture, so they must be
 * removed in the reverse of the order in which they were drawn. When an area vanishes or the
 * picture is replaced, the state is dropped without drawing anything back.
 */
#include "sgtLocatorTask.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sgTip.h"
#include "sgTransformation.h"

#include <algorithm>
#include <cstring>

// The pen is white for the XOR drawing in drawCross. The area watch calls forget if the plot area
// is destroyed, so m_area does not outlive it.
SgtLocatorTask::SgtLocatorTask(SgGraphic *graphic, SgPainter *painter)
    : m_style(new SgStyle(new SgPen(SgColor(255, 255, 255), LS_CONTINUOUS, 2.0, PIXELS), nullptr,
                          nullptr)),
      m_graphic(graphic), m_painter(painter), m_areaWatch([this] { forget(); })
{
    CALL_STACK_SCOPE("SgtLocatorTask::SgtLocatorTask");
    if (m_graphic)
        observe(m_graphic, EV_AREA_REMOVED);
}

SgtLocatorTask::~SgtLocatorTask()
{
    CALL_STACK_SCOPE("SgtLocatorTask::~SgtLocatorTask");
    deleteTips();
    delete m_style;
}

void SgtLocatorTask::observedEvent(SgObserver *, int kind, void *data)
{
    CALL_STACK_SCOPE("SgtLocatorTask::observedEvent");
    if (kind != EV_AREA_REMOVED || !data)
        return;
    // The tips may sit in the axis area that goes, or slide along the plot area that goes. The
    // area may be half destroyed already: only its address is compared.
    auto *area = static_cast<SgArea *>(data);
    // m_tipAreas lists only the axis areas that hold tips; tips inside the plot area are covered
    // by m_area.
    if (area == m_area || std::find(m_tipAreas.begin(), m_tipAreas.end(), area) != m_tipAreas.end())
        forget();
}

void SgtLocatorTask::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgtLocatorTask::observedDestroyed");
    // With the pointer cleared, mouseMoveEvent finds no area under the cursor and tipInAxisArea
    // makes no tips.
    if (subject == static_cast<SgObserver *>(m_graphic))
        m_graphic = nullptr;
}

// Unlike stop, this erases nothing, so it may be called when the areas or the picture can no
// longer be drawn on. It also runs as the callback of m_areaWatch.
void SgtLocatorTask::forget()
{
    CALL_STACK_SCOPE("SgtLocatorTask::forget");
    // The picture under the crosshair is going: nothing is drawn back.
    m_shown = false;
    m_area = nullptr;
    deleteTips();
    m_areaWatch.watch(nullptr);
}

bool SgtLocatorTask::handlesMode(int mode)
{
    CALL_STACK_SCOPE("SgtLocatorTask::handlesMode");
    return mode == Sg::IM_LOCATOR;
}

// Clears whatever an earlier run left, so the first mouse move begins with no area and no tips.
void SgtLocatorTask::start(int)
{
    CALL_STACK_SCOPE("SgtLocatorTask::start");
    stop();
}

void SgtLocatorTask::stop()
{
    CALL_STACK_SCOPE("SgtLocatorTask::stop");
    if (m_shown && m_area) {
        // Tips go first: they were drawn after the cross, so the background they put back contains
        // its lines. Removing the cross first would bring parts of it back.
        eraseTips();
        drawCross(m_area);
    }
    m_shown = false;
    m_area = nullptr;
    deleteTips();
}

void SgtLocatorTask::reset()
{
    CALL_STACK_SCOPE("SgtLocatorTask::reset");
    forget();
}

void SgtLocatorTask::mouseDoubleClickEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtLocatorTask::mouseDoubleClickEvent");
}

void SgtLocatorTask::mouseButtonEvent(int x, int y, int, bool, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtLocatorTask::mouseButtonEvent");
    // A press or a release counts as a move to that point, whichever button it is.
    mouseMoveEvent(x, y, false, false, false);
}

void SgtLocatorTask::wheelEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtLocatorTask::wheelEvent");
}

void SgtLocatorTask::keyPressEvent(int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtLocatorTask::keyPressEvent");
}

void SgtLocatorTask::mouseMoveEvent(int x, int y, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtLocatorTask::mouseMoveEvent");
    SgArea *under = m_graphic ? m_graphic->areaAt(x, y) : nullptr;
    SgPlotArea *p = under && std::strcmp(under->className(), "SgPlotArea") == 0
        ? static_cast<SgPlotArea *>(under)
        : nullptr;
    // The cursor has left the area. The cross is erased with the old area's transformation, since
    // its position is stored in that area's world coordinates.
    if (m_shown && p != m_area) {
        eraseTips();
        drawCross(m_area);
        m_shown = false;
        m_area = nullptr;
        deleteTips();
    }
    if (!p)
        return;
    // The tips must exist before showAt, which only updates those already made.
    if (!m_area) {
        m_area = p;
        m_areaWatch.watch(p);
        createTips(p);
    }
    m_painter->pushTransformation(p->transformation());
    // m_cx and m_cy still hold the previous position here, so this second XOR drawing removes the
    // old cross. They may change only afterwards, in showAt.
    if (m_shown) {
        eraseTips();
        drawCross(nullptr);
    }
    m_painter->popTransformation();
    showAt(x, y);
}

// m_area must be set. The pixel position is kept as well as the world position, so that draw can
// place the cross again after the axis limits have changed.
void SgtLocatorTask::showAt(int x, int y)
{
    CALL_STACK_SCOPE("SgtLocatorTask::showAt");
    m_lastX = x;
    m_lastY = y;
    m_painter->pushTransformation(m_area->transformation());
    m_painter->fromPixels(x, y, &m_cx, &m_cy);
    // The cross comes before the tips so that they cover it, which is the order eraseTips and
    // drawCross later undo.
    drawCross(nullptr);
    updateTips(x, y);
    m_shown = true;
    m_painter->popTransformation();
}

// Draws and erases with the same code. A null area means that the caller has already pushed the
// right transformation.
void SgtLocatorTask::drawCross(SgArea *area)
{
    CALL_STACK_SCOPE("SgtLocatorTask::drawCross");
    if (area)
        m_painter->pushTransformation(area->transformation());
    if (SgTransformation *t = m_painter->transformation()) {
        double x1 = 0, x2 = 1, y1 = 0, y2 = 1;
        t->worldWindow(&x1, &x2, &y1, &y2);
        m_painter->setStyle(m_style);
        // In XOR mode with white, a second pass over the same pixels restores them: a colour byte
        // 0x30 becomes 0xCF and then 0x30 again. The mode is switched off afterwards so that the
        // tips are drawn normally.
        m_painter->setXorMode(true);
        m_painter->drawWorldLine(x1, m_cy, x2, m_cy);
        m_painter->drawWorldLine(m_cx, y1, m_cx, y2);
        m_painter->setXorMode(false);
    }
    if (area)
        m_painter->popTransformation();
}

// Null stands for a slot out of range, an empty slot or a tip without a recorded axis; updateTips
// skips all of these.
SgAxe *SgtLocatorTask::slotAxis(size_t slot) const
{
    CALL_STACK_SCOPE("SgtLocatorTask::slotAxis");
    if (slot >= m_tips.size() || !m_tips[slot])
        return nullptr;
    auto it = m_tipAxes.find(m_tips[slot]);
    return it == m_tipAxes.end() ? nullptr : it->second;
}

void SgtLocatorTask::updateTips(int x, int y)
{
    CALL_STACK_SCOPE("SgtLocatorTask::updateTips");
    if (!m_area)
        return;
    double wx = 0;
    std::vector<double> wys;
    // This turns the pixel position into one x value and a list of y values. If it fails, the tips
    // are neither changed nor drawn.
    if (!m_area->processEvent(x, y, &wx, &wys, m_painter))
        return;
    for (size_t i = 0; i < m_tips.size(); ++i) {
        SgTip *tip = m_tips[i];
        SgAxe *axe = slotAxis(i);
        if (!tip || !axe)
            continue;
        // There may be fewer y values than tips; a tip without a value is left undrawn.
        if (i > 0 && i - 1 >= wys.size())
            continue;
        // Slot 0 belongs to the x axis and slot i to y axis i - 1, so slot 2 shows wys[1].
        const double value = i == 0 ? wx : wys[i - 1];
        tip->setValue(value);
        // The tip keeps its place across the axis and slides along it.
        if (axe->direction() == SgAxe::VERTICAL)
            tip->setY(value);
        else
            tip->setX(value);
        tip->draw(m_painter);
    }
}

void SgtLocatorTask::eraseTips()
{
    CALL_STACK_SCOPE("SgtLocatorTask::eraseTips");
    // Backwards, because a later tip may overlap an earlier one and have it in its saved
    // background. Testing before the decrement keeps the unsigned index from wrapping: three tips
    // give 2, 1, 0.
    for (size_t i = m_tips.size(); i-- > 0;)
        if (m_tips[i])
            m_tips[i]->restoreBackground(m_painter);
}

// Frees the tips without restoring what was under them; call eraseTips first if the picture is to
// stay.
void SgtLocatorTask::deleteTips()
{
    CALL_STACK_SCOPE("SgtLocatorTask::deleteTips");
    for (SgTip *tip : m_tips)
        freeTip(tip);
    m_tips.clear();
    m_tipAreas.clear();
}

// Takes ownership of the tip in either case. With a slot out of range it is deleted at once, so
// the caller must not use it afterwards.
void SgtLocatorTask::replaceTip(size_t slot, SgTip *tip)
{
    CALL_STACK_SCOPE("SgtLocatorTask::replaceTip");
    if (slot >= m_tips.size()) {
        delete tip;
        return;
    }
    freeTip(m_tips[slot]);
    m_tips[slot] = tip;
}

// A tip's transformation and its axis entry go with it. A stale entry could otherwise be matched
// with a new tip at the same address.
void SgtLocatorTask::freeTip(SgTip *tip)
{
    CALL_STACK_SCOPE("SgtLocatorTask::freeTip");
    if (!tip)
        return;
    auto it = m_tipTransformations.find(tip);
    if (it != m_tipTransformations.end()) {
        delete it->second;
        m_tipTransformations.erase(it);
    }
    m_tipAxes.erase(tip);
    delete tip;
}

// The transformation stays owned by the task and lives until its tip is freed. The result is null
// for a tip without one.
SgTransformation *SgtLocatorTask::tipTransformation(SgTip *tip) const
{
    CALL_STACK_SCOPE("SgtLocatorTask::tipTransformation");
    auto it = m_tipTransformations.find(tip);
    return it == m_tipTransformations.end() ? nullptr : it->second;
}

// Takes effect when createTips next runs; tips already made stay where they are.
void SgtLocatorTask::setTipPlacement(bool tipsInPlotArea, bool firstYAxisOnly)
{
    CALL_STACK_SCOPE("SgtLocatorTask::setTipPlacement");
    m_tipsInPlotArea = tipsInPlotArea;
    m_firstYAxisOnly = firstYAxisOnly;
}

// Used by makeTip for new tips only. An empty format selects the default one, with the major step
// of the axis.
void SgtLocatorTask::setValueFormat(const std::string &format, double low, double high, double step)
{
    CALL_STACK_SCOPE("SgtLocatorTask::setValueFormat");
    m_valueFormat = format;
    m_formatLow = low;
    m_formatHigh = high;
    m_formatStep = step;
}

void SgtLocatorTask::setMetrics(double width, double height, int unit)
{
    CALL_STACK_SCOPE("SgtLocatorTask::setMetrics");
    m_tipWidth = width;
    m_tipHeight = height;
    m_tipSizeUnit = unit;
}

SgStyle *SgtLocatorTask::style()
{
    CALL_STACK_SCOPE("SgtLocatorTask::style");
    return m_style;
}

void SgtLocatorTask::createTips(SgPlotArea *area)
{
    CALL_STACK_SCOPE("SgtLocatorTask::createTips");
    deleteTips();
    if (!area || std::strcmp(area->className(), "SgPlotArea") != 0)
        return;
    const std::vector<SgAxe *> &ys = area->axes();
    // One slot for x and one for each y axis, so two y axes give three slots. Empty slots stay
    // null, which keeps slot numbers in line with the axes.
    m_tips.assign(ys.size() + 1, nullptr);
    if (SgAxe *x = area->xAxe())
        m_tips[0] = m_tipsInPlotArea ? tipInPlotArea(area, x) : tipInAxisArea(x);
    for (size_t i = 1; i <= ys.size(); ++i) {
        // The first y axis gets its tip inside the plot area, whatever m_tipsInPlotArea says, and
        // the other y slots stay empty. Without y axes the loop is not entered, so front is not
        // called on an empty list.
        if (m_firstYAxisOnly) {
            m_tips[1] = tipInPlotArea(area, ys.front());
            break;
        }
        m_tips[i] = tipInAxisArea(ys[i - 1]);
    }
}

// Records which axis the tip belongs to, but gives it neither a transformation nor a place; the
// caller has to add both.
SgTip *SgtLocatorTask::makeTip(SgAxe *axe)
{
    CALL_STACK_SCOPE("SgtLocatorTask::makeTip");
    auto *tip = new SgTip("LocatorTip", m_tipWidth, m_tipHeight, m_tipSizeUnit, true);
    tip->setFixedSize(m_tipFixedSize);
    if (!m_valueFormat.empty())
        tip->setFormat(m_valueFormat, m_formatLow, m_formatHigh, m_formatStep);
    else
        tip->setFormat("%1M", 0, 0, axe && axe->scale() ? axe->scale()->majorStep() : 0.0);
    tip->setMargin(1, PIXELS);
    tip->setTextSize(10, 6);
    m_tipAxes[tip] = axe;
    return tip;
}

// The axis limits fill the direction along the axis and 0 to 1 the direction across it. A vertical
// axis from 10 to 200 gives x from 0 to 1 and y from 10 to 200, so updateTips can use the axis
// value directly as y. The logarithmic flag applies only along the axis.
void SgtLocatorTask::worldWindowForAxe(SgAxe *axe, SgTransformation *t) const
{
    CALL_STACK_SCOPE("SgtLocatorTask::worldWindowForAxe");
    double min = 0, max = 1;
    axe->limits(&min, &max);
    if (axe->direction() == SgAxe::VERTICAL)
        t->setWorldWindow(0, 1, min, max, false, axe->log());
    else
        t->setWorldWindow(min, max, 0, 1, axe->log(), false);
}

// Looks for the axis area that shows this axis. Null, when no area has it, leaves the slot empty
// and the axis without a tip.
SgTip *SgtLocatorTask::tipInAxisArea(SgAxe *axe)
{
    CALL_STACK_SCOPE("SgtLocatorTask::tipInAxisArea");
    if (!m_graphic || !axe)
        return nullptr;
    for (SgArea *a : m_graphic->areas()) {
        if (std::strcmp(a->className(), "SgAxeArea") != 0)
            continue;
        auto *axisArea = static_cast<SgAxeArea *>(a);
        for (int i = 0; i < axisArea->numAxes(); ++i)
            if (axisArea->axe(i) == axe)
                return tipInAxisAreaAt(axisArea, axe, i);
    }
    return nullptr;
}

SgTip *SgtLocatorTask::tipInAxisAreaAt(SgAxeArea *axisArea, SgAxe *axe, int index)
{
    CALL_STACK_SCOPE("SgtLocatorTask::tipInAxisAreaAt");
    SgTip *tip = makeTip(axe);
    auto *t = new SgTransformation;
    t->setClip(false);
    // An axis area may hold several axes, each with its own cell, so the device rectangle depends
    // on the index.
    axisArea->cellOf(t, index, false);
    worldWindowForAxe(axe, t);
    tip->setTransformation(t);
    m_tipTransformations[tip] = t;
    // Remembered so that observedEvent can drop the tips when this axis area is removed.
    m_tipAreas.push_back(axisArea);
    // The tick position is asked for under the tip's own transformation, so that it comes out in
    // the coordinates in which the tip is placed.
    m_painter->pushTransformation(t);
    const double position = axe->tickCrossPosition(m_painter);
    m_painter->popTransformation();
    placeAxisTip(tip, axe, position);
    return tip;
}

// Sets only the place across the axis. The coordinate along it starts at 0 and is filled in by
// updateTips, and an inverted scale side turns the alignment round.
void SgtLocatorTask::placeAxisTip(SgTip *tip, SgAxe *axe, double position)
{
    CALL_STACK_SCOPE("SgtLocatorTask::placeAxisTip");
    if (axe->direction() == SgAxe::VERTICAL) {
        tip->setAlign(axe->axeInvScale() ? WEST : EAST);
        tip->setPos(position, 0, true, false);
    } else {
        tip->setAlign(axe->axeInvScale() ? SOUTH : NORTH);
        tip->setPos(0, position, false, true);
    }
}

SgTip *SgtLocatorTask::tipInPlotArea(SgPlotArea *area, SgAxe *axe)
{
    CALL_STACK_SCOPE("SgtLocatorTask::tipInPlotArea");
    SgTip *tip = makeTip(axe);
    auto *t = new SgTransformation;
    t->setClip(false);
    // The tip shares the plot area's rectangle but has its own world window, so the direction
    // across the axis runs from 0 to 1 whatever the area's other axis shows.
    t->copyDeviceRect(*area->transformation());
    worldWindowForAxe(axe, t);
    tip->setTransformation(t);
    m_tipTransformations[tip] = t;
    placePlotTip(tip, axe, t);
    return tip;
}

// Puts the tip 1 mm in from the edge. The distance goes from millimetres to pixels to world
// length, which needs the tip's transformation pushed: if 1 mm is 4 pixels in an area 400 pixels
// wide, dx is 0.01. The alignments are the opposite of those in placeAxisTip.
void SgtLocatorTask::placePlotTip(SgTip *tip, SgAxe *axe, SgTransformation *t)
{
    CALL_STACK_SCOPE("SgtLocatorTask::placePlotTip");
    m_painter->pushTransformation(t);
    double dx = 0, dy = 0;
    if (axe->direction() == SgAxe::VERTICAL) {
        m_painter->pixelToWorldLength(m_painter->mmToPixelsX(1.0), 0, &dx, &dy);
        tip->setAlign(axe->axeInvScale() ? EAST : WEST);
        tip->setPos(dx, 0, true, false);
    } else {
        m_painter->pixelToWorldLength(0, m_painter->mmToPixelsY(1.0), &dx, &dy);
        tip->setAlign(axe->axeInvScale() ? NORTH : SOUTH);
        tip->setPos(0, dy, false, true);
    }
    m_painter->popTransformation();
}

void SgtLocatorTask::draw(bool)
{
    CALL_STACK_SCOPE("SgtLocatorTask::draw");
    // The repaint took crosshair and tips away; the axes may have new limits, so the tips are
    // made again before both are drawn where the cursor was.
    if (!m_shown || !m_area)
        return;
    createTips(m_area);
    showAt(m_lastX, m_lastY);
}

void SgtLocatorTask::resized()
{
    CALL_STACK_SCOPE("SgtLocatorTask::resized");
    // A new picture follows: nothing of the old one is drawn back.
    forget();
}

// The locator does not end by itself.
bool SgtLocatorTask::isFinished()
{
    CALL_STACK_SCOPE("SgtLocatorTask::isFinished");
    return false;
}

bool SgtLocatorTask::canStayUnder(int)
{
    CALL_STACK_SCOPE("SgtLocatorTask::canStayUnder");
    return false;
}
