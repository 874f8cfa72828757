#ifndef DISPLAYTYPEENTRY_H
#define DISPLAYTYPEENTRY_H

#include "displayOrgEntry.h"

// A display type: served by a kind's class, or standing for a page template.
struct DISPLAYORG_EXPORT DisplayTypeEntry : public DisplayOrgEntry
{
    // Index of the page template the type stands for; -1 for a type served by a class.
    int templateIndex = -1;
    QString ddImage;
};

#endif
