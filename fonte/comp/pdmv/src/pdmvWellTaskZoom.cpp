/*
 * Zooms a well display by resizing the virtual canvas behind the scroll view while the axes keep
 * their limits. Zooming by a factor, to a 1:n scale or to a dragged band each work out a new
 * virtual height, apply it, settle the scroll position and store a before-and-after record for the
 * zoom history. The toolkit's axis-based entry points are redirected to these operations. Headers
 * and margins keep their pixel size, so scale and band zooms treat the tracks' band apart from the
 * rest. A current scale of 0 stands for a zoom that matches no chosen scale.
 */
#include "pdmvWellTaskZoom.h"

#include "callStack.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvScrollCanvas.h"
#include "pdmvStyleManager.h"
#include "pdmvWellZoomState.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgGuideline.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgPolygon.h"
#include "sgPolygonDataSrc.h"
#include "sgTransformation.h"
#include "sgtDefaultZoomStack.h"
#include "unit.h"

#include <QScrollBar>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// A virtual size for a view divided by a fraction of it, within the cap.
int pdmvCappedSize(double size)
{
    // Written as a negation so that NaN gives 0 as well. The cap below is applied while the value
    // is still a double, because converting one too large for an int is undefined.
    if (!(size > 0))
        return 0;
    return int(std::min(size, double(PdmvWellTaskZoom::kMaxVirtualSize)));
}
} // namespace

PdmvWellTaskZoom::PdmvWellTaskZoom(PdmvGraphic *host, SgPainter *painter, SgAxe *extendedMasterAxe, SgAxe *masterAxe,
                                   SgAxe *extendedHMasterAxe, PdmvStyleManager *styleManager)
    : PdmvTaskZoomBase(host, painter), m_extendedMasterAxe(extendedMasterAxe), m_masterAxe(masterAxe),
      m_extendedHMasterAxe(extendedHMasterAxe), m_styleManager(styleManager)
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::PdmvWellTaskZoom");
}

PdmvWellTaskZoom::~PdmvWellTaskZoom()
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::~PdmvWellTaskZoom");
}

void PdmvWellTaskZoom::setZoomArea(bool enable, SgArea *area)
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::setZoomArea");
    // A request for a particular area is ignored: zooming works on the overlay or on nothing.
    // Enabling with a null area looks the overlay up by name, and disabling passes null.
    if (enable && area)
        return;
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    SgArea *overlay = enable && graphic ? graphic->findArea("generalPlotAreaOverlay") : nullptr;
    SgtZoomTask::setZoomArea(enable, overlay);
}

SgArea *PdmvWellTaskZoom::zoomArea()
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::zoomArea");
    // Looks the overlay up again at each request instead of relying on a pointer stored earlier.
    setZoomArea(true, nullptr);
    return SgtZoomTask::zoomArea();
}

// Takes over the record: one of another kind is deleted here, so a caller must not touch it after
// the call.
void PdmvWellTaskZoom::pushZoomState(SgtZoomState *state)
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::pushZoomState");
    // The toolkit's axis-limit records mean nothing here: the axes keep their full range.
    if (dynamic_cast<PdmvWellZoomState *>(state))
        SgtZoomTask::pushZoomState(state);
    else
        delete state;
}

// The axis is ignored and the whole canvas is resized. The factor applies to the visible range, so
// above 1 zooms out and below 1 zooms in.
void PdmvWellTaskZoom::scaleAxis(SgAxe *, double factor)
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::scaleAxis");
    zoomBy(factor);
}

void PdmvWellTaskZoom::scaleAxisLimited(SgAxe *, double factor)
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::scaleAxisLimited");
    zoomBy(factor);
}

void PdmvWellTaskZoom::zoomOut(SgPlotArea *)
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::zoomOut");
    // Shows one and a half times the range: a graphic 3000 pixels high becomes 2000.
    zoomBy(1.5);
}

void PdmvWellTaskZoom::scrollArea(SgPlotArea *, double fraction, bool vertical)
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::scrollArea");
    scrollByWheel(fraction, vertical ? 1 : 0);
}

void PdmvWellTaskZoom::edgeScroll(int x, int y, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::edgeScroll");
    edgeScrollAt(x, y, true);
}

int PdmvWellTaskZoom::graphicHeight() const
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::graphicHeight");
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    if (!graphic)
        return 0;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    graphic->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    // Both edge rows count, so a rectangle from 0 to 999 is 1000 high.
    return y2 - y1 + 1;
}

int PdmvWellTaskZoom::tracksBandHeight() const
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::tracksBandHeight");
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    if (!graphic)
        return 0;
    // The first area with a matching name stands for the whole band. The result is the distance
    // between its edge rows, and 0 tells the caller that there is no band.
    for (SgArea *area : graphic->areas()) {
        if (area->name().find("wellTracks") != std::string::npos) {
            int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
            return y2 - y1;
        }
    }
    return 0;
}

