#ifndef DISPLAYORGDEFAULTWIDGETTYPEINTERFACE_H
#define DISPLAYORGDEFAULTWIDGETTYPEINTERFACE_H

#include "displayOrgTypeInterface.h"

// The kind of "DefaultDisplay": makes a DisplayOrgDefaultWidget, answers every other question
// with the defaults.
class DISPLAYORG_EXPORT DisplayOrgDefaultWidgetTypeInterface : public DisplayOrgTypeInterface
{
public:
    static DisplayOrgDefaultWidgetTypeInterface *instance();
    static QString className();

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
};

#endif
