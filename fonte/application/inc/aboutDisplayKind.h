#ifndef ABOUTDISPLAYKIND_H
#define ABOUTDISPLAYKIND_H

#include "zornaappExport.h"

#include "displayOrgTypeInterface.h"

// The page shown while no project is open: the program's picture and how to begin.
class ZORNAAPP_EXPORT AboutDisplayKind : public DisplayOrgTypeInterface
{
public:
    static QString className();
    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
};

#endif
