#ifndef DISPLAYORGTEMPLATEINTERFACE_H
#define DISPLAYORGTEMPLATEINTERFACE_H

#include "displayorgExport.h"

#include <QList>
#include <QVariantList>

// One object per page-template class: spreads one data list over the displays of a template.
class DISPLAYORG_EXPORT DisplayOrgTemplateInterface
{
public:
    virtual ~DisplayOrgTemplateInterface();

    // Element i is the data of the template's display i; a missing element means no data.
    virtual QList<QVariantList> splitDataForDisplays(int templateIndex, const QVariantList &data) = 0;
    virtual QList<QVariantList> getUserData(int templateIndex) = 0;
    // The page of the template was built (or failed to be): state kept for its displays while
    // they were made can go. Nothing by default.
    virtual void templateApplied(int templateIndex);
};

#endif