void PdmvWellTaskZoom::viewportSize(int *w, int *h) const
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::viewportSize");
    *w = *h = 0;
    if (SgPainter *painter = zoomPainter())
        painter->deviceSize(w, h);
}

void PdmvWellTaskZoom::preDraw()
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::preDraw");
    PdmvCanvas *canvas = host() ? host()->canvas() : nullptr;
    // Lays the graphic out for the new canvas size without waiting for a repaint. The scale and
    // band zooms call it straight after changing the height, because rows read before it would
    // still belong to the old layout.
    if (canvas && canvas->preDraw() && host()->graphic())
        canvas->preDraw()->preDraw(host()->graphic());
}

void PdmvWellTaskZoom::finishRecord(PdmvWellZoomState *state, bool report)
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::finishRecord");
    // Has to come before the push, which gives the record away. With report set the scale map is
    // left out of the record and the listeners are told the scale.
    state->recordAfter(m_currentScale, report ? nullptr : m_scaleMapSeries);
    pushZoomState(state);
    updateStackState();
    if (report)
        emit scaleChanged(m_currentScale);
}

void PdmvWellTaskZoom::zoomBy(double factor)
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::zoomBy");
    // The negated test turns away zero, negative and NaN factors before the division below.
    if (!host() || !host()->graphic() || !(factor > 0))
        return;
    PdmvScrollCanvas *canvas = host()->scrollCanvas();
    auto *state = new PdmvWellZoomState(canvas, this);
    // Must be taken before the canvas changes, since this is the state that going back returns to.
    state->recordBefore(m_currentScale, nullptr);
    // A factor of 0.5 turns a graphic of 800 pixels into 1600. A result of 0 leaves the canvas
    // alone, though the step is still recorded.
    const int height = pdmvCappedSize(std::trunc(graphicHeight() / factor));
    if (height > 0 && canvas) {
        // The canvas may settle on another height than the one asked for; the position is then set
        // to 0.0 before it is restored.
        if (canvas->setVirtualHeight(height) != height)
            canvas->setVerticalPosition(0.0);
        canvas->restoreVerticalPosition();
    }
    m_currentScale = 0;
    finishRecord(state, true);
}

double PdmvWellTaskZoom::pixelsForMm(double mm) const
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::pixelsForMm");
    bool ok = false;
    const int dpi = QSettings().value(QStringLiteral("display/dpiOverride")).toInt(&ok);
    // There are 25.4 mm to an inch, so 254 mm at 100 dpi is 1000 pixels. A setting that is
    // missing, not a number or not positive falls through to the painter's own resolution.
    if (ok && dpi > 0)
        return mm / 25.4 * dpi;
    return zoomPainter() ? zoomPainter()->mmToPixelsYExact(mm) : 0.0;
}

bool PdmvWellTaskZoom::zoomToScale(int scale)
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::zoomToScale");
    PdmvScrollCanvas *canvas = host() ? host()->scrollCanvas() : nullptr;
    if (!zoomPainter() || !canvas || !m_extendedMasterAxe || scale <= 0)
        return false;
    double lower = 0, upper = 0;
    m_extendedMasterAxe->limits(&lower, &upper);
    const double span = std::fabs(upper - lower);
    Unit unit = m_styleManager ? m_styleManager->indexWorkUnit() : Unit();
    // Without an index style the master axis names the unit.
    if (unit.isNull() && m_masterAxe)
        unit = Unit(QString::fromStdString(m_masterAxe->unit()));
    // The scale holds for the depth band of the tracks: the headers and margins keep their
    // millimetres whatever the height, so they are added as they are.
    double masterMin = 0, masterMax = 0;
    if (m_masterAxe)
        m_masterAxe->limits(&masterMin, &masterMax);
    const int band = tracksBandHeight();
    // With a band the scale covers the master axis range alone; without one it covers the full
    // extended range. The absolute value allows for axes that run downwards.
    const double scaled = band > 0 ? std::fabs(masterMax - masterMin) : span;
    const Unit mm(QStringLiteral("mm"));
    bool ok = unit.canConvertTo(mm);
    // Paper length is real length over scale: 500 m at 1:1000 is 0.5 m, that is 500 mm.
    const double millimetres = ok ? unit.convertTo(scaled / scale, mm, &ok) : 0.0;
    // An index that is not a length, such as time, ends here. Nothing has been changed or recorded
    // yet, so there is nothing to undo.
    if (!ok) {
        emit statusMessage(tr("A escala 1:%1 só se aplica a índices de profundidade.").arg(scale));
        return false;
    }
    // With a graphic of 900 pixels and a band of 700, the other 200 are added unscaled.
    const double height = pixelsForMm(millimetres) + (band > 0 ? graphicHeight() - band : 0);
    auto *state = new PdmvWellZoomState(canvas, this);
    state->recordBefore(m_currentScale, m_scaleMapSeries);
    int w = 0, h = 0;
    viewportSize(&w, &h);
    // Applies when the scaled picture is shorter than the view. With a view of 1000 and a height
    // of 500 the ratio is 2; extended limits of -100 and 1100 and a master maximum of 1000 then
    // give 2 * -100 + 2 * (1000 - 1100) = -400.
    if (height > 0 && height < h && m_masterAxe) {
        const double ratio = h / height;
        setScaleMapRange(ratio * lower + ratio * (masterMax - upper), 0.0);
    }
    canvas->setVirtualHeight(pdmvCappedSize(height));
    preDraw();
    canvas->restoreVerticalPosition();
    if (host()->graphic())
        host()->graphic()->redraw();
    m_currentScale = scale;
    // Recorded here rather than through finishRecord() because the scale map belongs to this
    // state. This path does not emit scaleChanged.
    state->recordAfter(scale, m_scaleMapSeries);
    pushZoomState(state);
    updateStackState();
    return true;
}

