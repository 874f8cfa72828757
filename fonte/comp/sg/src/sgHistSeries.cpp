/*
 * Draws a point series as bars and answers the questions that go with them: their extent along the
 * index axis, their value range and which bar lies under a pixel. The samples come from the data
 * source, whose current domain is set before its limits are read and then walked from first to
 * last, upwards or downwards. positionOf places a sample, barExtent turns neighbouring positions
 * into two edges, and draw adds gaps and a size limit before drawBar paints. Floating bars ignore
 * x as a position: they get evenly spaced slots and run from x to x + y.
 */
#include "sgHistSeries.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPointDataSrc.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

SgHistSeries::SgHistSeries(const std::string &name, SgPointDataSrc *source, int barPosition, bool ownsSource)
    : SgHistSeries(name, source, barPosition, 0, ownsSource)
{
    CALL_STACK_SCOPE("SgHistSeries::SgHistSeries");
}

// The style made here belongs to the series and is deleted in the destructor. The pen and brush
// are handed over to it.
SgHistSeries::SgHistSeries(const std::string &name, SgPointDataSrc *source, int barPosition, int floatingBars,
                           bool ownsSource)
    : SgSeries(name, source, ownsSource), m_barPosition(barPosition), m_floatingBars(floatingBars),
      m_style(new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM), new SgBrush(FS_SOLID, SgColor::blue),
                          nullptr))
{
    CALL_STACK_SCOPE("SgHistSeries::SgHistSeries");
}

SgHistSeries::~SgHistSeries()
{
    CALL_STACK_SCOPE("SgHistSeries::~SgHistSeries");
    delete m_style;
}

const char *SgHistSeries::className() const
{
    CALL_STACK_SCOPE("SgHistSeries::className");
    return "SgHistSeries";
}

bool SgHistSeries::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgHistSeries::inherits");
    return sameClassName(name, "SgHistSeries") || SgSeries::inherits(name);
}

SgStyle *SgHistSeries::style()
{
    CALL_STACK_SCOPE("SgHistSeries::style");
    return m_style;
}

int SgHistSeries::type() const
{
    CALL_STACK_SCOPE("SgHistSeries::type");
    return HIST_PLOT;
}

void SgHistSeries::setBarGap(double gap, int unit)
{
    CALL_STACK_SCOPE("SgHistSeries::setBarGap");
    // Setting the same values again returns early, so no change is recorded and writeChanges has
    // nothing to write for it.
    if (gap == m_barGap && unit == m_barGapUnit)
        return;
    m_barGap = gap;
    m_barGapUnit = unit;
    setChanged(CH_BAR_GAP);
}

void SgHistSeries::setMaxBarSize(double size, int unit)
{
    CALL_STACK_SCOPE("SgHistSeries::setMaxBarSize");
    if (size == m_maxBarSize && unit == m_maxBarSizeUnit)
        return;
    m_maxBarSize = size;
    m_maxBarSizeUnit = unit;
    setChanged(CH_MAX_BAR_SIZE);
}

void SgHistSeries::setFillAxe(int mode, double value)
{
    CALL_STACK_SCOPE("SgHistSeries::setFillAxe");
    if (mode == m_fillMode && value == m_fillValue)
        return;
    m_fillMode = mode;
    m_fillValue = value;
    setChanged(CH_FILL_AXE);
}

// drawBar and positionOf run per sample: no call-stack scope.
void SgHistSeries::drawBar(SgPainter *painter, int, double x1, double x2, double y1, double y2)
{
    painter->drawFilledRect(x1, x2, y1, y2);
}

// World position of sample i along the index axis. Callers pass n as the distance between the
// first and last index, one less than the number of samples, and must check ok before using the
// result.
double SgHistSeries::positionOf(int i, int first, int n, double w1, double w2, bool *ok) const
{
    if (m_floatingBars) {
        *ok = true;
        // The window is split into n + 2 equal steps and the samples sit on the inner marks. Three
        // samples (n = 2) in a window from 0 to 4 land on 1, 2 and 3, so the outer bars keep clear
        // of the window's ends.
        return w1 + (std::abs(i - first) + 1) * (w2 - w1) / (n + 2);
    }
    double x = NAN, y = 0;
    // x starts as NaN, so a sample that leaves it unset is reported as not ok, just like a stored
    // value that is not finite.
    data()->values(i, &x, &y);
    *ok = std::isfinite(x);
    return x;
}

