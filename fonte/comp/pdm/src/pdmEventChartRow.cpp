/*
 * Holds one row of an event chart as plain values that are set together in the constructor and
 * read back through const getters. There are no setters in this code, so a row changes only by
 * assignment from another row.
 */
#include "pdmEventChartRow.h"

#include "callStack.h"

// The arguments are stored as given: the two ages are neither ordered nor range checked, so a
// caller that needs ageBegin below ageEnd must see to it.
PdmEventChartRow::PdmEventChartRow(int id, const QString &name, int element,
                                       double ageBegin, double ageEnd, const QString &style,
                                       int config, bool flag)
    : m_id(id), m_name(name), m_element(element), m_ageBegin(ageBegin), m_ageEnd(ageEnd),
      m_style(style), m_config(config), m_flag(flag)
{
    CALL_STACK_SCOPE("PdmEventChartRow::PdmEventChartRow");
}

// Copying is memberwise, so a copy carries the same id as its source.
PdmEventChartRow::PdmEventChartRow(const PdmEventChartRow &other) = default;
PdmEventChartRow &PdmEventChartRow::operator=(const PdmEventChartRow &other) = default;

PdmEventChartRow::~PdmEventChartRow() = default;

int PdmEventChartRow::id() const
{
    CALL_STACK_SCOPE("PdmEventChartRow::id");
    return m_id;
}

QString PdmEventChartRow::name() const
{
    CALL_STACK_SCOPE("PdmEventChartRow::name");
    return m_name;
}

int PdmEventChartRow::element() const
{
    CALL_STACK_SCOPE("PdmEventChartRow::element");
    return m_element;
}

double PdmEventChartRow::ageBegin() const
{
    CALL_STACK_SCOPE("PdmEventChartRow::ageBegin");
    return m_ageBegin;
}

double PdmEventChartRow::ageEnd() const
{
    CALL_STACK_SCOPE("PdmEventChartRow::ageEnd");
    return m_ageEnd;
}

QString PdmEventChartRow::style() const
{
    CALL_STACK_SCOPE("PdmEventChartRow::style");
    return m_style;
}

int PdmEventChartRow::config() const
{
    CALL_STACK_SCOPE("PdmEventChartRow::config");
    return m_config;
}

bool PdmEventChartRow::flag() const
{
    CALL_STACK_SCOPE("PdmEventChartRow::flag");
    return m_flag;
}
