/*
 * Keeps a map's zoom as one number, the scale denominator m_exactScale, with its whole part in
 * m_scale for listeners. setScale, zoomStep and zoomToDeviceRect choose a new denominator, then
 * fitCanvasToScale sizes the scroll canvas and widens the axis limits where the map is smaller
 * than the view. mapUpdated works the other way and derives the denominator from the limits. An
 * undrawn polygon registered with both axes holds those limits. Steps that can be undone run
 * between beginStep and endStep, so the scale and the area must not change before beginStep has
 * recorded them.
 */
#include "pdmvGeoTaskZoom.h"

#include "callStack.h"
#include "geoData.h"
#include "pdmProject.h"
#include "pdmvGeoGraphicScale.h"
#include "pdmvGeoZoomState.h"
#include "pdmvGraphic.h"
#include "pdmvScrollCanvas.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgPolygon.h"
#include "sgPolygonDataSrc.h"
#include "sgTransformation.h"
#include "sgtDefaultZoomStack.h"
#include "sgtTaskDrawFence.h"

#include <QScrollBar>
#include <QSettings>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// Joins messages with a line break, so that one warningMessage signal can carry those of several
// calculations. An empty text added to a non-empty list still adds the break.
void appendWarning(QString &warnings, const QString &text)
{
    if (!warnings.isEmpty())
        warnings += QStringLiteral("\r\n");
    warnings += text;
}

// Ground metres along the meridian per degree, as the canvas widening converts them.
constexpr double kMetresPer180Degrees = M_PI * 6371000.0;

// Widens [low, high] about its centre by ratio, through ground metres.
void widenToFill(double &low, double &high, double ratio, double groundMm, bool geographic)
{
    // On a projected map, limits 0 to 1000 with 1,000,000 mm of ground and a ratio of 1.5 give
    // wider = 1500 and half = 250, hence -250 to 1250. On a geographic one the widened metres are
    // first turned back into degrees, with the same sphere radius as degreesToMetres; if the two
    // differed, the widened extent would no longer fill the view.
    const double metres = groundMm / 1000.0;
    const double wider = geographic ? ratio * metres * 180.0 / kMetresPer180Degrees : ratio * metres;
    const double half = (wider - (geographic ? high - low : metres)) / 2;
    low -= half;
    high += half;
}
}

PdmvGeoTaskZoom::PdmvGeoTaskZoom(PdmvGraphic *host, SgPainter *painter) : PdmvTaskZoomBase(host, painter)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::PdmvGeoTaskZoom");
}

PdmvGeoTaskZoom::PdmvGeoTaskZoom(PdmProject *project, PdmvGraphic *host, SgPainter *painter, SgAxe *vAxe,
                                 SgAxe *hAxe)
    : PdmvTaskZoomBase(host, painter), m_project(project), m_hAxe(hAxe), m_vAxe(vAxe)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::PdmvGeoTaskZoom");
}

// If a zoom area is still set, the axes must be alive here, because the polygon is taken off them;
// detachMap has to run first when they go earlier.
PdmvGeoTaskZoom::~PdmvGeoTaskZoom()
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::~PdmvGeoTaskZoom");
    delete m_step;
    clearZoomArea();
}

// The polygon leaves the axes before their pointers are dropped. In the other order clearZoomArea
// would delete it while the axes still had it registered.
void PdmvGeoTaskZoom::detachMap()
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::detachMap");
    clearZoomArea();
    m_hAxe = nullptr;
    m_vAxe = nullptr;
}

bool PdmvGeoTaskZoom::hasMap() const
{
    return m_hAxe && m_vAxe && scrollCanvas() && zoomPainter();
}

PdmvScrollCanvas *PdmvGeoTaskZoom::scrollCanvas() const
{
    return host() ? host()->scrollCanvas() : nullptr;
}

// Without a project the answer is false, so the limits are taken as metres rather than degrees.
bool PdmvGeoTaskZoom::geographic() const
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::geographic");
    if (!m_project)
        return false;
    const OGRSpatialReference reference = spatialReferenceFromWkt(m_project->projection());
    return !reference.IsEmpty() && reference.IsGeographic();
}

