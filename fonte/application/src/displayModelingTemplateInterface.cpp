/*
 * Splits one chosen model into a separate data list for each display of a template. The common
 * path is splitDataForDisplays, which finds the display types, then splitForTypes, which loads the
 * model's groups and calls displayList once per type. Subclasses change the result by overriding a
 * step: groupOf picks the group for a display position, furtherEntries appends plain names, and
 * displayList replaces the whole list. The generation template also sets a link count shared with
 * its plots during the split and calls resetLinks once the template is applied.
 */
#include "displayModelingTemplateInterface.h"

#include "displayModelingGenerationPlotInterface.h"
#include "displayModelingInterface.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "project.h"

#include "callStack.h"
#include "displayOrgManager.h"
#include "displayOrgRegistry.h"
#include "pdmDataManager.h"
#include "pdmProject.h"

DisplayModelingTemplateInterface::DisplayModelingTemplateInterface(DisplayOrgManager *owner,
                                                                   const QString &className)
    : DisplayTemplateInterface(owner, className)
{
}

// Without an owner or a registry the type list is empty, and the result is then an empty list of
// lists.
QList<QVariantList> DisplayModelingTemplateInterface::splitDataForDisplays(int templateIndex,
                                                                           const QVariantList &data)
{
    CALL_STACK_SCOPE("DisplayModelingTemplateInterface::splitDataForDisplays");
    DisplayOrgRegistry *registry = owner() ? owner()->registry() : nullptr;
    return splitForTypes(registry ? registry->templateDisplayTypes(templateIndex) : QStringList(), data);
}

QList<QVariantList> DisplayModelingTemplateInterface::splitForTypes(const QStringList &types,
                                                                    const QVariantList &data)
{
    CALL_STACK_SCOPE("DisplayModelingTemplateInterface::splitForTypes");
    PdmDataManager *dm = project() ? project()->dataManager() : nullptr;
    // The model's id is expected at index 2, after the type name and the item bits. A shorter
    // list, or no open project, leaves model null.
    const auto model = dm && data.size() > 2 ? dm->typedObject<BmiMain::SessionModelGroups>(data.at(2).value<PdmId>())
                                             : QSharedPointer<BmiMain::SessionModelGroups>();
    // The model's tables are read now: a model chosen before its tree item was opened has none
    // in memory yet, and its displays would find no group.
    const PdmSharedProject root = project() ? project()->pdmProject() : PdmSharedProject();
    if (model && root) {
        for (const PdmId id : model->groups()) {
            // A null id names no group, so there is nothing to read. The returned group is dropped
            // on purpose; the call is made for the reading alone.
            if (!id.isNull())
                root->curveGroupById(id, nullptr);
        }
    }
    QList<QVariantList> lists;
    // One list is added per type even when no model was found, so lists.at(i) belongs to
    // types.at(i) and the two sizes agree. Without a model each of those lists is empty.
    for (int i = 0; i < types.size(); ++i)
        lists << (model ? displayList(types.at(i), *model, i) : QVariantList());
    return lists;
}

// Builds type, item bits and group id in that order, then the further entries. For the first
// generation display this gives {type, 4, id of the geohistory output group, "ConvFrac"}.
QVariantList DisplayModelingTemplateInterface::displayList(const QString &type, const BmiMain::SessionModelGroups &model,
                                                           int display) const
{
    QVariantList list{type, 4, QVariant::fromValue(groupOf(model.groups(), display))};
    for (const QString &entry : furtherEntries(display))
        list << entry;
    return list;
}

// The default ignores the display position and gives each display the stratigraphy group. If the
// model has no such kind, QMap::value returns a default PdmId, so the list keeps its length.
PdmId DisplayModelingTemplateInterface::groupOf(const QMap<int, PdmId> &groups, int) const
{
    return groups.value(BmiStratigraphy);
}

QStringList DisplayModelingTemplateInterface::furtherEntries(int) const
{
    return {};
}

