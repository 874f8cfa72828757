#include "projectTreeGeoDataRootItem.h"

#include "callStack.h"
#include "geoData.h"
#include "pdmGroupIndexRef.h"
#include "project.h"
#include "projectTreeGeoDataItem.h"
#include "projectTreeModel.h"

ProjectTreeGeoDataRootItem::ProjectTreeGeoDataRootItem(Project *project, ProjectTreeModel *model,
                                                       ProjectTreeItem *parent)
    : ProjectTreeStaticItem(tr("Dados Geográficos"), model, parent), m_geoData(project->geoData())
{
    CALL_STACK_SCOPE("ProjectTreeGeoDataRootItem::ProjectTreeGeoDataRootItem");
    if (m_geoData) {
        connect(m_geoData, &GeoData::geoDataAdded, this, &ProjectTreeGeoDataRootItem::geoDataAdded);
        connect(m_geoData, &GeoData::geoDataRemoved, this, &ProjectTreeGeoDataRootItem::geoDataRemoved);
    }
}

int ProjectTreeGeoDataRootItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeGeoDataRootItem::itemType");
    return GeoDataRootItemType;
}

bool ProjectTreeGeoDataRootItem::hasChildren()
{
    CALL_STACK_SCOPE("ProjectTreeGeoDataRootItem::hasChildren");
    if (m_childrenLoaded)
        return ProjectTreeItem::hasChildren();
    return m_model->isTypeVisible(GeoDataItemType) && m_geoData && m_geoData->size() != 0;
}

bool ProjectTreeGeoDataRootItem::loadChildren()
{
    CALL_STACK_SCOPE("ProjectTreeGeoDataRootItem::loadChildren");
    if (m_insertingChild || m_childrenLoaded || !m_geoData)
        return true;
    for (const PdmSharedGroupIndexRef &ref : m_geoData->groupRefs()) {
        if (ref)
            appendAcceptedChild(new ProjectTreeGeoDataItem(m_geoData, ref, m_model, this));
    }
    return true;
}

void ProjectTreeGeoDataRootItem::geoDataAdded(const PdmSharedGroupIndexRef &ref)
{
    CALL_STACK_SCOPE("ProjectTreeGeoDataRootItem::geoDataAdded");
    if (!ref || (m_children.isEmpty() && m_geoData->size() > 1))
        return;
    appendAnnounced(new ProjectTreeGeoDataItem(m_geoData, ref, m_model, this));
}

void ProjectTreeGeoDataRootItem::geoDataRemoved(const PdmSharedGroupIndexRef &ref)
{
    CALL_STACK_SCOPE("ProjectTreeGeoDataRootItem::geoDataRemoved");
    if (ref)
        removeAnnounced(ref->id());
}
