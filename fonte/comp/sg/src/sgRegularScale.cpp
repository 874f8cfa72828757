/*
 * Splits an axis range into a set number of equal divisions and supplies the positions and texts
 * of their marks. recompute() derives the first mark, the step and the label format from the
 * limits, the division count and the mode, and the setters that change one of these call it. In
 * fixed mode the marks divide the limits exactly; in auto mode the step is rounded up, so the
 * outer marks can lie beyond the limits. Minor marks, logarithmic scaling and explicit steps are
 * not supported.
 */
#include "sgRegularScale.h"

#include "callStack.h"
#include "sgLabelFormat.h"

#include <algorithm>
#include <cmath>

SgRegularScale::SgRegularScale(int numDivs) : m_numDivs(std::clamp(numDivs, 1, kMaxDivs))
{
    CALL_STACK_SCOPE("SgRegularScale::SgRegularScale");
    recompute();
}

SgRegularScale::~SgRegularScale() = default;

void SgRegularScale::recompute()
{
    CALL_STACK_SCOPE("SgRegularScale::recompute");
    // The limits may come in either order; the marks run upwards from the lower one.
    double low = std::fmin(m_min, m_max);
    double high = std::fmax(m_min, m_max);
    double step = (high - low) / m_numDivs;
    // An infinite or undefined range gets step 0, which puts all marks on one value.
    if (!std::isfinite(step)) {
        m_first = low;
        m_step = 0;
    } else if (m_fixed) {
        m_first = low;
        m_step = step;
    } else {
        // A nearly empty range is widened first, since the logarithm below needs a positive step.
        // Equal limits of 5 become 4.5 and 5.45.
        if (std::fabs(step) < 1e-6) {
            const double l0 = low, h0 = high;
            low -= 0.1 * low;
            high += 0.1 * low;
            step = (high - low) / m_numDivs;
            // Equal limits at or below zero: a tenth of the lower limit widens nothing.
            if (!(step > 1e-6)) {
                low = l0 - 1;
                high = h0 + 1;
                step = (high - low) / m_numDivs;
            }
        }
        // h is the power of ten at or below the step, and r is the lower limit rounded down to a
        // multiple of h. For 19 to 118 in 5 divisions the step is 19.8, so h and r are both 10.
        const double h = std::pow(10.0, std::floor(std::log10(step)));
        const double r = std::floor(low / h) * h;
        const double step0 = step;
        double first = low;
        // The smallest multiple of h/2 at or above step0 whose divisions cover the range;
        // reached after at most a few more than numDivs tries.
        for (int k = 0; k < 4 * m_numDivs + 100; ++k) {
            step = h * (std::ceil(2 * step0 / h) + k) / 2;
            // Continuing with 19 to 118: step 20 would start at 0, is raised to r = 10 and reaches
            // only 110, so the next try, 25, is taken. The marks are then 10, 35, 60, 85, 110 and
            // 135.
            first = std::floor(low / step) * step;
            if (first < r)
                first = r;
            if (high <= first + step * m_numDivs)
                break;
        }
        // Near the largest double the rounded step can overflow (its start is then no number):
        // such a range is one division, as a step that is no number above.
        if (!std::isfinite(step) || !std::isfinite(first)) {
            first = low;
            step = 0;
        }
        m_first = first;
        m_step = step;
    }
    // Comes last because the number format depends on the final step.
    sgAutoFormat(m_format, low, high, m_step, m_effective, m_precision);
}

// Returns false, and does no work, when both limits are exactly the present ones.
bool SgRegularScale::setLimits(double min, double max, bool)
{
    CALL_STACK_SCOPE("SgRegularScale::setLimits");
    if (min == m_min && max == m_max)
        return false;
    m_min = min;
    m_max = max;
    mappingChanged();
    recompute();
    return true;
}

void SgRegularScale::limits(double *min, double *max) const
{
    CALL_STACK_SCOPE("SgRegularScale::limits");
    if (min)
        *min = m_min;
    if (max)
        *max = m_max;
}

