/*
 * Builds and paints the filled area between a line series and a baseline or a second curve. The
 * work has two phases: updateFill() turns the data, range, filter and styler into cached pieces in
 * domain order, and draw() clips copies of them to the visible window and emits polygons. Setters
 * and data events merely mark the cache dirty, so a rebuild waits for the next updateFill(). In
 * either phase m_walk points to a stack-held set of sample readers that the helper methods share.
 * A source destroyed during a build sets m_sourceLost, which stops the build and discards its
 * pieces.
 */
#include "sgLineSeriesFillObject.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgLimitClipScope.h"
#include "sgColor.h"
#include "sgColorScale.h"
#include "sgDefs.h"
#include "sgFillWalk.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObjectColorStyler.h"
#include "sgPainter.h"
#include "sgPointDataSrc.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

// An absolute tolerance, applied to domain positions and to values alike. It is also the shortest
// piece refine() keeps and the distance by which refine() steps past the end of one piece to look
// for the next.
constexpr double kFillTol = 1e-6;

bool fillEq(double a, double b) { return std::fabs(a - b) < kFillTol; }

// The piece of [c, d] between the valid samples a and b.
template <class Source>
bool fillRangeLookup(Source *d, int a, int b, double c, double dd, SgFillPiece *out)
{
    // The index range found brackets the clamped interval: first is the last valid sample at or
    // before its start, last the first valid one at or after its end. With domains 0, 10, 20, 30
    // at indexes 0 to 3, the interval 12 to 25 gives first 1, last 3, start 12 and end 25. The
    // domain has to grow from a to b, though the indexes may fall.
    double xa = 0, xb = 0;
    d->values(a, &xa, nullptr);
    d->values(b, &xb, nullptr);
    // An interval that merely touches an end of the samples counts as outside, since it would have
    // no extent.
    if (c >= xb || dd <= xa)
        return false;
    // From here on the interval lies within the samples, so the piece never claims a start or end
    // beyond the data.
    c = std::max(c, xa);
    dd = std::min(dd, xb);
    const int step = fillStep(a, b);
    int e = a, prev = a;
    for (int i = a;; i = fillNextValid(d, i, step, b)) {
        if (i < 0) {
            e = b;
            break;
        }
        double x = 0;
        d->values(i, &x, nullptr);
        if (x >= c) {
            // The sample before is taken when this one lies past the start, so that the value at
            // the start can be interpolated between two samples. At a there is nothing earlier to
            // step back to.
            e = (x != c && i != a) ? prev : i;
            break;
        }
        prev = i;
    }
    int in = b, next = b;
    // The same search mirrored: from b back to the first sample at or before the end, remembering
    // in next the one just beyond it.
    for (int i = b;; i = fillNextValid(d, i, -step, a)) {
        if (i < 0) {
            in = a;
            break;
        }
        double x = 0;
        d->values(i, &x, nullptr);
        if (x <= dd) {
            in = (x != dd && i != b) ? next : i;
            break;
        }
        next = i;
    }
    // The order of the indexes depends on the walking direction. Equal indexes mean a single
    // sample, which bounds no area.
    if (!(step > 0 ? e < in : e > in))
        return false;
    out->first = e;
    out->last = in;
    out->start = c;
    out->end = dd;
    return true;
}

// From a towards b over the valid samples, the first whose domain is at least v; it, or the
// valid sample before it unless wanted after (or it is a).
// The same answer as the walk below, by bisection: over a sorted source whose domain grows from
// a to b, "the first valid sample at or after position m has a domain of at least v" is false
// and then true as m goes from a to b.
template <class Source>
int fillIndexBisect(Source *d, int a, int b, double v, bool after)
{
    // Gaps hold no domain to compare, so a probe that hits one slides forward to the next valid
    // sample. A negative result means there is none up to b.
    const auto firstValidFrom = [d, b](int m) { return d->values(m, nullptr, nullptr) ? m : fillNextValid(d, m, 1, b); };
    // The caller has already ruled out that a itself reaches v, which is what lets lo start at a
    // as a position known to be too early.
    int lo = a, hi = b + 1; // the answer position lies in (lo, hi]; hi = b + 1: no such sample
    while (hi - lo > 1) {
        const int m = lo + (hi - lo) / 2;
        const int q = firstValidFrom(m);
        double x = 0;
        // No valid sample from m onwards counts as true, just like reaching v. With domains 0, 10,
        // 20, 30 and v = 15, the probe at 2 sees 20 and lowers hi to 2, then the probe at 1 sees
        // 10 and raises lo to 1. The answer position is 2, so the result is 2 with after set and 1
        // without.
        if (q < 0 || (d->values(q, &x, nullptr), x >= v))
            hi = m;
        else
            lo = m;
    }
    const int q = hi <= b ? firstValidFrom(hi) : -1;
    if (q < 0) {
        // None reaches v: the last valid sample, or a.
        const int last = d->values(b, nullptr, nullptr) ? b : fillNextValid(d, b, -1, a);
        return last > a ? last : a;
    }
    double x = 0;
    d->values(q, &x, nullptr);
    if (fillEq(x, v) || after)
        return q;
    // The search for an earlier valid sample may come back negative; the comparison with a covers
    // that case too.
    const int prev = fillNextValid(d, q, -1, a);
    return prev > a ? prev : a;
}

// Finds the sample that bounds the domain position v: with after false the one at or before it,
// with after true the one at or after it. Callers use the first form for the start of an interval
// and the second for its end, so the two indexes enclose it. When no sample reaches v, the last
// valid one is returned.
template <class Source>
int fillIndexSearch(Source *d, int a, int b, double v, bool after)
{
    const int step = fillStep(a, b);
    // Bisection needs rising indexes and a sorted source, and is used for spans of more than 64
    // indexes. In other cases the walk below gives the answer.
    if (step > 0 && b - a > 64 && d->sorted()) {
        double xa = 0, xb = 0;
        d->values(a, &xa, nullptr);
        if (xa >= v)
            return a;
        // Both ends must answer in rising order before the bisection is relied on; otherwise
        // control falls through to the linear walk.
        if (d->values(b, &xb, nullptr) && xb >= xa)
            return fillIndexBisect(d, a, b, v, after);
    }
    int prev = a;
    for (int i = a; i >= 0; i = fillNextValid(d, i, step, b)) {
        double x = 0;
        d->values(i, &x, nullptr);
        if (x >= v)
            return (fillEq(x, v) || after || i == a) ? i : prev;
        prev = i;
    }
    return prev;
}