// Finds the two edges of bar i, before gaps and size limit. It returns false when the sample has
// no bar or a position it needs is not finite; the edges may be partly written then and must not
// be used.
bool SgHistSeries::barExtent(int i, int first, int last, int step, double w1, double w2, double *a,
                             double *b) const
{
    const int n = std::abs(last - first);
    bool ok1 = true, ok2 = true, ok3 = true;
    const double p = positionOf(i, first, n, w1, w2, &ok1);
    switch (m_barPosition) {
    case HIST_BEGIN:
        // A bar that begins at its sample ends at the next one, so the last sample has no bar of
        // its own. HIST_END mirrors this: there the first sample has none.
        if (i == last)
            return false;
        *a = p;
        *b = positionOf(i + step, first, n, w1, w2, &ok2);
        break;
    case HIST_END:
        if (i == first)
            return false;
        *a = positionOf(i - step, first, n, w1, w2, &ok2);
        *b = p;
        break;
    default: {
        // Middle bars meet halfway between neighbours. With x at 1, 2 and 4 the bars are 0.5 to
        // 1.5, 1.5 to 3 and 3 to 5: the outer ones repeat their inner half on the open side. NaN
        // marks a neighbour that does not exist, and the branches below do not read it.
        const double prev = i != first ? positionOf(i - step, first, n, w1, w2, &ok2) : NAN;
        const double next = i != last ? positionOf(i + step, first, n, w1, w2, &ok3) : NAN;
        // A lone floating bar has no neighbour to measure by and takes half a slot on each side.
        // In a window from 0 to 4 it stands at 2 and runs from 1 to 3.
        double left = 0;
        if (i != first)
            left = (prev + p) / 2;
        else if (i != last)
            left = p - (next - p) / 2;
        else
            left = p - (w2 - w1) / (2.0 * (n + 2));
        *a = left;
        *b = i != last ? (p + next) / 2 : p + (p - left);
        break;
    }
    }
    if (!(ok1 && ok2 && ok3))
        return false;
    // Samples or a window running backwards give the edges in reverse; callers rely on a being the
    // lower one.
    if (*a > *b)
        std::swap(*a, *b);
    return true;
}

