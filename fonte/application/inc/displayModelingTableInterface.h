#ifndef DISPLAYMODELINGTABLEINTERFACE_H
#define DISPLAYMODELINGTABLEINTERFACE_H

#include "zornaappExport.h"

#include "displayModelingInterface.h"

// The modelling table display kind ("ModelingTableDisplay"): one of a model's input series in
// an editable table titled by the table's kind.
class ZORNAAPP_EXPORT DisplayModelingTableInterface : public DisplayModelingKind
{
public:
    explicit DisplayModelingTableInterface(DisplayOrgManager *owner);

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    bool canCut(QWidget *widget) override;
    bool canCopy(QWidget *widget) override;
    bool canPaste(QWidget *widget) override;
    bool canSaveState(QWidget *widget) override;
    QVariantList data(QWidget *widget, bool withState) override;
};

#endif
