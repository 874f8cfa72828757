/*
 * Turns mouse, wheel and mode commands into changes of the axis limits of a plot area, each kept
 * as a step that can be undone. start() picks a drawing helper for the mode or acts at once; mouse
 * events feed that helper, and once its gesture is complete the matching zoom or pan method runs.
 * These methods go through recordStep(), which records the limits around the change, hands the
 * state to the history, redraws and reports the position in the history. Previous, next and full
 * extent move through that history instead.
 */
#include "sgtZoomTask.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"
#include "sgtDefaultZoomStack.h"
#include "sgtDefaultZoomState.h"
#include "sgtTaskDrawFence.h"
#include "sgtTaskDrawPoint.h"
#include "sgtTaskDrawStrip.h"
#include "sgtZoomLimits.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// The three drawing helpers and the history are owned here and live as long as the task. m_drawing
// only points to the helper in use, so it is never deleted. A null graphic is accepted: nothing is
// observed then.
SgtZoomTask::SgtZoomTask(SgGraphic *graphic, SgPainter *painter)
    : m_graphic(graphic), m_painter(painter), m_history(new SgtDefaultZoomStack),
      m_fence(new SgtTaskDrawFence(graphic, painter, true)),
      m_point(new SgtTaskDrawPoint(graphic, painter)), m_strip(new SgtTaskDrawStrip(graphic, painter))
{
    CALL_STACK_SCOPE("SgtZoomTask::SgtZoomTask");
    if (m_graphic)
        observe(m_graphic, EV_AREA_REMOVED);
}

SgtZoomTask::~SgtZoomTask()
{
    CALL_STACK_SCOPE("SgtZoomTask::~SgtZoomTask");
    delete m_fence;
    delete m_strip;
    delete m_point;
    delete m_history;
}

void SgtZoomTask::observedEvent(SgObserver *, int kind, void *data)
{
    CALL_STACK_SCOPE("SgtZoomTask::observedEvent");
    if (kind != EV_AREA_REMOVED)
        return;
    // The event data must be the removed SgArea. The helpers are told first, so that none keeps
    // working on it.
    auto *area = static_cast<SgArea *>(data);
    m_fence->areaRemoved(area);
    m_strip->areaRemoved(area);
    m_point->areaRemoved(area);
    // A null zoom area becomes unresolved too: a search that found two interactive areas gave
    // none, and after a removal exactly one may be left. zoomArea() searches again at its next
    // call.
    if (m_zoomArea == area || !m_zoomArea) {
        m_zoomArea = nullptr;
        m_zoomAreaResolved = false;
    }
    // Its states point to axes that may go with it.
    clearHistory();
}

// Compares the exact class name, so a derived area that reports another name is refused. Null
// gives null, which lets callers use this as their null check as well.
SgPlotArea *SgtZoomTask::asPlotArea(SgArea *area)
{
    CALL_STACK_SCOPE("SgtZoomTask::asPlotArea");
    if (!area || std::strcmp(area->className(), "SgPlotArea") != 0)
        return nullptr;
    return static_cast<SgPlotArea *>(area);
}

bool SgtZoomTask::handlesMode(int mode)
{
    CALL_STACK_SCOPE("SgtZoomTask::handlesMode");
    return isZoomMode(mode);
}

