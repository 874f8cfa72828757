#ifndef PDMVCHARTTIPTASKS_H
#define PDMVCHARTTIPTASKS_H

#include "pdmvExport.h"

#include "sgtTipTask.h"

#include <QObject>
#include <QSharedPointer>

#include <string>

class PdmxuCurveStatistics;

// The default task of a statistics histogram: over a bar, the curve's name, the bar's value range
// and its height ("%1=%2~%3 Freq=%4").
class PDMV_EXPORT PdmvTaskStatsNone : public QObject, public SgtTipTask
{
    Q_OBJECT

public:
    PdmvTaskStatsNone(SgGraphic *graphic, SgPainter *painter, const QSharedPointer<PdmxuCurveStatistics> &statistics);
    ~PdmvTaskStatsNone() override;

    std::string pointText(SgPointDataSrc *source, int index, double x, double y) override;

private:
    QSharedPointer<PdmxuCurveStatistics> m_statistics;
};

// The tip of the box plot: the value under the cursor in the format of the value axis's scale.
class PDMV_EXPORT PdmvTaskBoxplotTip : public QObject, public SgtTipTask
{
    Q_OBJECT

public:
    PdmvTaskBoxplotTip(SgGraphic *graphic, SgPainter *painter);
    ~PdmvTaskBoxplotTip() override;

    std::string pointText(SgPointDataSrc *source, int index, double x, double y) override;
};

#endif