void PdmvGeoTaskZoom::reportScale()
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::reportScale");
    // Without a project (the bare arithmetic) every scale is reported.
    if (m_project && !scaleReported(m_project->projection(), geographic()))
        return;
    emit scaleChanged(m_scale);
}

// Stores a scale without touching the limits or the canvas, which undo and redo restore
// separately. NaN, zero, negative values and anything from INT_MAX up become 0, the value that
// stands for no scale and makes fitCanvasToScale return at once.
void PdmvGeoTaskZoom::restoreScale(double scale)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::restoreScale");
    const double clamped = std::isfinite(scale) && scale > 0 && scale < double(INT_MAX) ? scale : 0.0;
    m_exactScale = clamped;
    m_scale = int(clamped);
    reportScale();
}

// Without a map, or for a scale of zero or less, the number is only stored and reported, with no
// undo step. Otherwise the limits are rebuilt from the content with its margin, and the canvas is
// then sized for the chosen denominator.
void PdmvGeoTaskZoom::setScale(int scale)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::setScale");
    if (!hasMap() || scale <= 0) {
        restoreScale(scale);
        return;
    }
    beginStep();
    m_exactScale = scale;
    m_scale = scale;
    // A chosen scale is a zoom of the user's: later changes of the layers keep it.
    m_fitted = false;
    removeScalePolygon();
    setScaleLimitsWithMargin();
    const QString warnings = fitCanvasToScale();
    endStep();
    reportScale();
    emit warningMessage(warnings);
}

void PdmvGeoTaskZoom::clearZoomArea()
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::clearZoomArea");
    m_hasZoomArea = false;
    m_zoomArea = PdmvGeoZoomArea();
    if (m_scalePolygon) {
        if (m_hAxe)
            m_hAxe->removeCalcSeries(m_scalePolygon);
        if (m_vAxe)
            m_vAxe->removeCalcSeries(m_scalePolygon);
        delete m_scalePolygon;
        m_scalePolygon = nullptr;
    }
}

// The area is remembered even when there are no axes, in which case no polygon is made. The old
// polygon goes first, so that at most one made here is registered with the axes.
void PdmvGeoTaskZoom::setZoomArea(double minX, double maxX, double minY, double maxY)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::setZoomArea");
    clearZoomArea();
    m_hasZoomArea = true;
    m_zoomArea = PdmvGeoZoomArea{minX, maxX, minY, maxY};
    if (!m_hAxe || !m_vAxe)
        return;
    // Never drawn: it only gives both axes their limits.
    auto *source = new SgPolygonDataSrc("ScaleMapDataSrc", {minX, maxX}, "m", {minY, maxY}, "m");
    m_scalePolygon = new SgPolygon("ScaleMapSeries", source, true, false);
    m_hAxe->addCalcSeries(m_scalePolygon);
    m_vAxe->addCalcSeries(m_scalePolygon);
}

// An inverted axis reports its limits in descending order; swapping them lets the callers rely on
// min not exceeding max.
PdmvGeoZoomArea PdmvGeoTaskZoom::axesLimits() const
{
    PdmvGeoZoomArea a;
    if (m_hAxe)
        m_hAxe->limits(&a.minX, &a.maxX);
    if (m_vAxe)
        m_vAxe->limits(&a.minY, &a.maxY);
    if (a.minX > a.maxX)
        std::swap(a.minX, a.maxX);
    if (a.minY > a.maxY)
        std::swap(a.minY, a.maxY);
    return a;
}

// Degrees use the same length in both directions, about 111,195 m each, whatever the latitude.
// Projected limits are taken as metres.
void PdmvGeoTaskZoom::groundMm(const PdmvGeoZoomArea &limits, double *width, double *height) const
{
    const bool geo = geographic();
    const double w = limits.maxX - limits.minX, h = limits.maxY - limits.minY;
    *width = (geo ? degreesToMetres(w) : std::fabs(w)) * 1000.0;
    *height = (geo ? degreesToMetres(h) : std::fabs(h)) * 1000.0;
}