// Narrows [lo, hi] in place to its overlap with [a, b]. Both bounds are changed even when the
// result is false, so a caller has to give up on false. Ranges that merely touch count as
// disjoint: 0 to 10 with 10 to 20 leaves 10 and 10, which returns false.
bool fillIntersect(double *lo, double *hi, double a, double b)
{
    *lo = std::max(*lo, a);
    *hi = std::min(*hi, b);
    return *hi > *lo;
}

} // namespace

// One sample reader for each role a source can play. It lives on the stack of updateFill() or
// draw() and is reached by the other methods through m_walk, so what a reader holds is shared
// within one pass and dropped at its end.
struct SgLineSeriesFillObject::Walk
{
    SgFillSamples series, cur, filter, styler;

    // Sets the object's walk for a scope, the outer one back at its end.
    struct Scope
    {
        Scope(Walk *&slot, Walk *walk) : m_slot(slot), m_outer(slot) { slot = walk; }
        ~Scope() { m_slot = m_outer; }
        Walk *&m_slot;
        Walk *m_outer;
    };

    // Needed after foreign code may have run, because samples read before that may no longer match
    // their source.
    void reset()
    {
        for (SgFillSamples *s : {&series, &cur, &filter, &styler})
            s->reset();
    }
    // The reader of source d: one of the four, bound again if the source is another.
    SgFillSamples *of(SgFillSamples *s, SgPointDataSrc *d)
    {
        // Binding again only on a change keeps what the reader already holds for repeated calls
        // such as those search() makes.
        if (s->source() != d)
            s->bind(d);
        return s;
    }
};

// The style carries just a brush, solid white until the caller changes it. The series' data source
// is looked up here, and its events then mark the fill dirty; a null series leaves a fill with no
// data, which updateFill() turns into no pieces.
SgLineSeriesFillObject::SgLineSeriesFillObject(const std::string &name, SgLineSeries *series)
    : SgObject(name, true, 0), m_series(series),
      m_style(new SgStyle(nullptr, new SgBrush(FS_SOLID, SgColor(255, 255, 255)), nullptr))
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::SgLineSeriesFillObject");
    m_seriesData = series ? series->data() : nullptr;
    watch(nullptr, m_seriesData);
    // Only to hear of the series' destruction: the fill never outlives it with a dangling pointer.
    if (series)
        observe(series, EV_VISIBLE);
}

// The style belongs to the fill; the styler is deleted only if ownership came with it. Series,
// axis and data sources are merely referred to.
SgLineSeriesFillObject::~SgLineSeriesFillObject()
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::~SgLineSeriesFillObject");
    if (m_ownsStyler)
        delete m_styler;
    delete m_style;
}

// Moves the data subscription from an old source to a new one. The member that held the old source
// must already hold the new one when this is called, or the old source would still look in use and
// stay observed. The setters therefore save the old pointer, assign, and then call.
void SgLineSeriesFillObject::watch(SgObserver *oldSource, SgObserver *newSource)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::watch");
    // One source may serve several roles: stop only when no role still uses it.
    if (oldSource && oldSource != m_seriesData && oldSource != m_curData && oldSource != m_filterSrc
        && oldSource != m_stylerSrc)
        stopObserving(oldSource, EV_DATA);
    if (newSource)
        observe(newSource, EV_DATA);
}

// The series is observed for its visibility too, but that event changes no piece: draw() asks for
// the visibility itself.
void SgLineSeriesFillObject::observedEvent(SgObserver *, int kind, void *)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::observedEvent");
    if (kind == EV_DATA)
        markDirty();
}

// Clears each pointer to the dying object. The tests are independent because one source may serve
// as series data, cur data, filter and styler at once, and all those roles have to be emptied
// together.
void SgLineSeriesFillObject::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::observedDestroyed");
    // Losing the series also ends the use of its data, so seriesData() turns null and later builds
    // stop at once.
    if (subject == m_seriesData || subject == static_cast<SgObserver *>(m_series)) {
        m_seriesData = nullptr;
        if (subject == static_cast<SgObserver *>(m_series))
            m_series = nullptr;
    }
    // The cur series is forgotten along with its data, and draw() then skips a cur fill.
    if (subject == m_curData) {
        m_curData = nullptr;
        m_cur = nullptr;
    }
    if (subject == m_filterSrc)
        m_filterSrc = nullptr;
    if (subject == m_stylerSrc)
        m_stylerSrc = nullptr;
    // Tells a build in progress to stop at its next progressGoesOn(). Outside a build it has no
    // effect, as updateFill() clears it before building.
    m_sourceLost = true;
    markDirty();
    SgObject::observedDestroyed(subject);
}

const char *SgLineSeriesFillObject::className() const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::className");
    return "SgLineSeriesFillObject";
}

bool SgLineSeriesFillObject::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::inherits");
    return name && (std::strcmp(name, "SgLineSeriesFillObject") == 0 || std::strcmp(name, "SgObject") == 0);
}

// Gives out the live style for change in place. The pieces do not depend on it, so no rebuild is
// needed. While a styler is set, draw() has it applied to this same object for each piece painted.
SgStyle *SgLineSeriesFillObject::style()
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::style");
    return m_style;
}

int SgLineSeriesFillObject::mode() const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::mode");
    return m_mode;
}

// The mode affects more than the baseline: FILL_CUR brings in the cur source, which narrows the
// domain and adds an index range to each piece. Cached pieces are therefore dropped.
void SgLineSeriesFillObject::setMode(int mode)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::setMode");
    m_mode = mode;
    markDirty();
}

double SgLineSeriesFillObject::userAxe() const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::userAxe");
    return m_userValue;
}

void SgLineSeriesFillObject::setUserAxe(double value)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::setUserAxe");
    m_userValue = value;
    markDirty();
}

SgLineSeries *SgLineSeriesFillObject::series() const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::series");
    return m_series;
}

// The flag is always reported as false, matching setCur(), which ignores its third argument.
SgLineSeries *SgLineSeriesFillObject::cur(SgAxe **axe, bool *flag) const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::cur");
    if (axe)
        *axe = m_curAxe;
    if (flag)
        *flag = false;
    return m_cur;
}

// Stores the series, the axis its values are measured on, and its data source as of now. The data
// matters to the build only in FILL_CUR mode, but it is observed in any mode.
void SgLineSeriesFillObject::setCur(SgLineSeries *series, SgAxe *axe, bool)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::setCur");
    SgPointDataSrc *old = m_curData;
    m_cur = series;
    m_curAxe = axe;
    m_curData = series ? series->data() : nullptr;
    watch(old, m_curData);
    markDirty();
}