DisplayModelingBoundaryTemplateInterface::DisplayModelingBoundaryTemplateInterface(DisplayOrgManager *owner)
    : DisplayModelingTemplateInterface(owner, QStringLiteral("DisplayViewerModelingBoundaryTemplate"))
{
}

PdmId DisplayModelingBoundaryTemplateInterface::groupOf(const QMap<int, PdmId> &groups, int display) const
{
    // The order follows the display positions of the template: display 1 takes BmiHeatFlow. From
    // position 3 on the array has no entry, and a default id is returned instead of reading past
    // its end.
    static const int kinds[] = {BmiPaleoBathymetry, BmiHeatFlow, BmiSurfaceTemperature};
    return display < 3 ? groups.value(kinds[display]) : PdmId();
}

// This template and the depth one add just their class name; all their displays get the
// stratigraphy group through the inherited groupOf.
DisplayModelingAgeTemplateInterface::DisplayModelingAgeTemplateInterface(DisplayOrgManager *owner)
    : DisplayModelingTemplateInterface(owner, QStringLiteral("DisplayViewerModelingAgeTemplate"))
{
}

DisplayModelingDepthTemplateInterface::DisplayModelingDepthTemplateInterface(DisplayOrgManager *owner)
    : DisplayModelingTemplateInterface(owner, QStringLiteral("DisplayViewerModelingDepthTemplate"))
{
}

DisplayModelingGenerationTemplateInterface::DisplayModelingGenerationTemplateInterface(DisplayOrgManager *owner)
    : DisplayModelingTemplateInterface(owner, QStringLiteral("DisplayViewerModelingGenerationTemplate"))
{
}

QList<QVariantList> DisplayModelingGenerationTemplateInterface::splitForTypes(const QStringList &types,
                                                                              const QVariantList &data)
{
    CALL_STACK_SCOPE("DisplayModelingGenerationTemplateInterface::splitForTypes");
    const QList<QVariantList> lists = DisplayModelingTemplateInterface::splitForTypes(types, data);
    // The count is passed through a static call, so it is not tied to one plot object. It equals
    // the number of display types, whether or not a model was found.
    DisplayModelingGenerationPlotInterface::setLinkCount(int(types.size()));
    return lists;
}

void DisplayModelingGenerationTemplateInterface::templateApplied(int)
{
    CALL_STACK_SCOPE("DisplayModelingGenerationTemplateInterface::templateApplied");
    DisplayModelingGenerationPlotInterface::resetLinks();
}

// A run writes the generation curves into the geohistory output group.
PdmId DisplayModelingGenerationTemplateInterface::groupOf(const QMap<int, PdmId> &groups, int) const
{
    return groups.value(BmiGeohistoryOutput);
}

// The first display gets the fraction, the second the rate, and all later ones both, with the rate
// first.
QStringList DisplayModelingGenerationTemplateInterface::furtherEntries(int display) const
{
    if (display == 0)
        return {QStringLiteral("ConvFrac")};
    if (display == 1)
        return {QStringLiteral("ConvRate")};
    return {QStringLiteral("ConvRate"), QStringLiteral("ConvFrac")};
}

DisplayModelingThermalTemplateInterface::DisplayModelingThermalTemplateInterface(DisplayOrgManager *owner)
    : DisplayModelingTemplateInterface(owner, QStringLiteral("DisplayViewerModelingThermalTemplate"))
{
}

// Replaces the whole list because a thermal page needs several groups, which a single groupOf
// answer could not name. The base's groupOf and furtherEntries are therefore not used for this
// template.
QVariantList DisplayModelingThermalTemplateInterface::displayList(const QString &type,
                                                                  const BmiMain::SessionModelGroups &model, int) const
{
    // The model's groups, as a display's own choice of the model gives them: the project's
    // groups outlive the chooser's model object.
    return displayModelingChosenData({type, 0x100000, QVariant::fromValue(model.id())}, type,
                                     project() ? project()->dataManager() : nullptr);
}
