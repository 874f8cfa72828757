/*
 * Works out where the major and minor marks of a numeric axis fall and how their labels read, on a
 * linear or logarithmic scale. Setters store their value and mark the state dirty; update then
 * recomputes steps, first marks, counts, format and widest label when a getter next asks.
 * majorMark, minorMark and formatValue do not call update themselves, so after a change a method
 * that does, such as numMajorMarks, must come first.
 */
#include "sgNumericScale.h"

#include "callStack.h"
#include "sgLabelFormat.h"

#include <QDebug>

#include <cmath>

namespace {

// Powers of ten by repeated multiplication, so that exact decades stay exact.
double sgScalePow10(int e)
{
    double r = 1.0;
    const int n = e < 0 ? -e : e;
    for (int i = 0; i < n && i < 400; ++i)
        r *= 10.0;
    // A negative exponent takes a single division of the finished power, so it rounds there once
    // instead of at each factor. Past the range of double the power is infinite and its inverse 0.
    return e < 0 ? 1.0 / r : r;
}

// A double index truncated toward zero, kept inside the int range.
int sgScaleIndex(double v)
{
    // Converting a double outside the int range is undefined in C++, hence the limits before the
    // cast. NaN takes the negative one.
    if (!std::isfinite(v))
        return v > 0 ? 1000000000 : -1000000000;
    if (v > 1e9)
        return 1000000000;
    if (v < -1e9)
        return -1000000000;
    return int(v);
}

} // namespace

SgNumericScale::SgNumericScale()
{
}

SgNumericScale::~SgNumericScale() = default;

bool SgNumericScale::setLimits(double min, double max, bool keepSteps)
{
    CALL_STACK_SCOPE("SgNumericScale::setLimits");
    if (min == m_min && max == m_max)
        return false;
    m_min = min;
    m_max = max;
    // The logarithm needs positive limits, so the scale falls back to linear. This comes before
    // mappingChanged, so that the mode is already final there.
    if (m_log && (min <= 0 || max <= 0))
        m_log = false;
    mappingChanged();
    m_dirty = true;
    // Stays pending until computeAutoSteps uses it up.
    m_keepSteps = keepSteps;
    // The first limits also suggest steps, stored as if set by hand. A range of 0 to 40 gives a
    // major step of 8 and a minor one of 1.6; 100 to 0 gives -50 and -10.
    if (m_firstLimits) {
        const double r = std::fabs(max - min);
        double major = r < 1 ? 0.1 : r < 10 ? 1 : r < 20 ? 2.5 : r < 30 ? 5 : r < 50 ? 8
            : r < 100 ? 10 : r < 500 ? 50 : 100;
        if (max < min)
            major = -major;
        m_manualMajor = major;
        m_manualMinor = major / 5;
        m_firstLimits = false;
        m_suggestedSteps = true;
    }
    return true;
}

void SgNumericScale::limits(double *min, double *max) const
{
    CALL_STACK_SCOPE("SgNumericScale::limits");
    if (min)
        *min = m_min;
    if (max)
        *max = m_max;
}

void SgNumericScale::setWidth(int pixels, double millimetres)
{
    CALL_STACK_SCOPE("SgNumericScale::setWidth");
    if (pixels == m_widthPixels && millimetres == m_widthMm)
        return;
    m_widthPixels = pixels;
    m_widthMm = millimetres;
    m_dirty = true;
}

bool SgNumericScale::setLog(bool on)
{
    CALL_STACK_SCOPE("SgNumericScale::setLog");
    if (on == m_log)
        return true;
    m_dirty = true;
    // Refused with false, and the scale stays linear. Asking for the mode already in force counts
    // as success.
    if (on && (m_min <= 0 || m_max <= 0))
        return false;
    m_log = on;
    mappingChanged();
    return true;
}

bool SgNumericScale::log() const
{
    // A field read asked per transformation set up: no call-stack scope.
    return m_log;
}