// Both bounds are written whether or not a range is set; the result tells which. Either pointer
// may be null.
bool SgLineSeriesFillObject::range(double *min, double *max) const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::range");
    if (min)
        *min = m_rangeMin;
    if (max)
        *max = m_rangeMax;
    return m_rangeSet;
}

// The order of the bounds is not checked here. With min above max, updateFill() ends up with hi
// below lo and produces no pieces.
bool SgLineSeriesFillObject::setRange(double min, double max)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::setRange");
    m_rangeSet = true;
    m_rangeMin = min;
    m_rangeMax = max;
    markDirty();
    return true;
}

void SgLineSeriesFillObject::clearRange()
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::clearRange");
    m_rangeSet = false;
    m_rangeMin = m_rangeMax = 0;
    markDirty();
}

int SgLineSeriesFillObject::filter(double *value1, double *value2) const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::filter");
    if (value1)
        *value1 = m_filter1;
    if (value2)
        *value2 = m_filter2;
    return m_filterType;
}

// The second value has a meaning only for FILTER_BETWEEN, which accepts from value1 inclusive to
// value2 exclusive; for other types it is stored as 0.
void SgLineSeriesFillObject::setFilter(int type, double value1, double value2)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::setFilter");
    m_filterType = type;
    m_filter1 = value1;
    m_filter2 = type == FILTER_BETWEEN ? value2 : 0;
    markDirty();
}

// first is always reported false, and second only while a source is set.
SgDataSrc *SgLineSeriesFillObject::filterSrc(bool *first, bool *second) const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::filterSrc");
    if (first)
        *first = false;
    if (second)
        *second = m_filterSrc && m_filterSecond;
    return m_filterSrc;
}

// With a source set, the filter tests that source's values instead of the series' own, and the
// accepted spans are mapped back to the series. second makes search() judge whole samples rather
// than interpolate where a threshold is crossed.
void SgLineSeriesFillObject::setFilterSrc(SgDataSrc *source, bool, bool second)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::setFilterSrc");
    SgDataSrc *old = m_filterSrc;
    m_filterSrc = source;
    m_filterSecond = second;
    watch(old, source);
    markDirty();
}

SgLineSeriesFillObjectStyler *SgLineSeriesFillObject::stylerObject() const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::stylerObject");
    return m_styler;
}

// A styler that was owned is deleted when another one, or null, replaces it. Setting the same
// styler again deletes nothing and just updates the ownership. Null is never recorded as owned.
void SgLineSeriesFillObject::setStylerObject(SgLineSeriesFillObjectStyler *styler, bool owns)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::setStylerObject");
    if (styler != m_styler && m_ownsStyler)
        delete m_styler;
    m_styler = styler;
    m_ownsStyler = styler && owns;
    markDirty();
}

SgDataSrc *SgLineSeriesFillObject::stylerSrc(bool *first, bool *second) const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::stylerSrc");
    if (first)
        *first = false;
    if (second)
        *second = m_stylerSrc && m_stylerSecond;
    return m_stylerSrc;
}

// Classes are then taken from this source's values rather than the series'. It is consulted only
// while a styler is set.
void SgLineSeriesFillObject::setStylerSrc(SgDataSrc *source, bool, bool second)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::setStylerSrc");
    SgDataSrc *old = m_stylerSrc;
    m_stylerSrc = source;
    m_stylerSecond = second;
    watch(old, source);
    markDirty();
}

// Does nothing here. progressGoesOn() calls it between the stages of a build and after every 100
// pieces found in refine().
void SgLineSeriesFillObject::reportProgress()
{
}

// Checkpoint of a build. On false the caller has to return at once without touching samples, since
// a source it was reading may be gone; updateFill() then throws the partial result away.
bool SgLineSeriesFillObject::progressGoesOn()
{
    reportProgress();
    // The events the hook let through may have changed the sources: what was held is asked
    // again, of the sources that are left (a build over a lost one stops here).
    if (m_walk && !m_sourceLost)
        m_walk->reset();
    return !m_sourceLost;
}

SgPointDataSrc *SgLineSeriesFillObject::seriesData() const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::seriesData");
    return m_seriesData;
}

// Null outside FILL_CUR mode, so that a cur series left over from another mode neither narrows the
// domain nor gets walked.
SgPointDataSrc *SgLineSeriesFillObject::curData() const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::curData");
    return m_mode == FILL_CUR ? m_curData : nullptr;
}

// Null when everything passes or the source does not deliver point data. search() then tests the
// series' own values.
SgPointDataSrc *SgLineSeriesFillObject::filterData() const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::filterData");
    return m_filterType != FILTER_ALL ? dynamic_cast<SgPointDataSrc *>(m_filterSrc) : nullptr;
}

// Null without a styler, or with a source that is not point data; the series' own values then
// decide the class.
SgPointDataSrc *SgLineSeriesFillObject::stylerData() const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::stylerData");
    return m_styler ? dynamic_cast<SgPointDataSrc *>(m_stylerSrc) : nullptr;
}

bool SgLineSeriesFillObject::stepsPlot() const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::stepsPlot");
    return m_series && m_series->type() == SgLineSeries::STEPS_PLOT;
}

