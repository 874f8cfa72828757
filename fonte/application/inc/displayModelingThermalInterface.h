#ifndef DISPLAYMODELINGTHERMALINTERFACE_H
#define DISPLAYMODELINGTHERMALINTERFACE_H

#include "zornaappExport.h"

#include "displayModelingInterface.h"

// The temperature display kind ("AnalysisTemperatureDisplay"): a model, or its layer output,
// geohistory and BHT groups named, as the temperature profile at one age.
class ZORNAAPP_EXPORT DisplayModelingTemperatureInterface : public DisplayModelingKind
{
public:
    explicit DisplayModelingTemperatureInterface(DisplayOrgManager *owner);

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QVariantList data(QWidget *widget, bool withState) override;
};

// The vitrinite display kind ("AnalysisVitriniteDisplay"): a model, or its layer output,
// geohistory, RO and BHT groups named, as the vitrinite profile at one age.
class ZORNAAPP_EXPORT DisplayModelingVitriniteInterface : public DisplayModelingKind
{
public:
    explicit DisplayModelingVitriniteInterface(DisplayOrgManager *owner);

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QVariantList data(QWidget *widget, bool withState) override;
};

#endif