void SgNumericScale::setAutoMode(bool on)
{
    CALL_STACK_SCOPE("SgNumericScale::setAutoMode");
    if (on == m_autoMode)
        return;
    m_autoMode = on;
    m_dirty = true;
}

bool SgNumericScale::autoMode() const
{
    CALL_STACK_SCOPE("SgNumericScale::autoMode");
    return m_autoMode;
}

void SgNumericScale::setStep(double major, double minor, bool fromMinimum)
{
    CALL_STACK_SCOPE("SgNumericScale::setStep");
    // In automatic mode even unchanged steps go through, because the call also switches to manual
    // steps.
    if (major == m_manualMajor && minor == m_manualMinor && fromMinimum == m_fromMinimum && !m_autoMode)
        return;
    m_autoMode = false;
    // From here on update no longer swaps these steps for finer automatic ones; only the cap on
    // marks can override them.
    m_suggestedSteps = false;
    m_manualMajor = major;
    m_manualMinor = minor;
    m_fromMinimum = fromMinimum;
    m_dirty = true;
}

void SgNumericScale::setFormat(const std::string &format)
{
    CALL_STACK_SCOPE("SgNumericScale::setFormat");
    if (format == m_format)
        return;
    m_format = format;
    m_dirty = true;
}

std::string SgNumericScale::format() const
{
    CALL_STACK_SCOPE("SgNumericScale::format");
    return m_format;
}

void SgNumericScale::setAutoStepSizes(double smallest, double largest, int unit)
{
    CALL_STACK_SCOPE("SgNumericScale::setAutoStepSizes");
    m_smallestSpacing = smallest;
    m_largestSpacing = largest;
    m_spacingUnit = unit;
    m_dirty = true;
}

std::string SgNumericScale::alternateFormat() const
{
    CALL_STACK_SCOPE("SgNumericScale::alternateFormat");
    return m_alternateFormat;
}

void SgNumericScale::setAlternateFormat(const std::string &format)
{
    CALL_STACK_SCOPE("SgNumericScale::setAlternateFormat");
    if (format != m_alternateFormat)
        m_alternateFormat = format;
}

std::string SgNumericScale::effectiveFormat()
{
    CALL_STACK_SCOPE("SgNumericScale::effectiveFormat");
    update();
    return m_effective;
}

std::string SgNumericScale::formatDistinct(double value, double neighbour)
{
    CALL_STACK_SCOPE("SgNumericScale::formatDistinct");
    update();
    std::string out;
    sgFormatDistinct(value, neighbour, m_effective, m_precision, out);
    return out;
}

void SgNumericScale::firstMarkAndCount(double step, double *first, int *count) const
{
    CALL_STACK_SCOPE("SgNumericScale::firstMarkAndCount");
    if (step == 0 || !std::isfinite(step)) {
        *first = m_min;
        *count = 0;
        return;
    }
    // The first multiple of the step inside the limits. Limits 3 to 17 with step 5 give a first
    // mark of 5 and a count of 3; limits 17 to 3 with step -5 give 15 and again 3.
    const double f = m_fromMinimum ? m_min : std::ceil(m_min / step) * step;
    *first = f;
    // A step pointing away from the maximum yields no marks, so its sign has to match the
    // direction of the limits.
    if ((step > 0 && m_max < f) || (step < 0 && f < m_max) || !std::isfinite(f)) {
        *count = 0;
        return;
    }
    // A relative allowance keeps the last mark that rounding would drop (0.3 / 0.1).
    const double n = (m_max - f) / step;
    // The cap is applied while the count is still a double, as a huge one would not fit the int.
    const double c = std::floor(n + 1e-9) + 1;
    *count = c > kMaxMarks ? kMaxMarks : int(c);
}