// The resolution falls back to 96 without a painter, and a valid override in the settings replaces
// either value.
void PdmvGeoTaskZoom::dpi(double *x, double *y) const
{
    SgPainter *painter = zoomPainter();
    *x = effectiveDpi(painter ? painter->dpiX() : 96);
    *y = effectiveDpi(painter ? painter->dpiY() : 96);
}

QSize PdmvGeoTaskZoom::viewSize() const
{
    // The view without scroll bars: a map that fits needs none, and they come and go with the
    // canvas size this computes.
    if (PdmvScrollCanvas *canvas = scrollCanvas())
        return canvas->maximumViewportSize();
    int w = 0, h = 0;
    if (SgPainter *painter = zoomPainter())
        painter->deviceSize(&w, &h);
    return QSize(w, h);
}

// The margin is added to whatever the axes report now. Callers therefore remove the scale polygon
// first; otherwise each call would widen the previous result, as in 1000, 1200, 1440.
void PdmvGeoTaskZoom::setScaleLimitsWithMargin()
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::setScaleLimitsWithMargin");
    // A tenth of the extent on each side, the same in degrees as through ground metres.
    const PdmvGeoZoomArea a = axesLimits();
    const double mx = (a.maxX - a.minX) / 10, my = (a.maxY - a.minY) / 10;
    setScaleLimits(a.minX - mx, a.maxX + mx, a.minY - my, a.maxY + my);
}

// The view serves both as the viewport and as the device limit, so the resulting scale is one at
// which the present limits fit the view. The exact value is kept for later steps, and its whole
// part is reported.
QString PdmvGeoTaskZoom::computeScaleFromAxes()
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::computeScaleFromAxes");
    double gw = 0, gh = 0, dx = 0, dy = 0;
    groundMm(axesLimits(), &gw, &gh);
    dpi(&dx, &dy);
    const QSize view = viewSize();
    const PdmvGeoScaleResult r = computeScale(gw, gh, view, view, dx, dy, geographic());
    m_exactScale = r.scale;
    m_scale = int(r.scale);
    reportScale();
    return r.warnings;
}

// Sizes the canvas for the current denominator and never alters that denominator. An extent that
// needs 800 pixels in a view 1000 wide is widened by 1.25, and the second fitCanvas call then
// gives a canvas of about 1000. The warnings returned are those of the first call.
QString PdmvGeoTaskZoom::fitCanvasToScale()
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::fitCanvasToScale");
    PdmvScrollCanvas *canvas = scrollCanvas();
    if (!hasMap() || m_exactScale <= 0 || m_fitting)
        return QString();
    // Setting the canvas size reports a canvas smaller than the view, which comes back here.
    m_fitting = true;
    double gw = 0, gh = 0, dx = 0, dy = 0;
    const PdmvGeoZoomArea limits = axesLimits();
    groundMm(limits, &gw, &gh);
    dpi(&dx, &dy);
    PdmvGeoCanvasFit fit = fitCanvas(limits, gw, gh, m_exactScale, viewSize(), dx, dy, geographic());
    // The polygon is also set when the limits need no widening but none exists yet, so that the
    // axes keep this extent.
    if (!(fit.limits == limits) || !m_scalePolygon) {
        setScaleLimits(fit.limits.minX, fit.limits.maxX, fit.limits.minY, fit.limits.maxY);
        // The canvas of the widened extent: the view's size, so that a smaller view scrolls it.
        groundMm(fit.limits, &gw, &gh);
        const PdmvGeoCanvasFit widened = fitCanvas(fit.limits, gw, gh, m_exactScale, viewSize(), dx, dy, geographic());
        fit.width = widened.width;
        fit.height = widened.height;
    }
    // Each direction is touched only when its size differs, which leaves the scroll position alone
    // on a refit that changes nothing.
    if (fit.height != canvas->virtualHeight()) {
        canvas->setVirtualHeight(fit.height);
        canvas->restoreVerticalPosition();
    }
    if (fit.width != canvas->virtualWidth()) {
        canvas->setVirtualWidth(fit.width);
        canvas->restoreHorizontalPosition();
    }
    m_fitting = false;
    return fit.warnings;
}

