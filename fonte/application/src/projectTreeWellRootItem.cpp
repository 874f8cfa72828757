/*
 * Shows the project's wells as a static folder of the tree. Until its rows are loaded it answers
 * from the project's well list without building anything; loading then turns the well handles into
 * ProjectTreeWellItem rows through loadHandles(). Signals from the project add and remove rows
 * afterwards, and an added well is moved to the place the project gives it.
 */
#include "projectTreeWellRootItem.h"

#include "callStack.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "project.h"
#include "projectTreeModel.h"
#include "projectTreeWellItem.h"

ProjectTreeWellRootItem::ProjectTreeWellRootItem(Project *project, ProjectTreeModel *model,
                                                 ProjectTreeItem *parent)
    : ProjectTreeStaticItem(tr("Poços"), model, parent), m_project(project),
      m_pdmProject(project->pdmProject())
{
    CALL_STACK_SCOPE("ProjectTreeWellRootItem::ProjectTreeWellRootItem");
    // Without a PdmProject no signal is connected, and hasChildren() answers false as long as
    // nothing is loaded.
    if (m_pdmProject) {
        connect(m_pdmProject.data(), &PdmProject::wellAdded, this, &ProjectTreeWellRootItem::wellAdded);
        connect(m_pdmProject.data(), &PdmProject::wellRemoved, this, &ProjectTreeWellRootItem::wellRemoved);
    }
}

int ProjectTreeWellRootItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeWellRootItem::itemType");
    return WellRootItemType;
}

bool ProjectTreeWellRootItem::hasChildren()
{
    CALL_STACK_SCOPE("ProjectTreeWellRootItem::hasChildren");
    if (m_childrenLoaded)
        return ProjectTreeItem::hasChildren();
    return m_model->isTypeVisible(WellItemType) && m_pdmProject && !m_pdmProject->wells().isEmpty();
}

bool ProjectTreeWellRootItem::loadChildren()
{
    CALL_STACK_SCOPE("ProjectTreeWellRootItem::loadChildren");
    // Once the rows exist, a second load would list the wells twice; a load asked for during an
    // insertion is skipped too.
    if (m_insertingChild || m_childrenLoaded)
        return true;
    return loadHandles(m_pdmProject->wells(), [this](const PdmSharedWell &well) {
        return new ProjectTreeWellItem(m_project, well, m_model, this);
    });
}

void ProjectTreeWellRootItem::wellAdded(const PdmWellHandle &handle)
{
    CALL_STACK_SCOPE("ProjectTreeWellRootItem::wellAdded");
    addHandle(handle, int(m_pdmProject->wells().size()), [this](const PdmSharedWell &well) {
        return new ProjectTreeWellItem(m_project, well, m_model, this);
    });
    // The well shows where the project keeps it (an undone removal puts it back at its place),
    // so the tree's order, and the expansion state saved from it, follow the project's.
    const int from = rowOfObject(handle.id());
    if (from < 0)
        return;
    const QList<PdmWellHandle> &wells = m_pdmProject->wells();
    const qsizetype place = pdmHandleIndex(wells, handle.id());
    // The target row is a count of the shown wells that precede this one, not its project index,
    // because a well may have no row. With project order A, B, C, D and rows A, C, D, B, only A
    // comes before B, so B moves from row 3 to row 1.
    int to = 0;
    for (ProjectTreeItem *child : children()) {
        const QSharedPointer<PdmBaseObject> object = child->pdmObject();
        if (object && object->id() != handle.id() && pdmHandleIndex(wells, object->id()) < place)
            ++to;
    }
    moveChild(from, to);
}

void ProjectTreeWellRootItem::wellRemoved(const PdmWellHandle &handle)
{
    CALL_STACK_SCOPE("ProjectTreeWellRootItem::wellRemoved");
    removeAnnounced(handle.id());
}
