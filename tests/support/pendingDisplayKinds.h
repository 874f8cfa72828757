#ifndef PENDINGDISPLAYKINDS_H
#define PENDINGDISPLAYKINDS_H

#include "displayOrgManager.h"
#include "displayOrgPendingKind.h"
#include "displayOrgPendingTemplate.h"

#include <QString>

// Registers the stand-in kind and template for every class of the configuration, as the main
// window does, so a test's own kinds (registered afterwards) take their class names over.
struct PendingDisplayKinds
{
    explicit PendingDisplayKinds(DisplayOrgManager &organiser) : kind(organiser.registry())
    {
        for (const QString &className : DisplayOrgPendingKind::classNames())
            organiser.registerType(className, &kind);
        for (const QString &className : DisplayOrgPendingKind::templateClassNames())
            organiser.registerTemplateInterface(className, &pageTemplate);
    }

    DisplayOrgPendingKind kind;
    DisplayOrgPendingTemplate pageTemplate;
};

#endif
