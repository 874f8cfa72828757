#ifndef DISPLAYMODELINGTEMPLATEINTERFACE_H
#define DISPLAYMODELINGTEMPLATEINTERFACE_H

#include "zornaappExport.h"

#include "displayTemplateInterface.h"

#include "pdm.h"

#include <QMap>
#include <QSharedPointer>
#include <QStringList>

// The modelling page templates: one chosen model gives every display of the page a list
// [type, 4, group id, further texts] naming one of the model's groups. A choice that names no
// model gives empty lists, so the page is still made.
namespace BmiMain {
class SessionModelGroups;
}

class ZORNAAPP_EXPORT DisplayModelingTemplateInterface : public DisplayTemplateInterface
{
public:
    DisplayModelingTemplateInterface(DisplayOrgManager *owner, const QString &className);

    QList<QVariantList> splitDataForDisplays(int templateIndex, const QVariantList &data) override;
    // The split over displays of these types.
    virtual QList<QVariantList> splitForTypes(const QStringList &types, const QVariantList &data);

protected:
    // The list of display i of that type for the chosen model.
    virtual QVariantList displayList(const QString &type, const BmiMain::SessionModelGroups &model, int display) const;
    // The group of display i, from the model's group map.
    virtual PdmId groupOf(const QMap<int, PdmId> &groups, int display) const;
    virtual QStringList furtherEntries(int display) const;
};

// Palaeobathymetry, heat flow and surface temperature, one per display; none from the fourth on.
class ZORNAAPP_EXPORT DisplayModelingBoundaryTemplateInterface : public DisplayModelingTemplateInterface
{
public:
    explicit DisplayModelingBoundaryTemplateInterface(DisplayOrgManager *owner);

protected:
    PdmId groupOf(const QMap<int, PdmId> &groups, int display) const override;
};

// The stratigraphy for every display; the page's display types make the plots against age.
class ZORNAAPP_EXPORT DisplayModelingAgeTemplateInterface : public DisplayModelingTemplateInterface
{
public:
    explicit DisplayModelingAgeTemplateInterface(DisplayOrgManager *owner);
};

// The stratigraphy for every display; the page's display types make the plots against depth.
class ZORNAAPP_EXPORT DisplayModelingDepthTemplateInterface : public DisplayModelingTemplateInterface
{
public:
    explicit DisplayModelingDepthTemplateInterface(DisplayOrgManager *owner);
};

// The geohistory output with the curves "ConvFrac", "ConvRate", then both; the generation plots
// made are linked, up to three (the third is the cross plot of the derivative against the ratio).
class ZORNAAPP_EXPORT DisplayModelingGenerationTemplateInterface : public DisplayModelingTemplateInterface
{
public:
    explicit DisplayModelingGenerationTemplateInterface(DisplayOrgManager *owner);

    QList<QVariantList> splitForTypes(const QStringList &types, const QVariantList &data) override;
    // The page is made: a link still pending reaches no later plot.
    void templateApplied(int templateIndex) override;

protected:
    PdmId groupOf(const QMap<int, PdmId> &groups, int display) const override;
    QStringList furtherEntries(int display) const override;
};

// The thermal analysis page: every display is given the chosen model's groups that its type
// needs, [type, 0x100000, group ids...], as when the display itself is given the model.
class ZORNAAPP_EXPORT DisplayModelingThermalTemplateInterface : public DisplayModelingTemplateInterface
{
public:
    explicit DisplayModelingThermalTemplateInterface(DisplayOrgManager *owner);

protected:
    QVariantList displayList(const QString &type, const BmiMain::SessionModelGroups &model, int display) const override;
};

#endif