void SgRegularScale::setWidth(int, double)
{
    CALL_STACK_SCOPE("SgRegularScale::setWidth");
}

bool SgRegularScale::setLog(bool)
{
    CALL_STACK_SCOPE("SgRegularScale::setLog");
    return false;
}

bool SgRegularScale::log() const
{
    CALL_STACK_SCOPE("SgRegularScale::log");
    return false;
}

void SgRegularScale::setAutoMode(bool on)
{
    CALL_STACK_SCOPE("SgRegularScale::setAutoMode");
    m_fixed = !on;
    recompute();
}

bool SgRegularScale::autoMode() const
{
    CALL_STACK_SCOPE("SgRegularScale::autoMode");
    return !m_fixed;
}

void SgRegularScale::setStep(double, double, bool)
{
    CALL_STACK_SCOPE("SgRegularScale::setStep");
}

void SgRegularScale::setFormat(const std::string &format)
{
    CALL_STACK_SCOPE("SgRegularScale::setFormat");
    m_format = format;
    recompute();
}

std::string SgRegularScale::format() const
{
    CALL_STACK_SCOPE("SgRegularScale::format");
    return m_format;
}

int SgRegularScale::numMajorMarks()
{
    CALL_STACK_SCOPE("SgRegularScale::numMajorMarks");
    return m_numDivs + 1;
}

// The interval is ignored: the answer covers all marks from index 0. Four divisions have five
// marks.
int SgRegularScale::majorMarksBetween(double, double, int *first)
{
    CALL_STACK_SCOPE("SgRegularScale::majorMarksBetween");
    if (first)
        *first = 0;
    return m_numDivs + 1;
}

// Multiplying from the first mark avoids the rounding errors that repeated adding would pile up.
// The index is not checked.
double SgRegularScale::majorMark(int index) const
{
    return m_first + index * m_step;
}

// The reference is to a shared member, which the next formatNumber() or formatValue() overwrites.
const std::string &SgRegularScale::formatNumber(double value)
{
    CALL_STACK_SCOPE("SgRegularScale::formatNumber");
    sgFormatNumber(value, m_effective, m_precision, m_label);
    return m_label;
}

const std::string &SgRegularScale::formatValue(int index)
{
    CALL_STACK_SCOPE("SgRegularScale::formatValue");
    sgFormatNumber(majorMark(index), m_effective, m_precision, m_label);
    return m_label;
}

const std::string &SgRegularScale::maxFormatValue()
{
    CALL_STACK_SCOPE("SgRegularScale::maxFormatValue");
    std::string a, b;
    sgFormatNumber(m_min, m_effective, m_precision, a);
    sgFormatNumber(m_max, m_effective, m_precision, b);
    // The longer of the two limit texts, with its digits turned into 9, serves as a width sample:
    // 0 and 125 give 999. It has its own member, so m_label is left intact.
    m_widest = a.size() > b.size() ? a : b;
    for (char &c : m_widest)
        if (c >= '0' && c <= '9')
            c = '9';
    return m_widest;
}

int SgRegularScale::numMinorMarks()
{
    CALL_STACK_SCOPE("SgRegularScale::numMinorMarks");
    return 0;
}

int SgRegularScale::minorMarksBetween(double, double, int *first)
{
    CALL_STACK_SCOPE("SgRegularScale::minorMarksBetween");
    if (first)
        *first = 0;
    return 0;
}

double SgRegularScale::minorMark(int) const
{
    return 0.0;
}

double SgRegularScale::majorStep()
{
    CALL_STACK_SCOPE("SgRegularScale::majorStep");
    return m_step;
}

double SgRegularScale::minorStep()
{
    CALL_STACK_SCOPE("SgRegularScale::minorStep");
    return 0.0;
}

// A count below 1 is refused and changes nothing, while one above kMaxDivs is cut to that maximum
// and still returns true.
bool SgRegularScale::setNumDivs(int numDivs)
{
    CALL_STACK_SCOPE("SgRegularScale::setNumDivs");
    if (numDivs < 1)
        return false;
    m_numDivs = std::min(numDivs, kMaxDivs);
    recompute();
    return true;
}
