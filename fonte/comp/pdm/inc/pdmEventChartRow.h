#ifndef PDMEVENTCHARTROW_H
#define PDMEVENTCHARTROW_H

#include "pdmExport.h"

#include <QString>

// One row of the petroleum-system event chart's table, held by value: what the undo command
// that rewrites the table keeps of each bar. The drawable bar is the chart display's.
class PDM_EXPORT PdmEventChartRow
{
public:
    PdmEventChartRow(int id = 0, const QString &name = QString(), int element = 0,
                       double ageBegin = 0.0, double ageEnd = 0.0,
                       const QString &style = QString(), int config = 0, bool flag = false);
    PdmEventChartRow(const PdmEventChartRow &other);
    PdmEventChartRow &operator=(const PdmEventChartRow &other);
    ~PdmEventChartRow();

    int id() const;
    QString name() const;
    int element() const;
    double ageBegin() const;
    double ageEnd() const;
    QString style() const;
    int config() const;
    bool flag() const;

private:
    int m_id;
    QString m_name;
    int m_element;
    double m_ageBegin;
    double m_ageEnd;
    QString m_style;
    int m_config;
    bool m_flag;
};

#endif
