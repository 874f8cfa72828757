/*
 * Shows a list of texts at whole-number marks in place of numbers. Marks count up from 0 in steps
 * of 1, and mark n takes the n-th label, so mark 0 stays blank. update also finds the longest
 * label line, which maxFormatValue hands out.
 */
#include "sgFixedLabelScale.h"

#include "callStack.h"

#include <cmath>

SgFixedLabelScale::SgFixedLabelScale(const std::vector<std::string> &labels) : m_labels(labels)
{
    CALL_STACK_SCOPE("SgFixedLabelScale::SgFixedLabelScale");
}

void SgFixedLabelScale::computeAutoSteps()
{
    CALL_STACK_SCOPE("SgFixedLabelScale::computeAutoSteps");
    m_majorStep = 1.0;
    m_minorStep = 0.0;
}

void SgFixedLabelScale::firstMarkAndCount(double step, double *first, int *count) const
{
    CALL_STACK_SCOPE("SgFixedLabelScale::firstMarkAndCount");
    if (step == 0 || !std::isfinite(step)) {
        *first = m_min;
        *count = 0;
        return;
    }
    *first = 0;
    // Marks start at 0, so a maximum on the other side of 0 from the step is never reached.
    if ((step > 0 && m_max < 0) || (step < 0 && m_max > 0) || !std::isfinite(m_max)) {
        *count = 0;
        return;
    }
    // A maximum of 5.5 with step 1 gives 6 marks, 0 to 5. The limit is applied while the count is
    // still a double, since converting one too large for an int is undefined.
    const double c = std::floor(m_max / step) + 1;
    *count = c > kMaxMarks ? kMaxMarks : int(c);
}

void SgFixedLabelScale::update()
{
    CALL_STACK_SCOPE("SgFixedLabelScale::update");
    if (!m_dirty)
        return;
    // The numeric update resolves the format; the widest line then only grows.
    const std::string widest = m_widest;
    SgNumericScale::update();
    m_widest = widest;
    for (const std::string &label : m_labels) {
        size_t from = 0;
        // The <= lets an empty label or a trailing newline count as an empty line; from then
        // passes the end and the loop stops.
        while (from <= label.size()) {
            size_t to = label.find('\n', from);
            if (to == std::string::npos)
                to = label.size();
            if (to - from > m_widest.size())
                m_widest = label.substr(from, to - from);
            from = to + 1;
        }
    }
}

int SgFixedLabelScale::majorMarksBetween(double a, double b, int *first)
{
    CALL_STACK_SCOPE("SgFixedLabelScale::majorMarksBetween");
    update();
    if (m_log) {
        if (first)
            *first = 0;
        return m_numMajor;
    }
    int f = 0;
    int n = marksBetween(a, b, &f, m_numMajor, m_firstMajor, m_majorStep);
    // Marks before index 0 are dropped from the count: f = -2 with n = 6 leaves 4 marks from index
    // 0.
    if (f < 0) {
        n += f;
        f = 0;
    }
    if (first)
        *first = f;
    return n;
}

const std::string &SgFixedLabelScale::formatNumber(double)
{
    CALL_STACK_SCOPE("SgFixedLabelScale::formatNumber");
    m_empty.clear();
    return m_empty;
}

const std::string &SgFixedLabelScale::formatValue(int index)
{
    CALL_STACK_SCOPE("SgFixedLabelScale::formatValue");
    m_empty.clear();
    if (index <= 0 || index == m_numMajor || index > int(m_labels.size()))
        return m_empty;
    return m_labels[size_t(index - 1)];
}

const std::string &SgFixedLabelScale::maxFormatValue()
{
    CALL_STACK_SCOPE("SgFixedLabelScale::maxFormatValue");
    return m_widest;
}

void SgFixedLabelScale::setLabels(const std::vector<std::string> &labels)
{
    CALL_STACK_SCOPE("SgFixedLabelScale::setLabels");
    m_labels = labels;
}