namespace {

// Whether the filter of that type lets the value y through.
template <int Type>
bool fillAcceptsAs(double y, double v, double w)
{
    // The tolerance keeps neighbouring types consistent at the threshold. With v = 5, a value of
    // 5.0000005 is equal to it, so it passes LTE, GTE and EQ but neither LT nor GT.
    switch (Type) {
    case SgLineSeriesFillObject::FILTER_ALL:
        return true;
    case SgLineSeriesFillObject::FILTER_LT:
        return y < v && !fillEq(y, v);
    case SgLineSeriesFillObject::FILTER_LTE:
        return y < v || fillEq(y, v);
    case SgLineSeriesFillObject::FILTER_GT:
        return y > v && !fillEq(y, v);
    case SgLineSeriesFillObject::FILTER_GTE:
        return y > v || fillEq(y, v);
    case SgLineSeriesFillObject::FILTER_EQ:
        return fillEq(y, v);
    case SgLineSeriesFillObject::FILTER_NEQ:
        return !fillEq(y, v);
    case SgLineSeriesFillObject::FILTER_BETWEEN:
        // Closed at v and open at w, with the tolerance at both ends: a value within it below w is
        // already rejected, so adjoining bands do not both claim it.
        return (y > v || fillEq(y, v)) && y < w && !fillEq(y, w);
    default:
        return false;
    }
}

// run(std::integral_constant<int, type>()) for the filter type; false for an unknown one.
template <class Run>
bool fillWithFilterType(int type, Run run)
{
    // Turns the run-time type into a compile-time one, so that run is instantiated once per type.
    // A new filter type needs a case here as well as in fillAcceptsAs(), or it accepts nothing.
    switch (type) {
    case SgLineSeriesFillObject::FILTER_ALL:
        return run(std::integral_constant<int, SgLineSeriesFillObject::FILTER_ALL>());
    case SgLineSeriesFillObject::FILTER_LT:
        return run(std::integral_constant<int, SgLineSeriesFillObject::FILTER_LT>());
    case SgLineSeriesFillObject::FILTER_LTE:
        return run(std::integral_constant<int, SgLineSeriesFillObject::FILTER_LTE>());
    case SgLineSeriesFillObject::FILTER_GT:
        return run(std::integral_constant<int, SgLineSeriesFillObject::FILTER_GT>());
    case SgLineSeriesFillObject::FILTER_GTE:
        return run(std::integral_constant<int, SgLineSeriesFillObject::FILTER_GTE>());
    case SgLineSeriesFillObject::FILTER_EQ:
        return run(std::integral_constant<int, SgLineSeriesFillObject::FILTER_EQ>());
    case SgLineSeriesFillObject::FILTER_NEQ:
        return run(std::integral_constant<int, SgLineSeriesFillObject::FILTER_NEQ>());
    case SgLineSeriesFillObject::FILTER_BETWEEN:
        return run(std::integral_constant<int, SgLineSeriesFillObject::FILTER_BETWEEN>());
    default:
        return false;
    }
}

} // namespace

bool SgLineSeriesFillObject::accepts(double y) const
{
    const double v = m_filter1, w = m_filter2;
    return fillWithFilterType(m_filterType, [=](auto type) { return fillAcceptsAs<decltype(type)::value>(y, v, w); });
}

// Rebuilds the pieces if something changed and tells whether there is anything to draw. When
// nothing changed, the cached answer is returned without touching the sources.
bool SgLineSeriesFillObject::updateFill()
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::updateFill");
    if (!m_dirty)
        return !m_pieces.empty();
    // Cleared before the build, not after, so that a data event arriving during it marks the fill
    // dirty again and is not lost.
    m_dirty = false;
    m_pieces.clear();
    m_curPieces.clear();
    SgPointDataSrc *data = seriesData();
    if (!data)
        return false;
    // Starting from the widest finite range, the first intersection yields the series' own domain.
    double lo = -1.7976931348623157e308, hi = 1.7976931348623157e308, a = 0, b = 0;
    if (!data->domain(&a, &b) || !fillIntersect(&lo, &hi, a, b))
        return false;
    if (m_rangeSet) {
        lo = std::max(lo, m_rangeMin);
        hi = std::min(hi, m_rangeMax);
        if (hi < lo)
            return false;
    }
    // Each source in use narrows the common domain. A series over 0 to 100 with a range of 10 to
    // 60 and a filter source over 20 to 150 leaves 20 to 60. The order of this array is the one in
    // which the readers are bound below.
    SgPointDataSrc *others[3] = {curData(), filterData(), stylerData()};
    for (SgPointDataSrc *s : others)
        if (s && (!s->domain(&a, &b) || !fillIntersect(&lo, &hi, a, b)))
            return false;
    // The index limits that buildPieces() is given, and those search() and buildCurPieces() ask
    // for, follow from this domain. It therefore has to be set on all sources before the build
    // starts.
    data->setCurrentDomain(lo, hi);
    for (SgPointDataSrc *s : others)
        if (s)
            s->setCurrentDomain(lo, hi);
    int first = 0, last = 0;
    if (!data->currentDomainLimits(&first, &last))
        return false;
    m_sourceLost = false;
    {
        Walk walk;
        walk.series.bind(data);
        walk.cur.bind(others[0]);
        walk.filter.bind(others[1]);
        walk.styler.bind(others[2]);
        // Declared after the walk and so destroyed before it: m_walk never points to a walk that
        // is gone.
        const Walk::Scope scope(m_walk, &walk);
        buildPieces(first, last);
    }
    if (m_sourceLost) {
        // Half-built pieces over a source that is gone: nothing to draw, rebuilt on the next call.
        m_pieces.clear();
        m_curPieces.clear();
        markDirty();
        return false;
    }
    return !m_pieces.empty();
}

// Works in stages, each on the result of the one before: trim to valid ends and the range, split
// at gaps, filter, divide into classes, match with cur. The cur stage comes last because its index
// ranges must pair up with the final list of pieces.
void SgLineSeriesFillObject::buildPieces(int first, int last)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::buildPieces");
    SgFillSamples *data = m_walk->of(&m_walk->series, seriesData());
    // Invalid samples at the ends are trimmed first. A single remaining sample spans no area.
    if (first == last || !fillValidEnds(data, &first, &last) || first == last)
        return;
    if (!progressGoesOn())
        return;
    SgFillPiece initial;
    if (m_rangeSet) {
        if (!fillRangeLookup(data, first, last, m_rangeMin, m_rangeMax, &initial))
            return;
    } else {
        initial.first = first;
        initial.last = last;
        data->values(first, &initial.start, nullptr);
        data->values(last, &initial.end, nullptr);
    }
    if (!progressGoesOn())
        return;
    const int step = fillStep(initial.first, initial.last);
    // With interpolation on, gaps are bridged and the whole span stays one piece; otherwise each
    // run of valid samples becomes its own piece. m_series cannot be null here, as its loss would
    // have made progressGoesOn() return false.
    if (m_series->interpolationMode()) {
        m_pieces.push_back(initial);
    } else {
        int runStart = -1, prev = -1;
        // Ends the run at its last valid sample. A run of one sample is dropped, and without an
        // open run the call does nothing, so it can be repeated after the loop.
        auto closeRun = [&](int runEnd) {
            if (runStart >= 0 && runEnd != runStart) {
                SgFillPiece p;
                p.first = runStart;
                p.last = runEnd;
                data->values(runStart, &p.start, nullptr);
                data->values(runEnd, &p.end, nullptr);
                // A range may cut between samples, so the outermost runs take the exact limits.
                // Samples at 0, 10, 20, 30, 40 with the one at 20 invalid and a range of 5 to 35
                // give two pieces, 5 to 10 and 30 to 35.
                if (runStart == initial.first)
                    p.start = initial.start;
                if (runEnd == initial.last)
                    p.end = initial.end;
                m_pieces.push_back(p);
            }
            runStart = -1;
        };
        for (int i = initial.first;; i += step) {
            if (data->values(i, nullptr, nullptr)) {
                if (runStart < 0)
                    runStart = i;
                prev = i;
            } else if (runStart >= 0) {
                closeRun(prev);
            }
            // The end is tested after the sample is handled, so the last one is included and the
            // loop works in both directions. An exhausted source ends it as well.
            if (i == initial.last || data->exhausted())
                break;
        }
        closeRun(prev);
    }
    if (!progressGoesOn())
        return;
    if (m_filterType != FILTER_ALL)
        refine(FilterSearch);
    if (!progressGoesOn())
        return;
    if (m_styler)
        refine(ClassSearch);
    if (!progressGoesOn())
        return;
    if (m_mode == FILL_CUR)
        buildCurPieces();
    if (!progressGoesOn())
        return;
}

