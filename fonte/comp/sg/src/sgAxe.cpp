/*
 * Keeps the limits, scale, series and styles of one axis and draws its line, ticks and labels.
 * Most changes only mark the limits dirty; updateLimits works them out when they are next asked
 * for or drawn, hands them to the scale and tells observers. An axis can follow others in three
 * ways: aligned on two pairs of values, synchronised with an offset, or copying visual properties
 * with or without shared styles. draw sets a world window that runs along the values and from 0 to
 * 1 across, and the tick and label methods rely on it.
 */
#include "sgAxe.h"
#include "sgFixedLabelScale.h"

#include "callStack.h"
#include "sgClipRecord.h"
#include "sgFixedLabelScale.h"
#include "sgNumericScale.h"
#include "sgPainter.h"
#include "sgPointDataSrc.h"
#include "sgScale.h"
#include "sgSeries.h"
#include "sgFont.h"
#include "sgLabelFormat.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sgTransformation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

SgFont *sgAxeDefaultFont(int alignment)
{
    return new SgFont("Arial", 12, SgColor::black, TS_PLAIN, alignment, 0);
}

SgPen *sgAxeDefaultPen()
{
    return new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM);
}

// The tolerance grows with the larger value but never falls below 1e-6. So 1000 and 1000.0005 are
// near (tolerance about 0.001), 0 and 0.00001 are not, and 0 and 0.0000005 are, which matters on
// an axis with a very short range.
bool sgAxeNear(double a, double b)
{
    return std::fabs(a - b) <= 1e-6 * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}

} // namespace

// A new stamp lets whoever kept the old one see that the window may have changed. It is also taken
// where the limits end up equal, so it means "look again", not "different".
void SgAxe::windowChanged()
{
    m_windowStamp = SgScale::nextStamp();
}

// A scale passed in belongs to the axis from now on, since the destructor deletes it; null gives
// an automatic linear one. An inverted axis starts at 1 to 0 instead of 0 to 1: inversion is held
// in the order of m_min and m_max as well as in m_inv.
SgAxe::SgAxe(const std::string &name, int type, int direction, bool inv, const std::string &unit,
             SgSeries *series, SgScale *scale, bool ownsSeries)
    : SgObject(name, true, 0), m_ownsSeries(ownsSeries), m_type(type), m_direction(direction),
      m_inv(inv), m_unit(unit), m_scale(scale), m_min(inv ? 1 : 0), m_max(inv ? 0 : 1),
      m_fallbackPen(sgAxeDefaultPen()), m_textOffset(direction == VERTICAL ? 1.0 : 0.0),
      m_multiLine(false), m_axeTransformation(new SgTransformation())
{
    CALL_STACK_SCOPE("SgAxe::SgAxe");
    m_axeStyle = new SgStyle(sgAxeDefaultPen(), nullptr, sgAxeDefaultFont(9));
    m_majorStyle = new SgStyle(sgAxeDefaultPen(), nullptr, sgAxeDefaultFont(direction == SgAxe::HORIZONTAL ? 0 : 2));
    m_minorStyle = new SgStyle(sgAxeDefaultPen(), nullptr, nullptr);
    // The box keeps working with the major style, so each place that replaces m_majorStyle must
    // also call setStyle on the box, or it would go on using a deleted style.
    m_labelBox = new SgTextBox("", 1, 1, m_majorStyle);
    if (!m_scale) {
        auto *s = new SgNumericScale();
        s->setLog(false);
        s->setAutoMode(true);
        m_scale = s;
    }
    windowChanged();
    if (series)
        addSeries(series);
    // The axis observes itself: when setLog announces a switch, observedEvent aligns the axis
    // again with its reference axis.
    observe(this, EV_LOG_CHANGED);
}

SgAxe::~SgAxe()
{
    CALL_STACK_SCOPE("SgAxe::~SgAxe");
    stopObserving(this, EV_LOG_CHANGED);
    // Shared styles belong to the source axis and are deleted there.
    if (m_ownsStyles) {
        delete m_axeStyle;
        delete m_majorStyle;
        delete m_minorStyle;
    }
    delete m_fallbackPen;
    delete m_scale;
    if (m_ownsSeries) {
        // The list is copied and emptied first. A series announces its end to its observers, and
        // forgetSeries would otherwise take elements out of the list being walked.
        const std::list<SgSeries *> owned = m_series;
        m_series.clear();
        for (SgSeries *s : owned) {
            stopObserving(s, EV_VISIBLE);
            delete s;
        }
    }
    delete m_labelBox;
    delete m_axeTransformation;
}

const char *SgAxe::className() const
{
    CALL_STACK_SCOPE("SgAxe::className");
    static const char kName[] = "SgAxe";
    return kName;
}

bool SgAxe::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgAxe::inherits");
    return sameClassName(name, "SgAxe") || sgObjectInherits(name);
}

SgStyle *SgAxe::style()
{
    CALL_STACK_SCOPE("SgAxe::style");
    return m_axeStyle;
}

// The same bit serves two ends: it is recorded for writeChanges, and it is sent as the value by
// which observedChanged in a following axis knows which property to copy.
void SgAxe::notifyProperty(int bit)
{
    setChanged(bit);
    notifyChange(EV_PROPERTY, bit);
}

// Series ---------------------------------------------------------------------------------------

bool SgAxe::addSeries(SgSeries *series)
{
    CALL_STACK_SCOPE("SgAxe::addSeries");
    if (!series || hasSeries(series))
        return false;
    m_series.push_back(series);
    // Only the X axis decides the direction of a series; joining a Y axis leaves it alone.
    if (m_type == X_AXE)
        series->setDirection(m_direction);
    m_limitsDirty = true;
    SgPointDataSrc *src = series->data();
    if (src && src->sendsDataEvents())
        observe(src, EV_DATA);
    observe(series, EV_VISIBLE);
    // A range reset matters to the Y axis only: observedEvent answers it by going back to
    // automatic limits.
    if (src && m_type == Y_AXE)
        observe(src, EV_RANGE_RESET);
    notifyObservers(EV_SERIES_ADDED, series);
    return true;
}

bool SgAxe::addCalcSeries(SgSeries *series)
{
    CALL_STACK_SCOPE("SgAxe::addCalcSeries");
    // A calc series only takes part in computing the automatic limits. It is not owned, gets no
    // direction from the axis and is not announced with EV_SERIES_ADDED. The same series may also
    // stand in m_series, and the two remove methods take account of that.
    if (!series || std::find(m_calcSeries.begin(), m_calcSeries.end(), series) != m_calcSeries.end())
        return false;
    m_calcSeries.push_back(series);
    m_limitsDirty = true;
    SgPointDataSrc *src = series->data();
    if (src && src->sendsDataEvents())
        observe(src, EV_DATA);
    observe(series, EV_VISIBLE);
    return true;
}

bool SgAxe::removeSeries(SgSeries *series, bool keep)
{
    CALL_STACK_SCOPE("SgAxe::removeSeries");
    // The result tells who owns the series afterwards, not whether it was found. True means that
    // the axis owned it and the caller, having asked to keep it, must now delete it. False covers
    // a series not found, one the axis never owned and one deleted here.
    auto it = std::find(m_series.begin(), m_series.end(), series);
    if (it == m_series.end())
        return false;
    m_series.erase(it);
    m_limitsDirty = true;
    // Sent when the series has left the list but still exists, so observers may use the pointer.
    notifyObservers(EV_SERIES_REMOVED, series);
    if (SgPointDataSrc *src = series->data()) {
        stopObserving(src, EV_DATA);
        stopObserving(src, EV_RANGE_RESET);
    }
    // A series that is also a calc series still counts for the limits, so its visibility must go
    // on being watched.
    if (std::find(m_calcSeries.begin(), m_calcSeries.end(), series) == m_calcSeries.end())
        stopObserving(series, EV_VISIBLE);
    if (m_ownsSeries && !keep) {
        delete series;
        return false;
    }
    return m_ownsSeries && keep;
}

bool SgAxe::removeCalcSeries(SgSeries *series)
{
    CALL_STACK_SCOPE("SgAxe::removeCalcSeries");
    auto it = std::find(m_calcSeries.begin(), m_calcSeries.end(), series);
    if (it == m_calcSeries.end())
        return false;
    m_calcSeries.erase(it);
    m_limitsDirty = true;
    // The subscriptions are shared with m_series: they end only when the series is in neither
    // list.
    if (!hasSeries(series)) {
        stopObserving(series, EV_VISIBLE);
        if (SgPointDataSrc *src = series->data())
            stopObserving(src, EV_DATA);
    }
    return true;
}

