#ifndef PROJECTTREEITEMTYPE_H
#define PROJECTTREEITEMTYPE_H

#include "zornaappExport.h"

#include <QString>

// The kinds of project-tree items; the numbers index the model's per-kind tables.
enum ProjectTreeItemType {
    WellItemType = 0,
    SectionItemType = 1,
    CurveGroupItemType = 2,
    CurveItemType = 3,
    ModelItemType = 4,
    MultiModelItemType = 5,
    ZoneItemType = 6,
    ImageItemType = 7,
    GeoDataItemType = 8,
    MarkerTypeItemType = 9,
    MarkerItemType = 10,
    LayerTypeItemType = 11,
    LayerItemType = 12,
    StaticItemType = 13,
    WellRootItemType = 14,
    SectionRootItemType = 15,
    ImageRootItemType = 16,
    MarkerRootItemType = 17,
    LayerRootItemType = 18,
    GeoDataRootItemType = 19,
    ModelUiItemType = 20,
    MultiModelUiItemType = 21,
    ModelRootItemType = 22,
    MultiModelRootItemType = 23,
    ZoneGroupItemType = 24,
    ProjectTreeItemTypeCount = 25
};

// The kind's bit in the type mask of drags and action data; 0 outside the kinds.
ZORNAAPP_EXPORT int dataItemTypeBit(int kind);
// The restriction name of a kind, compared lower-cased; -1 for any other text.
ZORNAAPP_EXPORT int dataItemTypeFromName(const QString &name);
// Empty for the plain captioned item and outside the kinds.
ZORNAAPP_EXPORT QString dataItemTypeName(int kind);

#endif