// Refits everything to the content: limits, then the scale derived from them, then the canvas
// sized for that scale. Each stage reads what the one before stored, so the order matters. No undo
// step is recorded.
void PdmvGeoTaskZoom::mapUpdated()
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::mapUpdated");
    if (!m_updatesEnabled || !hasMap())
        return;
    // The axes fall back to the map's own content, then take it with its margin.
    removeScalePolygon();
    setScaleLimitsWithMargin();
    QString warnings = computeScaleFromAxes();
    appendWarning(warnings, fitCanvasToScale());
    redraw();
    emit warningMessage(warnings);
}

// Keeps the denominator and the world corner in view while the extent takes in the new content.
// The corner has to be read before the limits and canvas change, since both alter what a scroll
// bar position means. With no scale or no area to keep, it does a full refit instead.
void PdmvGeoTaskZoom::layersChanged()
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::layersChanged");
    if (!m_updatesEnabled || !hasMap())
        return;
    // The view the user looks at stays, fitted or not, so that the data does not move away into
    // a corner; the full view takes in what is shown.
    if (m_exactScale <= 0 || !m_hasZoomArea) {
        mapUpdated();
        return;
    }
    m_fitted = false;
    PdmvScrollCanvas *canvas = scrollCanvas();
    // The world corner at the view's top left and the world size the view shows, from the limits
    // the canvas was sized for (a layer just added may have widened the axes already).
    const PdmvGeoZoomArea before = m_zoomArea;
    // The bar's range plus one page stands for the whole length. With a range of 0 to 600, a page
    // of 400, value 300 and a length of 10, the offset is 3 and the span 4. A bar without any
    // extent counts as showing the whole length.
    const auto shown = [](const QScrollBar *bar, double length, double *offset, double *span) {
        const double total = bar->maximum() - bar->minimum() + bar->pageStep();
        *offset = total > 0 ? length * (bar->value() - bar->minimum()) / total : 0.0;
        *span = total > 0 ? length * bar->pageStep() / total : length;
    };
    double dx = 0, width = 0, dy = 0, height = 0;
    shown(canvas->horizontalScrollBar(), before.maxX - before.minX, &dx, &width);
    shown(canvas->verticalScrollBar(), before.maxY - before.minY, &dy, &height);
    // Scroll values grow downwards while the world's y grows upwards, so the vertical offset is
    // taken from maxY.
    const double left = before.minX + dx, top = before.maxY - dy;
    // The content's extent with its margin, grown to hold the place shown: N and the view stay.
    removeScalePolygon();
    setScaleLimitsWithMargin();
    PdmvGeoZoomArea extent = axesLimits();
    extent.minX = std::min(extent.minX, before.minX);
    extent.maxX = std::max(extent.maxX, before.maxX);
    extent.minY = std::min(extent.minY, before.minY);
    extent.maxY = std::max(extent.maxY, before.maxY);
    setScaleLimits(extent.minX, extent.maxX, extent.minY, extent.maxY);
    const QString warnings = fitCanvasToScale();
    const PdmvGeoZoomArea limits = axesLimits();
    // The view's left edge can run from minX to maxX less the width shown, and its top edge from
    // maxY down to minY plus the height shown. These are the two ends given for each scroll
    // direction.
    scrollToValue(canvas, left, limits.minX, limits.maxX - width, true);
    scrollToValue(canvas, top, limits.maxY, limits.minY + height, false);
    redraw();
    emit warningMessage(warnings);
}

void PdmvGeoTaskZoom::fitToContent()
{
    mapUpdated();
}

