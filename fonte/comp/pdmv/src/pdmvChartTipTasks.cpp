/*
 * Produces the text of chart tips. One task describes a histogram bar by its curve name, the range
 * the bar covers and its frequency; the other formats a single x value to suit the step of the x
 * axis. An index of -1 means no point and gives an empty text in both.
 */
#include "pdmvChartTipTasks.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmxuCurveStatistics.h"
#include "sgAxe.h"
#include "sgHistSeries.h"
#include "sgLabelFormat.h"
#include "sgPlotArea.h"
#include "sgPointDataSrc.h"
#include "sgScale.h"

#include <QString>

#include <utility>

PdmvTaskStatsNone::PdmvTaskStatsNone(SgGraphic *graphic, SgPainter *painter,
                                     const QSharedPointer<PdmxuCurveStatistics> &statistics)
    : SgtTipTask(graphic, painter), m_statistics(statistics)
{
    CALL_STACK_SCOPE("PdmvTaskStatsNone::PdmvTaskStatsNone");
    createTip();
}

PdmvTaskStatsNone::~PdmvTaskStatsNone() = default;

std::string PdmvTaskStatsNone::pointText(SgPointDataSrc *source, int index, double x, double y)
{
    CALL_STACK_SCOPE("PdmvTaskStatsNone::pointText");
    if (index == -1 || !source)
        return std::string();
    int first = 0, last = 0;
    // When the domain runs backwards, the next edge lies at the lower index, so the step turns
    // negative.
    const int step = source->currentDomainLimits(&first, &last) && last < first ? -1 : 1;
    auto *bars = dynamic_cast<SgHistSeries *>(series());
    // A series that is not a histogram is treated like one whose points mark the beginning of a
    // bar.
    const int placement = bars ? bars->barPosition() : SgHistSeries::HIST_BEGIN;
    // The neighbouring edge; at either end of the points there is none and the bar shows its
    // own edge only.
    const auto edge = [source, x](int i) {
        double value = x;
        source->values(i, &value, nullptr);
        return value;
    };
    double lo = x, hi = x;
    // With x at 10 and neighbouring edges at 0 and 20, a bar covers 0~10 for HIST_END, 5~15 for
    // HIST_MIDDLE and 10~20 otherwise.
    switch (placement) {
    case SgHistSeries::HIST_END:
        hi = edge(index - step);
        break;
    case SgHistSeries::HIST_MIDDLE: {
        const double b = edge(index + step);
        lo = x - (b - x) / 2;
        hi = (x + b) / 2;
        break;
    }
    default:
        hi = edge(index + step);
        break;
    }
    // HIST_END sets hi to the previous edge, which is normally the smaller one, so the two are put
    // in order here.
    if (lo > hi)
        std::swap(lo, hi);
    const PdmSharedCurve curve = m_statistics ? m_statistics->curve() : PdmSharedCurve();
    // The four texts go in through one arg call, so a "%1" inside a curve name is not taken for a
    // placeholder.
    const QString text = QStringLiteral("%1=%2~%3 Freq=%4")
                             .arg(curve ? curve->name() : QString(), QString::number(lo, 'g', 4),
                                  QString::number(hi, 'g', 4), QString::number(y, 'g', 6));
    return text.toStdString();
}

PdmvTaskBoxplotTip::PdmvTaskBoxplotTip(SgGraphic *graphic, SgPainter *painter) : SgtTipTask(graphic, painter)
{
    CALL_STACK_SCOPE("PdmvTaskBoxplotTip::PdmvTaskBoxplotTip");
}

PdmvTaskBoxplotTip::~PdmvTaskBoxplotTip() = default;

std::string PdmvTaskBoxplotTip::pointText(SgPointDataSrc *, int index, double x, double)
{
    CALL_STACK_SCOPE("PdmvTaskBoxplotTip::pointText");
    if (index == -1)
        return std::string();
    SgAxe *axe = area() ? area()->xRegularAxe() : nullptr;
    SgScale *scale = axe ? axe->scale() : nullptr;
    // Stays 0 when there is no area, axe or scale, and sgAutoFormat then gets no step to go by.
    const double step = scale ? scale->majorStep() : 0.0;
    std::string effective, out;
    int precision = 0;
    sgAutoFormat("%1M", 0.0, 0.0, step, effective, precision);
    sgFormatNumber(x, effective, precision, out);
    return out;
}