bool SgAxe::hasSeries(SgSeries *series) const
{
    CALL_STACK_SCOPE("SgAxe::hasSeries");
    return std::find(m_series.begin(), m_series.end(), series) != m_series.end();
}

void SgAxe::forgetSeries(SgSeries *series)
{
    CALL_STACK_SCOPE("SgAxe::forgetSeries");
    // The pointer is only compared, never followed, which allows the call from observedDestroyed
    // while the series is going away. Removing a series that is in neither list does no harm.
    m_series.remove(series);
    m_calcSeries.remove(series);
    m_limitsDirty = true;
}

// Limits ---------------------------------------------------------------------------------------

bool SgAxe::seriesHaveNonPositive() const
{
    CALL_STACK_SCOPE("SgAxe::seriesHaveNonPositive");
    for (SgSeries *s : m_series) {
        if (!s->visible())
            continue;
        double lo = 0, hi = 0;
        // A Y axis reads the range of a series, an X axis its domain. Hidden series and those
        // without values do not count, and calc series are not looked at.
        const bool has = m_type == Y_AXE ? s->range(&lo, &hi) : s->domain(&lo, &hi);
        if (has && lo <= 0)
            return true;
    }
    return false;
}

// The order of the steps matters: join the extents of the series, apply fixed ends, put the ends
// in order, widen an empty span, drop an impossible log scale, then round. The results come out in
// axis order, so data from 0 to 10 on an inverted axis gives first 10 and second 0. True means
// that an end was rounded to the major step.
bool SgAxe::computeAutoLimits(double *first, double *second)
{
    CALL_STACK_SCOPE("SgAxe::computeAutoLimits");
    bool any = false;
    double low = 0, high = 0;
    for (const std::list<SgSeries *> *list : {&m_series, &m_calcSeries}) {
        for (SgSeries *s : *list) {
            SgPointDataSrc *src = s->data();
            if (!s->visible() || !src || !src->enabled() || s->excludedFromLimits())
                continue;
            double lo = 0, hi = 0;
            const bool has = m_type == Y_AXE ? s->range(&lo, &hi) : s->domain(&lo, &hi);
            if (!has)
                continue;
            if (!any) {
                low = lo;
                high = hi;
                any = true;
            } else {
                low = std::min(low, lo);
                high = std::max(high, hi);
            }
        }
    }
    // Nothing visible has values: the axis shows 0 to 1, unless fixed ends replace these below.
    if (!any) {
        low = 0;
        high = 1;
    }
    if (m_adjustFlags & BEGIN_FIXED)
        low = m_beginAdjust;
    if (m_adjustFlags & END_FIXED)
        high = m_endAdjust;
    // A fixed end may lie beyond the data: a begin fixed at 50 with data from 0 to 10 gives 50 and
    // 10, which become 10 to 50.
    if (low > high)
        std::swap(low, high);
    // A flat span is widened by a tenth of its value, or by 1 near zero: 50 to 50 becomes 45 to
    // 55, and 0 to 0 becomes -1 to 1. An end that is fixed stays put, so with the begin fixed the
    // first case gives 50 to 55.
    if (std::fabs(high - low) < 1e-6) {
        double d = std::fabs(low * 0.1);
        if (d < 1e-6)
            d = 1;
        if (!(m_adjustFlags & BEGIN_FIXED))
            low -= d;
        if (!(m_adjustFlags & END_FIXED))
            high += d;
    }
    // Must come before adjustLimits, which takes logarithms of both ends. The axis turns linear
    // here without a log event; setLog notices it by asking the scale afterwards.
    if (m_scale->log() && (low <= 0 || high <= 0))
        m_scale->setLog(false);
    const bool adjusted = adjustLimits(&low, &high);
    *first = m_inv ? high : low;
    *second = m_inv ? low : high;
    return adjusted;
}

// Works on low and high in ascending order, whatever the inversion. A log scale is widened to
// whole decades, so 3 to 250 becomes 1 to 1000, and the offset and major flags are not used for
// it. A fixed end overrides the offset and major flags of the same end.
bool SgAxe::adjustLimits(double *low, double *high)
{
    CALL_STACK_SCOPE("SgAxe::adjustLimits");
    if (m_scale->log()) {
        *low = std::pow(10.0, std::floor(std::log10(*low)));
        *high = std::pow(10.0, std::ceil(std::log10(*high)));
        return false;
    }
    // Taken once, before either end moves, so both offsets are fractions of the original length: 0
    // to 200 with 0.1 at both ends becomes -20 to 220.
    const double r = *high - *low;
    if ((m_adjustFlags & BEGIN_OFFSET) && !(m_adjustFlags & BEGIN_FIXED))
        *low -= r * m_beginAdjust;
    if ((m_adjustFlags & END_OFFSET) && !(m_adjustFlags & END_FIXED))
        *high += r * m_endAdjust;
    const bool beginMajor = (m_adjustFlags & BEGIN_MAJOR) && !(m_adjustFlags & BEGIN_FIXED);
    const bool endMajor = (m_adjustFlags & END_MAJOR) && !(m_adjustFlags & END_FIXED);
    if (!beginMajor && !endMajor)
        return false;
    // The scale must know the span before it is asked for its step, which may depend on it.
    m_scale->setLimits(*low, *high);
    const double s = m_scale->majorStep();
    if (s == 0 || !std::isfinite(s))
        return false;
    // Rounds outward, so no data is cut off: with a step of 10, 3 to 97 becomes 0 to 100. The zero
    // check above keeps the division valid.
    if (beginMajor)
        *low = std::floor(*low / s) * s;
    if (endMajor)
        *high = std::ceil(*high / s) * s;
    return true;
}

void SgAxe::updateLimits()
{
    if (!m_limitsDirty)
        return;
    CALL_STACK_SCOPE("SgAxe::updateLimits");
    // Cleared before the work, so that an observer told below can call limits() and get the new
    // values without starting the computation again.
    m_limitsDirty = false;
    const double oldMin = m_min, oldMax = m_max;
    bool adjusted = false;
    if (m_autoMode) {
        // Fixed limits are kept as they are; for them only the log scale is checked, and dropped
        // if a limit or a visible series is not positive.
        adjusted = computeAutoLimits(&m_min, &m_max);
    } else if (m_scale->log() && (m_min <= 0 || m_max <= 0 || seriesHaveNonPositive())) {
        m_scale->setLog(false);
    }
    m_scale->setLimits(m_min, m_max, adjusted);
    // Every setter of the limits marks them dirty: this is where they take their new values.
    windowChanged();
    // Only a real difference is announced, so recomputing the same limits does not disturb axes
    // that follow this one.
    if (m_min != oldMin || m_max != oldMax)
        notifyObservers(EV_LIMITS, nullptr);
}

void SgAxe::limits(double *min, double *max)
{
    // Asked per transformation set up (each hit test): the scope is updateLimits' when it works.
    updateLimits();
    if (min)
        *min = m_min;
    if (max)
        *max = m_max;
}

void SgAxe::autoLimits(double *min, double *max)
{
    CALL_STACK_SCOPE("SgAxe::autoLimits");
    if (m_autoMode) {
        limits(min, max);
        return;
    }
    // Works out what automatic mode would give while leaving fixed limits in force.
    // computeAutoLimits may both change the scale's limits and switch its log off, so the two are
    // saved first and put back, the limits before the log. m_min and m_max are not touched.
    double smin = 0, smax = 0;
    m_scale->limits(&smin, &smax);
    const bool wasLog = m_scale->log();
    double a = 0, b = 0;
    computeAutoLimits(&a, &b);
    m_scale->setLimits(smin, smax, true);
    if (wasLog)
        m_scale->setLog(true);
    windowChanged();
    if (min)
        *min = a;
    if (max)
        *max = b;
}

