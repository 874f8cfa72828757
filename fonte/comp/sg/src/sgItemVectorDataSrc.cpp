/*
 * Serves values and optional titles from two vectors by item index. The values alone set the item
 * count, so the title list may be shorter, and an index beyond it gives an empty title.
 */
#include "sgItemVectorDataSrc.h"

#include "callStack.h"

#include <cmath>

SgItemVectorDataSrc::SgItemVectorDataSrc(const std::string &name, const std::vector<double> &values,
                                         const std::vector<std::string> &titles)
    : m_name(name), m_values(values), m_titles(titles)
{
    CALL_STACK_SCOPE("SgItemVectorDataSrc::SgItemVectorDataSrc");
}

SgItemVectorDataSrc::~SgItemVectorDataSrc() = default;

std::string SgItemVectorDataSrc::name() const
{
    CALL_STACK_SCOPE("SgItemVectorDataSrc::name");
    return m_name;
}

const char *SgItemVectorDataSrc::className() const
{
    CALL_STACK_SCOPE("SgItemVectorDataSrc::className");
    return "SgItemVectorDataSrc";
}

bool SgItemVectorDataSrc::hasTitles() const
{
    CALL_STACK_SCOPE("SgItemVectorDataSrc::hasTitles");
    return !m_titles.empty();
}

int SgItemVectorDataSrc::numItems() const
{
    CALL_STACK_SCOPE("SgItemVectorDataSrc::numItems");
    return int(m_values.size());
}

// Asked once per item while drawing: no call-stack scope.
bool SgItemVectorDataSrc::values(int index, double *value) const
{
    // NaN marks an item without a value, so it is refused like an index out of range. The bounds
    // are tested first because the NaN test reads the element. A null value pointer just asks
    // whether the item has a value.
    if (index < 0 || index >= int(m_values.size()) || std::isnan(m_values[size_t(index)]))
        return false;
    if (value)
        *value = m_values[size_t(index)];
    return true;
}

std::string SgItemVectorDataSrc::title(int index) const
{
    CALL_STACK_SCOPE("SgItemVectorDataSrc::title");
    if (index < 0 || index >= int(m_titles.size()))
        return std::string();
    return m_titles[size_t(index)];
}