void SgHistSeries::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgHistSeries::draw");
    SgPointDataSrc *src = data();
    SgTransformation *t = painter ? painter->transformation() : nullptr;
    if (!t || !src || !visible())
        return;
    double vx1 = 0, vx2 = 0, vy1 = 0, vy2 = 0;
    if (!t->visibleWorldWindow(painter, &vx1, &vx2, &vy1, &vy2))
        return;
    src->setCurrentDomain();
    int first = 0, last = 0;
    if (!src->currentDomainLimits(&first, &last))
        return;
    // Without floating slots a bar's width comes from the distance to another sample, so a single
    // sample cannot be drawn.
    if (!m_floatingBars && first == last)
        return;
    const int step = last < first ? -1 : 1;
    const bool vertical = direction() == 1;
    double wx1 = 0, wx2 = 0, wy1 = 0, wy2 = 0;
    t->worldWindow(&wx1, &wx2, &wy1, &wy2);
    // w is the window along the index axis and v the window along the value axis. Everything below
    // works in these terms, and the axes are swapped back only in the call to drawBar.
    const double w1 = vertical ? wy1 : wx1, w2 = vertical ? wy2 : wx2;
    const double v1 = vertical ? wx1 : wy1, v2 = vertical ? wx2 : wy2;
    // The bars grow from zero unless a fill mode picks another base. Bottom and top follow the
    // window by number, so they also hold when its limits are reversed.
    double base = 0;
    if (m_fillMode == FILL_BOTTOM)
        base = std::min(v1, v2);
    else if (m_fillMode == FILL_TOP)
        base = std::max(v1, v2);
    else if (m_fillMode == FILL_USER)
        base = m_fillValue;
    double startGap = 0, endGap = 0;
    const bool logIndex = vertical ? t->logY() : t->logX();
    // The gap is fixed in pixels and turned into one world length for all bars. On a logarithmic
    // index axis that length would cover a different number of pixels at each bar, so no gap is
    // applied there.
    if (!logIndex && m_barGap > 0) {
        const int px = vertical ? painter->sizeToPixelsY(m_barGap, m_barGapUnit == MM)
                                : painter->sizeToPixelsX(m_barGap, m_barGapUnit == MM);
        // Splitting this way loses no pixel when the gap is odd: 5 pixels become 2 at the start
        // and 3 at the end.
        const int half = px / 2;
        if (vertical) {
            painter->pixelToWorldLength(0, half, nullptr, &startGap);
            painter->pixelToWorldLength(0, px - half, nullptr, &endGap);
        } else {
            painter->pixelToWorldLength(half, 0, &startGap, nullptr);
            painter->pixelToWorldLength(px - half, 0, &endGap, nullptr);
        }
    }
    double maxWorld = 0;
    // Only floating bars have a size limit; zero in maxWorld means no limit in the loop below.
    if (m_floatingBars && m_maxBarSize > 0) {
        const int px = vertical ? painter->sizeToPixelsY(m_maxBarSize, m_maxBarSizeUnit == MM)
                                : painter->sizeToPixelsX(m_maxBarSize, m_maxBarSizeUnit == MM);
        if (vertical)
            painter->pixelToWorldLength(0, px, nullptr, &maxWorld);
        else
            painter->pixelToWorldLength(px, 0, &maxWorld, nullptr);
    }
    // The returns above all come before this line, so the style is reset at the end whenever it
    // has been set.
    painter->setStyle(m_style);
    // The end test stands at the bottom of the loop, so the last sample is drawn too and the walk
    // works with a step of -1 as well.
    for (int i = first;; i += step) {
        if (src->exhausted())
            break;
        double x = 0, y = 0, a = 0, b = 0;
        if (src->values(i, &x, &y) && barExtent(i, first, last, step, w1, w2, &a, &b)) {
            a += startGap;
            b -= endGap;
            // The limit applies to what the gaps have left, and the bar keeps the edge or centre
            // it is anchored to. A bar from 2 to 8 limited to 4 becomes 2 to 6 for HIST_BEGIN, 4
            // to 8 for HIST_END and 3 to 7 otherwise.
            if (maxWorld > 0 && b - a > maxWorld) {
                if (m_barPosition == HIST_BEGIN) {
                    b = a + maxWorld;
                } else if (m_barPosition == HIST_END) {
                    a = b - maxWorld;
                } else {
                    const double c = (a + b) / 2;
                    a = c - maxWorld / 2;
                    b = c + maxWorld / 2;
                }
            }
            // A bar that its gaps have used up is skipped, not drawn inside out.
            if (b > a) {
                const double from = m_floatingBars ? x : base;
                const double to = m_floatingBars ? x + y : y;
                if (vertical)
                    drawBar(painter, i, from, to, a, b);
                else
                    drawBar(painter, i, a, b, from, to);
            }
        }
        if (i == last)
            break;
    }
    painter->setStyle(nullptr);
}

bool SgHistSeries::domain(double *low, double *high) const
{
    CALL_STACK_SCOPE("SgHistSeries::domain");
    SgPointDataSrc *src = data();
    if (!src)
        return false;
    // Floating slots are laid out from the window alone, so the data has no say in the domain and
    // a plain 0 to 1 is reported.
    if (m_floatingBars) {
        *low = 0;
        *high = 1;
        return true;
    }
    if (!src->domain(low, high))
        return false;
    // Bars that begin or end at a sample stay between the first and last x; only centred bars
    // stick out.
    if (m_barPosition != HIST_MIDDLE)
        return true;
    src->setCurrentDomain();
    int first = 0, last = 0;
    if (!src->currentDomainLimits(&first, &last) || first == last)
        return true;
    const int step = last < first ? -1 : 1;
    double x0 = 0, x1 = 0, xl = 0, xp = 0, y = 0;
    src->values(first, &x0, &y);
    src->values(first + step, &x1, &y);
    src->values(last, &xl, &y);
    src->values(last - step, &xp, &y);
    // Half a bar is added at each end, to match barExtent. For x at 1, 2 and 4 the source's 1 to 4
    // becomes 0.5 to 5. The min and max only ever widen the source's domain.
    if (std::isfinite(x0) && std::isfinite(x1))
        *low = std::min(*low, x0 - std::fabs(x1 - x0) / 2);
    if (std::isfinite(xl) && std::isfinite(xp))
        *high = std::max(*high, xl + std::fabs(xl - xp) / 2);
    return true;
}

