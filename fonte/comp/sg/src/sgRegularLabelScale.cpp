/*
 * Puts fixed texts instead of numbers at the inner marks of a regular scale. There is one division
 * more than there are labels, so both end marks stay blank.
 */
#include "sgRegularLabelScale.h"

#include "callStack.h"

SgRegularLabelScale::SgRegularLabelScale(const std::vector<std::string> &labels)
    : SgRegularScale(int(labels.size()) + 1), m_labels(labels)
{
    CALL_STACK_SCOPE("SgRegularLabelScale::SgRegularLabelScale");
    setAutoMode(false);
}

const std::string &SgRegularLabelScale::formatNumber(double)
{
    CALL_STACK_SCOPE("SgRegularLabelScale::formatNumber");
    m_empty.clear();
    return m_empty;
}

const std::string &SgRegularLabelScale::formatValue(int index)
{
    // Three labels make four divisions with marks 0 to 4; marks 1 to 3 carry labels 0 to 2.
    CALL_STACK_SCOPE("SgRegularLabelScale::formatValue");
    if (index >= 1 && index <= int(m_labels.size()))
        return m_labels[size_t(index - 1)];
    m_empty.clear();
    return m_empty;
}

void SgRegularLabelScale::setLabels(const std::vector<std::string> &labels)
{
    CALL_STACK_SCOPE("SgRegularLabelScale::setLabels");
    m_labels = labels;
    setNumDivs(int(labels.size()) + 1);
}