bool SgNumericScale::tooManyMarks(double step) const
{
    CALL_STACK_SCOPE("SgNumericScale::tooManyMarks");
    // Such a step is not too many marks: firstMarkAndCount turns it into none.
    if (step == 0 || !std::isfinite(step))
        return false;
    // Counted in double: the int count would overflow first.
    const double n = std::fabs(m_max - m_min) / std::fabs(step);
    // Written as a negation so that a NaN quotient counts as too many.
    return !(n < double(kMaxManualMarks));
}

void SgNumericScale::computeAutoSteps()
{
    CALL_STACK_SCOPE("SgNumericScale::computeAutoSteps");
    // Steps to be kept retain their size for one recalculation and only take the sign of the new
    // direction; with equal limits even the sign stays.
    if (m_keepSteps) {
        m_keepSteps = false;
        const double sign = m_max > m_min ? 1.0 : (m_max < m_min ? -1.0 : 0.0);
        if (sign != 0) {
            m_majorStep = sign * std::fabs(m_majorStep);
            m_minorStep = sign * std::fabs(m_minorStep);
        }
        return;
    }
    const double span = std::fabs(m_max - m_min);
    const double length = m_spacingUnit == 1 ? m_widthMm : double(unsigned(m_widthPixels));
    // Length on screen per unit of value, which turns a candidate step into a spacing.
    const double e = length / span;
    const double t = (m_smallestSpacing + m_largestSpacing) / 2;
    const double big = std::fmax(std::fabs(m_min), std::fabs(m_max));
    // The smallest power of ten not below the larger limit: 100 for limits 0 to 80. It stays 0
    // when both limits are 0 or one is infinite, and the steps then come out as 0.
    const double p = (big > 0 && std::isfinite(big)) ? std::pow(10.0, std::ceil(std::log10(big))) : 0.0;
    double minor = p;
    double mult = 5;
    double current = p * e;
    static const double kCoef[4] = {0.5, 0.25, 0.2, 0.1};
    // Each factor brings the major step to 2.5, 1, 1 or 0.5 times the current power of ten.
    static const double kMult[4] = {5, 4, 5, 5};
    bool done = p == 0;
    double d = p;
    // Tries ever smaller steps until one is too tight or no nearer to the middle spacing t. With
    // limits 0 to 100 over 500 pixels and spacings 5 to 15, e is 5 and t is 10: the steps 50, 25,
    // 20, 10, 5, 2.5 and 2 each come closer, 1 does not, so the minor step is 2 and the major 10.
    for (int decade = 0; !done && decade < 400; ++decade, d /= 10) {
        for (int k = 0; k < 4; ++k) {
            const double c = kCoef[k] * d;
            const double spacing = c * e;
            if (spacing >= m_smallestSpacing && std::fabs(spacing - t) < std::fabs(current - t)) {
                minor = c;
                mult = kMult[k];
                current = spacing;
            } else {
                // break leaves only the inner loop; done ends the outer one.
                done = true;
                break;
            }
        }
    }
    if (m_max < m_min)
        minor = -minor;
    m_minorStep = minor;
    m_majorStep = minor * mult;
}

