#include "pdmuAttributeGroupCommands.h"

#include "callStack.h"
#include "pdmDataManager.h"

#include <QObject>

PdmuAddAttrGroupCommand::PdmuAddAttrGroupCommand(PdmDataManager *dataManager,
                                                 const PdmSharedWell &well,
                                                 const PdmSharedAttributeGroup &group,
                                                 PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QObject::tr("Adição de grupo de atributos"), parent, widget, 0),
      m_dataManager(dataManager),
      m_well(well),
      m_group(group)
{
    CALL_STACK_SCOPE("PdmuAddAttrGroupCommand::PdmuAddAttrGroupCommand");
    if (!m_well || !m_group)
        return;
    const PdmAttributeGroupHandle handle(m_group);
    // Undo must not take away a group that the well already had.
    for (const PdmAttributeGroupHandle &held : m_well->attributeGroups()) {
        if (held.id() == handle.id())
            return;
    }
    m_well->addAttributeGroup(handle);
    m_applied = true;
}

PdmuAddAttrGroupCommand::~PdmuAddAttrGroupCommand()
{
    CALL_STACK_SCOPE("PdmuAddAttrGroupCommand::~PdmuAddAttrGroupCommand");
}

void PdmuAddAttrGroupCommand::undo()
{
    CALL_STACK_SCOPE("PdmuAddAttrGroupCommand::undo");
    if (m_applied)
        m_well->removeAttributeGroup(PdmAttributeGroupHandle(m_group), m_dataManager);
}

void PdmuAddAttrGroupCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuAddAttrGroupCommand::doRedo");
    if (firstTime || !m_applied)
        return;
    if (m_dataManager)
        m_dataManager->resurrectObject(m_group, false);
    m_well->addAttributeGroup(PdmAttributeGroupHandle(m_group));
}

PdmuDelAttrGroupCommand::PdmuDelAttrGroupCommand(PdmDataManager *dataManager,
                                                 const PdmSharedWell &well,
                                                 const PdmSharedAttributeGroup &group,
                                                 PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QObject::tr("Remoção de grupo de atributos"), parent, widget, 0),
      m_dataManager(dataManager),
      m_well(well),
      m_group(group)
{
    CALL_STACK_SCOPE("PdmuDelAttrGroupCommand::PdmuDelAttrGroupCommand");
    if (m_well && m_group)
        m_applied = m_well->removeAttributeGroup(PdmAttributeGroupHandle(m_group), m_dataManager);
}

PdmuDelAttrGroupCommand::~PdmuDelAttrGroupCommand()
{
    CALL_STACK_SCOPE("PdmuDelAttrGroupCommand::~PdmuDelAttrGroupCommand");
}

void PdmuDelAttrGroupCommand::undo()
{
    CALL_STACK_SCOPE("PdmuDelAttrGroupCommand::undo");
    if (!m_applied)
        return;
    if (m_dataManager)
        m_dataManager->resurrectObject(m_group, false);
    m_well->addAttributeGroup(PdmAttributeGroupHandle(m_group));
}

void PdmuDelAttrGroupCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuDelAttrGroupCommand::doRedo");
    if (firstTime || !m_applied)
        return;
    m_well->removeAttributeGroup(PdmAttributeGroupHandle(m_group), m_dataManager);
}

PdmuLithologyCatalogue::~PdmuLithologyCatalogue()
{
    CALL_STACK_SCOPE("PdmuLithologyCatalogue::~PdmuLithologyCatalogue");
}

PdmuAddLithologyCommand::PdmuAddLithologyCommand(const PdmuLithology &lithology,
                                                 PdmuLithologyCatalogue *catalogue,
                                                 PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QObject::tr("Adição de litologia"), parent, widget, 0),
      m_lithology(lithology),
      m_catalogue(catalogue)
{
    CALL_STACK_SCOPE("PdmuAddLithologyCommand::PdmuAddLithologyCommand");
    if (m_catalogue)
        m_applied = m_catalogue->insertLithology(m_lithology);
}

PdmuAddLithologyCommand::~PdmuAddLithologyCommand()
{
    CALL_STACK_SCOPE("PdmuAddLithologyCommand::~PdmuAddLithologyCommand");
}

void PdmuAddLithologyCommand::undo()
{
    CALL_STACK_SCOPE("PdmuAddLithologyCommand::undo");
    // A lithology the catalogue refused was there before: it stays.
    if (m_applied)
        m_catalogue->removeLithology(m_lithology.id);
}

void PdmuAddLithologyCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuAddLithologyCommand::doRedo");
    if (!firstTime && m_applied)
        m_catalogue->insertLithology(m_lithology);
}