void SgtZoomTask::start(int mode)
{
    CALL_STACK_SCOPE("SgtZoomTask::start");
    // Drops the gesture of the previous mode before its helper is reused, since several modes
    // share one helper.
    stop();
    m_mode = mode;
    switch (mode) {
    case Sg::IM_ZOOM_IN:
        m_drawing = m_fence;
        m_fence->setShape(SgtTaskDrawFence::RECTANGLE);
        m_drawing->reset();
        break;
    case Sg::IM_ZOOM_HORIZONTAL:
    case Sg::IM_ZOOM_VERTICAL:
        m_drawing = m_strip;
        m_strip->setOrientation(mode == Sg::IM_ZOOM_HORIZONTAL ? SgtTaskDrawLine::HORIZONTAL
                                                                : SgtTaskDrawLine::VERTICAL);
        m_drawing->reset();
        break;
    case Sg::IM_ZOOM_OUT:
        // With a known zoom area the step is done here and the mode is finished. Otherwise the
        // mode stays open until a click in mouseButtonEvent() names a plot area.
        if (SgPlotArea *area = asPlotArea(zoomArea()))
            zoomOut(area);
        break;
    case Sg::IM_PAN:
        m_drawing = m_fence;
        m_fence->setShape(SgtTaskDrawFence::LINE);
        m_drawing->reset();
        break;
    case Sg::IM_EDGE_SCROLL:
    case Sg::IM_WHEEL_ZOOM_IN:
    case Sg::IM_WHEEL_ZOOM_OUT:
    case Sg::IM_WHEEL_SCROLL_BACK:
    case Sg::IM_WHEEL_SCROLL_FORWARD:
        m_drawing = m_point;
        m_drawing->reset();
        break;
    // This mode and the two below act at once and leave m_drawing null, so isFinished() is true
    // right after start().
    case Sg::IM_FULL_EXTENT:
        fullExtent();
        break;
    case Sg::IM_ZOOM_PREVIOUS:
        zoomPrevious();
        break;
    case Sg::IM_ZOOM_NEXT:
        zoomNext();
        break;
    default:
        break;
    }
}

void SgtZoomTask::stop()
{
    CALL_STACK_SCOPE("SgtZoomTask::stop");
    if (m_drawing) {
        m_drawing->reset();
        m_drawing = nullptr;
    }
    m_mode = 0;
}

// Empties the history without notifying: unlike clearHistory(), it only overwrites the remembered
// pair that updateStackState() compares with.
void SgtZoomTask::reset()
{
    CALL_STACK_SCOPE("SgtZoomTask::reset");
    m_history->clear();
    m_atFirst = m_atLast = false;
}

bool SgtZoomTask::isFinished()
{
    CALL_STACK_SCOPE("SgtZoomTask::isFinished");
    const bool areaModes = m_mode == Sg::IM_ZOOM_OUT
        || (m_mode >= Sg::IM_WHEEL_ZOOM_IN && m_mode <= Sg::IM_WHEEL_SCROLL_FORWARD);
    if (areaModes && !m_zoomArea)
        return false;
    return m_drawing == nullptr;
}

bool SgtZoomTask::canStayUnder(int mode)
{
    CALL_STACK_SCOPE("SgtZoomTask::canStayUnder");
    return mode == Sg::IM_EDGE_SCROLL;
}

void SgtZoomTask::mouseDoubleClickEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtZoomTask::mouseDoubleClickEvent");
}

void SgtZoomTask::mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl,
                                   bool alt)
{
    CALL_STACK_SCOPE("SgtZoomTask::mouseButtonEvent");
    // Zoom out has no drawing helper, so a press of button 0 picks the area directly. Clicks
    // outside a plot area are ignored and the mode goes on waiting.
    if (m_mode == Sg::IM_ZOOM_OUT && !m_zoomArea) {
        if (button == 0 && pressed && m_graphic)
            if (SgPlotArea *area = asPlotArea(m_graphic->areaAt(x, y)))
                zoomOut(area);
        return;
    }
    if (!m_drawing)
        return;
    m_drawing->mouseButtonEvent(x, y, button, pressed, shift, ctrl, alt);
    // Until the helper reports a complete gesture, events only build it up. Afterwards it is
    // reset, not released, so the same mode is ready for another gesture.
    if (!m_drawing->isComplete())
        return;
    if (m_mode == Sg::IM_ZOOM_IN)
        zoomToRubberBand();
    else if (m_mode == Sg::IM_ZOOM_HORIZONTAL)
        zoomToHorizontalBand();
    else if (m_mode == Sg::IM_ZOOM_VERTICAL)
        zoomToVerticalBand();
    else if (m_mode == Sg::IM_PAN)
        panByRubberBand();
    if (m_drawing)
        m_drawing->reset();
}

void SgtZoomTask::mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("SgtZoomTask::mouseMoveEvent");
    // The helper takes the new position first, because edgeScroll() reads the cursor from m_point
    // and not from its arguments.
    if (m_drawing)
        m_drawing->mouseMoveEvent(x, y, shift, ctrl, alt);
    if (m_mode == Sg::IM_EDGE_SCROLL)
        edgeScroll(x, y, shift, ctrl, alt);
}

