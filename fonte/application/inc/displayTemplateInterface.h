#ifndef DISPLAYTEMPLATEINTERFACE_H
#define DISPLAYTEMPLATEINTERFACE_H

#include "zornaappExport.h"

#include "displayOrgTemplateInterface.h"

#include <QString>

class DisplayOrgManager;
class Project;

// The base of the program's template interfaces: spreads one selection over the displays of a
// page template, registered with the organiser under its class name.
class ZORNAAPP_EXPORT DisplayTemplateInterface : public DisplayOrgTemplateInterface
{
public:
    DisplayTemplateInterface(DisplayOrgManager *owner, const QString &className);
    ~DisplayTemplateInterface() override;

    // None by default.
    QList<QVariantList> splitDataForDisplays(int templateIndex, const QVariantList &data) override;
    // The selector's choice for the template, split over its displays; empty when cancelled.
    QList<QVariantList> getUserData(int templateIndex) override;

    Project *project() const;
    void setProject(Project *project);
    DisplayOrgManager *owner() const;

private:
    Project *m_project = nullptr;
    DisplayOrgManager *m_owner;
};

#endif
