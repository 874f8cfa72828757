/*
 * Holds the values of one chart item as they were given to the constructor; the getters hand them
 * back, and assignment from another item is the one thing here that replaces them.
 */
#include "pdmvEventChartItem.h"

#include "callStack.h"

// The ages are stored as given, neither ordered nor tested for NaN: a begin of 66 with an end of
// 23 comes back as exactly that pair.
PdmvEventChartItem::PdmvEventChartItem(int id, const QString &name, int element,
                                       double ageBegin, double ageEnd, const QString &style,
                                       int config, bool flag)
    : m_id(id), m_name(name), m_element(element), m_ageBegin(ageBegin), m_ageEnd(ageEnd),
      m_style(style), m_config(config), m_flag(flag)
{
    CALL_STACK_SCOPE("PdmvEventChartItem::PdmvEventChartItem");
}

// Copying goes member by member; QString shares its text until one side changes it, so passing
// items around by value costs little.
PdmvEventChartItem::PdmvEventChartItem(const PdmvEventChartItem &other) = default;
PdmvEventChartItem &PdmvEventChartItem::operator=(const PdmvEventChartItem &other) = default;

PdmvEventChartItem::~PdmvEventChartItem() = default;

int PdmvEventChartItem::id() const
{
    CALL_STACK_SCOPE("PdmvEventChartItem::id");
    return m_id;
}

QString PdmvEventChartItem::name() const
{
    CALL_STACK_SCOPE("PdmvEventChartItem::name");
    return m_name;
}

int PdmvEventChartItem::element() const
{
    CALL_STACK_SCOPE("PdmvEventChartItem::element");
    return m_element;
}

double PdmvEventChartItem::ageBegin() const
{
    CALL_STACK_SCOPE("PdmvEventChartItem::ageBegin");
    return m_ageBegin;
}

double PdmvEventChartItem::ageEnd() const
{
    CALL_STACK_SCOPE("PdmvEventChartItem::ageEnd");
    return m_ageEnd;
}

QString PdmvEventChartItem::style() const
{
    CALL_STACK_SCOPE("PdmvEventChartItem::style");
    return m_style;
}

int PdmvEventChartItem::config() const
{
    CALL_STACK_SCOPE("PdmvEventChartItem::config");
    return m_config;
}

bool PdmvEventChartItem::flag() const
{
    CALL_STACK_SCOPE("PdmvEventChartItem::flag");
    return m_flag;
}
