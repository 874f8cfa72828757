#ifndef DISPLAYMODELINGSTRATIINTERFACE_H
#define DISPLAYMODELINGSTRATIINTERFACE_H

#include "zornaappExport.h"

#include "displayModelingInterface.h"

// The stratigraphy display kind ("StratigraphicDisplay"): a model's stratigraphy, or a model group
// named directly, in the editable stratigraphy table.
class ZORNAAPP_EXPORT DisplayModelingStratiInterface : public DisplayModelingKind
{
public:
    explicit DisplayModelingStratiInterface(DisplayOrgManager *owner);

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    bool canCut(QWidget *widget) override;
    bool canCopy(QWidget *widget) override;
    bool canPaste(QWidget *widget) override;
    bool canSaveState(QWidget *widget) override;
    QVariantList data(QWidget *widget, bool withState) override;
};

#endif