void SgAxe::setLimits(double min, double max, bool force)
{
    CALL_STACK_SCOPE("SgAxe::setLimits");
    // In automatic mode the stored values may be stale: fixing them is a change.
    if (!m_autoMode && min == m_min && max == m_max) {
        // With force, observers are told again even though nothing changed.
        if (force)
            notifyObservers(EV_LIMITS, nullptr);
        return;
    }
    m_autoMode = false;
    m_min = min;
    m_max = max;
    // The order of the arguments decides the inversion: setLimits(10, 0) makes the axis inverted,
    // and equal values leave it not inverted.
    m_inv = max < min;
    // The values are final, but the dirty flag makes updateLimits check the log scale against them
    // and take a new stamp.
    m_limitsDirty = true;
    m_scale->setLimits(min, max);
    setChanged(CH_LIMITS);
    notifyObservers(EV_LIMITS, nullptr);
}

void SgAxe::setStep(double major, double minor, bool fromMin)
{
    CALL_STACK_SCOPE("SgAxe::setStep");
    // The steps shown may be automatic ones that happen to equal these (an automatic scale, or
    // a fixed one just switched on): the scale still takes them as its fixed steps, and only a
    // change of what is shown is told.
    const bool shownAlready =
        !m_scale->autoMode() && m_scale->majorStep() == major && m_scale->minorStep() == minor;
    m_scale->setStep(major, minor, fromMin);
    if (shownAlready)
        return;
    notifyProperty(CH_STEP);
}

void SgAxe::setAutoMode(bool on, bool force)
{
    CALL_STACK_SCOPE("SgAxe::setAutoMode");
    if (on == m_autoMode) {
        if (force)
            notifyObservers(EV_LIMITS, nullptr);
        return;
    }
    // Switching on needs new limits from the data. Switching off keeps the present m_min and m_max
    // as the fixed limits.
    if (on)
        m_limitsDirty = true;
    m_autoMode = on;
    m_scale->setAutoMode(on);
    notifyProperty(CH_AUTO);
    notifyObservers(EV_LIMITS, nullptr);
}

void SgAxe::setAdjustMode(int flags, double begin, double end)
{
    CALL_STACK_SCOPE("SgAxe::setAdjustMode");
    // Each number has two meanings: with the FIXED flag it is the limit itself, with the OFFSET
    // flag a fraction of the length to add at that end. Every call marks the limits dirty and
    // notifies, equal values included.
    m_adjustFlags = flags;
    m_beginAdjust = begin;
    m_endAdjust = end;
    m_limitsDirty = true;
    notifyProperty(CH_ADJUST);
}

void SgAxe::setInv(bool on)
{
    CALL_STACK_SCOPE("SgAxe::setInv");
    if (on == m_inv)
        return;
    m_inv = on;
    // Keeps the limits in step with m_inv, so 0 to 10 becomes 10 to 0. On a fixed axis this is the
    // whole change; in automatic mode computeAutoLimits orders the new values by m_inv.
    std::swap(m_min, m_max);
    m_limitsDirty = true;
    m_scale->setLimits(m_min, m_max);
    notifyProperty(CH_INV);
}

bool SgAxe::log() const
{
    // Asked per transformation set up: no call-stack scope.
    return m_scale->log();
}

bool SgAxe::setLog(bool on)
{
    CALL_STACK_SCOPE("SgAxe::setLog");
    // The result says whether the scale is now in the mode asked for, so asking for the present
    // mode succeeds and tells nobody.
    if (m_scale->log() == on)
        return true;
    // Fixed limits switched to log are not marked dirty; and a refusal may leave the scale's
    // limits changed.
    windowChanged();
    if (!on) {
        m_scale->setLog(false);
        m_limitsDirty = true;
        setChanged(CH_LOG);
        notifyObservers(EV_LIMITS, nullptr);
        notifyObservers(EV_LOG_CHANGED, nullptr);
        return true;
    }
    if (m_autoMode) {
        // The stored limits may be zero or negative, so the scale is switched under the stand-by
        // limits 1 to 2. updateLimits then finds the real ones, and drops log again if the data
        // does not allow it, which is why the scale is asked once more.
        m_scale->setLimits(1, 2);
        m_scale->setLog(true);
        m_limitsDirty = true;
        updateLimits();
        if (!m_scale->log())
            return false;
    } else {
        // With fixed limits a visible series that reaches zero or below refuses the switch before
        // the scale is touched. The limits themselves are left to the scale's setLog to judge.
        for (SgSeries *s : m_series) {
            if (!s->visible())
                continue;
            double lo = 0, hi = 0;
            const bool has = m_type == Y_AXE ? s->range(&lo, &hi) : s->domain(&lo, &hi);
            if (has && lo <= 0)
                return false;
        }
        m_scale->setLimits(m_min, m_max);
        if (!m_scale->setLog(true))
            return false;
    }
    setChanged(CH_LOG);
    // The limits event goes out before the log event; the latter reaches this axis too and may
    // align it again, with limits of its own.
    notifyObservers(EV_LIMITS, nullptr);
    notifyObservers(EV_LOG_CHANGED, nullptr);
    return true;
}

void SgAxe::setFormat(const std::string &format)
{
    CALL_STACK_SCOPE("SgAxe::setFormat");
    if (format == m_scale->format())
        return;
    m_scale->setFormat(format);
    notifyProperty(CH_FORMAT);
}

void SgAxe::setScale(SgScale *scale)
{
    CALL_STACK_SCOPE("SgAxe::setScale");
    // The axis takes over the new scale and deletes the old one, so passing the current scale must
    // do nothing. The new scale receives the limits at the next updateLimits.
    if (!scale || scale == m_scale)
        return;
    delete m_scale;
    m_scale = scale;
    m_limitsDirty = true;
}

void SgAxe::setWidth(int pixels, double millimetres)
{
    CALL_STACK_SCOPE("SgAxe::setWidth");
    m_scale->setWidth(pixels, millimetres);
    // The width can alter the major step, and limits rounded to that step then have to be worked
    // out again.
    if (m_adjustFlags & (BEGIN_MAJOR | END_MAJOR))
        m_limitsDirty = true;
}

// Following other axes --------------------------------------------------------------------------

bool SgAxe::dependsOn(const SgAxe *other) const
{
    CALL_STACK_SCOPE("SgAxe::dependsOn");
    int guard = 0;
    // Walks from one reference axis to the next. The guard ends the walk after 10000 steps should
    // the chain ever close on itself.
    for (const SgAxe *a = m_alignAxe; a && guard < 10000; a = a->m_alignAxe, ++guard)
        if (a == other)
            return true;
    return false;
}

bool SgAxe::adjustAxe(SgAxe *reference, double ref1, double ref2, double own1, double own2)
{
    CALL_STACK_SCOPE("SgAxe::adjustAxe");
    // Refuses a reference that already follows this axis, directly or through others: each would
    // keep moving the other's limits. A null reference is allowed and ends the alignment, leaving
    // the limits as they are.
    if (reference && (reference == this || reference->dependsOn(this)))
        return false;
    if (m_alignAxe)
        stopObserving(m_alignAxe, EV_LIMITS);
    m_alignAxe = reference;
    m_alignRef1 = ref1;
    m_alignRef2 = ref2;
    m_alignOwn1 = own1;
    m_alignOwn2 = own2;
    if (reference) {
        // Aligned at once, as the event observed on the next line comes only when the reference
        // next changes.
        alignAxe();
        observe(reference, EV_LIMITS);
    }
    return true;
}