void SgtZoomTask::wheelEvent(int x, int y, int delta, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("SgtZoomTask::wheelEvent");
    // Goes to m_point whatever the mode, since it finds the area under the cursor. The mode then
    // decides whether anything is changed.
    m_point->wheelEvent(x, y, delta, shift, ctrl, alt);
    SgPlotArea *area = asPlotArea(m_point->area());
    if (!area)
        return;
    switch (m_mode) {
    case Sg::IM_WHEEL_ZOOM_IN:
        wheelZoomIn(area, true, true);
        break;
    case Sg::IM_WHEEL_ZOOM_OUT:
        wheelZoomOut(area, true, true);
        break;
    case Sg::IM_WHEEL_SCROLL_BACK:
        scrollArea(area, -0.1, true);
        break;
    case Sg::IM_WHEEL_SCROLL_FORWARD:
        scrollArea(area, 0.1, true);
        break;
    default:
        break;
    }
}

void SgtZoomTask::keyPressEvent(int key, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtZoomTask::keyPressEvent");
    stopOnEscape(key);
}

void SgtZoomTask::draw(bool)
{
    CALL_STACK_SCOPE("SgtZoomTask::draw");
    if (m_drawing)
        m_drawing->redraw();
}

void SgtZoomTask::resized()
{
    CALL_STACK_SCOPE("SgtZoomTask::resized");
}

void SgtZoomTask::setZoomArea(bool enable, SgArea *area)
{
    CALL_STACK_SCOPE("SgtZoomTask::setZoomArea");
    // Set on every path, also when disabling, so that zoomArea() takes a null result as an answer
    // and does not search again.
    m_zoomAreaResolved = true;
    if (!enable) {
        m_zoomArea = nullptr;
        return;
    }
    if (area) {
        m_zoomArea = area;
        return;
    }
    m_zoomArea = nullptr;
    if (!m_graphic)
        return;
    // Without a given area, the only interactive one is taken. With two of them found ends at 2
    // and the choice is dropped, as neither can be preferred.
    int found = 0;
    for (SgArea *a : m_graphic->areas()) {
        if (a->hasInteraction()) {
            m_zoomArea = a;
            ++found;
        }
    }
    if (found != 1)
        m_zoomArea = nullptr;
}

SgArea *SgtZoomTask::zoomArea()
{
    CALL_STACK_SCOPE("SgtZoomTask::zoomArea");
    if (!m_zoomAreaResolved)
        setZoomArea(true, nullptr);
    return m_zoomArea;
}

// Reports unconditionally, while updateStackState() reports only a change.
void SgtZoomTask::emitStackState()
{
    CALL_STACK_SCOPE("SgtZoomTask::emitStackState");
    stackStateChanged(m_history->atFirst(), m_history->atLast());
}

void SgtZoomTask::pushZoomState(SgtZoomState *state)
{
    CALL_STACK_SCOPE("SgtZoomTask::pushZoomState");
    m_history->push(state);
}

void SgtZoomTask::discardLastZoomState()
{
    CALL_STACK_SCOPE("SgtZoomTask::discardLastZoomState");
    m_history->discardLast();
}

// Calls f once for each distinct root, in the order in which the y axes first lead to it; null
// roots are skipped.
void SgtZoomTask::forEachYRoot(SgPlotArea *area, const std::function<void(SgAxe *)> &f) const
{
    CALL_STACK_SCOPE("SgtZoomTask::forEachYRoot");
    // Two y axes that follow one root move it once.
    std::vector<SgAxe *> done;
    for (SgAxe *y : area->axes()) {
        SgAxe *root = SgtZoomLimits::rootAxe(y);
        if (!root || std::find(done.begin(), done.end(), root) != done.end())
            continue;
        done.push_back(root);
        f(root);
    }
}

