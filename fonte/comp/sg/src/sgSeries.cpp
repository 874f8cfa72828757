/*
 * Supplies the common behaviour of a data series: which source is read, its limits, picking, and
 * the items that fall in the visible window. An enabled interpolator stands in for the source in
 * data(), domain() and range(), while rawData() and baseData() go past it. The vertex edits and
 * pickPoints refuse by default, so a series that supports them has to override them.
 */
#include "sgSeries.h"

#include "callStack.h"
#include "sgPainter.h"
#include "sgPointDataSrc.h"
#include "sgTransformation.h"

#include <utility>

SgSeries::SgSeries(const std::string &name, SgPointDataSrc *source, bool ownsSource)
    : SgObject(name, true, 0), m_source(source), m_ownsSource(ownsSource)
{
}

SgSeries::~SgSeries()
{
    CALL_STACK_SCOPE("SgSeries::~SgSeries");
    // The interpolator is deleted before the source, because it may still refer to that source. It
    // is always owned, the source only when m_ownsSource is set.
    delete m_interpolator;
    if (m_ownsSource)
        delete m_source;
}

bool SgSeries::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgSeries::inherits");
    return sameClassName(name, "SgSeries") || sgObjectInherits(name);
}

bool SgSeries::insertVertex(int, double, double)
{
    CALL_STACK_SCOPE("SgSeries::insertVertex");
    return false;
}

bool SgSeries::translate(double, double)
{
    CALL_STACK_SCOPE("SgSeries::translate");
    return false;
}

bool SgSeries::removeVertex(int)
{
    CALL_STACK_SCOPE("SgSeries::removeVertex");
    return false;
}

bool SgSeries::moveVertex(int, double, double)
{
    CALL_STACK_SCOPE("SgSeries::moveVertex");
    return false;
}

// Ask again after addInterpolator or after switching the interpolator on or off: the answer can
// change, and an earlier pointer may be to a deleted object.
SgPointDataSrc *SgSeries::data() const
{
    // Asked per hit test and draw: no call-stack scope.
    return (m_interpolator && m_interpolator->enabled()) ? m_interpolator : m_source;
}

SgPointDataSrc *SgSeries::rawData() const
{
    CALL_STACK_SCOPE("SgSeries::rawData");
    return m_source;
}

SgPointDataSrc *SgSeries::baseData() const
{
    CALL_STACK_SCOPE("SgSeries::baseData");
    return m_source;
}

bool SgSeries::domain(double *low, double *high) const
{
    CALL_STACK_SCOPE("SgSeries::domain");
    SgPointDataSrc *d = data();
    return d && d->domain(low, high);
}

bool SgSeries::range(double *low, double *high) const
{
    CALL_STACK_SCOPE("SgSeries::range");
    SgPointDataSrc *d = data();
    return d && d->range(low, high);
}

int SgSeries::direction() const
{
    // A field read asked per hit test: no call-stack scope.
    return m_direction;
}

void SgSeries::setDirection(int direction)
{
    CALL_STACK_SCOPE("SgSeries::setDirection");
    m_direction = direction;
}

bool SgSeries::showInLegend() const
{
    CALL_STACK_SCOPE("SgSeries::showInLegend");
    return m_showInLegend;
}

void SgSeries::setShowInLegend(bool on)
{
    CALL_STACK_SCOPE("SgSeries::setShowInLegend");
    m_showInLegend = on;
}

bool SgSeries::pickPoints(SgPainter *, int, int, int, int *)
{
    CALL_STACK_SCOPE("SgSeries::pickPoints");
    return false;
}

bool SgSeries::hitTest(SgPainter *painter, int x, int y, int tolerance, bool, int *index,
                       std::vector<int> *, bool *onMark, bool)
{
    CALL_STACK_SCOPE("SgSeries::hitTest");
    // Series that only pick their items (points, bars) answer the plot area's hit test through
    // that pick: a picked item is one the cursor is on.
    int picked = -1;
    const bool hit = pickPoints(painter, x, y, tolerance, &picked);
    // The index is written only on a hit, so the caller's value survives a miss; onMark is written
    // either way.
    if (hit && index)
        *index = picked;
    if (onMark)
        *onMark = hit;
    return hit;
}

// Takes ownership. Null removes the present interpolator, and passing the same one again keeps it
// alive.
void SgSeries::addInterpolator(SgPointDataSrc *interpolator)
{
    CALL_STACK_SCOPE("SgSeries::addInterpolator");
    if (interpolator != m_interpolator)
        delete m_interpolator;
    m_interpolator = interpolator;
    // The source's observers are told even though its points are the same, because data() may now
    // answer differently.
    if (m_source)
        m_source->notifyObservers(EV_DATA, nullptr);
}

bool SgSeries::hasInterpolator() const
{
    CALL_STACK_SCOPE("SgSeries::hasInterpolator");
    return m_interpolator && m_interpolator->enabled();
}

void SgSeries::setExcludedFromLimits(bool on)
{
    CALL_STACK_SCOPE("SgSeries::setExcludedFromLimits");
    m_excludedFromLimits = on;
}

SgMarkStyle *SgSeries::markerStyle() const
{
    CALL_STACK_SCOPE("SgSeries::markerStyle");
    return nullptr;
}

// Finds the first and last item in the visible window and the step that walks between them. It
// narrows the source's current domain as a side effect. The outputs are written only on success.
bool SgSeries::visibleItemRange(SgPainter *painter, SgPointDataSrc *source, bool reverse, int *first,
                                int *last, int *step) const
{
    CALL_STACK_SCOPE("SgSeries::visibleItemRange");
    if (!painter || !source || !painter->transformation())
        return false;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (!painter->transformation()->visibleWorldWindow(painter, &x1, &x2, &y1, &y2))
        return false;
    // With direction 1 the domain lies along the y axis.
    double a = m_direction == 1 ? y1 : x1;
    double b = m_direction == 1 ? y2 : x2;
    const bool descending = a > b;
    if (descending)
        std::swap(a, b);
    source->setCurrentDomain(a, b);
    int f = 0, l = 0;
    if (!source->currentDomainLimits(&f, &l))
        return false;
    // On a window from 10 down to 0, the domain is set as 0 to 10. If the source answers items 3
    // to 7, reverse turns them into 7 to 3 with step -1. A source may also answer in falling order
    // by itself.
    if (descending && reverse)
        std::swap(f, l);
    *first = f;
    *last = l;
    *step = l < f ? -1 : 1;
    return true;
}