// Cuts each piece into the parts that pass the filter, or into parts of one class. The parts are
// collected separately and swapped in at the end, so the pieces being iterated stay unchanged.
void SgLineSeriesFillObject::refine(SearchKind kind)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::refine");
    SgFillSamples *data = m_walk->of(&m_walk->series, seriesData());
    std::vector<SgFillPiece> result;
    int found = 0;
    for (const SgFillPiece &piece : m_pieces) {
        const int step = fillStep(piece.first, piece.last);
        int a = piece.first;
        double c = piece.start;
        SgFillPiece sub;
        // Every search starts past the last one's end, so the walk always moves on.
        while (c <= piece.end && !data->exhausted() && search(kind, piece, a, c, &sub)) {
            // Slivers no longer than the tolerance, or lying on one sample, are dropped, but the
            // search still continues from their end.
            if (sub.start + kFillTol <= sub.end && sub.last != sub.first)
                result.push_back(sub);
            // Returning here leaves m_pieces as it was; updateFill() clears it because a source
            // was lost.
            if (++found % 100 == 0 && !progressGoesOn())
                return;
            if (sub.end == piece.end || sub.end >= piece.end)
                break;
            double x = 0;
            data->values(sub.last, &x, nullptr);
            // The next search needs the sample at or before its start. If a part ends at 12.5
            // between samples at 10 and 20, its last sample is the one at 20, so the search
            // resumes from the sample at 10 with c = 12.500001.
            a = fillEq(x, sub.end) ? sub.last : fillNextValid(data, sub.last, -step, piece.first);
            if (a < 0)
                a = piece.first;
            c = sub.end + kFillTol;
        }
    }
    m_pieces.swap(result);
}

// Finds the next part of the piece at or after c that passes the filter or keeps one class. With a
// separate source the walk runs over that source's samples, in its own indexes, and the result is
// translated to series indexes at the end. False means that the rest of the piece yields nothing,
// and refine() moves to the next piece.
bool SgLineSeriesFillObject::search(SearchKind kind, const SgFillPiece &piece, int a, double c, SgFillPiece *sub)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::search");
    SgFillSamples *series = m_walk->of(&m_walk->series, seriesData());
    SgPointDataSrc *source = kind == FilterSearch ? filterData() : stylerData();
    const bool second = source && (kind == FilterSearch ? m_filterSecond : m_stylerSecond);
    SgFillSamples *sourceSamples =
        source ? m_walk->of(kind == FilterSearch ? &m_walk->filter : &m_walk->styler, source) : nullptr;
    SgFillSamples *d = source ? sourceSamples : series;
    int b = piece.last;
    double dd = piece.end;
    if (source) {
        int fa = 0, fb = 0;
        SgFillPiece walk;
        // The a passed in is a series index and means nothing in another source, so the start and
        // end are looked up there afresh.
        if (!source->currentDomainLimits(&fa, &fb) || !fillValidEnds(sourceSamples, &fa, &fb)
            || !fillRangeLookup(sourceSamples, fa, fb, c, dd, &walk))
            return false;
        a = walk.first;
        b = walk.last;
        c = walk.start;
        dd = walk.end;
    }
    const int step = fillStep(a, b);
    // For a staircase, or when second is set, a value belongs to a whole sample. Parts then begin
    // and end at samples instead of at interpolated crossings.
    const bool sampled = stepsPlot() || second;
    int i = a, prev = a;
    double x = c, y = 0, xPrev = c, yPrev = 0;
    if (sampled)
        d->values(a, nullptr, &y);
    else
        y = fillValueAt(d, c, a, step, b);
    // Reads sub->cls at the time of the call, so the class has to be assigned before the first
    // use.
    auto inside = [&](double value, int index) {
        return kind == FilterSearch ? accepts(value) : m_styler->classOf(value, index) == sub->cls;
    };
    // On over the valid samples while keep holds, short of b. None valid before b only once a
    // stopped script's source answers nothing more: the walk ends at b (else it would start over
    // from the first index, for ever).
    const auto walk = [&](auto keep) { d->walkWhile(keep, step, b, &i, &prev, &x, &y, &xPrev, &yPrev); };
    // The filter's walks with its type fixed: no choice of the type at each sample.
    const double v = m_filter1, w = m_filter2;
    const auto walkFilter = [&](bool keepAccepted) {
        fillWithFilterType(m_filterType, [&](auto type) {
            constexpr int kType = decltype(type)::value;
            if (keepAccepted)
                walk([v, w](double value, int) { return fillAcceptsAs<kType>(value, v, w); });
            else
                walk([v, w](double value, int) { return !fillAcceptsAs<kType>(value, v, w); });
            return true;
        });
    };
    // The filter keeps the class the piece already had; the class search takes the one at the
    // starting value and looks for where it ends.
    sub->cls = kind == FilterSearch ? piece.cls : m_styler->classOf(y, a);
    bool moved = false;
    // The start is rejected, so the walk skips on to an accepted sample. A class search has no
    // such step, because any value opens a part of its own class.
    if (kind == FilterSearch && !accepts(y)) {
        if (i == b)
            return false;
        walkFilter(false);
        moved = true;
        if (i == b)
            return false;
    }
    // Crossing of the threshold t between the previous and the current sample.
    auto crossing = [&](double t) {
        // Written as a negated comparison so that a flat segment and a NaN difference both return
        // x instead of dividing.
        if (!(std::fabs(y - yPrev) > 0))
            return x;
        // Linear interpolation between the two samples: from value 4 at 10 to value 8 at 20, the
        // threshold 5 is crossed at 10 + 1 * 10 / 4 = 12.5.
        return xPrev + (t - yPrev) * (x - xPrev) / (y - yPrev);
    };
    if (!moved) {
        sub->first = a;
        sub->start = c;
    } else {
        // A band can be entered from either side. Coming from at or above the upper limit, that
        // limit is the one crossed: for a band of 5 to 10, a step from 12 to 8 enters at 10.
        const double t = (m_filterType == FILTER_BETWEEN && yPrev >= m_filter2) ? m_filter2 : m_filter1;
        if (sampled || fillEq(y, t)) {
            sub->first = i;
            sub->start = x;
        } else {
            // The crossing lies before sample i, so the previous sample becomes first to keep the
            // start enclosed by the index range.
            sub->first = prev;
            sub->start = crossing(t);
        }
    }
    if (kind == FilterSearch)
        walkFilter(true);
    else
        walk(inside);
    // The piece may end before sample b, so the value at the exact end is what counts. If it still
    // belongs, the part runs to the end of the piece.
    if (i == b && inside(fillValueAt(d, dd, b, -step, a), b)) {
        sub->last = b;
        sub->end = dd;
    } else if (sampled) {
        sub->last = i;
        // A sampled value holds until the next sample, so the part ends where the first sample
        // that no longer belongs begins. Sample b may lie beyond the end of the piece, hence dd
        // there.
        sub->end = i == b ? dd : x;
    } else {
        double t = 0;
        if (kind == FilterSearch) {
            t = (m_filterType == FILTER_BETWEEN && y >= m_filter2) ? m_filter2 : m_filter1;
        } else {
            double low = 0, high = 0;
            m_styler->classRange(sub->cls, &low, &high);
            // The class is left through its lower or upper limit, depending on where the new value
            // lies. For a class of 0 to 10, going from 8 at 10 to 12 at 20 leaves through 10, at
            // position 15.
            t = y <= low ? low : high;
        }
        sub->last = i;
        sub->end = crossing(t);
    }
    // The crossing may fall at the start or within the tolerance of it. The current sample is then
    // taken as the end.
    if (sub->start + kFillTol > sub->end)
        sub->end = x;
    if (source) {
        SgFillPiece mapped;
        // Back to the series' samples: positions are common to both sources, indexes are not. The
        // lookup fills in only the indexes and limits, so the class is copied over separately.
        if (!fillRangeLookup(series, piece.first, piece.last, sub->start, sub->end, &mapped))
            return false;
        mapped.cls = sub->cls;
        *sub = mapped;
    }
    return true;
}

