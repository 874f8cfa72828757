/*
 * Adapts a list of curve statistics to its listener base, handing project, data manager and mask
 * through and answering which dimension each row stands for.
 */
#include "pdmxuCurveStatisticsListListener.h"

#include "callStack.h"
#include "pdmxuCurveStatistics.h"

PdmxuCurveStatisticsListListener::PdmxuCurveStatisticsListListener(const PdmSharedProject &project,
                                                                   PdmDataManager *dataManager, int mask)
    : Base(project, dataManager, mask)
{
    CALL_STACK_SCOPE("PdmxuCurveStatisticsListListener::PdmxuCurveStatisticsListListener");
}

PdmxuCurveStatisticsListListener::~PdmxuCurveStatisticsListListener()
{
    CALL_STACK_SCOPE("PdmxuCurveStatisticsListListener::~PdmxuCurveStatisticsListListener");
}

int PdmxuCurveStatisticsListListener::dimension(int i) const
{
    // A row without a statistics object reports dimension 0, so callers need no null check.
    const QSharedPointer<PdmxuCurveStatistics> statistics = object(i);
    return statistics ? statistics->dimension() : 0;
}
