/*
 * Provides the folder node that holds the project's sections. Children are created lazily: until
 * they are loaded, hasChildren() answers from the project's section list, and loadChildren() then
 * builds one item per section. The project's add and remove signals keep the folder in step
 * through the handle helpers of the base classes.
 */
#include "projectTreeSectionRootItem.h"

#include "callStack.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "project.h"
#include "projectTreeModel.h"
#include "projectTreeSectionItem.h"

ProjectTreeSectionRootItem::ProjectTreeSectionRootItem(Project *project, ProjectTreeModel *model,
                                                       ProjectTreeItem *parent)
    : ProjectTreeStaticItem(tr("Seções"), model, parent), m_pdmProject(project->pdmProject())
{
    CALL_STACK_SCOPE("ProjectTreeSectionRootItem::ProjectTreeSectionRootItem");
    // The project may have no PdmProject. The folder then connects to nothing, and hasChildren()
    // reports false before loading.
    if (m_pdmProject) {
        connect(m_pdmProject.data(), &PdmProject::sectionAdded, this, &ProjectTreeSectionRootItem::sectionAdded);
        connect(m_pdmProject.data(), &PdmProject::sectionRemoved, this, &ProjectTreeSectionRootItem::sectionRemoved);
    }
}

int ProjectTreeSectionRootItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeSectionRootItem::itemType");
    return SectionRootItemType;
}

bool ProjectTreeSectionRootItem::hasChildren()
{
    CALL_STACK_SCOPE("ProjectTreeSectionRootItem::hasChildren");
    // Once loaded, the real child items decide. Before that, the answer comes from the section
    // list without creating items, and hidden section types give false even when sections exist.
    if (m_childrenLoaded)
        return ProjectTreeItem::hasChildren();
    return m_model->isTypeVisible(SectionItemType) && m_pdmProject && !m_pdmProject->sections().isEmpty();
}

bool ProjectTreeSectionRootItem::loadChildren()
{
    CALL_STACK_SCOPE("ProjectTreeSectionRootItem::loadChildren");
    // Returning true here keeps a repeated call, or one made while a child is being inserted, from
    // creating the items a second time.
    if (m_insertingChild || m_childrenLoaded)
        return true;
    return loadHandles(m_pdmProject->sections(), [this](const PdmSharedSection &section) {
        return new ProjectTreeSectionItem(section, m_model, this);
    });
}

void ProjectTreeSectionRootItem::sectionAdded(const PdmSectionHandle &handle)
{
    CALL_STACK_SCOPE("ProjectTreeSectionRootItem::sectionAdded");
    addHandle(handle, int(m_pdmProject->sections().size()), [this](const PdmSharedSection &section) {
        return new ProjectTreeSectionItem(section, m_model, this);
    });
}

void ProjectTreeSectionRootItem::sectionRemoved(const PdmSectionHandle &handle)
{
    CALL_STACK_SCOPE("ProjectTreeSectionRootItem::sectionRemoved");
    // Removal goes by the handle's id, so the section object itself is not needed here.
    removeAnnounced(handle.id());
}