// Finds limits that put the two own values at the same relative positions as the two reference
// values. With a reference from 0 to 100, reference values 0 and 50 and own values 0 and 10, the
// positions are 0 and 0.5 and the limits become 0 to 20. Where no answer exists the present limits
// stay.
void SgAxe::alignAxe()
{
    CALL_STACK_SCOPE("SgAxe::alignAxe");
    if (!m_alignAxe)
        return;
    double rMin = 0, rMax = 0;
    m_alignAxe->limits(&rMin, &rMax);
    double a = m_alignRef1, b = m_alignRef2;
    // An inverted reference has its larger limit first, so the larger reference value is put first
    // as well. The pairs are thus matched by place along the axis; the own values are swapped
    // below for the same reason.
    if (m_alignAxe->inv() && b > a)
        std::swap(a, b);
    // On a log axis places are measured in decades, so values and limits go through log10, and
    // values that are not positive make the alignment impossible.
    if (m_alignAxe->log()) {
        if (a <= 0 || b <= 0 || rMin <= 0 || rMax <= 0)
            return;
        a = std::log10(a);
        b = std::log10(b);
        rMin = std::log10(rMin);
        rMax = std::log10(rMax);
    }
    const double w = rMax - rMin;
    // A reference without length has no relative positions to divide by.
    if (w == 0 || !std::isfinite(w))
        return;
    const double t1 = (a - rMin) / w, t2 = (b - rMin) / w;
    double c = m_alignOwn1, d = m_alignOwn2;
    if (m_inv)
        std::swap(c, d);
    if (log()) {
        if (c <= 0 || d <= 0)
            return;
        c = std::log10(c);
        d = std::log10(d);
    }
    // t1 u + (1 - t1) v = c, t2 u + (1 - t2) v = d, with partial pivoting.
    double m[2][3] = {{t1, 1 - t1, c}, {t2, 1 - t2, d}};
    // In the equations u is the limit at position 1 and v the one at position 0. The row with the
    // larger first factor goes on top: in the example of 0 and 0.5 the first row starts with 0 and
    // could not be divided by.
    if (std::fabs(m[1][0]) > std::fabs(m[0][0]))
        std::swap(m[0], m[1]);
    if (std::fabs(m[0][0]) < 1e-12)
        return;
    const double f = m[1][0] / m[0][0];
    for (int k = 0; k < 3; ++k)
        m[1][k] -= f * m[0][k];
    // Two equal reference values give the same row twice and leave nothing here: one point cannot
    // fix two limits.
    if (std::fabs(m[1][1]) < 1e-12)
        return;
    const double v = m[1][2] / m[1][1];
    const double u = (m[0][2] - m[0][1] * v) / m[0][0];
    if (!std::isfinite(u) || !std::isfinite(v))
        return;
    double lo = std::min(u, v), hi = std::max(u, v);
    if (log()) {
        lo = std::pow(10.0, lo);
        hi = std::pow(10.0, hi);
    }
    // setLimits would clear only the axis' own flag; this also takes the scale out of automatic
    // mode and announces CH_AUTO.
    setAutoMode(false);
    if (m_inv)
        setLimits(hi, lo);
    else
        setLimits(lo, hi);
}

void SgAxe::setSyncAxe(SgAxe *axe)
{
    CALL_STACK_SCOPE("SgAxe::setSyncAxe");
    if (m_syncAxe)
        stopObserving(m_syncAxe, EV_LIMITS);
    // Null, or the axis itself, ends the synchronisation. The limits are not copied here:
    // observedEvent takes them at the next limits event of the other axis.
    m_syncAxe = axe == this ? nullptr : axe;
    if (m_syncAxe)
        observe(m_syncAxe, EV_LIMITS);
}

namespace {
// Not a change bit (it is never recorded): an axis replaced the styles it lets others share.
constexpr int kSgAxeStylesReplaced = 0x40000000;

// The three styles of an axis shared with those of its source (its own freed).
void sgAxeShareStyles(SgStyle *&axe, SgStyle *&major, SgStyle *&minor, bool &owns, SgStyle *sourceAxe,
                      SgStyle *sourceMajor, SgStyle *sourceMinor)
{
    if (owns) {
        delete axe;
        delete major;
        delete minor;
    }
    axe = sourceAxe;
    major = sourceMajor;
    minor = sourceMinor;
    owns = false;
}

// Fresh styles of the axis' own in place of shared ones.
void sgAxeOwnStyles(SgStyle *&axe, SgStyle *&major, SgStyle *&minor, bool &owns, int direction)
{
    axe = new SgStyle(sgAxeDefaultPen(), nullptr, sgAxeDefaultFont(9));
    major = new SgStyle(sgAxeDefaultPen(), nullptr, sgAxeDefaultFont(direction == SgAxe::HORIZONTAL ? 0 : 2));
    minor = new SgStyle(sgAxeDefaultPen(), nullptr, nullptr);
    owns = true;
}
} // namespace

void SgAxe::setStyleSyncAxe(SgAxe *source, bool shareStyles)
{
    CALL_STACK_SCOPE("SgAxe::setStyleSyncAxe");
    // A null source or the axis itself is ignored, so an axis goes on following the source it
    // already has.
    if (!source || source == this)
        return;
    // A source that shares this axis' styles, itself or down its own sources, would hand them
    // back after they were freed: it is followed without sharing.
    for (const SgAxe *a = source; shareStyles && a; a = a->m_ownsStyles ? nullptr : a->m_styleSyncAxe)
        if (a == this)
            shareStyles = false;
    // Styles shared with the previous source are its own: they go when it goes, and nobody
    // would tell this axis any more.
    const bool replaced = shareStyles || !m_ownsStyles;
    // Borrowed styles are given up before the axis leaves the source that owns them, so new ones
    // are needed when the new source is not to share its own.
    if (!m_ownsStyles && !shareStyles)
        sgAxeOwnStyles(m_axeStyle, m_majorStyle, m_minorStyle, m_ownsStyles, m_direction);
    if (m_styleSyncAxe)
        stopObserving(m_styleSyncAxe, EV_PROPERTY);
    m_styleSyncAxe = source;
    observe(source, EV_PROPERTY);
    // From here on the pointers are the source's and m_ownsStyles is false, so the destructor
    // leaves them alone.
    if (shareStyles)
        sgAxeShareStyles(m_axeStyle, m_majorStyle, m_minorStyle, m_ownsStyles, source->m_axeStyle,
                         source->m_majorStyle, source->m_minorStyle);
    if (replaced) {
        m_labelBox->setStyle(m_majorStyle);
        // Axes that share this one's styles hold the same pointers.
        notifyChange(EV_PROPERTY, kSgAxeStylesReplaced);
    }
}

void SgAxe::observedChanged(SgObserver *subject, int kind, int value)
{
    CALL_STACK_SCOPE("SgAxe::observedChanged");
    if (kind != EV_PROPERTY || !m_styleSyncAxe || subject != static_cast<SgObserver *>(m_styleSyncAxe))
        return;
    SgAxe *s = m_styleSyncAxe;
    if (value == kSgAxeStylesReplaced) {
        // The source's styles that this axis shares are gone: its current ones, passed on.
        if (!m_ownsStyles) {
            sgAxeShareStyles(m_axeStyle, m_majorStyle, m_minorStyle, m_ownsStyles, s->m_axeStyle, s->m_majorStyle,
                             s->m_minorStyle);
            m_labelBox->setStyle(m_majorStyle);
            notifyChange(EV_PROPERTY, kSgAxeStylesReplaced);
        }
        return;
    }
    // The earlier setting is saved and put back instead of simply being switched off, because a
    // caller further out may have set it already.
    const bool ignoring = ignoresChanges();
    setIgnoreChanges(true);
    // The value names one property, and only that one is read from the source and passed through
    // the ordinary setter. Most of the setters return early on equal values, so a property that
    // already matches goes no further.
    switch (value) {
    case CH_STEP: setStep(s->m_scale->majorStep(), s->m_scale->minorStep()); break;
    case CH_SHOW_MINOR: setShowMinor(s->m_showMinor); break;
    case CH_AUTO: setAutoMode(s->m_autoMode); break;
    case CH_ADJUST: setAdjustMode(s->m_adjustFlags, s->m_beginAdjust, s->m_endAdjust); break;
    case CH_BORDER: setAxeBorderSize(s->m_borderLength, s->m_borderOffset); break;
    case CH_MAJOR: setMajorSize(s->m_majorLength, s->m_majorOffset); break;
    case CH_MINOR: setMinorSize(s->m_minorLength, s->m_minorOffset); break;
    case CH_TEXT_SIZE: setTextSize(s->m_desiredTextSize, s->m_minimumTextSize); break;
    case CH_TEXT_OFFSET: setTextOffset(s->m_textOffset); break;
    case CH_TEXT_MARGIN: setTextMargin(s->m_textMargin); break;
    case CH_TEXT_BOUNDS: setTextDrawBounds(s->m_textDrawBounds); break;
    case CH_TEXT_NOWRAP: setTextNoWrap(s->m_textNoWrap); break;
    case CH_FORMAT: setFormat(s->m_scale->format()); break;
    case CH_LOG:
        if (s == m_alignAxe)
            alignAxe();
        break;
    default: break;
    }
    setIgnoreChanges(ignoring);
}