// A resize keeps the denominator and adapts only the canvas and limits. While fitCanvasToScale is
// running, the call is ignored, as that method may have caused the resize itself.
void PdmvGeoTaskZoom::viewResized()
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::viewResized");
    if (!hasMap() || m_exactScale <= 0 || m_fitting)
        return;
    const QString warnings = fitCanvasToScale();
    redraw();
    emit warningMessage(warnings);
}

// Must run before the scale, the area or the scroll position changes. A step left open is
// discarded, not pushed.
void PdmvGeoTaskZoom::beginStep()
{
    delete m_step;
    m_step = new PdmvGeoZoomState(this, scrollCanvas());
    m_step->recordBefore(m_exactScale, zoomAreaBounds());
}

// m_step is cleared before the push because pushZoomState either hands the record on or deletes
// it; a pointer kept here would be deleted a second time by the next beginStep or the destructor.
void PdmvGeoTaskZoom::endStep()
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::endStep");
    if (!m_step)
        return;
    PdmvGeoZoomState *step = m_step;
    m_step = nullptr;
    step->recordAfter(m_exactScale, zoomAreaBounds());
    pushZoomState(step);
    redraw();
    updateStackState();
}

void PdmvGeoTaskZoom::pushZoomState(SgtZoomState *state)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::pushZoomState");
    // The toolkit's axis-limit records mean nothing here: the scale polygon holds the limits.
    if (dynamic_cast<PdmvGeoZoomState *>(state) && state->changed())
        SgtZoomTask::pushZoomState(state);
    else
        delete state;
}

// The factor multiplies the denominator, so values above 1 zoom out. zoomByFactor reports the new
// scale itself, and if it refuses the factor the open step is dropped, leaving nothing to undo.
void PdmvGeoTaskZoom::zoomStep(double factor)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::zoomStep");
    if (!hasMap()) {
        zoomByFactor(factor);
        return;
    }
    if (m_exactScale <= 0) {
        // N of the present extent, as a projected map takes it, without the device check.
        double gw = 0, gh = 0, dx = 0, dy = 0;
        groundMm(axesLimits(), &gw, &gh);
        dpi(&dx, &dy);
        int nh = 0, nv = 0;
        QString warnings;
        denominators(gw, gh, viewSize(), dx, dy, &nh, &nv, &warnings);
        m_exactScale = std::min(nh, nv);
        m_scale = int(m_exactScale);
    }
    beginStep();
    if (!zoomByFactor(factor)) {
        delete m_step;
        m_step = nullptr;
        return;
    }
    const QString warnings = fitCanvasToScale();
    endStep();
    emit warningMessage(warnings);
}

// The axis is ignored: one denominator serves both directions, so scaling one axis scales the
// whole map.
void PdmvGeoTaskZoom::scaleAxis(SgAxe *, double factor)
{
    zoomStep(factor);
}

void PdmvGeoTaskZoom::scaleAxisLimited(SgAxe *, double factor)
{
    zoomStep(factor);
}

// Going out multiplies by 1.5 and coming in by 0.75, so the two do not cancel: 10000 becomes
// 15000, then 11250.
void PdmvGeoTaskZoom::zoomOut(SgPlotArea *)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::zoomOut");
    PdmvScrollCanvas *canvas = scrollCanvas();
    // The whole canvas is in view: there is nothing further out.
    if (canvas && canvas->horizontalScrollBar()->maximum() == 0 && canvas->verticalScrollBar()->maximum() == 0)
        return;
    zoomStep(1.5);
    emit zoomAction();
}

void PdmvGeoTaskZoom::wheelZoomOut(SgPlotArea *area, bool, bool)
{
    zoomOut(area);
}

void PdmvGeoTaskZoom::wheelZoomIn(SgPlotArea *, bool, bool)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::wheelZoomIn");
    zoomStep(0.75);
    emit zoomAction();
}

void PdmvGeoTaskZoom::scrollArea(SgPlotArea *, double fraction, bool vertical)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::scrollArea");
    scrollByWheel(fraction, vertical ? 1 : 0);
    m_fitted = false;
}

