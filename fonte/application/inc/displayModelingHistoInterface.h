#ifndef DISPLAYMODELINGHISTOINTERFACE_H
#define DISPLAYMODELINGHISTOINTERFACE_H

#include "zornaappExport.h"

#include "displayModelingInterface.h"

// The burial-history display kind ("BurialHistoryDisplay"): a model (its layer output and
// geohistory groups), or the two groups named one after the other, as a burial-history window.
class ZORNAAPP_EXPORT DisplayModelingHistoInterface : public DisplayModelingKind
{
public:
    explicit DisplayModelingHistoInterface(DisplayOrgManager *owner);

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QVariantList data(QWidget *widget, bool withState) override;
    QVariantMap stateAttributes(QWidget *widget) override;
};

#endif
