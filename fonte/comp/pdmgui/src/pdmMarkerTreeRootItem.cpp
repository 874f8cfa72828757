/*
 * Root of the marker tree, without text of its own, under which addTypeItem places one item per
 * type.
 */
#include "pdmMarkerTreeRootItem.h"

#include "callStack.h"
#include "pdmMarkerTreeTypeItem.h"

PdmMarkerTreeRootItem::PdmMarkerTreeRootItem() : QtTreeItem(nullptr)
{
    CALL_STACK_SCOPE("PdmMarkerTreeRootItem::PdmMarkerTreeRootItem");
}

PdmMarkerTreeRootItem::~PdmMarkerTreeRootItem()
{
    CALL_STACK_SCOPE("PdmMarkerTreeRootItem::~PdmMarkerTreeRootItem");
}

QString PdmMarkerTreeRootItem::text() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeRootItem::text");
    return QString();
}

PdmMarkerTreeTypeItem *PdmMarkerTreeRootItem::addTypeItem(const QString &typeName, PdmMarkerManagerBase *manager,
                                                         PdmMarkerTreeModel *model)
{
    CALL_STACK_SCOPE("PdmMarkerTreeRootItem::addTypeItem");
    // The type item fills itself with its objects. No insert signals are sent from here, so a
    // caller changing a live model must bracket the call, as insertObject does.
    auto *item = new PdmMarkerTreeTypeItem(typeName, manager, model, this);
    appendChild(item);
    return item;
}
