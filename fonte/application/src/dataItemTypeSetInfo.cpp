/*
 * Summarises a selection of project tree items: how many of each kind, which tags they carry, and
 * whether they lie in one well and one curve group. A single item takes a short path, while a
 * longer list is folded item by item against the first well and group found. Both use the same
 * helper, which finds an item's place from its parents in the tree.
 */
#include "dataItemTypeSetInfo.h"

#include "callStack.h"
#include "projectTreeItem.h"

namespace {
bool isWellItem(ProjectTreeItem *item)
{
    return item && item->itemType() == WellItemType;
}

// The well and curve group an item lies in; false for the kinds that lie in no well at all.
bool setInfoPlace(ProjectTreeItem *item, ProjectTreeItem **well, ProjectTreeItem **group)
{
    *well = nullptr;
    *group = nullptr;
    ProjectTreeItem *p = item->parentItem();
    switch (item->itemType()) {
    case WellItemType:
        *well = item;
        break;
    case CurveGroupItemType:
        *group = item;
        *well = isWellItem(p) ? p : nullptr;
        break;
    // A curve's parent is its group and the group's parent may be the well; a grandparent of
    // another kind leaves the well null.
    case CurveItemType:
        *group = p;
        *well = p && isWellItem(p->parentItem()) ? p->parentItem() : nullptr;
        break;
    case MarkerTypeItemType:
    case LayerTypeItemType:
        *well = p && isWellItem(p->parentItem()) ? p->parentItem() : nullptr;
        break;
    case MarkerRootItemType:
    case LayerRootItemType:
        *well = isWellItem(p) ? p : nullptr;
        break;
    case SectionItemType:
    case ModelItemType:
    case GeoDataItemType:
    case GeoDataRootItemType:
    case ModelUiItemType:
    case ModelRootItemType:
        return false;
    // Other kinds return true with both places null, unlike the kinds above, which cancel the
    // single well and group flags in a list.
    default:
        break;
    }
    return true;
}
}

DataItemTypeSetInfo::DataItemTypeSetInfo(ProjectTreeItem *item)
{
    CALL_STACK_SCOPE("DataItemTypeSetInfo::DataItemTypeSetInfo");
    if (item)
        summariseOne(item);
}

void DataItemTypeSetInfo::summariseOne(ProjectTreeItem *item)
{
    CALL_STACK_SCOPE("DataItemTypeSetInfo::summariseOne");
    numTypes = 1;
    numItems = 1;
    firstType = item->itemType();
    kindCounts[firstType] = 1;
    kindTags[firstType] = item->tags();
    allTags = item->tags();
    ProjectTreeItem *well = nullptr;
    ProjectTreeItem *group = nullptr;
    setInfoPlace(item, &well, &group);
    if (!well) {
        noWell = true;
        singleWell = false;
    }
    if (!group)
        singleCurveGroup = false;
}

DataItemTypeSetInfo::DataItemTypeSetInfo(const QList<ProjectTreeItem *> &items)
{
    CALL_STACK_SCOPE("DataItemTypeSetInfo::DataItemTypeSetInfo");
    numItems = int(items.size());
    // An empty list keeps the starting values of the other fields.
    if (items.isEmpty())
        return;
    if (items.size() == 1) {
        summariseOne(items.first());
        return;
    }
    firstType = items.first()->itemType();
    ProjectTreeItem *firstWell = nullptr;
    ProjectTreeItem *firstGroup = nullptr;
    for (ProjectTreeItem *item : items) {
        const int kind = item->itemType();
        // Tags per kind are those shared by all its items, while allTags collects every tag: {a,
        // b} and {b, c} of one kind give {b} and {a, b, c}.
        if (kindCounts[kind] != 0) {
            kindTags[kind].intersect(item->tags());
        } else {
            ++numTypes;
            kindTags[kind] = item->tags();
        }
        ++kindCounts[kind];
        allTags.unite(item->tags());
        // Once both flags are false the place can change nothing more, so the parent lookup is
        // skipped. Counts and tags are updated above this test for every item.
        if (!singleWell && !singleCurveGroup)
            continue;
        ProjectTreeItem *well = nullptr;
        ProjectTreeItem *group = nullptr;
        if (!setInfoPlace(item, &well, &group)) {
            singleWell = false;
            singleCurveGroup = false;
        }
        if (!firstWell)
            firstWell = well;
        else if (well && well != firstWell) {
            // A second well also means a second place for groups, so both flags fall together.
            singleWell = false;
            singleCurveGroup = false;
        }
        if (!firstWell && !well) {
            noWell = true;
            singleWell = false;
        }
        if (!firstGroup)
            firstGroup = group;
        else if (group && group != firstGroup)
            singleCurveGroup = false;
    }
}
