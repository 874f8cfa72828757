/*
 * Shows the petrophysical zones of one well as a folder in the tree. Before loading, the folder
 * answers from the well's zone list; loading creates a ProjectTreeZoneItem for each zone whose
 * data can be reached. The well's zoneAdded and zoneRemoved signals are then turned into row
 * changes by the base class helpers.
 */
#include "projectTreeZoneGroupItem.h"

#include "callStack.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "projectTreeModel.h"
#include "projectTreeZoneItem.h"

ProjectTreeZoneGroupItem::ProjectTreeZoneGroupItem(const PdmSharedWell &well, ProjectTreeModel *model,
                                                   ProjectTreeItem *parent)
    : ProjectTreeStaticItem(tr("Zonas petrofísicas"), model, parent), m_well(well)
{
    CALL_STACK_SCOPE("ProjectTreeZoneGroupItem::ProjectTreeZoneGroupItem");
    connect(well.data(), &PdmWell::zoneAdded, this, &ProjectTreeZoneGroupItem::zoneAdded);
    connect(well.data(), &PdmWell::zoneRemoved, this, &ProjectTreeZoneGroupItem::zoneRemoved);
}

int ProjectTreeZoneGroupItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeZoneGroupItem::itemType");
    return ZoneGroupItemType;
}

bool ProjectTreeZoneGroupItem::hasChildren()
{
    CALL_STACK_SCOPE("ProjectTreeZoneGroupItem::hasChildren");
    // Loaded rows are the better answer, since they reflect what the tree really holds; before
    // that the zone list is enough and no item has to be built.
    if (m_childrenLoaded)
        return ProjectTreeItem::hasChildren();
    return m_model->isTypeVisible(ZoneItemType) && !m_well->zones().isEmpty();
}

bool ProjectTreeZoneGroupItem::loadChildren()
{
    CALL_STACK_SCOPE("ProjectTreeZoneGroupItem::loadChildren");
    if (m_insertingChild || m_childrenLoaded)
        return true;
    // One unreachable zone does not stop the others: of three zones whose second handle has no
    // data, the first and third get rows and the result is false.
    bool allLoaded = true;
    for (const PdmZoneHandle &handle : m_well->zones()) {
        const QSharedPointer<PdmZone> zone = handle.data();
        if (!zone) {
            allLoaded = false;
            continue;
        }
        appendAcceptedChild(new ProjectTreeZoneItem(zone, m_model, this));
    }
    return allLoaded;
}

// The folder has no object of its own and stands for its well.
QSharedPointer<PdmBaseObject> ProjectTreeZoneGroupItem::pdmObject() const
{
    CALL_STACK_SCOPE("ProjectTreeZoneGroupItem::pdmObject");
    return m_well;
}

void ProjectTreeZoneGroupItem::zoneAdded(const PdmZoneHandle &handle)
{
    CALL_STACK_SCOPE("ProjectTreeZoneGroupItem::zoneAdded");
    addHandle(handle, int(m_well->zones().size()), [this](const PdmSharedZone &zone) {
        return new ProjectTreeZoneItem(zone, m_model, this);
    });
}

void ProjectTreeZoneGroupItem::zoneRemoved(const PdmZoneHandle &handle)
{
    CALL_STACK_SCOPE("ProjectTreeZoneGroupItem::zoneRemoved");
    // Loading here would build the items from inside the model's signal: an unopened folder
    // has nothing to remove.
    removeAnnounced(handle.id());
}