// Every change of limits that is to be undoable must happen inside the change callback, between
// the two recordings. The callback runs before this returns, so callers may capture locals by
// reference. reportFirst chooses whether the history position is reported before or after the
// redraw.
void SgtZoomTask::recordStep(SgPlotArea *area, const std::function<void()> &change, bool reportFirst)
{
    CALL_STACK_SCOPE("SgtZoomTask::recordStep");
    auto *state = new SgtDefaultZoomState(area);
    state->recordBefore(area);
    change();
    state->recordAfter(area);
    // The history takes the state over, so it must not be touched after this line.
    pushZoomState(state);
    if (reportFirst)
        updateStackState();
    redraw();
    if (!reportFirst)
        updateStackState();
}

// Scales the range about its centre. With factor 0.75, limits 0 and 100 give d = 12.5 and become
// 12.5 and 87.5. On a reversed axis d is negative, so the same formula holds and the direction is
// kept.
void SgtZoomTask::scaleAxis(SgAxe *axe, double factor)
{
    CALL_STACK_SCOPE("SgtZoomTask::scaleAxis");
    if (!axe)
        return;
    double min = 0, max = 0;
    axe->limits(&min, &max);
    const double d = (max - min) * (1 - factor) * 0.5;
    axe->setLimits(min + d, max - d);
}

void SgtZoomTask::scaleAxisLimited(SgAxe *axe, double factor)
{
    CALL_STACK_SCOPE("SgtZoomTask::scaleAxisLimited");
    if (!axe)
        return;
    double min = 0, max = 0;
    axe->limits(&min, &max);
    // With factor 1.5, limits 0 and 100 give c = 25 and so -25 and 125, before limitToExtent()
    // cuts or moves them.
    const double c = (max - min) * (factor - 1) * 0.5;
    double newMin = min - c, newMax = max + c;
    if (limitToExtent(axe, &newMin, &newMax, std::fabs(newMax - newMin)))
        axe->setLimits(newMin, newMax);
}

// Fits a wanted range into the first limits the history knows for the axis, and does nothing when
// the limitation is off. False means that no such limits are known; the caller then leaves the
// axis as it is.
bool SgtZoomTask::limitToExtent(SgAxe *axe, double *min, double *max, double width)
{
    CALL_STACK_SCOPE("SgtZoomTask::limitToExtent");
    if (!m_limitedToExtent)
        return true;
    double e0 = 0, e1 = 0;
    if (!m_history->firstLimits(axe, &e0, &e1))
        return false;
    // A range wider than the extent cannot be moved inside it, so it becomes the extent: -25 to
    // 125 against 0 to 100 gives 0 to 100.
    if (std::fabs(e1 - e0) < std::fabs(width)) {
        *min = e0;
        *max = e1;
        return true;
    }
    double shift = 0;
    // Otherwise the range is moved with its width kept: 60 to 120 against 0 to 100 gets a shift of
    // -20 and becomes 40 to 100. A reversed extent has its larger value first, so the comparisons
    // turn round in the other branch.
    if (e1 > e0) {
        if (*min < e0)
            shift = e0 - *min;
        else if (*max > e1)
            shift = e1 - *max;
    } else {
        if (*min > e0)
            shift = e0 - *min;
        else if (*max < e1)
            shift = e1 - *max;
    }
    *min += shift;
    *max += shift;
    return true;
}

// Moves both limits by a fraction of the width. A positive fraction lowers them: 0.1 turns 0 and
// 100 into -10 and 90. The width is taken as absolute, so this holds for reversed axes too.
void SgtZoomTask::panAxis(SgAxe *axe, double fraction)
{
    CALL_STACK_SCOPE("SgtZoomTask::panAxis");
    if (!axe)
        return;
    double min = 0, max = 0;
    axe->limits(&min, &max);
    const double d = fraction * std::fabs(max - min);
    double newMin = min - d, newMax = max - d;
    if (m_limitedToExtent) {
        double e0 = 0, e1 = 0;
        axisExtent(axe, &e0, &e1);
        double shift = 0;
        // The same shift is added to both limits, so the width survives the correction. As in
        // limitToExtent(), a reversed extent needs the comparisons turned round.
        if (e0 < e1) {
            if (newMin < e0)
                shift = e0 - newMin;
            else if (newMax > e1)
                shift = e1 - newMax;
        } else {
            if (newMin > e0)
                shift = e0 - newMin;
            else if (newMax < e1)
                shift = e1 - newMax;
        }
        newMin += shift;
        newMax += shift;
    }
    axe->setLimits(newMin, newMax);
}

