#ifndef TEMPLATEITEM_H
#define TEMPLATEITEM_H

#include "zornaappExport.h"

#include <QIcon>
#include <QString>

// One display template of the open template dialog's lists.
class ZORNAAPP_EXPORT TemplateItem
{
public:
    // 1 project, 2 user, 4 system.
    int location = 0;
    QString name;
    QString description;
    QString fileTag;
    // Registry tag of the thumbnail; may be empty.
    QString imageTag;
    QIcon icon;

    // The icon is not compared.
    bool operator==(const TemplateItem &other) const;
    bool operator!=(const TemplateItem &other) const { return !(*this == other); }
};

#endif