void SgNumericScale::computeLogMarks()
{
    CALL_STACK_SCOPE("SgNumericScale::computeLogMarks");
    const double low = std::fmin(m_min, m_max);
    const double high = std::fmax(m_min, m_max);
    if (!(low > 0) || !std::isfinite(high)) {
        m_numMajor = m_numMinor = 0;
        m_majorStep = m_minorStep = 0;
        return;
    }
    // Taking limits 3 to 2000 as the example for what follows, m is 0, n is 3 and pm is 1.
    const int m = int(std::floor(std::log10(low)));
    const int n = int(std::floor(std::log10(high)));
    const double pm = sgScalePow10(m);
    m_majorStep = pm;
    m_firstMajor = pm;
    m_numMajor = n - m + 1;
    // The decade holding the lower limit starts below it, so major marks begin one decade up: 10,
    // 100 and 1000, three in all.
    if (pm < low) {
        m_firstMajor = sgScalePow10(m + 1);
        m_numMajor = n - m;
    }
    // The first whole multiple of pm not below the limit, here 3, so b is 2 multiples to skip. A
    // lower limit of 9.5 would give 10, which is the first mark of the next decade.
    const int c = int(std::ceil(low / pm));
    int b = c - 1;
    int q = m;
    if (c >= 10) {
        b = 0;
        q = m + 1;
    }
    m_logMinorOffset = b;
    m_logMinorDecade = q;
    m_minorStep = sgScalePow10(q);
    m_firstMinor = (b + 1) * sgScalePow10(q);
    // In the example 2 marks in the top decade, plus 9 for each of the 3 decades before it, less
    // the 2 skipped: 27.
    m_numMinor = int(std::floor(high / sgScalePow10(n))) + 9 * (n - q) - b;
    if (m_numMinor < 0)
        m_numMinor = 0;
}

void SgNumericScale::update()
{
    CALL_STACK_SCOPE("SgNumericScale::update");
    if (!m_dirty)
        return;
    if (m_log) {
        computeLogMarks();
    } else {
        if (m_autoMode || tooManyMarks(m_manualMajor) || tooManyMarks(m_manualMinor)) {
            // A manual step that would give more marks than the cap falls back to the
            // automatic steps.
            computeAutoSteps();
        } else {
            m_majorStep = m_manualMajor;
            m_minorStep = m_manualMinor;
            if (m_suggestedSteps && m_widthMm > 0) {
                // Suggested steps a zoom spread beyond the automatic ones would leave the view
                // without a mark: the finer automatic steps take their place.
                computeAutoSteps();
                // The suggested steps return unless the automatic ones are finer: a suggested 10
                // survives an automatic 20 but gives way to 5. A NaN step also brings them back.
                if (!(std::fabs(m_majorStep) < std::fabs(m_manualMajor))) {
                    m_majorStep = m_manualMajor;
                    m_minorStep = m_manualMinor;
                }
            }
        }
        // Must follow the choice of steps, since first mark and count are derived from the final
        // values.
        firstMarkAndCount(m_majorStep, &m_firstMajor, &m_numMajor);
        firstMarkAndCount(m_minorStep, &m_firstMinor, &m_numMinor);
    }
    m_dirty = false;
    const double low = std::fmin(m_min, m_max);
    const double high = std::fmax(m_min, m_max);
    // The major step decides the format along with the limits, so this too has to wait until the
    // steps are settled.
    sgAutoFormat(m_format, low, high, m_majorStep, m_effective, m_precision);
    std::string a, b;
    sgFormatNumber(low, m_effective, m_precision, a);
    sgFormatNumber(high, m_effective, m_precision, b);
    // The longer of the two limit labels with its digits set to 9 serves as the measure for label
    // width: -12.5 becomes -99.9.
    m_widest = a.size() > b.size() ? a : b;
    for (char &ch : m_widest)
        if (ch >= '0' && ch <= '9')
            ch = '9';
}

int SgNumericScale::numMajorMarks()
{
    CALL_STACK_SCOPE("SgNumericScale::numMajorMarks");
    update();
    return m_numMajor;
}

int SgNumericScale::marksBetween(double a, double b, int *first, int count, double mark0,
                                 double step) const
{
    CALL_STACK_SCOPE("SgNumericScale::marksBetween");
    if (count <= 0 || step == 0) {
        if (first)
            *first = 0;
        return 0;
    }
    // The ends are put in the direction of the step, so that the indexes rise from first to last
    // on a reversed axis as well.
    const double b1 = step > 0 ? std::fmin(a, b) : std::fmax(a, b);
    const double b2 = step > 0 ? std::fmax(a, b) : std::fmin(a, b);
    // Truncation goes toward zero, so the first index can lie just before the range: with mark0 0
    // and step 10, the range 25 to 61 gives indexes 2 to 6, five marks from 20 to 60. The result
    // is not cut to count either, so indexes may be negative or past the last mark.
    const int firstIndex = sgScaleIndex((b1 - mark0) / step);
    const int lastIndex = sgScaleIndex((b2 - mark0) / step);
    if (first)
        *first = firstIndex;
    if (lastIndex < firstIndex)
        qDebug("%f %f %f %d %d %f\n", mark0, b1, b2, firstIndex, lastIndex, step);
    const long long n = (long long)lastIndex - firstIndex + 1;
    return n > kMaxMarks ? kMaxMarks : int(n);
}

