#ifndef DISPLAYMODELINGEVENTCHARTINTERFACE_H
#define DISPLAYMODELINGEVENTCHARTINTERFACE_H

#include "zornaappExport.h"

#include "displayModelingInterface.h"

// The event chart display kind ("EventChartDisplay"), registered as "DisplayViewerEventChartWidget":
// a model, or its event table and stratigraphy named one after the other, as an event chart.
class ZORNAAPP_EXPORT DisplayModelingEventChartInterface : public DisplayModelingKind
{
public:
    explicit DisplayModelingEventChartInterface(DisplayOrgManager *owner);

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QVariantList data(QWidget *widget, bool withState) override;
    QVariantMap stateAttributes(QWidget *widget) override;
};

#endif
