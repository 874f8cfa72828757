#ifndef DISPLAYORGENTRY_H
#define DISPLAYORGENTRY_H

#include "displayorgExport.h"

#include <QString>
#include <QVariantMap>

// The fields that display types and page templates share.
struct DISPLAYORG_EXPORT DisplayOrgEntry
{
    QString type;
    QString className;
    // Plain values only (text, number, bool, lists and maps of them): nothing refers back into
    // the Lua state the entry was read from.
    QVariantMap parameters;
    QString shortTitle;
    QString title;
    QString description;
    QString image;
    bool userSelectable = true;
};

#endif