int SgNumericScale::majorMarksBetween(double a, double b, int *first)
{
    CALL_STACK_SCOPE("SgNumericScale::majorMarksBetween");
    update();
    // On a logarithmic scale the range is ignored and the full set of marks is reported, from
    // index 0.
    if (m_log) {
        if (first)
            *first = 0;
        return m_numMajor;
    }
    return marksBetween(a, b, first, m_numMajor, m_firstMajor, m_majorStep);
}

int SgNumericScale::minorMarksBetween(double a, double b, int *first)
{
    CALL_STACK_SCOPE("SgNumericScale::minorMarksBetween");
    update();
    if (m_log) {
        if (first)
            *first = 0;
        return m_numMinor;
    }
    return marksBetween(a, b, first, m_numMinor, m_firstMinor, m_minorStep);
}

double SgNumericScale::majorMark(int index) const
{
    if (m_log) {
        // With reversed limits index 0 is the highest decade: of the marks 10, 100 and 1000 it
        // gives 1000.
        const int i = m_max < m_min ? m_numMajor - index - 1 : index;
        return m_firstMajor * sgScalePow10(i);
    }
    // Multiplied from the first mark rather than added up step by step, so rounding errors do not
    // accumulate.
    return m_firstMajor + index * m_majorStep;
}

double SgNumericScale::minorMark(int index) const
{
    if (m_log) {
        // Nine marks per decade, counted from the skipped ones. For limits 3 to 2000 the offset is
        // 2: index 0 gives 3, and index 7 gives position 9, which is 1 times 10.
        const int k = index + m_logMinorOffset;
        const int kk = k < 0 ? 0 : k;
        return (kk % 9 + 1) * sgScalePow10(m_logMinorDecade + kk / 9);
    }
    return m_firstMinor + index * m_minorStep;
}

// The returned reference is to a buffer shared with formatValue, so the next call of either
// overwrites it; copy the text to keep it.
const std::string &SgNumericScale::formatNumber(double value)
{
    CALL_STACK_SCOPE("SgNumericScale::formatNumber");
    update();
    sgFormatNumber(value, m_effective, m_precision, m_label);
    return m_label;
}

const std::string &SgNumericScale::formatValue(int index)
{
    CALL_STACK_SCOPE("SgNumericScale::formatValue");
    sgFormatNumber(majorMark(index), m_effective, m_precision, m_label);
    return m_label;
}

// Kept in its own string, which formatting other labels leaves alone; it changes only when update
// recomputes.
const std::string &SgNumericScale::maxFormatValue()
{
    CALL_STACK_SCOPE("SgNumericScale::maxFormatValue");
    update();
    return m_widest;
}

int SgNumericScale::numMinorMarks()
{
    CALL_STACK_SCOPE("SgNumericScale::numMinorMarks");
    update();
    return m_numMinor;
}

// Negative when an automatic or suggested step runs from a higher minimum to a lower maximum.
double SgNumericScale::majorStep()
{
    CALL_STACK_SCOPE("SgNumericScale::majorStep");
    update();
    return m_majorStep;
}

double SgNumericScale::minorStep()
{
    CALL_STACK_SCOPE("SgNumericScale::minorStep");
    update();
    return m_minorStep;
}
