#include "displayCurveStatsTemplateInterface.h"

#include "displayCurveStatsTableInterface.h"
#include "project.h"
#include "projectTreeItemType.h"

#include "callStack.h"
#include "displayOrgManager.h"
#include "displayOrgRegistry.h"
#include "pdmCurve.h"
#include "pdmDataManager.h"

DisplayCurveStatsTemplateInterface::DisplayCurveStatsTemplateInterface(DisplayOrgManager *owner)
    : DisplayTemplateInterface(owner, QStringLiteral("DisplayViewerStatsTemplate"))
{
    CALL_STACK_SCOPE("DisplayCurveStatsTemplateInterface::DisplayCurveStatsTemplateInterface");
}

QList<QVariantList> DisplayCurveStatsTemplateInterface::splitDataForDisplays(int templateIndex,
                                                                             const QVariantList &data)
{
    CALL_STACK_SCOPE("DisplayCurveStatsTemplateInterface::splitDataForDisplays");
    DisplayOrgRegistry *registry = owner() ? owner()->registry() : nullptr;
    return splitForTypes(registry ? registry->templateDisplayTypes(templateIndex) : QStringList(), data);
}

QList<QVariantList> DisplayCurveStatsTemplateInterface::splitForTypes(const QStringList &types,
                                                                      const QVariantList &data) const
{
    CALL_STACK_SCOPE("DisplayCurveStatsTemplateInterface::splitForTypes");
    QList<QVariantList> lists;
    if (data.isEmpty()) {
        for (int i = 0; i < types.size(); ++i)
            lists << QVariantList();
        return lists;
    }
    PdmDataManager *dm = project() ? project()->dataManager() : nullptr;
    int cursor = 2;
    for (const QString &type : types) {
        if (type == QLatin1String("CurveStatsTableDisplay")) {
            QVariantList all = data;
            all[0] = type;
            lists << all;
        } else if (type == QLatin1String("CurveStatsGraphDisplay")) {
            QVariantList one;
            for (; cursor < data.size(); ++cursor) {
                const PdmId id = data.at(cursor).value<PdmId>();
                if (dm && dm->typedObject<PdmCurve>(id)) {
                    one = {type, dataItemTypeBit(CurveItemType), QVariant::fromValue(id)};
                    ++cursor;
                    break;
                }
            }
            lists << one;
        } else {
            lists << QVariantList();
        }
    }
    DisplayCurveStatsTableInterface::setLinkedViewerCount(int(types.size()) - 1);
    return lists;
}

void DisplayCurveStatsTemplateInterface::templateApplied(int)
{
    CALL_STACK_SCOPE("DisplayCurveStatsTemplateInterface::templateApplied");
    DisplayCurveStatsBaseInterface::resetLinkedViewers();
}
