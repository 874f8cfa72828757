#ifndef PAGETEMPLATEENTRY_H
#define PAGETEMPLATEENTRY_H

#include "displayOrgEntry.h"
#include "templateNode.h"

#include <QSharedPointer>

// A page template: a tree of splitters whose leaves are display types.
struct DISPLAYORG_EXPORT PageTemplateEntry : public DisplayOrgEntry
{
    QSharedPointer<TemplateNode> structure;
};

#endif