void PdmvWellTaskZoom::setScaleMapRange(double first, double second)
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::setScaleMapRange");
    if (!m_masterAxe)
        return;
    if (m_scaleMapSeries) {
        // The axis has to let go of the old series before it is deleted, or it would keep a
        // dangling pointer.
        m_masterAxe->removeSeries(m_scaleMapSeries, true);
        delete m_scaleMapSeries;
        m_scaleMapSeries = nullptr;
    }
    auto *source = new SgPolygonDataSrc("ScaleMapDataSrc", {first, second}, "m", {0.0, 1.0}, "m");
    m_scaleMapSeries = new SgPolygon("ScaleMapSeries", source, true, true);
    m_masterAxe->addSeries(m_scaleMapSeries);
}

// Stores and announces a scale without touching the canvas or the history.
void PdmvWellTaskZoom::setCurrentScale(int scale)
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::setCurrentScale");
    m_currentScale = scale;
    emit scaleChanged(scale);
}

int PdmvWellTaskZoom::dataTopRow()
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::dataTopRow");
    int w = 0, h = 0;
    viewportSize(&w, &h);
    if (m_fixedHeaderBottom && m_fixedHeaderTop) {
        // The guides are brought up to date first, since their pixel position depends on the
        // current layout.
        m_fixedHeaderBottom->updatePos(0, 0.0);
        m_fixedHeaderTop->updatePos(0, 0.0);
        // Rows count upwards from 0 at the bottom, so the row just under the header is one less
        // than the guide's. In a view of 800 a guide at 700 gives 699 and one at 900 is held at
        // 799. A view of height 0 gives -1, which the band zoom rejects.
        return std::min(h - 1, m_fixedHeaderBottom->pixelPos() - 1);
    }
    return h - 1;
}

bool PdmvWellTaskZoom::rowOfDepth(SgPlotArea *area, double depth, double *row) const
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::rowOfDepth");
    if (!area)
        return false;
    // Two rows of the area and their depths: the depth runs linearly between them.
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    if (y2 <= y1)
        return false;
    const int x = (x1 + x2) / 2;
    double d1 = 0, d2 = 0;
    std::vector<double> values;
    // Equal depths at both edges would divide by zero below. On each failure the caller's row is
    // left untouched.
    if (!area->processEvent(x, y1, &d1, &values, zoomPainter()) || !area->processEvent(x, y2, &d2, &values, zoomPainter())
        || d1 == d2)
        return false;
    *row = y1 + (depth - d1) * double(y2 - y1) / (d2 - d1);
    return true;
}

