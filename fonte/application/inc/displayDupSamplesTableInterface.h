#ifndef DISPLAYDUPSAMPLESTABLEINTERFACE_H
#define DISPLAYDUPSAMPLESTABLEINTERFACE_H

#include "zornaappExport.h"

#include "displayGenericTableInterface.h"

// The display kind of the duplicated samples of a curve group ("DupSamplesTableDisplay"): the
// generic table's lists, the first group named, and a table that can be copied only.
class ZORNAAPP_EXPORT DisplayDupSamplesTableInterface : public DisplayGenericTableInterface
{
public:
    explicit DisplayDupSamplesTableInterface(DisplayOrgManager *owner);

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    bool canCut(QWidget *widget) override;
    bool canCopy(QWidget *widget) override;
    bool canPaste(QWidget *widget) override;
};

#endif
