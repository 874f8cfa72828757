/*
 * Shows one section as a tree node whose text is read from the shared PdmSection on each call.
 * Renaming goes through the undo manager, while name changes signalled by the section are passed
 * on to the model. The m_renaming flag ties the two paths together, so the item does not announce
 * a rename it is making itself.
 */
#include "projectTreeSectionItem.h"

#include "callStack.h"
#include "pdmSection.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdGeneralPropertiesCommand.h"
#include "projectTreeModel.h"

ProjectTreeSectionItem::ProjectTreeSectionItem(const QSharedPointer<PdmSection> &section,
                                               ProjectTreeModel *model, ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_section(section)
{
    CALL_STACK_SCOPE("ProjectTreeSectionItem::ProjectTreeSectionItem");
    connect(section.data(), &PdmSection::nameChanged, this, &ProjectTreeSectionItem::nameChanged);
}

int ProjectTreeSectionItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeSectionItem::itemType");
    return SectionItemType;
}

QString ProjectTreeSectionItem::text() const
{
    CALL_STACK_SCOPE("ProjectTreeSectionItem::text");
    return m_section->name();
}

bool ProjectTreeSectionItem::setName(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeSectionItem::setName");
    // An unchanged name counts as success and pushes no command, so the undo history gets no entry
    // without effect.
    if (name == m_section->name())
        return true;
    // While this is set, nameChanged() skips itemChanged(). It has to be cleared after the push,
    // or later name changes of the section would no longer reach the model.
    m_renaming = true;
    PdmuUndoManager::instance()->pushCommand(new PdmuUpdGeneralPropertiesCommand::SetName<QSharedPointer<PdmSection>>(
        QObject::tr("Renomeação de seção"), name, m_section));
    m_renaming = false;
    return true;
}

QSharedPointer<PdmBaseObject> ProjectTreeSectionItem::pdmObject() const
{
    CALL_STACK_SCOPE("ProjectTreeSectionItem::pdmObject");
    return m_section;
}

void ProjectTreeSectionItem::nameChanged(const QString &)
{
    CALL_STACK_SCOPE("ProjectTreeSectionItem::nameChanged");
    if (!m_renaming)
        m_model->itemChanged(this);
}