// Trims each piece to the part that cur covers and records the cur samples enclosing it.
// m_curPieces[k] belongs to m_pieces[k], so the two lists are filled together. If cur has no
// usable samples, no pieces remain.
void SgLineSeriesFillObject::buildCurPieces()
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::buildCurPieces");
    SgPointDataSrc *curSource = curData();
    SgFillSamples *cur = curSource ? m_walk->of(&m_walk->cur, curSource) : nullptr;
    SgFillSamples *data = m_walk->of(&m_walk->series, seriesData());
    int p = 0, q = 0;
    double xa = 0, xb = 0;
    if (!cur || !curSource->currentDomainLimits(&p, &q) || !fillValidEnds(cur, &p, &q)) {
        m_pieces.clear();
        return;
    }
    cur->values(p, &xa, nullptr);
    cur->values(q, &xb, nullptr);
    const int curFirst = p, curLast = q;
    std::vector<SgFillPiece> kept;
    for (SgFillPiece piece : m_pieces) {
        if (piece.end < xa || piece.start > xb)
            continue;
        int cf = p, cl = curLast;
        if (!fillEq(piece.start, xa)) {
            if (piece.start < xa) {
                // The start takes the sample at or before the limit and the end, further down, the
                // one at or after it, so both outlines can be interpolated at the exact limits.
                piece.first = fillIndexSearch(data, piece.first, piece.last, xa, false);
                piece.start = xa;
            } else {
                cf = fillIndexSearch(cur, p, curLast, piece.start, false);
            }
        }
        if (!fillEq(piece.end, xb)) {
            if (piece.end < xb) {
                cl = fillIndexSearch(cur, cf, curLast, piece.end, true);
            } else {
                piece.last = fillIndexSearch(data, piece.first, piece.last, xb, true);
                piece.end = xb;
            }
        }
        kept.push_back(piece);
        m_curPieces.emplace_back(cf, cl);
        double x = 0;
        cur->values(cl, &x, nullptr);
        // Pieces come in domain order, so the next search can start near where this one ended.
        // With cur samples at 0, 10, 20, 30 and a piece from 12 to 25, the range is 10 to 30, and
        // the next search begins at 20, since a piece starting at 26 still needs that sample.
        p = fillEq(x, piece.end) ? cl : std::max(curFirst, fillNextValid(cur, cl, -fillStep(curFirst, curLast), curFirst));
    }
    m_pieces.swap(kept);
}

