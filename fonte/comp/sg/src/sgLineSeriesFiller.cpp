/*
 * Fills the area between two line series as one polygon. draw() finds the index range to cover,
 * then addOutline() walks the first series forward and the second one backward, so the two
 * outlines join into a closed ring. Both series share the index axis but may have different value
 * axes, so each outline is added under its own transformation. The series and axes are borrowed
 * and observed, and draw() does nothing once one of them is gone.
 */
#include "sgLineSeriesFiller.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgDefs.h"
#include "sgFillWalk.h"
#include "sgLineSeries.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <cstring>
#include <initializer_list>
#include <utility>

namespace {

// The order of the tests matters: currentDomainLimits() fills the two indices that fillValidEnds()
// then works on, so the caller must have set the current domain first. False means there is
// nothing to draw.
bool fillerValidRange(SgLineSeries *series, int *first, int *last)
{
    SgPointDataSrc *d = series ? series->data() : nullptr;
    return d && d->currentDomainLimits(first, last) && fillValidEnds(d, first, last);
}

double fillerX(SgPointDataSrc *d, int i)
{
    double x = 0;
    d->values(i, &x, nullptr);
    return x;
}

} // namespace

// Only the style, a solid white brush to begin with, belongs to the filler and is deleted with it.
SgLineSeriesFiller::SgLineSeriesFiller(const std::string &name, SgAxe *indexAxe, SgLineSeries *first,
                                       SgAxe *firstAxe, SgLineSeries *second, SgAxe *secondAxe)
    : SgObject(name, true, 0), m_first(first), m_second(second), m_firstAxe(firstAxe), m_secondAxe(secondAxe),
      m_indexAxe(indexAxe), m_style(new SgStyle(nullptr, new SgBrush(FS_SOLID, SgColor(255, 255, 255)), nullptr))
{
    CALL_STACK_SCOPE("SgLineSeriesFiller::SgLineSeriesFiller");
    // None of the five is ours: learn of their end rather than draw through a freed one.
    for (SgObserver *kept : {static_cast<SgObserver *>(m_first), static_cast<SgObserver *>(m_second),
                             static_cast<SgObserver *>(m_firstAxe), static_cast<SgObserver *>(m_secondAxe),
                             static_cast<SgObserver *>(m_indexAxe)})
        if (kept)
            observe(kept, EV_LOG_CHANGED);
}

SgLineSeriesFiller::~SgLineSeriesFiller()
{
    CALL_STACK_SCOPE("SgLineSeriesFiller::~SgLineSeriesFiller");
    delete m_style;
}

void SgLineSeriesFiller::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgLineSeriesFiller::observedDestroyed");
    SgObject::observedDestroyed(subject);
    // Separate tests, not an else chain: one axis may serve both series, and then both pointers
    // must be cleared.
    if (subject == static_cast<SgObserver *>(m_first))
        m_first = nullptr;
    if (subject == static_cast<SgObserver *>(m_second))
        m_second = nullptr;
    if (subject == static_cast<SgObserver *>(m_firstAxe))
        m_firstAxe = nullptr;
    if (subject == static_cast<SgObserver *>(m_secondAxe))
        m_secondAxe = nullptr;
    if (subject == static_cast<SgObserver *>(m_indexAxe))
        m_indexAxe = nullptr;
}

const char *SgLineSeriesFiller::className() const
{
    CALL_STACK_SCOPE("SgLineSeriesFiller::className");
    return "SgLineSeriesFiller";
}

bool SgLineSeriesFiller::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgLineSeriesFiller::inherits");
    return name && (std::strcmp(name, "SgLineSeriesFiller") == 0 || std::strcmp(name, "SgObject") == 0);
}

SgStyle *SgLineSeriesFiller::style()
{
    CALL_STACK_SCOPE("SgLineSeriesFiller::style");
    return m_style;
}

bool SgLineSeriesFiller::useAllPoints() const
{
    CALL_STACK_SCOPE("SgLineSeriesFiller::useAllPoints");
    return m_useAllPoints;
}

void SgLineSeriesFiller::setUseAllPoints(bool on)
{
    CALL_STACK_SCOPE("SgLineSeriesFiller::setUseAllPoints");
    m_useAllPoints = on;
}

