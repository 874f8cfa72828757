/*
 * Builds a report widget from a data list and describes an open one as such a list again, leaving
 * selection, tool bar and menu to the modelling base.
 */
#ifndef DISPLAYMODELINGREPORTINTERFACE_H
#define DISPLAYMODELINGREPORTINTERFACE_H

#include "zornaappExport.h"

#include "displayModelingInterface.h"

// The report display kind ("AnalysisReportDisplay"): the simulation report of a model.
class ZORNAAPP_EXPORT DisplayModelingReportInterface : public DisplayModelingKind
{
public:
    explicit DisplayModelingReportInterface(DisplayOrgManager *owner);

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    // No stateAttributes override accompanies this, so the inherited answer applies to reports.
    QVariantList data(QWidget *widget, bool withState) override;
};

#endif