void SgAxe::observedEvent(SgObserver *subject, int kind, void *)
{
    CALL_STACK_SCOPE("SgAxe::observedEvent");
    if (kind == EV_LIMITS && m_syncAxe && subject == static_cast<SgObserver *>(m_syncAxe)) {
        double a = 0, b = 0;
        m_syncAxe->limits(&a, &b);
        const bool ignoring = ignoresChanges();
        setIgnoreChanges(true);
        // The offset shifts both ends alike: 0 to 10 with an offset of 5 gives 5 to 15. This also
        // leaves automatic mode, and the log setting follows after the limits because setLog works
        // with the fixed limits then in force.
        setLimits(a + m_limitsOffset, b + m_limitsOffset);
        setLog(m_syncAxe->log());
        setIgnoreChanges(ignoring);
    }
    if (kind == EV_LIMITS && m_alignAxe && subject == static_cast<SgObserver *>(m_alignAxe))
        alignAxe();
    // Nothing is computed for a data event, so a burst of them costs one computation at the next
    // draw or limits request.
    if (kind == EV_VISIBLE || kind == EV_DATA)
        m_limitsDirty = true;
    if (kind == EV_RANGE_RESET) {
        m_limitsDirty = true;
        // Brings fixed limits back to automatic mode. setAutoMode is not used, but the same two
        // notifications are sent.
        if (!m_autoMode) {
            m_autoMode = true;
            m_scale->setAutoMode(true);
            notifyProperty(CH_AUTO);
            notifyObservers(EV_LIMITS, nullptr);
        }
    }
    // Alignment is solved in decades on a log axis and in plain values on a linear one, so the
    // same pairs give other limits after a switch.
    if (kind == EV_LOG_CHANGED && subject == static_cast<SgObserver *>(this) && m_alignAxe)
        alignAxe();
}

void SgAxe::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgAxe::observedDestroyed");
    if (subject == static_cast<SgObserver *>(m_syncAxe))
        m_syncAxe = nullptr;
    if (subject == static_cast<SgObserver *>(m_alignAxe))
        m_alignAxe = nullptr;
    if (subject == static_cast<SgObserver *>(m_styleSyncAxe)) {
        // Shared styles belonged to the source: take fresh ones of our own (and pass them on).
        if (!m_ownsStyles) {
            sgAxeOwnStyles(m_axeStyle, m_majorStyle, m_minorStyle, m_ownsStyles, m_direction);
            m_labelBox->setStyle(m_majorStyle);
            notifyChange(EV_PROPERTY, kSgAxeStylesReplaced);
        }
        m_styleSyncAxe = nullptr;
    }
    for (const std::list<SgSeries *> *list : {&m_series, &m_calcSeries})
        for (SgSeries *s : *list)
            if (subject == static_cast<SgObserver *>(s)) {
                // forgetSeries takes the series out of both lists, which ends the validity of the
                // iterators in use here, so the method must return at once.
                forgetSeries(s);
                return;
            }
}

// Visual properties -----------------------------------------------------------------------------

void SgAxe::setAxeInvScale(bool on)
{
    CALL_STACK_SCOPE("SgAxe::setAxeInvScale");
    m_axeInvScale = on;
    // The labels change to the other side of the axis line together with the line and ticks, so
    // their alignment has to change as well. The constructor's alignments are those for false.
    if (SgFont *f = m_majorStyle->font())
        f->setAlignment(m_direction == HORIZONTAL ? (on ? 1 : 0) : (on ? 3 : 2));
}

void SgAxe::setAxeBorderSize(double length, double offset)
{
    CALL_STACK_SCOPE("SgAxe::setAxeBorderSize");
    // A length of 0 means no border ticks, and the end labels then stand as far out as the others.
    // Negative sizes are possible, as crossLength keeps the sign.
    if (length == m_borderLength && offset == m_borderOffset)
        return;
    m_borderLength = length;
    m_borderOffset = offset;
    notifyProperty(CH_BORDER);
}

void SgAxe::setMajorSize(double length, double offset)
{
    CALL_STACK_SCOPE("SgAxe::setMajorSize");
    // A length of 0 drops the major ticks only; the labels are still drawn.
    if (length == m_majorLength && offset == m_majorOffset)
        return;
    m_majorLength = length;
    m_majorOffset = offset;
    notifyProperty(CH_MAJOR);
}

void SgAxe::setMinorSize(double length, double offset)
{
    CALL_STACK_SCOPE("SgAxe::setMinorSize");
    if (length == m_minorLength && offset == m_minorOffset)
        return;
    m_minorLength = length;
    m_minorOffset = offset;
    notifyProperty(CH_MINOR);
}

void SgAxe::setShowMinor(bool on)
{
    CALL_STACK_SCOPE("SgAxe::setShowMinor");
    if (on == m_showMinor)
        return;
    m_showMinor = on;
    notifyProperty(CH_SHOW_MINOR);
}

void SgAxe::setTextOffset(double x)
{
    CALL_STACK_SCOPE("SgAxe::setTextOffset");
    if (x == m_textOffset)
        return;
    m_textOffset = x;
    notifyProperty(CH_TEXT_OFFSET);
}

void SgAxe::setTextMargin(double x)
{
    CALL_STACK_SCOPE("SgAxe::setTextMargin");
    if (x == m_textMargin)
        return;
    m_textMargin = x;
    notifyProperty(CH_TEXT_MARGIN);
}

void SgAxe::setTextSize(int desired, int minimum)
{
    CALL_STACK_SCOPE("SgAxe::setTextSize");
    // These are only the bounds for fitting: drawLabels hands them to the label box, which adapts
    // the font at each draw.
    if (desired == m_desiredTextSize && minimum == m_minimumTextSize)
        return;
    m_desiredTextSize = desired;
    m_minimumTextSize = minimum;
    notifyProperty(CH_TEXT_SIZE);
}

void SgAxe::setTextNoWrap(bool on)
{
    CALL_STACK_SCOPE("SgAxe::setTextNoWrap");
    // When on, the end labels are aligned so as to stay inside the axis, and the labels between
    // may not pass the limits.
    if (on == m_textNoWrap)
        return;
    m_textNoWrap = on;
    notifyProperty(CH_TEXT_NOWRAP);
}

void SgAxe::setTextDrawBounds(bool on)
{
    CALL_STACK_SCOPE("SgAxe::setTextDrawBounds");
    // When on, both limits get a label even where no major mark falls on them.
    if (on == m_textDrawBounds)
        return;
    m_textDrawBounds = on;
    notifyProperty(CH_TEXT_BOUNDS);
}

// Change text -----------------------------------------------------------------------------------

void SgAxe::writeChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgAxe::writeChanges");
    // The object part without its style: the three styles follow below.
    const int bits = changeBits();
    const std::string n = scriptName();
    if (bits) {
        out << "\n";
        // The object must be created in the script before the calls on it that follow.
        if (bits & CH_NEW)
            writeOwnChanges(out);
        if (bits & CH_VISIBLE)
            out << n << ":setVisible(" << luaBool(visible()) << ")\n";
        if (bits & CH_LEVEL)
            out << n << ":setLevel(" << level() << ")\n";
        if (bits & CH_NAME_EXT)
            out << n << ":setNameExt(" << luaString(nameExt()) << ")\n";
    }
    if (bits & CH_AUTO)
        out << n << ":setAutoMode(" << luaBool(m_autoMode) << ")\n";
    if (bits & CH_SHOW_MINOR)
        out << n << ":setShowMinor(" << luaBool(m_showMinor) << ")\n";
    // With fixed limits no setInv is written: the order of the two values in setLimits already
    // carries the inversion.
    if (m_autoMode && (bits & CH_INV))
        out << n << ":setInv(" << luaBool(m_inv) << ")\n";
    if (m_autoMode && (bits & CH_ADJUST))
        out << n << ":setAdjustMode(" << m_adjustFlags << ", " << luaNumber(m_beginAdjust) << ", "
            << luaNumber(m_endAdjust) << ")\n";
    if (!m_autoMode && (bits & CH_LIMITS))
        out << n << ":setLimits(" << luaNumber(m_min) << ", " << luaNumber(m_max) << ")\n";
    if (!m_autoMode && (bits & CH_STEP))
        out << n << ":setStep(" << luaNumber(m_scale->majorStep()) << ", "
            << luaNumber(m_scale->minorStep()) << ")\n";
    // Written after the limits, because setLog checks a fixed axis against the limits it has at
    // that moment.
    if (bits & CH_LOG)
        out << n << ":setLog(" << luaBool(m_scale->log()) << ")\n";
    if (bits & CH_BORDER)
        out << n << ":setAxeBorderSize(" << luaNumber(m_borderLength) << ", " << luaNumber(m_borderOffset) << ")\n";
    if (bits & CH_MAJOR)
        out << n << ":setMajorSize(" << luaNumber(m_majorLength) << ", " << luaNumber(m_majorOffset) << ")\n";
    if (bits & CH_MINOR)
        out << n << ":setMinorSize(" << luaNumber(m_minorLength) << ", " << luaNumber(m_minorOffset) << ")\n";
    if (bits & CH_TEXT_SIZE)
        out << n << ":setTextSize(" << m_desiredTextSize << ", " << m_minimumTextSize << ")\n";
    if (bits & CH_TEXT_OFFSET)
        out << n << ":setTextOffset(" << luaNumber(m_textOffset) << ")\n";
    if (bits & CH_TEXT_MARGIN)
        out << n << ":setTextMargin(" << luaNumber(m_textMargin) << ")\n";
    if (bits & CH_TEXT_BOUNDS)
        out << n << ":setTextDrawBounds(" << luaBool(m_textDrawBounds) << ")\n";
    if (bits & CH_TEXT_NOWRAP)
        out << n << ":setTextNoWrap(" << luaBool(m_textNoWrap) << ")\n";
    if (bits & CH_FORMAT)
        out << n << ":setFormat(" << luaString(m_scale->format()) << ")\n";
    // The styles keep change records of their own, so they are asked even when the axis itself has
    // no changed bits.
    m_axeStyle->writeChanges(n + ":axeStyle()", out);
    m_majorStyle->writeChanges(n + ":majorStyle()", out);
    m_minorStyle->writeChanges(n + ":minorStyle()", out);
}