void PdmvWellTaskZoom::zoomToDeviceRect(SgPlotArea *area, int x1, int x2, int y1, int y2)
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::zoomToDeviceRect");
    PdmvScrollCanvas *canvas = host() ? host()->scrollCanvas() : nullptr;
    if (!canvas || !area || !m_extendedMasterAxe || !m_masterAxe)
        return;
    SgPainter *painter = zoomPainter();
    double i1 = 0, i2 = 0;
    std::vector<double> v1, v2;
    // Both corners must give an index before a record is created, so a failed query leaves
    // everything as it was.
    if (!area->processEvent(x1, y1, &i1, &v1, painter) || !area->processEvent(x2, y2, &i2, &v2, painter))
        return;
    double masterMin = 0, masterMax = 0;
    m_masterAxe->limits(&masterMin, &masterMax);
    // Ordered so that the clamping below also works for an axis with reversed limits.
    if (masterMin > masterMax)
        std::swap(masterMin, masterMax);
    const double first = std::max(std::min(i1, i2), masterMin);
    const double second = std::min(std::max(i1, i2), masterMax);
    // A band from 1000 to 2000 on a master range of 0 to 4000 gives 0.25. A band wholly outside
    // the range gives a negative ratio, and then, as with a ratio of 1, the canvas is not resized
    // or scrolled.
    const double ratio = masterMax != masterMin ? (second - first) / (masterMax - masterMin) : 1.0;
    auto *state = new PdmvWellZoomState(canvas, this);
    state->recordBefore(m_currentScale, nullptr);
    if (ratio > 0 && ratio < 1) {
        // The band fills the rows of data in view: the fixed header, the title and the margins
        // keep their pixels whatever the height, so only the tracks' band is scaled, to the rows
        // under the header rather than to the whole view. A second pass takes in what the first
        // layout changed (scroll bars that came or went, rounding of the rows).
        for (int pass = 0; pass < 2; ++pass) {
            const int band = tracksBandHeight();
            // From the top row of data in view to the bottom one.
            const int rows = dataTopRow();
            if (band <= 0 || rows <= 0)
                break;
            double firstRow = 0, secondRow = 0;
            const bool mapped = rowOfDepth(area, first, &firstRow) && rowOfDepth(area, second, &secondRow);
            // Measured on the current layout where possible; otherwise the band's share of the
            // height is used.
            const double shown = mapped ? std::fabs(firstRow - secondRow) : band * ratio;
            if (pass > 0 && std::fabs(shown - rows) < 0.5)
                break;
            // With a band of 1000 pixels, 250 of them selected and 600 rows in view, the band must
            // become 2400. If the graphic is 1200 high, the 200 outside the band stay and the new
            // height is 2600.
            const double wanted = double(band) * rows / (shown > 0 ? shown : band * ratio);
            const int height = pdmvCappedSize(graphicHeight() - band + wanted);
            if (height <= 0 || (pass > 0 && height == canvas->virtualHeight()))
                break;
            canvas->setVirtualHeight(height);
            preDraw();
        }
        // The band's first depth on the first row of data in view.
        double firstRow = 0;
        QScrollBar *bar = canvas->verticalScrollBar();
        const int range = bar->maximum() - bar->minimum();
        if (range > 0 && rowOfDepth(area, first, &firstRow)) {
            // Moves the bar by the distance between the first depth's row and the top data row. At
            // bar value 300, with the depth on row 450 and the top on 600, it becomes 450; over a
            // range of 2000 that is position 0.225.
            const double value = std::clamp(bar->value() + dataTopRow() - firstRow, 0.0, double(range));
            canvas->setVerticalPosition(std::round(value) / range);
            canvas->restoreVerticalPosition();
        } else {
            canvas->setVerticalPosition(0.0);
            canvas->restoreVerticalPosition();
        }
    }
    // The width is left alone: tracks and wells keep their widths in millimetres, so a wider
    // canvas only adds empty room, and scrolling to the band's place on the overlay's axis
    // (which does stretch) put the view on that empty room.
    m_currentScale = 0;
    finishRecord(state, true);
}

void PdmvWellTaskZoom::setGuideLines(SgGuideline *first, SgGuideline *second)
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::setGuideLines");
    for (SgGuideline *old : {m_fixedHeaderBottom, m_fixedHeaderTop}) {
        // A guide that stays in use, even in the other role, remains observed.
        if (old && old != first && old != second)
            stopObserving(old, EV_PROPERTY);
    }
    m_fixedHeaderBottom = first;
    m_fixedHeaderTop = second;
    for (SgGuideline *guide : {first, second}) {
        if (guide)
            observe(guide, EV_PROPERTY);
    }
}

void PdmvWellTaskZoom::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::observedDestroyed");
    // Only addresses are compared, as the guide is already being destroyed. The two tests are
    // independent because one guide may fill both roles.
    if (subject == static_cast<SgObserver *>(m_fixedHeaderBottom))
        m_fixedHeaderBottom = nullptr;
    if (subject == static_cast<SgObserver *>(m_fixedHeaderTop))
        m_fixedHeaderTop = nullptr;
    PdmvTaskZoomBase::observedDestroyed(subject);
}

void PdmvWellTaskZoom::fullExtent()
{
    CALL_STACK_SCOPE("PdmvWellTaskZoom::fullExtent");
    if (!history()->atFirst()) {
        // The work is done in the condition: each step back undoes one record until none is left.
        // The stack state is refreshed only once, after the last step.
        while (history()->back()) {
        }
        invalidateStackState();
        updateStackState();
        return;
    }
    PdmvScrollCanvas *canvas = host() ? host()->scrollCanvas() : nullptr;
    if (!canvas)
        return;
    // Reached when the history is already at its start, so there is no record to replay and the
    // canvas is reset directly. No record is made of this.
    canvas->setVirtualHeight(0);
    canvas->setVirtualWidth(0);
    canvas->restoreVerticalPosition();
    canvas->restoreHorizontalPosition();
}