// Sets the axes to the world values at two opposite corners of a device rectangle. It records
// nothing itself, so it has to run inside recordStep() to be undoable.
void SgtZoomTask::zoomToDeviceRect(SgPlotArea *area, int x1, int x2, int y1, int y2)
{
    CALL_STACK_SCOPE("SgtZoomTask::zoomToDeviceRect");
    if (!area || area->axes().empty())
        return;
    // Corners that came back from world values may lie a pixel outside the area.
    int ax1, ax2, ay1, ay2;
    area->transformation()->deviceRect(&ax1, &ax2, &ay1, &ay2);
    x1 = std::clamp(x1, std::min(ax1, ax2), std::max(ax1, ax2));
    x2 = std::clamp(x2, std::min(ax1, ax2), std::max(ax1, ax2));
    y1 = std::clamp(y1, std::min(ay1, ay2), std::max(ay1, ay2));
    y2 = std::clamp(y2, std::min(ay1, ay2), std::max(ay1, ay2));
    double xa = 0, xb = 0;
    std::vector<double> ya, yb;
    // Both corners are converted before any limit changes, so that they are read on the same
    // scale. ya and yb hold one value per y axis, in the order of axes().
    if (!area->processEvent(x1, y1, &xa, &ya, m_painter) || !area->processEvent(x2, y2, &xb, &yb, m_painter))
        return;
    if (std::fabs(xa - xb) < 1e-6)
        return;
    if (area->xAxe())
        area->xAxe()->setLimits(xa, xb);
    const std::vector<SgAxe *> &axes = area->axes();
    std::vector<SgAxe *> done;
    for (size_t i = 0; i < axes.size() && i < ya.size() && i < yb.size(); ++i) {
        if (std::fabs(ya[i] - yb[i]) < 1e-6)
            break;
        // A follower of an axis already set would set its root again from its own stale values.
        SgAxe *root = SgtZoomLimits::rootAxe(axes[i]);
        if (!root || std::find(done.begin(), done.end(), root) != done.end())
            continue;
        done.push_back(root);
        root->setLimits(ya[i], yb[i]);
    }
}

void SgtZoomTask::zoomToRubberBand()
{
    CALL_STACK_SCOPE("SgtZoomTask::zoomToRubberBand");
    SgPlotArea *area = asPlotArea(m_fence->area());
    if (!area)
        return;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    m_fence->deviceCorners(&x1, &y1, &x2, &y2);
    // A click without a drag in either direction gives no area to zoom to, so no step is recorded.
    if (x1 == x2 || y1 == y2)
        return;
    recordStep(area, [&] {
        zoomToDeviceRect(area, std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2));
    }, false);
}

void SgtZoomTask::bandStep(bool horizontal)
{
    CALL_STACK_SCOPE("SgtZoomTask::bandStep");
    SgPlotArea *area = asPlotArea(m_strip->first().area());
    if (!area)
        return;
    int a = 0, b = 0;
    m_strip->deviceRange(&a, &b);
    if (a == b)
        return;
    // The band limits one direction only; the other takes the full device range of the area.
    int x1, x2, y1, y2;
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int lo = std::min(a, b), hi = std::max(a, b);
    recordStep(area, [&] {
        // A horizontal band runs across the whole width, so it narrows the y axes: ends at 200 and
        // 120 give y from 120 to 200 and leave x1 to x2 whole. A vertical band does the same for
        // the x axis.
        if (horizontal)
            zoomToDeviceRect(area, x1, x2, lo, hi);
        else
            zoomToDeviceRect(area, lo, hi, y1, y2);
    }, false);
}

void SgtZoomTask::zoomToHorizontalBand()
{
    CALL_STACK_SCOPE("SgtZoomTask::zoomToHorizontalBand");
    bandStep(true);
}

void SgtZoomTask::zoomToVerticalBand()
{
    CALL_STACK_SCOPE("SgtZoomTask::zoomToVerticalBand");
    bandStep(false);
}