void PdmvGeoTaskZoom::edgeScroll(int x, int y, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::edgeScroll");
    edgeScrollAt(x, y, true);
}

// Turns the dragged fence into scroll bar movement, leaving scale and limits as they are. The
// checks come before beginStep, so a drag that cannot scroll leaves no step open.
void PdmvGeoTaskZoom::panByRubberBand()
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::panByRubberBand");
    PdmvScrollCanvas *canvas = scrollCanvas();
    auto *fence = dynamic_cast<SgtTaskDrawFence *>(drawing());
    SgPlotArea *area = fence ? asPlotArea(fence->area()) : nullptr;
    if (!canvas || !area)
        return;
    QScrollBar *hBar = canvas->horizontalScrollBar(), *vBar = canvas->verticalScrollBar();
    if (hBar->maximum() == 0 && vBar->maximum() == 0)
        return;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    fence->worldCorners(&x1, &y1, &x2, &y2);
    const double w = area->transformation()->worldWidth(), h = area->transformation()->worldHeight();
    if (w == 0 || h == 0)
        return;
    beginStep();
    // The map follows the pointer: a drag to the right shows what lies to the left.
    hBar->setValue(hBar->value() - qRound((hBar->maximum() + hBar->pageStep()) * (x2 - x1) / w));
    vBar->setValue(vBar->value() + qRound((vBar->maximum() + vBar->pageStep()) * (y2 - y1) / h));
    m_fitted = false;
    endStep();
    emit zoomAction();
}

// Converts the pixel box to world coordinates, finds the denominator at which that box fits the
// view, then scrolls to its corner. The fit has to precede the scrolling, since it sets both the
// scroll range and the limits the scrolling is measured against.
void PdmvGeoTaskZoom::zoomToDeviceRect(SgPlotArea *area, int x1, int x2, int y1, int y2)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::zoomToDeviceRect");
    PdmvScrollCanvas *canvas = scrollCanvas();
    SgPainter *painter = zoomPainter();
    if (!hasMap() || !area || !painter)
        return;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    int ax1 = 0, ax2 = 0, ay1 = 0, ay2 = 0;
    area->transformation()->deviceRect(&ax1, &ax2, &ay1, &ay2);
    // A box that covers the area's full width or height asks for no particular place in that
    // direction, so the scrolling below is skipped for it.
    const bool fullWidth = x1 <= ax1 && x2 >= ax2;
    const bool fullHeight = y1 <= ay1 && y2 >= ay2;
    double wx1 = 0, wy1 = 0, wx2 = 0, wy2 = 0;
    // The map's world over the area's device rectangle (the area's own window is 0 to 1).
    SgTransformation world;
    world.copyDeviceRect(*area->transformation());
    SgPlotArea::updateTransformationFromAxes(m_hAxe, m_vAxe, &world, false);
    painter->pushTransformation(&world);
    painter->fromPixels(x1, y1, &wx1, &wy1);
    painter->fromPixels(x2, y2, &wx2, &wy2);
    painter->popTransformation();
    if (wx1 > wx2)
        std::swap(wx1, wx2);
    if (wy1 > wy2)
        std::swap(wy1, wy2);
    double gw = 0, gh = 0, dx = 0, dy = 0;
    groundMm(PdmvGeoZoomArea{wx1, wx2, wy1, wy2}, &gw, &gh);
    dpi(&dx, &dy);
    QString warnings;
    int nh = 0, nv = 0;
    denominators(gw, gh, viewSize(), dx, dy, &nh, &nv, &warnings);
    // The larger denominator shows the whole box. If the width needs 20000 and the height 10000,
    // 20000 is used and the box fills half the view's height.
    const int m = std::max(nh, nv);
    if (m <= 0)
        return;
    beginStep();
    m_exactScale = m;
    m_scale = m;
    m_fitted = false;
    appendWarning(warnings, fitCanvasToScale());
    emit warningMessage(warnings);
    const PdmvGeoZoomArea limits = axesLimits();
    // The box's left and top edges come to the view's left and top edges.
    if (!fullWidth)
        scrollToValue(canvas, wx1, limits.minX, limits.maxX - (wx2 - wx1), true);
    if (!fullHeight)
        scrollToValue(canvas, wy2, limits.maxY, limits.minY + (wy2 - wy1), false);
    endStep();
    reportScale();
    emit zoomAction();
}