// Cheap reasons not to draw are tested first, since updateFill() may have to walk all the data.
// The cached pieces cover the whole domain; only copies are cut to the window, so scrolling or
// zooming needs no rebuild.
void SgLineSeriesFillObject::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::draw");
    if (!painter || !painter->transformation() || !visible() || !m_series || !m_series->visible())
        return;
    const int type = m_series->type();
    if (type != SgLineSeries::LINE_PLOT && type != SgLineSeries::STEPS_PLOT && type != SgLineSeries::SPLINE_PLOT)
        return;
    if (!m_style->brush() || m_style->brush()->fillStyle() == FS_NOFILL)
        return;
    // A cur fill without its cur series has nothing to fill against.
    if (m_mode == FILL_CUR && (!m_cur || !m_curData || !m_curAxe))
        return;
    painter->setStyle(m_style);
    if (!updateFill())
        return;
    // Under a fixed header nothing is drawn on or above its bottom line.
    const SgLimitClipScope limit(painter);
    SgPointDataSrc *dataSource = seriesData();
    SgTransformation *t = painter->transformation();
    // For a vertical series the domain runs along y and the values along x. The window, baseline
    // and pixel tests below swap axes accordingly.
    const bool vertical = m_series->direction() == SgAxe::VERTICAL;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (!t->visibleWorldWindow(painter, &x1, &x2, &y1, &y2))
        return;
    double lo = vertical ? y1 : x1, hi = vertical ? y2 : x2;
    // A reversed axis gives the window limits in falling order, while the pieces are compared in
    // rising order.
    if (lo > hi)
        std::swap(lo, hi);
    double a = 0, b = 0;
    if (!dataSource->domain(&a, &b) || !fillIntersect(&lo, &hi, a, b))
        return;
    SgPointDataSrc *curSource = curData();
    if (curSource && (!curSource->domain(&a, &b) || !fillIntersect(&lo, &hi, a, b)))
        return;
    // The walk used by updateFill() ended with it. Only the series and cur readers are bound, as
    // the outlines need no others; addOutline() finds them through m_walk.
    Walk walk;
    walk.series.bind(dataSource);
    walk.cur.bind(curSource);
    const Walk::Scope scope(m_walk, &walk);
    SgFillSamples *data = &walk.series;
    SgFillSamples *cur = curSource ? &walk.cur : nullptr;
    int first = 0, last = 0, curFirst = 0, curLast = 0;
    if (!dataSource->currentDomainLimits(&first, &last) || !fillValidEnds(data, &first, &last))
        return;
    if (cur && (!curSource->currentDomainLimits(&curFirst, &curLast) || !fillValidEnds(cur, &curFirst, &curLast)))
        return;
    // The visible index range: the samples that bound the window.
    const int visFirst = fillIndexSearch(data, first, last, lo, false);
    const int visLast = fillIndexSearch(data, first, last, hi, true);
    const int curVisFirst = cur ? fillIndexSearch(cur, curFirst, curLast, lo, false) : 0;
    const int curVisLast = cur ? fillIndexSearch(cur, curFirst, curLast, hi, true) : 0;
    double wx1 = 0, wx2 = 0, wy1 = 0, wy2 = 0;
    t->worldWindow(&wx1, &wx2, &wy1, &wy2);
    double base = 0;
    // The baseline comes from the full world window, not from its visible part. In FILL_CUR mode
    // it stays 0 and is not used.
    switch (m_mode) {
    case SgLineSeries::FILL_BOTTOM:
        base = vertical ? wx1 : wy1;
        break;
    case SgLineSeries::FILL_TOP:
        base = vertical ? wx2 : wy2;
        break;
    case SgLineSeries::FILL_USER:
        base = m_userValue;
        break;
    default:
        break;
    }
    for (size_t k = 0; k < m_pieces.size(); ++k) {
        SgFillPiece piece = m_pieces[k];
        std::pair<int, int> curPiece = k < m_curPieces.size() ? m_curPieces[k] : std::pair<int, int>(0, 0);
        if (piece.end < lo)
            continue;
        // Pieces are in domain order, so none after this one can be visible.
        if (piece.start > hi)
            break;
        if (piece.start < lo) {
            // The nearer of the piece's own end and the window's is kept, and which of them that
            // is depends on the index direction. With rising indexes, a piece from 2 to 50 and a
            // first visible sample of 20 give 20; a piece starting at 30 would stay as it is.
            piece.first = fillStep(first, last) > 0 ? std::max(piece.first, visFirst) : std::min(piece.first, visFirst);
            piece.start = lo;
            if (cur)
                curPiece.first = fillStep(curFirst, curLast) > 0 ? std::max(curPiece.first, curVisFirst)
                                                                 : std::min(curPiece.first, curVisFirst);
        }
        if (piece.end > hi) {
            piece.last = fillStep(first, last) > 0 ? std::min(piece.last, visLast) : std::max(piece.last, visLast);
            piece.end = hi;
            if (cur)
                curPiece.second = fillStep(curFirst, curLast) > 0 ? std::min(curPiece.second, curVisLast)
                                                                  : std::max(curPiece.second, curVisLast);
        }
        if (piece.first == piece.last || (cur && curPiece.first == curPiece.second))
            continue;
        // A piece whose two ends fall on one device row or column has no area: its polygon
        // would paint nothing. Zoomed out, most pieces are such.
        int startPixel = 0, endPixel = 0;
        if (vertical) {
            painter->toPixels(0, piece.start, nullptr, &startPixel);
            painter->toPixels(0, piece.end, nullptr, &endPixel);
        } else {
            painter->toPixels(piece.start, 0, &startPixel, nullptr);
            painter->toPixels(piece.end, 0, &endPixel, nullptr);
        }
        if (startPixel == endPixel)
            continue;
        if (m_styler) {
            // Changes m_style in place, after which the painter has to be given the style again
            // for the change to count. This is done only for pieces that have passed the pixel
            // test.
            m_styler->applyStyle(m_style, piece.cls);
            painter->setStyle(m_style);
        }
        if (m_mode == FILL_CUR)
            drawCurPiece(painter, piece, curPiece);
        else
            drawBaselinePiece(painter, piece, base);
    }
}

// The polygon goes from the baseline up to the curve at the start, along the curve, and back down
// to the baseline at the end. For base 0 and a piece from 5 to 10 it begins at (5, 0) and ends at
// (10, 0).
void SgLineSeriesFillObject::drawBaselinePiece(SgPainter *painter, const SgFillPiece &piece, double base)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::drawBaselinePiece");
    const bool vertical = m_series->direction() == SgAxe::VERTICAL;
    painter->beginPolygon(SgPainter::Filled);
    if (vertical)
        painter->addPoint(base, piece.start);
    else
        painter->addPoint(piece.start, base);
    const int step = fillStep(piece.first, piece.last);
    if (stepsPlot())
        addStepVertices(painter, m_series, piece.start, piece.end, piece.first, piece.last, step);
    else
        addLineVertices(painter, m_series, piece.start, piece.end, piece.first, piece.last, step);
    if (vertical)
        painter->addPoint(base, piece.end);
    else
        painter->addPoint(piece.end, base);
    painter->endPolygon(m_antialiased);
}

// One polygon from two curves: forward along the series, then back along cur. The curves may have
// different value axes, so the points are converted to device coordinates as they are added, each
// outline under its own transformation.
void SgLineSeriesFillObject::drawCurPiece(SgPainter *painter, const SgFillPiece &piece,
                                          const std::pair<int, int> &curPiece)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::drawCurPiece");
    if (!m_cur || !m_curAxe)
        return;
    const bool vertical = m_series->direction() == SgAxe::VERTICAL;
    const bool steps = stepsPlot();
    painter->beginPolygon(SgPainter::Filled);
    addOutline(painter, m_series, piece.start, piece.end, piece.first, piece.last,
               fillStep(piece.first, piece.last), steps, true);
    SgTransformation *t = painter->transformation();
    SgTransformation curT;
    curT.copyDeviceRect(*t);
    double wx1 = 0, wx2 = 0, wy1 = 0, wy2 = 0, min = 0, max = 0;
    t->worldWindow(&wx1, &wx2, &wy1, &wy2);
    // The domain axis and device rectangle are shared with the series; only the value axis is
    // replaced by that of cur, including its logarithmic setting.
    m_curAxe->limits(&min, &max);
    if (vertical)
        curT.setWorldWindow(min, max, wy1, wy2, m_curAxe->log(), t->logY());
    else
        curT.setWorldWindow(wx1, wx2, min, max, t->logX(), m_curAxe->log());
    // The transformation is a local object, so it has to be popped before this method returns.
    // addOutline() reads it back from the painter.
    painter->pushTransformation(&curT);
    // Both limits and indexes are exchanged to run backwards, so the outline ends below or above
    // the point where the first one began and the polygon closes without crossing itself at the
    // ends.
    addOutline(painter, m_cur, piece.end, piece.start, curPiece.second, curPiece.first,
               fillStep(curPiece.second, curPiece.first), steps, true);
    painter->popTransformation();
    painter->endPolygon(m_antialiased);
}