void SgAxe::clearChanges()
{
    CALL_STACK_SCOPE("SgAxe::clearChanges");
    SgObject::clearChanges();
    m_majorStyle->clearChanges();
    m_minorStyle->clearChanges();
}

// Drawing -------------------------------------------------------------------------------------

double SgAxe::crossLength(SgPainter *painter, double size) const
{
    // Turns a size into a share of the width across the axis, by way of whole pixels. That width
    // is 1 in world units, so 20 pixels in an area 200 pixels wide give 0.1. It holds only while
    // the axis' own transformation is on the painter. The sign is taken off for the conversion and
    // put back at the end.
    const bool mm = m_sizeUnit == 1;
    const double a = std::fabs(size);
    double lx = 0, ly = 0;
    if (m_direction == VERTICAL)
        painter->pixelToWorldLength(painter->lengthToPixelsX(a, mm), 0, &lx, &ly);
    else
        painter->pixelToWorldLength(0, painter->sizeToPixelsY(a, mm), &lx, &ly);
    const double w = m_direction == VERTICAL ? lx : ly;
    return size < 0 ? -w : w;
}

double SgAxe::alongLength(SgPainter *painter, double size) const
{
    // The counterpart of crossLength in the other direction: the result is in units of the axis'
    // values, as needed to compare a margin with the space between marks.
    const bool mm = m_sizeUnit == 1;
    const double a = std::fabs(size);
    double lx = 0, ly = 0;
    if (m_direction == VERTICAL)
        painter->pixelToWorldLength(0, painter->sizeToPixelsY(a, mm), &lx, &ly);
    else
        painter->pixelToWorldLength(painter->lengthToPixelsX(a, mm), 0, &lx, &ly);
    const double w = m_direction == VERTICAL ? ly : lx;
    return size < 0 ? -w : w;
}

// Hides the direction from the callers: value lies along the axis, from and to lie across it
// between 0 and 1.
void SgAxe::drawAcross(SgPainter *painter, double value, double from, double to)
{
    if (m_direction == VERTICAL)
        painter->drawWorldLine(from, value, to, value);
    else
        painter->drawWorldLine(value, from, value, to);
}

double SgAxe::tickCrossPosition(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgAxe::tickCrossPosition");
    // Minor ticks, when shown, give the place by their outer end, major ticks by half their reach,
    // and an axis without ticks uses a fixed place. Major ticks reaching 0.2 across give 0.9, or
    // 0.1 with m_axeInvScale.
    if (m_showMinor && m_minorLength != 0) {
        const double c = crossLength(painter, m_minorLength + m_axeOffset + m_minorOffset);
        return m_axeInvScale ? c : 1 - c;
    }
    if (m_majorLength == 0)
        return m_axeInvScale ? 0.1 : 0.9;
    const double c = crossLength(painter, m_majorLength + m_majorOffset + m_axeOffset) / 2;
    return m_axeInvScale ? c : 1 - c;
}

void SgAxe::markSpan(SgPainter *painter, double *a, double *b) const
{
    CALL_STACK_SCOPE("SgAxe::markSpan");
    *a = m_min;
    *b = m_max;
    // A zoomed axis may be far longer than the view, with more marks than a scale counts from
    // its start: only those near the view are asked for, as the grid does.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (m_scale->log() || !painter || !m_axeTransformation
        || !m_axeTransformation->visibleWorldWindow(painter, &x1, &x2, &y1, &y2))
        return;
    // The part asked for is the view plus its own length on both sides, cut to the limits. On an
    // axis from 0 to 1000 with 400 to 500 in view the span is 300 to 600, or 600 to 300 when the
    // axis is inverted.
    const double v1 = m_direction == VERTICAL ? y1 : x1, v2 = m_direction == VERTICAL ? y2 : x2;
    const double lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    const double length = std::fabs(v2 - v1);
    const double from = std::max(lo, std::min(v1, v2) - length), to = std::min(hi, std::max(v1, v2) + length);
    // A view too far outside the limits leaves nothing between them, and the whole axis is kept.
    // Written with a negation, the test also catches values that are not numbers.
    if (!(from <= to))
        return;
    *a = m_min <= m_max ? from : to;
    *b = m_min <= m_max ? to : from;
}

void SgAxe::drawTicks(SgPainter *painter, bool major, double p)
{
    CALL_STACK_SCOPE("SgAxe::drawTicks");
    SgStyle *style = major ? m_majorStyle : m_minorStyle;
    const double length = crossLength(painter, major ? m_majorLength : m_minorLength);
    const double offset = crossLength(painter, major ? m_majorOffset : m_minorOffset);
    painter->setStyle(style);
    // A style with line style 0 would draw no ticks, so the fallback pen steps in.
    if (style->pen() && style->pen()->lineStyle() == 0)
        painter->setPen(m_fallbackPen);
    int first = 0;
    double a = m_min, b = m_max;
    markSpan(painter, &a, &b);
    // total counts the marks of the whole axis, count only those of the span. Index i keeps the
    // numbering of the whole axis, so the first and last marks are recognised on a zoomed axis
    // too.
    const int total = major ? m_scale->numMajorMarks() : m_scale->numMinorMarks();
    const int count = major ? m_scale->majorMarksBetween(a, b, &first) : m_scale->minorMarksBetween(a, b, &first);
    const double lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    for (int k = 0; k < count && !m_scale->marksEnded(); ++k) {
        const int i = first + k;
        const double v = major ? m_scale->majorMark(i) : m_scale->minorMark(i);
        // The small allowance keeps an end mark that rounding has pushed just past the limit: on 0
        // to 10 it is 0.00000001.
        if (v < lo - 1e-9 * (hi - lo) || v > hi + 1e-9 * (hi - lo))
            continue;
        if (m_borderLength != 0) {
            // The border ticks stand at the ends already.
            if ((i == 0 && sgAxeNear(v, m_min)) || (i == total - 1 && sgAxeNear(v, m_max)))
                continue;
        }
        if (m_axeInvScale)
            drawAcross(painter, v, p + offset, p + offset + length);
        else
            drawAcross(painter, v, p - offset, p - offset - length);
    }
}

