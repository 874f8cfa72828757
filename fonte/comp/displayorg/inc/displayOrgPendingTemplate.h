#ifndef DISPLAYORGPENDINGTEMPLATE_H
#define DISPLAYORGPENDINGTEMPLATE_H

#include "displayOrgTemplateInterface.h"

// Stands in for a page-template class not built yet: its displays are built without data.
class DISPLAYORG_EXPORT DisplayOrgPendingTemplate : public DisplayOrgTemplateInterface
{
public:
    QList<QVariantList> splitDataForDisplays(int templateIndex, const QVariantList &data) override;
    QList<QVariantList> getUserData(int templateIndex) override;
};

#endif
