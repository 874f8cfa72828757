#include "projectTreeMarkerRootItem.h"

#include "callStack.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "project.h"
#include "projectTreeMarkerTypeItem.h"
#include "projectTreeModel.h"

#include <QSet>

#include <algorithm>

ProjectTreeMarkerRootItem::ProjectTreeMarkerRootItem(PdmMarkerManagerBase *manager, PdmDataManager *dataManager,
                                                     bool layers, ProjectTreeModel *model, ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_manager(manager), m_dataManager(dataManager), m_layers(layers)
{
    CALL_STACK_SCOPE("ProjectTreeMarkerRootItem::ProjectTreeMarkerRootItem");
    const bool underWell = parent && parent->itemType() == WellItemType;
    if (layers)
        addTag(underWell ? QStringLiteral("WellLayerRoot") : QStringLiteral("GlobalLayerRoot"));
    else
        addTag(underWell ? QStringLiteral("WellMarkerRoot") : QStringLiteral("GlobalMarkerRoot"));
    if (m_manager)
        connect(m_manager.data(), &PdmMarkerManagerBase::mmbObjectListUpdated, this,
                &ProjectTreeMarkerRootItem::typeListUpdate);
}

ProjectTreeMarkerRootItem *ProjectTreeMarkerRootItem::markerFolder(Project *project, ProjectTreeModel *model,
                                                                   ProjectTreeItem *parent)
{
    CALL_STACK_SCOPE("ProjectTreeMarkerRootItem::markerFolder");
    PdmMarkerManager *markers = project ? project->markerManager() : nullptr;
    return new ProjectTreeMarkerRootItem(markers, project ? project->dataManager() : nullptr, false, model, parent);
}

ProjectTreeMarkerRootItem *ProjectTreeMarkerRootItem::layerFolder(Project *project, ProjectTreeModel *model,
                                                                  ProjectTreeItem *parent)
{
    CALL_STACK_SCOPE("ProjectTreeMarkerRootItem::layerFolder");
    PdmMarkerManager *markers = project ? project->markerManager() : nullptr;
    return new ProjectTreeMarkerRootItem(markers ? markers->layerManager() : nullptr,
                                         project ? project->dataManager() : nullptr, true, model, parent);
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
    if (m_childrenLoaded)
        return ProjectTreeItem::hasChildren();
    return m_manager && !m_manager->allTypes().isEmpty();
}

bool ProjectTreeMarkerRootItem::loadChildren()
{
    CALL_STACK_SCOPE("ProjectTreeMarkerRootItem::loadChildren");
    if (m_insertingChild || m_childrenLoaded || !m_manager)
        return true;
    QStringList types = m_manager->allTypes();
    std::sort(types.begin(), types.end());
    for (const QString &type : std::as_const(types))
        appendAcceptedChild(new ProjectTreeMarkerTypeItem(type, m_manager, m_dataManager, m_layers, m_model, this));
    return true;
}

void ProjectTreeMarkerRootItem::typeListUpdate()
{
    CALL_STACK_SCOPE("ProjectTreeMarkerRootItem::typeListUpdate");
    if (!m_childrenLoaded && m_children.isEmpty()) {
        m_model->itemChanged(this);
        return;
    }
    QStringList types = m_manager ? m_manager->allTypes() : QStringList();
    std::sort(types.begin(), types.end());
    // Type items whose type stays are kept (with their reference and their rows); the others
    // leave, and the new types come in at their place in the name order.
    const int typeKind = m_layers ? LayerTypeItemType : MarkerTypeItemType;
    QSet<QString> shown;
    for (int row = int(m_children.size()) - 1; row >= 0; --row) {
        ProjectTreeItem *child = m_children.at(row);
        const QString name = child->itemType() == typeKind
                                 ? static_cast<ProjectTreeMarkerTypeItem *>(child)->typeName()
                                 : QString();
        if (child->itemType() == typeKind && types.contains(name)) {
            shown.insert(name);
            continue;
        }
        m_model->beginRemoveItems(this, row, row);
        removeChild(row);
        m_model->endRemoveItems();
    }
    for (const QString &type : std::as_const(types)) {
        if (shown.contains(type))
            continue;
        auto *item = new ProjectTreeMarkerTypeItem(type, m_manager, m_dataManager, m_layers, m_model, this);
        if (!m_model->isTypeVisible(item->itemType()) || !m_model->acceptsItem(item)) {
            delete item;
            continue;
        }
        int row = 0;
        while (row < m_children.size() && m_children.at(row)->itemType() == typeKind
               && static_cast<ProjectTreeMarkerTypeItem *>(m_children.at(row))->typeName() < type)
            ++row;
        m_insertingChild = true;
        m_model->beginInsertItems(this, row, row);
        m_insertingChild = false;
        insertChild(row, item);
        m_model->endInsertItems();
    }
    for (ProjectTreeItem *child : std::as_const(m_children)) {
        if (child->itemType() == typeKind)
            static_cast<ProjectTreeMarkerTypeItem *>(child)->itemTypeUpdate();
    }
    m_model->itemChanged(this);
}

QSharedPointer<PdmBaseObject> ProjectTreeMarkerRootItem::pdmObject() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerRootItem::pdmObject");
    return m_parentItem ? m_parentItem->pdmObject() : QSharedPointer<PdmBaseObject>();
}