// Drops the chosen zoom and refits to the content. The scale is set to 0 and the virtual sizes
// cleared beforehand, so the refit starts without the previous zoom. When both virtual sizes are
// already 0, the history and the limits stay untouched.
void PdmvGeoTaskZoom::fullExtent()
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::fullExtent");
    PdmvScrollCanvas *canvas = scrollCanvas();
    if (!hasMap())
        return;
    emit enableResizeRequested(false);
    if (canvas->virtualWidth() != 0 || canvas->virtualHeight() != 0) {
        history()->rewind(false);
        canvas->setVirtualHeight(0);
        canvas->setVirtualWidth(0);
        canvas->setVerticalPosition(0);
        canvas->setHorizontalPosition(0);
        canvas->restoreVerticalPosition();
        canvas->restoreHorizontalPosition();
        m_exactScale = 0;
        m_scale = 0;
        m_fitted = true;
        mapUpdated();
    }
    updateStackState();
    emit enableResizeRequested(true);
    emit zoomAction();
}

double PdmvGeoTaskZoom::degreesToMetres(double degrees)
{
    // Full pi: the rounded 3.14 made every ground length 0.05 % short.
    return std::fabs(degrees) * M_PI * 6371000.0 / 180.0;
}

// Brings a into -180 to 180 and shifts b by the same amount, which preserves the span: a = -190
// and b = 100 become -180 and 110. b itself is not checked, so fitCanvas calls this again with the
// two ends exchanged.
void PdmvGeoTaskZoom::clampLongitude(double &a, double &b)
{
    if (a > 180) {
        b -= a - 180;
        a = 180;
    } else if (a < -180) {
        b -= a + 180;
        a = -180;
    }
}

// Ground millimetres per pixel, times pixels per millimetre of screen, give the denominator:
// 25,400,000 mm over 1000 pixels at 96 dpi make 96000. False means overflow; a missing pixel size
// or dpi is no error and yields 0. The fraction is cut off.
bool PdmvGeoTaskZoom::denominatorFor(double groundMm, int pixels, double dpi, int *denominator)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::denominatorFor");
    *denominator = 0;
    if (pixels <= 0 || dpi <= 0)
        return true;
    const double value = groundMm / pixels * dpi / 25.4;
    // A NaN or an extent beyond an int is an overflow, never a silent 0.
    if (!std::isfinite(value) || std::fabs(value) > double(INT_MAX))
        return false;
    *denominator = int(value);
    return true;
}

bool PdmvGeoTaskZoom::scaleReported(const QString &projectionText, bool geographic)
{
    return PdmvGeoGraphicScale::kindOf(projectionText, geographic) != PdmvGeoGraphicScale::OtherProjection;
}

double PdmvGeoTaskZoom::effectiveDpi(double physicalDpi)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::effectiveDpi");
    bool ok = false;
    const double dpi = QSettings().value(QStringLiteral("display/dpiOverride")).toDouble(&ok);
    return ok && dpi > 0 ? dpi : physicalDpi;
}

// The inverse of denominatorFor: 25,400,000 mm at 96 dpi need 1000 pixels at a scale of 96000 and
// 2000 at 48000. Without a scale the result is 0.
double PdmvGeoTaskZoom::neededPixels(double groundMm, double scale, double dpi)
{
    return scale > 0 ? dpi * (groundMm / scale) / 25.4 : 0.0;
}

// Works on the exact value, so fractions survive from step to step: 1001 times 0.75 is 750.75,
// reported as 750, and the next step starts from 750.75. A result below 1 or beyond an int is
// refused with nothing changed.
bool PdmvGeoTaskZoom::zoomByFactor(double factor)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::zoomByFactor");
    if (m_exactScale <= 0 || factor <= 0)
        return false;
    const double next = m_exactScale * factor;
    if (!std::isfinite(next) || next > double(INT_MAX) || next < 1)
        return false;
    m_exactScale = next;
    m_scale = int(next);
    m_fitted = false;
    reportScale();
    return true;
}