// Common path of the zooms by a factor: above 1 widens the range, below 1 narrows it. limited
// sends the result through limitToExtent(), which only the widening callers ask for. x and y
// choose the axes to scale.
void SgtZoomTask::scaleStep(SgPlotArea *area, bool x, bool y, double factor, bool limited,
                            bool reportFirst)
{
    CALL_STACK_SCOPE("SgtZoomTask::scaleStep");
    if (!asPlotArea(area))
        return;
    auto scale = [&](SgAxe *axe) {
        if (limited)
            scaleAxisLimited(axe, factor);
        else
            scaleAxis(axe, factor);
    };
    recordStep(area, [&] {
        if (x)
            scale(area->xAxe());
        // Works on roots, so that axes synchronised to one root are not scaled twice.
        if (y)
            forEachYRoot(area, scale);
    }, reportFirst);
}

void SgtZoomTask::zoomOut(SgPlotArea *area)
{
    CALL_STACK_SCOPE("SgtZoomTask::zoomOut");
    scaleStep(area, true, true, 1.5, true, false);
}

void SgtZoomTask::wheelZoomOut(SgPlotArea *area, bool x, bool y)
{
    CALL_STACK_SCOPE("SgtZoomTask::wheelZoomOut");
    scaleStep(area, x, y, 1.5, true, true);
}

void SgtZoomTask::wheelZoomIn(SgPlotArea *area, bool x, bool y)
{
    CALL_STACK_SCOPE("SgtZoomTask::wheelZoomIn");
    // Not the inverse of the step out: a width of 100 becomes 150 and then 112.5 when the extent
    // does not interfere.
    scaleStep(area, x, y, 0.75, false, true);
}

void SgtZoomTask::scrollArea(SgPlotArea *area, double fraction, bool vertical)
{
    CALL_STACK_SCOPE("SgtZoomTask::scrollArea");
    if (!asPlotArea(area) || std::fabs(fraction) < 1e-6)
        return;
    double xShift = vertical ? 0 : fraction;
    double yShift = vertical ? fraction : 0;
    // With a vertical x axis the screen directions belong to the other axes, with the sign turned.
    // A vertical scroll of -0.1 becomes xShift 0.1 and yShift -0.0, which compares equal to 0, so
    // only the x axis moves.
    if (area->xAxe() && area->xAxe()->direction() == SgAxe::VERTICAL) {
        const double nx = -yShift, ny = -xShift;
        xShift = nx;
        yShift = ny;
    }
    recordStep(area, [&] {
        if (xShift != 0)
            panAxis(area->xAxe(), xShift);
        if (yShift != 0)
            forEachYRoot(area, [&](SgAxe *axe) { panAxis(axe, yShift); });
    }, false);
}

void SgtZoomTask::panByRubberBand()
{
    CALL_STACK_SCOPE("SgtZoomTask::panByRubberBand");
    SgPlotArea *area = asPlotArea(m_fence->area());
    if (!area)
        return;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    m_fence->worldCorners(&x1, &y1, &x2, &y2);
    // The drag is turned into fractions of the visible world size, the unit panAxis() expects. The
    // test for zero keeps the division below valid.
    const double w = area->transformation()->worldWidth(), h = area->transformation()->worldHeight();
    if (w == 0 || h == 0)
        return;
    double dx = (x2 - x1) / w, dy = (y2 - y1) / h;
    if (std::fabs(dx) < 1e-6 && std::fabs(dy) < 1e-6)
        return;
    // The drag is measured along the screen, so with a vertical x axis its two parts change
    // places.
    if (area->xAxe() && area->xAxe()->direction() == SgAxe::VERTICAL)
        std::swap(dx, dy);
    // panAxis() subtracts the fraction: dx = 0.25 turns 0 and 100 into -25 and 75.
    recordStep(area, [&] {
        panAxis(area->xAxe(), dx);
        forEachYRoot(area, [&](SgAxe *axe) { panAxis(axe, dy); });
    }, false);
}

