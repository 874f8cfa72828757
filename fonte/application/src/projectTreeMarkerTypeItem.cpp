#include "projectTreeMarkerTypeItem.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmMarkerBaseObjTypeRef.h"
#include "pdmMarkerBaseObject.h"
#include "pdmWell.h"
#include "pdmMarkerManagerBase.h"
#include "projectTreeMarkerItem.h"
#include "projectTreeModel.h"

#include <algorithm>

ProjectTreeMarkerTypeItem::ProjectTreeMarkerTypeItem(const QString &typeName, PdmMarkerManagerBase *manager,
                                                     PdmDataManager *dataManager, bool layers,
                                                     ProjectTreeModel *model, ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_typeName(typeName), m_manager(manager), m_layers(layers)
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::ProjectTreeMarkerTypeItem");
    // The folder's parent is the well item, or the invisible root at project level.
    ProjectTreeItem *owner = parent ? parent->parentItem() : nullptr;
    const PdmSharedWell well = owner ? owner->pdmObject().objectCast<PdmWell>() : PdmSharedWell();
    const bool local = !well.isNull();
    if (layers)
        addTag(local ? QStringLiteral("LocalLayerGroup") : QStringLiteral("GlobalLayerGroup"));
    else
        addTag(local ? QStringLiteral("LocalMarkerGroup") : QStringLiteral("GlobalMarkerGroup"));
    if (!dataManager || !m_manager)
        return;
    m_typeRef = dataManager->createShared<PdmBaseObject>(new PdmMarkerBaseObjTypeRef(layers ? 2 : 1, typeName, well));
    m_manager->keepTypeRef(m_typeRef);
}

int ProjectTreeMarkerTypeItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::itemType");
    return m_layers ? LayerTypeItemType : MarkerTypeItemType;
}

QString ProjectTreeMarkerTypeItem::text() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::text");
    return m_typeName;
}

Qt::ItemFlags ProjectTreeMarkerTypeItem::flags() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::flags");
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    if (m_model->isCheckable())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool ProjectTreeMarkerTypeItem::hasChildren()
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::hasChildren");
    if (m_childrenLoaded)
        return ProjectTreeItem::hasChildren();
    return m_manager && !m_manager->objectsOfType(m_typeName).isEmpty();
}

bool ProjectTreeMarkerTypeItem::loadChildren()
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::loadChildren");
    if (m_insertingChild || m_childrenLoaded || !m_manager)
        return true;
    QList<PdmSharedMarkerBaseObject> objects = m_manager->objectsOfType(m_typeName);
    std::stable_sort(objects.begin(), objects.end(), &ProjectTreeMarkerItem::nameLess);
    for (const PdmSharedMarkerBaseObject &object : std::as_const(objects))
        appendAcceptedChild(new ProjectTreeMarkerItem(object, m_layers, m_model, this));
    return true;
}

QSharedPointer<PdmBaseObject> ProjectTreeMarkerTypeItem::pdmObject() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::pdmObject");
    return m_typeRef;
}

QString ProjectTreeMarkerTypeItem::typeName() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::typeName");
    return m_typeName;
}

void ProjectTreeMarkerTypeItem::itemTypeUpdate()
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::itemTypeUpdate");
    if (!m_childrenLoaded && m_children.isEmpty()) {
        m_model->itemChanged(this);
        return;
    }
    QList<PdmSharedMarkerBaseObject> objects = m_manager ? m_manager->objectsOfType(m_typeName)
                                                         : QList<PdmSharedMarkerBaseObject>();
    std::stable_sort(objects.begin(), objects.end(), &ProjectTreeMarkerItem::nameLess);
    QList<ProjectTreeItem *> items;
    for (const PdmSharedMarkerBaseObject &object : std::as_const(objects))
        items.append(new ProjectTreeMarkerItem(object, m_layers, m_model, this));
    replaceChildrenAnnounced(items);
    m_model->itemChanged(this);
}