// An axis that overflows leaves its denominator at 0 and adds its own warning, while the other is
// still calculated.
void PdmvGeoTaskZoom::denominators(double groundWidthMm, double groundHeightMm, const QSize &viewport, double dpiX,
                                   double dpiY, int *nh, int *nv, QString *warnings)
{
    if (!denominatorFor(groundWidthMm, viewport.width(), dpiX, nh))
        appendWarning(*warnings, tr("Os limites do mapa geram uma escala horizontal muito grande. Verifique as "
                                    "coordenadas dos poços ou dos dados geográficos."));
    if (!denominatorFor(groundHeightMm, viewport.height(), dpiY, nv))
        appendWarning(*warnings, tr("Os limites do mapa geram uma escala vertical muito grande. Verifique as "
                                    "coordenadas dos poços ou dos dados geográficos."));
}

// A geographic map takes the larger denominator at once. A projected one tries the smaller and
// goes to the larger if the map would then exceed the device: with 1000 and 2000, a scale of 1000
// needs twice the height available, so 2000 is used.
PdmvGeoScaleResult PdmvGeoTaskZoom::computeScale(double groundWidthMm, double groundHeightMm, const QSize &viewport,
                                                 const QSize &device, double dpiX, double dpiY, bool geographic)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::computeScale");
    PdmvGeoScaleResult out;
    int nh = 0, nv = 0;
    denominators(groundWidthMm, groundHeightMm, viewport, dpiX, dpiY, &nh, &nv, &out.warnings);
    out.scale = geographic ? std::max(nh, nv) : std::min(nh, nv);
    const double width = neededPixels(groundWidthMm, out.scale, dpiX);
    const double height = neededPixels(groundHeightMm, out.scale, dpiY);
    if ((width < double(INT_MAX) && int(width) > device.width()) || height > device.height())
        out.scale = std::max(nh, nv);
    return out;
}

// Widens the limits where the map needs fewer pixels than the device has, but returns the pixel
// sizes of the extent it was given. That is why fitCanvasToScale calls it again with the widened
// limits. A size that does not fit an int is left unset and adds a warning.
PdmvGeoCanvasFit PdmvGeoTaskZoom::fitCanvas(const PdmvGeoZoomArea &limits, double groundWidthMm,
                                            double groundHeightMm, double scale, const QSize &device, double dpiX,
                                            double dpiY, bool geographic)
{
    CALL_STACK_SCOPE("PdmvGeoTaskZoom::fitCanvas");
    PdmvGeoCanvasFit out;
    out.limits = limits;
    const double width = neededPixels(groundWidthMm, scale, dpiX);
    const double height = neededPixels(groundHeightMm, scale, dpiY);
    PdmvGeoZoomArea &l = out.limits;
    if (width > 0 && width < device.width()) {
        widenToFill(l.minX, l.maxX, device.width() / width, groundWidthMm, geographic);
        if (geographic) {
            clampLongitude(l.minX, l.maxX);
            clampLongitude(l.maxX, l.minX);
        }
    }
    if (height > 0 && height < device.height())
        widenToFill(l.minY, l.maxY, device.height() / height, groundHeightMm, geographic);
    if (std::isfinite(height) && height >= 0 && height < double(INT_MAX))
        out.height = int(height);
    else
        appendWarning(out.warnings, tr("Altura de visualização do mapa muito grande. Verifique as coordenadas dos "
                                       "poços ou dos dados geográficos."));
    if (std::isfinite(width) && width >= 0 && width < double(INT_MAX))
        out.width = int(width);
    else
        appendWarning(out.warnings, tr("Largura de visualização do mapa muito grande. Verifique as coordenadas dos "
                                       "poços ou dos dados geográficos."));
    return out;
}