void SgtZoomTask::edgeScroll(int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtZoomTask::edgeScroll");
    SgPlotArea *area = asPlotArea(m_point->area());
    if (!area || !area->xAxe())
        return;
    double fx = 0, fy = 0;
    // The position is used as fractions of the area, where the outer tenth on each side counts as
    // near the edge.
    m_point->position(&fx, &fy);
    // Each axis scrolls along its own screen direction, towards the edge the cursor is near.
    auto shiftOf = [&](SgAxe *axe) {
        double min = 0, max = 0;
        axe->limits(&min, &max);
        double f = axe->direction() == SgAxe::HORIZONTAL ? fx : fy;
        // On a reversed axis the low limit lies at the far end, so the fraction is mirrored. At
        // 0.95, limits 0 and 100 get -0.1 and become 10 and 110, while 100 and 0 get 0.1 and
        // become 90 and -10.
        if (min > max)
            f = 1 - f;
        return f < 0.1 ? 0.1 : (f > 0.9 ? -0.1 : 0.0);
    };
    const double xShift = shiftOf(area->xAxe());
    std::vector<std::pair<SgAxe *, double>> yShifts;
    forEachYRoot(area, [&](SgAxe *y) {
        const double d = shiftOf(y);
        if (d != 0)
            yShifts.emplace_back(y, d);
    });
    // The shifts are worked out before recordStep(), so a cursor in the middle of the area costs
    // neither a state nor a redraw.
    if (xShift == 0 && yShifts.empty())
        return;
    recordStep(area, [&] {
        if (xShift != 0)
            panAxis(area->xAxe(), xShift);
        for (const auto &entry : yShifts)
            panAxis(entry.first, entry.second);
    }, false);
}

// Shared end of the history moves. At an end of the history nothing moved, so there is nothing to
// redraw or report.
void SgtZoomTask::navigated(bool moved)
{
    CALL_STACK_SCOPE("SgtZoomTask::navigated");
    if (!moved)
        return;
    redraw();
    updateStackState();
}

void SgtZoomTask::zoomPrevious()
{
    CALL_STACK_SCOPE("SgtZoomTask::zoomPrevious");
    navigated(m_history->back());
}

void SgtZoomTask::zoomNext()
{
    CALL_STACK_SCOPE("SgtZoomTask::zoomNext");
    navigated(m_history->forward());
}

void SgtZoomTask::fullExtent()
{
    CALL_STACK_SCOPE("SgtZoomTask::fullExtent");
    navigated(m_history->rewind(false));
}

// False for null and for any state that is not an SgtDefaultZoomState.
bool SgtZoomTask::axisLimitsInState(SgtZoomState *state, SgAxe *axe, double *min, double *max)
{
    CALL_STACK_SCOPE("SgtZoomTask::axisLimitsInState");
    auto *d = dynamic_cast<SgtDefaultZoomState *>(state);
    return d && d->limitsBefore(axe, min, max);
}

// Gives the current limits as the extent that panAxis() keeps to; a null axis leaves the outputs
// untouched.
void SgtZoomTask::axisExtent(SgAxe *axe, double *min, double *max)
{
    CALL_STACK_SCOPE("SgtZoomTask::axisExtent");
    if (axe)
        axe->limits(min, max);
}

void SgtZoomTask::stackStateChanged(bool, bool)
{
    CALL_STACK_SCOPE("SgtZoomTask::stackStateChanged");
}

void SgtZoomTask::redraw()
{
    CALL_STACK_SCOPE("SgtZoomTask::redraw");
    if (m_graphic)
        m_graphic->redraw();
}

void SgtZoomTask::updateStackState()
{
    CALL_STACK_SCOPE("SgtZoomTask::updateStackState");
    const bool onFirst = m_history->atFirst(), onLast = m_history->atLast();
    // Compares with the last reported pair, so listeners hear only of changes.
    if (onFirst == m_atFirst && onLast == m_atLast)
        return;
    // Stored before the call, so that a handler that moves in the history again compares with the
    // new pair.
    m_atFirst = onFirst;
    m_atLast = onLast;
    stackStateChanged(onFirst, onLast);
}

void SgtZoomTask::clearHistory()
{
    CALL_STACK_SCOPE("SgtZoomTask::clearHistory");
    m_history->clear();
    updateStackState();
}

// Changes only the remembered pair, so that the next updateStackState() reports any position other
// than first and last at once.
void SgtZoomTask::invalidateStackState()
{
    CALL_STACK_SCOPE("SgtZoomTask::invalidateStackState");
    m_atFirst = m_atLast = true;
}