void SgLineSeriesFillObject::addLineVertices(SgPainter *painter, SgLineSeries *series, double from, double to,
                                             int first, int last, int step)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::addLineVertices");
    addOutline(painter, series, from, to, first, last, step, false, false);
}

void SgLineSeriesFillObject::addStepVertices(SgPainter *painter, SgLineSeries *series, double from, double to,
                                             int first, int last, int step)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::addStepVertices");
    addOutline(painter, series, from, to, first, last, step, true, false);
}

void SgLineSeriesFillObject::addLineDevicePoints(SgPainter *painter, SgLineSeries *series, double from, double to,
                                                 int first, int last, int step)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::addLineDevicePoints");
    addOutline(painter, series, from, to, first, last, step, false, true);
}

void SgLineSeriesFillObject::addStepDevicePoints(SgPainter *painter, SgLineSeries *series, double from, double to,
                                                 int first, int last, int step)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::addStepDevicePoints");
    addOutline(painter, series, from, to, first, last, step, true, true);
}

// Adds the curve between two positions to the open polygon, as straight joins or as a staircase,
// in world or device coordinates. It also runs backwards, with from above to, as long as first,
// last and step are exchanged to match. Without data, a transformation or a step it adds nothing.
void SgLineSeriesFillObject::addOutline(SgPainter *painter, SgLineSeries *series, double from, double to,
                                        int first, int last, int step, bool steps, bool device)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::addOutline");
    SgPointDataSrc *source = series ? series->data() : nullptr;
    SgTransformation *t = painter->transformation();
    if (!source || !t || step == 0)
        return;
    // The draw's blocks of that source, or blocks of its own (a subclass drawing outside draw()).
    SgFillSamples own;
    SgFillSamples *d = &own;
    // If the series and cur share one source, the series' reader serves both.
    if (m_walk && m_walk->series.source() == source)
        d = &m_walk->series;
    else if (m_walk && m_walk->cur.source() == source)
        d = &m_walk->cur;
    else
        own.bind(source);
    const bool vertical = series->direction() == SgAxe::VERTICAL;
    // Taken from the painter's current transformation, so a different axis has to be pushed before
    // this is called, as drawCurPiece() does.
    const bool logDomain = vertical ? t->logY() : t->logX();
    const bool logValue = vertical ? t->logX() : t->logY();
    // (domain, value) in the painter's orientation; vertices that are not finite are dropped.
    auto add = [&](double x, double y) {
        const double px = vertical ? y : x, py = vertical ? x : y;
        if (!std::isfinite(px) || !std::isfinite(py))
            return;
        if (device) {
            int dx = 0, dy = 0;
            painter->toPixels(px, py, &dx, &dy);
            painter->addDevicePoint(dx, dy);
        } else {
            painter->addPoint(px, py);
        }
    };
    // The first and last samples may lie outside the limits, so the curve's values at the exact
    // limits are computed, the second by looking backwards from last.
    const double fromValue = fillValueAt(d, from, first, step, last, logDomain, logValue);
    const double toValue = fillValueAt(d, to, last, -step, first, logDomain, logValue);
    if (!steps) {
        add(from, fromValue);
        // Only samples strictly between first and last are added, as the two limits stand in for
        // the outer ones. With samples at 10, 20 and 30 and limits of 12 and 25, the vertices lie
        // at 12, 20 and 25.
        for (int i = fillNextValid(d, first, step, last); i >= 0 && i != last; i = fillNextValid(d, i, step, last)) {
            double x = 0, y = 0;
            d->values(i, &x, &y);
            add(x, y);
        }
        add(to, toValue);
        return;
    }
    // Staircase: each sample's value holds until the next sample's domain.
    double held = fromValue;
    add(from, held);
    for (int i = fillNextValid(d, first, step, last); i >= 0 && i != last; i = fillNextValid(d, i, step, last)) {
        double x = 0, y = 0;
        d->values(i, &x, &y);
        // Two vertices per sample make the horizontal tread and the vertical riser. Values 1, 3, 2
        // at 0, 10, 20, drawn from 0 to 20, give (0,1), (10,1), (10,3), (20,3) and (20,2).
        add(x, held);
        add(x, y);
        held = y;
    }
    add(to, held);
    add(to, toValue);
}

// Describes the range and filter as text, such as "[0-10] name>5", with the numbers formatted by
// the colour scale. Without a colour styler that has a scale there is nothing to format with, and
// the text is empty.
std::string SgLineSeriesFillObject::description()
{
    CALL_STACK_SCOPE("SgLineSeriesFillObject::description");
    auto *colorStyler = dynamic_cast<SgLineSeriesFillObjectColorStyler *>(m_styler);
    SgColorScale *scale = colorStyler ? colorStyler->scale() : nullptr;
    if (!scale)
        return std::string();
    std::string text;
    // formatNumber returns the scale's one buffer: copy each number before the next.
    auto number = [scale](double v) { return std::string(scale->formatNumber(v)); };
    if (m_rangeSet) {
        const std::string low = number(m_rangeMin), high = number(m_rangeMax);
        text += "[" + low + "-" + high + "] ";
    }
    if (m_filterSrc)
        text += m_filterSrc->name();
    // Indexed by the filter type, so the order has to follow the filter constants. The bounds test
    // below keeps FILTER_ALL and FILTER_BETWEEN out, the latter needing two numbers.
    static const char *const ops[] = {"", "<", "<=", ">", ">=", "=", "!="};
    if (m_filterType > FILTER_ALL && m_filterType < FILTER_BETWEEN)
        text += std::string(ops[m_filterType]) + number(m_filter1);
    else if (m_filterType == FILTER_BETWEEN) {
        const std::string low = number(m_filter1), high = number(m_filter2);
        text += ">=" + low + " && <" + high;
    }
    return text;
}
