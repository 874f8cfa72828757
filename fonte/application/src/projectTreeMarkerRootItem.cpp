#include "projectTreeMarkerRootItem.h"

#include "callStack.h"
#include "projectTreeModel.h"

ProjectTreeMarkerRootItem::ProjectTreeMarkerRootItem(bool layers, ProjectTreeModel *model, ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_layers(layers)
{
    CALL_STACK_SCOPE("ProjectTreeMarkerRootItem::ProjectTreeMarkerRootItem");
    const bool underWell = parent && parent->itemType() == WellItemType;
    if (layers)
        addTag(underWell ? QStringLiteral("WellLayerRoot") : QStringLiteral("GlobalLayerRoot"));
    else
        addTag(underWell ? QStringLiteral("WellMarkerRoot") : QStringLiteral("GlobalMarkerRoot"));
}

ProjectTreeMarkerRootItem *ProjectTreeMarkerRootItem::markerFolder(Project *, ProjectTreeModel *model,
                                                                   ProjectTreeItem *parent)
{
    CALL_STACK_SCOPE("ProjectTreeMarkerRootItem::markerFolder");
    return new ProjectTreeMarkerRootItem(false, model, parent);
}

ProjectTreeMarkerRootItem *ProjectTreeMarkerRootItem::layerFolder(Project *, ProjectTreeModel *model,
                                                                  ProjectTreeItem *parent)
{
    CALL_STACK_SCOPE("ProjectTreeMarkerRootItem::layerFolder");
    return new ProjectTreeMarkerRootItem(true, model, parent);
}

int ProjectTreeMarkerRootItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerRootItem::itemType");
    return m_layers ? LayerRootItemType : MarkerRootItemType;
}

QString ProjectTreeMarkerRootItem::text() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerRootItem::text");
    return m_layers ? tr("Camadas") : tr("Marcadores");
}

Qt::ItemFlags ProjectTreeMarkerRootItem::flags() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerRootItem::flags");
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    if (m_model->isCheckable())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool ProjectTreeMarkerRootItem::hasChildren()
{
    CALL_STACK_SCOPE("ProjectTreeMarkerRootItem::hasChildren");
    return false;
}

QSharedPointer<PdmBaseObject> ProjectTreeMarkerRootItem::pdmObject() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerRootItem::pdmObject");
    return m_parentItem ? m_parentItem->pdmObject() : QSharedPointer<PdmBaseObject>();
}
