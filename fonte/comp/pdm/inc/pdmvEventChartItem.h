#ifndef PDMVEVENTCHARTITEM_H
#define PDMVEVENTCHARTITEM_H

#include "pdmExport.h"

#include <QString>

// One bar of the petroleum-system event chart, held by value. The chart display builds and
// draws them; the undo command that rewrites the chart's curve group only reads them, so the
// value type lives below both.
class PDM_EXPORT PdmvEventChartItem
{
public:
    PdmvEventChartItem(int id = 0, const QString &name = QString(), int element = 0,
                       double ageBegin = 0.0, double ageEnd = 0.0,
                       const QString &style = QString(), int config = 0, bool flag = false);
    PdmvEventChartItem(const PdmvEventChartItem &other);
    PdmvEventChartItem &operator=(const PdmvEventChartItem &other);
    ~PdmvEventChartItem();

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