// Places one label and keeps account of the free stretch between *end and *limit. Mode 1 always
// draws and moves *end past the label; mode 2, for the far end, draws unless it overlaps and pulls
// *limit back; mode 3 must fit between the two. The result tells whether the label was drawn, and
// a refused one leaves both bounds as they were.
bool SgAxe::drawLabel(SgPainter *painter, double *end, double *limit, int mode, double gap, double value,
                      double cross, const std::string &text, bool inverted)
{
    const double x = m_direction == VERTICAL ? cross : value;
    const double y = m_direction == VERTICAL ? value : cross;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    const SgFont *font = painter->font();
    // Multi-line labels stack their lines one text height apart as a block aligned like one line.
    std::vector<std::string> lines;
    if (m_multiLine && text.find('\n') != std::string::npos) {
        size_t from = 0;
        // An empty line counts as well, also one after a final line break, so that the block keeps
        // its height.
        while (from <= text.size()) {
            size_t to = text.find('\n', from);
            if (to == std::string::npos)
                to = text.size();
            lines.push_back(text.substr(from, to - from));
            from = to + 1;
        }
    }
    int lineHeight = 0;
    if (lines.size() > 1)
        painter->textSize(text, nullptr, &lineHeight);
    const int alignment = font ? font->alignment() : BASE_LEFT;
    auto lineAnchor = [&](size_t i, double *lx, double *ly) {
        const int n = int(lines.size()), k = int(i);
        int offset; // pixels upward from the anchor
        // The block as a whole takes the place of a single line. Three lines of 10 pixels get 0,
        // -10, -20 when aligned at the top, 10, 0, -10 in the middle and 20, 10, 0 at the bottom.
        if (alignment == NORTH || alignment == NORTH_EAST || alignment == NORTH_WEST)
            offset = -k * lineHeight;
        else if (alignment == EAST || alignment == WEST || alignment == CENTER)
            offset = ((n - 1) * lineHeight) / 2 - k * lineHeight;
        else
            offset = (n - 1 - k) * lineHeight;
        int px, py;
        painter->toPixels(x, y, &px, &py);
        painter->fromPixels(px, py + offset, lx, ly);
    };
    // The alignment is part of the key because the end labels change it while drawing. The cache
    // keeps distances from the anchor, so one entry serves the same text at every position.
    const std::string key = std::to_string(alignment) + '\n' + text;
    auto cached = m_boundsCache.find(key);
    if (cached != m_boundsCache.end()) {
        xMin = x + cached->second[0];
        xMax = x + cached->second[1];
        yMin = y + cached->second[2];
        yMax = y + cached->second[3];
    } else {
        if (lines.size() > 1) {
            xMin = yMin = HUGE_VAL;
            xMax = yMax = -HUGE_VAL;
            for (size_t i = 0; i < lines.size(); ++i) {
                double lx, ly, a, b, c, d;
                lineAnchor(i, &lx, &ly);
                painter->textBounds(lx, ly, lines[i], &a, &b, &c, &d);
                xMin = std::min({xMin, a, b});
                xMax = std::max({xMax, a, b});
                yMin = std::min({yMin, c, d});
                yMax = std::max({yMax, c, d});
            }
        } else {
            painter->textBounds(x, y, text, &xMin, &xMax, &yMin, &yMax);
        }
        // Changing labels, as on a scrolling axis, would let the cache grow without end; it is
        // simply emptied and fills up again.
        if (m_boundsCache.size() > 4096)
            m_boundsCache.clear();
        m_boundsCache.emplace(key, std::array<double, 4>{xMin - x, xMax - x, yMin - y, yMax - y});
    }
    const double lo = m_direction == VERTICAL ? std::min(yMin, yMax) : std::min(xMin, xMax);
    const double hi = m_direction == VERTICAL ? std::max(yMin, yMax) : std::max(xMin, xMax);
    // Near and far edges in the direction the labels are walked (min to max).
    const double nearEdge = inverted ? hi : lo;
    const double farEdge = inverted ? lo : hi;
    // Touching is allowed. On an axis that is not inverted, with *end at 30, a label starting at
    // 28 overlaps and one starting at 30 does not.
    const bool overlap = inverted ? nearEdge > *end : nearEdge < *end;
    if (mode == 2) {
        if (overlap)
            return false;
        *limit = nearEdge - gap;
    } else if (mode == 3) {
        if (overlap || (inverted ? farEdge < *limit : farEdge > *limit))
            return false;
        *end = farEdge + gap;
    } else {
        *end = farEdge + gap;
    }
    if (lines.size() > 1) {
        for (size_t i = 0; i < lines.size(); ++i) {
            double lx, ly;
            lineAnchor(i, &lx, &ly);
            painter->drawTextWorld(lx, ly, lines[i]);
        }
    } else {
        painter->drawTextWorld(x, y, text);
    }
    return true;
}