bool SgHistSeries::range(double *low, double *high) const
{
    CALL_STACK_SCOPE("SgHistSeries::range");
    SgPointDataSrc *src = data();
    if (!src)
        return false;
    bool any = false;
    if (!m_floatingBars) {
        any = src->range(low, high);
    } else {
        // Floating bars run from x to x + y.
        src->setCurrentDomain();
        int first = 0, last = 0;
        if (src->currentDomainLimits(&first, &last)) {
            const int step = last < first ? -1 : 1;
            for (int i = first;; i += step) {
                if (src->exhausted())
                    break;
                double x = 0, y = 0;
                // A sum that is not finite is left out, since it would spoil the minimum and
                // maximum of the other bars.
                if (src->values(i, &x, &y) && std::isfinite(x + y)) {
                    // A negative y makes the bar run backwards: x = 5 and y = -2 cover 3 to 5.
                    const double lo = std::min(x, x + y), hi = std::max(x, x + y);
                    *low = any ? std::min(*low, lo) : lo;
                    *high = any ? std::max(*high, hi) : hi;
                    any = true;
                }
                if (i == last)
                    break;
            }
        }
    }
    // The user's base is one end of the bars, so it has to be in the range for them to show in
    // full. It is added only when there is data, as low and high are not set otherwise.
    if (any && m_fillMode == FILL_USER) {
        *low = std::min(*low, m_fillValue);
        *high = std::max(*high, m_fillValue);
    }
    return any;
}

bool SgHistSeries::pickPoints(SgPainter *painter, int x, int y, int, int *index)
{
    CALL_STACK_SCOPE("SgHistSeries::pickPoints");
    SgPointDataSrc *src = data();
    SgTransformation *t = painter ? painter->transformation() : nullptr;
    if (!t || !src || !visible())
        return false;
    double px = 0, py = 0;
    painter->fromPixels(x, y, &px, &py);
    const bool vertical = direction() == 1;
    // Here too the work is split into along the index axis and across it, as in draw.
    const double along = vertical ? py : px, across = vertical ? px : py;
    double wx1 = 0, wx2 = 0, wy1 = 0, wy2 = 0;
    t->worldWindow(&wx1, &wx2, &wy1, &wy2);
    const double w1 = vertical ? wy1 : wx1, w2 = vertical ? wy2 : wx2;
    src->setCurrentDomain();
    int first = 0, last = 0;
    if (!src->currentDomainLimits(&first, &last))
        return false;
    const int step = last < first ? -1 : 1;
    const int n = std::abs(last - first);
    for (int i = first;; i += step) {
        if (src->exhausted())
            break;
        double sx = 0, sy = 0, a = 0, b = 0;
        if (src->values(i, &sx, &sy)) {
            bool found = false;
            // A centred bar is taken as symmetric around its sample, with half the distance to the
            // next sample (to the previous one for the last) on each side. Gaps and the size limit
            // are not counted, so a pixel in the gap between two bars still picks one.
            if (m_barPosition == HIST_MIDDLE) {
                bool ok = true, okNext = true;
                const double p = positionOf(i, first, n, w1, w2, &ok);
                const int other = i != last ? i + step : i - step;
                const double q = other != i ? positionOf(other, first, n, w1, w2, &okNext) : p;
                const double half = std::fabs(q - p) / 2;
                found = ok && okNext && other != i;
                a = p - half;
                b = p + half;
            } else {
                found = barExtent(i, first, last, step, w1, w2, &a, &b);
            }
            const double value = m_floatingBars ? sx + sy : sy;
            if (found && along >= a && along <= b && value >= across) {
                if (index)
                    *index = i;
                return true;
            }
        }
        if (i == last)
            break;
    }
    return false;
}

void SgHistSeries::writeChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgHistSeries::writeChanges");
    SgObject::writeChanges(out);
    const int bits = changeBits();
    const std::string n = scriptName();
    // Each set bit becomes one script call that repeats the setter, with its arguments in the
    // setter's order. A new property needs its bit set in the setter and a line here.
    if (bits & CH_BAR_GAP)
        out << n << ":setBarGap(" << luaNumber(m_barGap) << ", " << m_barGapUnit << ")\n";
    if (bits & CH_FILL_AXE)
        out << n << ":setFillAxe(" << m_fillMode << ", " << luaNumber(m_fillValue) << ")\n";
    if (bits & CH_MAX_BAR_SIZE)
        out << n << ":setMaxBarSize(" << luaNumber(m_maxBarSize) << ", " << m_maxBarSizeUnit << ")\n";
}
