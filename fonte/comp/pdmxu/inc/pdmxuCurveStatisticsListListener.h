#ifndef PDMXUCURVESTATISTICSLISTLISTENER_H
#define PDMXUCURVESTATISTICSLISTLISTENER_H

#include "pdmxuCurveStatistics.h"
#include "pdmxuExport.h"
#include "pdmxuObjectListListener.h"

// The list of statistics objects of a statistics viewer; an entry shows the dimension its
// statistics analyse.
class PDMXU_EXPORT PdmxuCurveStatisticsListListener
    : public PdmxuObjectListListener<PdmxuCurveStatistics, PdmxuCurveStatisticsListListenerAdapter>
{
    Q_OBJECT

public:
    typedef PdmxuObjectListListener<PdmxuCurveStatistics, PdmxuCurveStatisticsListListenerAdapter>
        Base;

    PdmxuCurveStatisticsListListener(const PdmSharedProject &project, PdmDataManager *dataManager, int mask);
    ~PdmxuCurveStatisticsListListener() override;

    int dimension(int i) const override;
};

#endif
