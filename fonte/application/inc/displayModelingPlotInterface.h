#ifndef DISPLAYMODELINGPLOTINTERFACE_H
#define DISPLAYMODELINGPLOTINTERFACE_H

#include "zornaappExport.h"

#include "displayModelingInterface.h"

// The display kind of a model table against age ("ModelingPlotDisplay"): one curve group of a
// model, shown as an x-y plot of its curves.
class ZORNAAPP_EXPORT DisplayModelingPlotInterface : public DisplayModelingKind
{
public:
    explicit DisplayModelingPlotInterface(DisplayOrgManager *owner);

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QVariantList data(QWidget *widget, bool withState) override;
    QVariantMap stateAttributes(QWidget *widget) override;
};

#endif