// Draws the labels of the two limits first and then those between in the space left over. It runs
// under the transformation that draw has set, and takes off whatever it pushes itself.
void SgAxe::drawLabels(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgAxe::drawLabels");
    const double q = crossLength(painter, m_majorLength + m_axeOffset + m_majorOffset + m_textOffset);
    const double c = m_axeInvScale ? q : 1 - q;
    double cEnd = c;
    if (m_borderLength != 0) {
        const double b = crossLength(painter, m_borderLength + m_axeOffset + m_borderOffset + m_textOffset);
        cEnd = m_axeInvScale ? b : 1 - b;
    }
    // What is left across the axis beyond ticks and text offset, less one more text offset at the
    // outer edge, and never negative. It bounds the font fitting.
    const double room = std::max(0.0, 1 - q - crossLength(painter, m_textOffset));

    int first = 0;
    double a = m_min, b = m_max;
    markSpan(painter, &a, &b);
    const int total = m_scale->numMajorMarks();
    const int count = m_scale->majorMarksBetween(a, b, &first);
    const double lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    std::vector<int> indexes;
    std::vector<double> values;
    for (int k = 0; k < count && !m_scale->marksEnded(); ++k) {
        const double v = m_scale->majorMark(first + k);
        if (v >= lo - 1e-9 * (hi - lo) && v <= hi + 1e-9 * (hi - lo)) {
            indexes.push_back(first + k);
            values.push_back(v);
        }
    }

    // On a logarithmic scale labels are placed in a linear frame over the same pixels.
    const bool isLog = m_scale->log();
    double min = m_min, max = m_max;
    SgTransformation linear;
    if (isLog) {
        linear.copyDeviceRect(*m_axeTransformation);
        if (m_direction == VERTICAL)
            linear.setWorldWindow(0, 1, m_min, m_max, false, false);
        else
            linear.setWorldWindow(m_min, m_max, 0, 1, false, false);
        const double l0 = std::log10(m_min), l1 = std::log10(m_max);
        // Each value moves to where its logarithm puts it in the linear frame: with limits 1 and
        // 100 the mark 10 goes to 50.5, halfway. Widths and gaps can then be compared as plain
        // lengths.
        for (double &v : values)
            v = m_min + (std::log10(v) - l0) / (l1 - l0) * (m_max - m_min);
        linear.setLimitGuideline(m_axeTransformation->limitGuideline(), m_axeTransformation->limitGuidelineRow());
        painter->pushTransformation(&linear);
    }
    SgClipRecord below;
    const bool limited = isLog && painter->pushLimitClip(&below);
    const bool inverted = max < min;

    // The space one label may take along the axis: the major step, on a log scale the smallest gap
    // between marks, and for a single mark the distance to the nearer limit.
    double spacing = std::fabs(max - min);
    if (!isLog && m_scale->majorStep() != 0) {
        spacing = std::fabs(m_scale->majorStep());
    } else if (values.size() >= 2) {
        for (size_t k = 1; k < values.size(); ++k)
            spacing = std::min(spacing, std::fabs(values[k] - values[k - 1]));
    } else if (values.size() == 1) {
        spacing = std::min(std::fabs(values[0] - min), std::fabs(values[0] - max));
    }
    double m = alongLength(painter, m_textMargin);
    spacing = std::max(0.0, spacing - 2 * m);
    // Labels are walked from min to max, so on an inverted axis the margin has to point toward
    // smaller values.
    if (inverted)
        m = -m;
    const double g = (m_textNoWrap && m_textBorderMargin) ? m : 0;

    // One text stands for all labels in the fitting, so they all get the same font size.
    m_labelBox->setText(m_scale->maxFormatValue());
    if (m_direction == VERTICAL)
        m_labelBox->setSize(room, spacing);
    else
        m_labelBox->setSize(spacing, room);
    m_labelBox->setTextSize(m_desiredTextSize, m_minimumTextSize);
    m_labelBox->adjustFont(painter);
    painter->setStyle(m_majorStyle);
    SgFont *font = m_majorStyle->font();
    {
        // Offsets hold while the font and the pixel size of a world unit stay the same; pixel
        // rounding of the anchor makes them exact to a pixel.
        std::string key = std::to_string(painter->scaleX()) + ' ' + std::to_string(painter->scaleY());
        if (font)
            key += ' ' + font->family() + ' ' + std::to_string(font->size()) + ' '
                + std::to_string(font->style()) + ' ' + std::to_string(font->angle());
        // The cached distances are in world units, so a new scale or font makes them all wrong.
        if (key != m_boundsKey) {
            m_boundsKey = key;
            m_boundsCache.clear();
        }
    }

    const bool firstIsMin = !values.empty() && indexes.front() == 0 && sgAxeNear(m_scale->majorMark(0), m_min);
    const bool lastIsMax = !values.empty() && indexes.back() == total - 1
        && sgAxeNear(m_scale->majorMark(total - 1), m_max);
    const bool wantMin = m_textDrawBounds || firstIsMin;
    const bool wantMax = m_textDrawBounds || lastIsMax;
    // A mark that falls on a limit is left out of the run between, since the end label already
    // stands there.
    size_t begin = 0, endIndex = values.size();
    if (wantMin && !values.empty() && sgAxeNear(m_scale->majorMark(indexes.front()), m_min))
        begin = 1;
    // The comparison with begin keeps a single mark from being taken out twice, and an empty list
    // from being read.
    if (wantMax && endIndex > begin && sgAxeNear(m_scale->majorMark(indexes.back()), m_max))
        --endIndex;

    // Labels too close for the fitted font go on round multiples of the step (every 2nd, 5th,
    // 10th... mark) instead of wherever the previous one happened to leave room.
    int stride = 1;
    const double majorStep = isLog ? 0.0 : m_scale->majorStep();
    if (majorStep != 0 && values.size() >= 2) {
        double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        painter->textBounds(min, min, m_scale->maxFormatValue(), &xMin, &xMax, &yMin, &yMax);
        // The margin is added on both sides, so that the stride leaves the gap drawLabel will ask
        // for. Log scales and lists of fewer than two marks keep a stride of 1.
        const double extent = (m_direction == VERTICAL ? std::fabs(yMax - yMin) : std::fabs(xMax - xMin))
            + 2 * std::fabs(m);
        stride = sgLabelStride(majorStep, extent);
    }
    const double origin = m_scale->majorMark(0);
    // End labels carry the decimals that tell them from the mark next to them.
    // A category scale names its marks itself: its ends carry no number.
    auto *numeric = dynamic_cast<SgFixedLabelScale *>(m_scale) ? nullptr : dynamic_cast<SgNumericScale *>(m_scale);
    auto endText = [&](double bound) -> std::string {
        if (!numeric)
            return m_scale->formatNumber(bound);
        // Starts from the other limit and moves to the closest mark that is not the bound itself:
        // for a limit of 9.7 with marks at 0, 2, 4, 6 and 8 the neighbour is 8.
        double neighbour = bound == m_min ? m_max : m_min;
        for (double v : values)
            if (!sgAxeNear(v, bound) && std::fabs(v - bound) < std::fabs(neighbour - bound))
                neighbour = v;
        return numeric->formatDistinct(bound, neighbour);
    };

    // Without wrapping the labels may not pass the limits. Otherwise they may stick out by half
    // the axis' length, so 0 to 10 allows -5 to 15; the formula works for inverted limits too.
    double end = m_textNoWrap ? min : min - (max - min) / 2;
    double limit = m_textNoWrap ? max : max + (max - min) / 2;
    const int savedAlignment = font ? font->alignment() : 0;
    const bool savedIgnore = font ? font->ignoreChanges() : false;
    // Alignments that keep the end labels inside the axis: min sits at the bottom or left end,
    // max at the top or right end, inverted or not.
    auto endAlignment = [this](bool lowEnd) {
        if (m_direction == VERTICAL) {
            if (m_axeInvScale)
                return lowEnd ? 7 : 5; // SOUTH_WEST, NORTH_WEST
            return lowEnd ? 6 : 4;     // SOUTH_EAST, NORTH_EAST
        }
        if (m_axeInvScale)
            return lowEnd ? 7 : 6;     // SOUTH_WEST, SOUTH_EAST
        return lowEnd ? 5 : 4;         // NORTH_WEST, NORTH_EAST
    };
    // Counts as done when no end label is wanted. If one is wanted but collides with the label at
    // min, the labels between are dropped as well.
    bool maxDrawn = !wantMax;
    // The font belongs to the major style and its alignment is changed only for the end labels, so
    // the changes are made with recording off. Alignment and setting are both put back before the
    // labels between are drawn.
    if (font)
        font->setIgnoreChanges(true);
    if (wantMin) {
        if (font && m_textNoWrap) {
            font->setAlignment(endAlignment(true));
            painter->setFont(font);
        }
        // Has to be the first label: it sets the *end that the other modes are measured against.
        drawLabel(painter, &end, &limit, 1, m, min + g, cEnd, endText(m_min), inverted);
    }
    if (wantMax) {
        if (font && m_textNoWrap) {
            font->setAlignment(endAlignment(false));
            painter->setFont(font);
        }
        maxDrawn = drawLabel(painter, &end, &limit, 2, m, max - g, cEnd, endText(m_max), inverted);
    }
    if (font) {
        font->setAlignment(savedAlignment);
        font->setIgnoreChanges(savedIgnore);
        painter->setFont(font);
    }
    if (maxDrawn) {
        for (size_t k = begin; k < endIndex; ++k)
            if (sgLabelOnStride(m_scale->majorMark(indexes[k]), origin, majorStep, stride))
                drawLabel(painter, &end, &limit, 3, m, values[k], c, m_scale->formatValue(indexes[k]), inverted);
    }
    // Taken off in reverse order: the clip was pushed under the linear frame.
    if (limited)
        painter->popClip();
    if (isLog)
        painter->popTransformation();
}

void SgAxe::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgAxe::draw");
    if (!visible() || !painter || !painter->transformation())
        return;
    // Must precede everything else here, as the world window is built from m_min and m_max and
    // updateLimits may also turn the scale from log to linear.
    updateLimits();
    SgTransformation *current = painter->transformation();
    m_axeTransformation->copyDeviceRect(*current);
    m_axeTransformation->setClip(current->clip());
    // An area under a fixed header passes its limit: line, ticks and labels stop below it.
    m_axeTransformation->setLimitGuideline(current->limitGuideline(), current->limitGuidelineRow());
    const bool isLog = m_scale->log();
    // The values run along the axis, so only that direction can be logarithmic. Inverted limits go
    // in as they are, larger first, and turn the drawing round.
    if (m_direction == VERTICAL)
        m_axeTransformation->setWorldWindow(0, 1, m_min, m_max, false, isLog);
    else
        m_axeTransformation->setWorldWindow(m_min, m_max, 0, 1, isLog, false);
    painter->pushTransformation(m_axeTransformation);
    SgClipRecord limit;
    const bool limited = painter->pushLimitClip(&limit);

    painter->setStyle(m_axeStyle);
    if (m_axeStyle->pen() && m_axeStyle->pen()->lineStyle() == 0)
        painter->setPen(m_fallbackPen);
    const double ao = crossLength(painter, m_axeOffset);
    // The place of the axis line across the area. Ticks start from it and run toward larger values
    // with m_axeInvScale, toward smaller ones without it.
    const double p = m_axeInvScale ? ao : 1 - ao;
    if (m_direction == VERTICAL)
        painter->drawWorldLine(p, m_min, p, m_max);
    else
        painter->drawWorldLine(m_min, p, m_max, p);
    if (m_borderLength != 0) {
        const double bl = crossLength(painter, m_borderLength);
        const double bo = crossLength(painter, m_borderOffset);
        // Both limits get a border tick even where no mark falls on them; drawTicks leaves out its
        // own first and last marks there.
        for (double v : {m_min, m_max}) {
            if (m_axeInvScale)
                drawAcross(painter, v, p + bo, p + bo + bl);
            else
                drawAcross(painter, v, p - bo, p - bo - bl);
        }
    }
    // Minor ticks come first, so that major ones at the same place are painted over them.
    if (m_showMinor && m_minorLength != 0)
        drawTicks(painter, false, p);
    if (m_majorLength != 0)
        drawTicks(painter, true, p);
    drawLabels(painter);
    // The clip was pushed after the transformation, so it is popped before it.
    if (limited)
        painter->popClip();
    painter->popTransformation();
}