void SgLineSeriesFiller::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgLineSeriesFiller::draw");
    if (!painter || !painter->transformation() || !visible() || !m_first || !m_second || !m_indexAxe
        || !m_firstAxe || !m_secondAxe || !m_first->data() || !m_second->data())
        return;
    painter->setStyle(m_style);
    SgTransformation *t = painter->transformation();
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (!t->visibleWorldWindow(painter, &x1, &x2, &y1, &y2))
        return;
    // The index axis may run along either direction, so the domain comes from the y window when it
    // is vertical. The swap below puts the limits in ascending order.
    const bool verticalIndex = m_indexAxe->direction() == SgAxe::VERTICAL;
    double lo = verticalIndex ? y1 : x1, hi = verticalIndex ? y2 : x2;
    if (lo > hi)
        std::swap(lo, hi);
    SgPointDataSrc *d1 = m_first->data(), *d2 = m_second->data();
    d1->setCurrentDomain(lo, hi);
    d2->setCurrentDomain(lo, hi);
    int f1 = 0, l1 = 0, f2 = 0, l2 = 0;
    if (!fillerValidRange(m_first, &f1, &l1) || !fillerValidRange(m_second, &f2, &l2))
        return;
    // Here the fill is cut to the x range both series cover. With series over 0..10 and 3..12, lo
    // becomes 3 and hi becomes 10. Series that do not overlap, or only touch at one x, draw
    // nothing.
    if (!m_useAllPoints) {
        if (f1 == l1 || f2 == l2)
            return;
        const double x1f = fillerX(d1, f1), x1l = fillerX(d1, l1), x2f = fillerX(d2, f2), x2l = fillerX(d2, l2);
        if (x2f >= x1l || x1f >= x2l)
            return;
        const int s1 = fillStep(f1, l1), s2 = fillStep(f2, l2);
        if (std::fabs(x1f - x2f) < 1e-6) {
            lo = x1f;
        } else if (x1f < x2f) {
            lo = x2f;
            // Moves on only while the next point is still at or before lo, so f1 stops on the last
            // point not beyond it. With points at 0, 2 and 4 and lo 3, it stops at 2, which leaves
            // a point on each side of lo for the value there.
            while (f1 != l1 && fillerX(d1, f1 + s1) <= lo && !d1->exhausted())
                f1 += s1;
        } else {
            lo = x1f;
            while (f2 != l2 && fillerX(d2, f2 + s2) <= lo && !d2->exhausted())
                f2 += s2;
        }
        if (std::fabs(x1l - x2l) < 1e-6) {
            hi = x1l;
        } else if (x1l > x2l) {
            hi = x2l;
            // Mirror of the walk above: l1 moves back until it is the nearest point at or after
            // hi.
            while (l1 != f1 && fillerX(d1, l1 - s1) >= hi && !d1->exhausted())
                l1 -= s1;
        } else {
            hi = x1l;
            while (l2 != f2 && fillerX(d2, l2 - s2) >= hi && !d2->exhausted())
                l2 -= s2;
        }
        // Leaving must happen before beginPolygon(), otherwise a polygon would stay open on the
        // painter.
        if (f1 == l1 || f2 == l2 || d1->exhausted() || d2->exhausted())
            return;
    }
    painter->beginPolygon(SgPainter::Filled);
    // One local transformation serves both outlines. It is popped before being recomputed for the
    // second value axis, and the device rectangle is copied so both map to the same area.
    SgTransformation own;
    own.copyDeviceRect(*t);
    SgPlotArea::updateTransformationFromAxes(m_indexAxe, m_firstAxe, &own, false);
    painter->pushTransformation(&own);
    if (m_useAllPoints)
        addOutline(painter, m_first, fillerX(d1, f1), fillerX(d1, l1), f1, l1, false);
    else
        addOutline(painter, m_first, lo, hi, f1, l1, false);
    painter->popTransformation();
    SgPlotArea::updateTransformationFromAxes(m_indexAxe, m_secondAxe, &own, false);
    painter->pushTransformation(&own);
    // Ends and indices are swapped, so the second outline starts at the high end where the first
    // stopped.
    if (m_useAllPoints)
        addOutline(painter, m_second, fillerX(d2, l2), fillerX(d2, f2), l2, f2, true);
    else
        addOutline(painter, m_second, hi, lo, l2, f2, true);
    painter->popTransformation();
    painter->endPolygon(true);
}

// Adds one series to the polygon already open on the painter, from x value from to x value to. The
// indices first and last bracket these values and may run downwards. Series of other plot types
// add no points.
void SgLineSeriesFiller::addOutline(SgPainter *painter, SgLineSeries *series, double from, double to, int first,
                                    int last, bool backward)
{
    CALL_STACK_SCOPE("SgLineSeriesFiller::addOutline");
    const int type = series->type();
    const bool steps = type == SgLineSeries::STEPS_PLOT;
    if (!steps && type != SgLineSeries::LINE_PLOT && type != SgLineSeries::SPLINE_PLOT)
        return;
    SgPointDataSrc *d = series->data();
    SgTransformation *t = painter->transformation();
    const bool vertical = series->direction() == SgAxe::VERTICAL;
    const bool logDomain = vertical ? t->logY() : t->logX();
    const bool logValue = vertical ? t->logX() : t->logY();
    // The sign follows the walk, so the same code serves both directions.
    const int step = fillStep(first, last);
    bool have = false;
    int rx = 0, ry = 0;
    // Non-finite points (a value that interpolation could not give) are left out.
    auto add = [&](double x, double y) {
        // A vertical series keeps its index value on the y axis, so the pair is swapped before
        // conversion to pixels.
        const double px = vertical ? y : x, py = vertical ? x : y;
        if (!std::isfinite(px) || !std::isfinite(py))
            return;
        int dx = 0, dy = 0;
        painter->toPixels(px, py, &dx, &dy);
        // The corner needs a previous point, so the first one adds none. Forward from (0,0) to
        // (10,5) the corner is (10,0); backward from (10,5) to (0,0) it is again (10,0).
        if (steps && have) {
            // Forward steps run along the device's horizontal first, backward ones vertical first,
            // so both walks trace the same staircase.
            if (backward)
                painter->addDevicePoint(rx, dy);
            else
                painter->addDevicePoint(dx, ry);
        }
        painter->addDevicePoint(dx, dy);
        rx = dx;
        ry = dy;
        have = true;
    };
    // The two ends are computed at exactly from and to, while the loop adds only the valid points
    // strictly between first and last; this keeps the end points from being added twice.
    add(from, fillValueAt(d, from, first, step, last, logDomain, logValue));
    for (int i = fillNextValid(d, first, step, last); i >= 0 && i != last; i = fillNextValid(d, i, step, last)) {
        double x = 0, y = 0;
        d->values(i, &x, &y);
        add(x, y);
    }
    // Searches from the far end inwards, hence the negated step and exchanged indices.
    add(to, fillValueAt(d, to, last, -step, first, logDomain, logValue));
}
