/*
 * Undo steps that add an attribute group to a well or remove it, and one that adds a lithology to
 * a catalogue. The group steps give a shared membership command the functions below for testing,
 * inserting, removing and finding the place of a group. The lithology step does its own work: it
 * inserts while built, and m_applied keeps the catalogue's answer for undo and redo.
 */
#include "pdmuAttributeGroupCommands.h"

#include "callStack.h"
#include "pdmDataManager.h"

#include <QObject>

namespace {

bool pdmuInsertGroupInWell(PdmDataManager *dataManager, const PdmSharedWell &well,
                           const PdmSharedAttributeGroup &group, bool again, int position)
{
    CALL_STACK_SCOPE("pdmuInsertGroupInWell");
    // A group on its way back is registered with the manager before the well lists it again.
    if (again && dataManager)
        dataManager->resurrectObject(group, false);
    well->addAttributeGroup(PdmAttributeGroupHandle(group), position);
    // The call above gives no answer to pass on; for an addition, pdmuWellLacksGroup has already
    // ruled out a duplicate.
    return true;
}

// Counted from 0, and negative when the well does not hold the group. It is useful only if asked
// before the removal.
int pdmuGroupPlaceInWell(const PdmSharedWell &well, const PdmSharedAttributeGroup &group)
{
    CALL_STACK_SCOPE("pdmuGroupPlaceInWell");
    return int(pdmHandleIndex(well->attributeGroups(), group->id()));
}

bool pdmuRemoveGroupFromWell(PdmDataManager *dataManager, const PdmSharedWell &well,
                             const PdmSharedAttributeGroup &group)
{
    CALL_STACK_SCOPE("pdmuRemoveGroupFromWell");
    return well->removeAttributeGroup(PdmAttributeGroupHandle(group), dataManager);
}

// Undo must not take away a group that the well already had.
bool pdmuWellLacksGroup(const PdmSharedWell &well, const PdmSharedAttributeGroup &group)
{
    CALL_STACK_SCOPE("pdmuWellLacksGroup");
    const PdmAttributeGroupHandle handle(group);
    // Compares ids and not pointers, so a group reached through another handle is still
    // recognised. A well without groups lacks any group.
    for (const PdmAttributeGroupHandle &held : well->attributeGroups()) {
        if (held.id() == handle.id())
            return false;
    }
    return true;
}

} // namespace

PdmuAddAttrGroupCommand::PdmuAddAttrGroupCommand(PdmDataManager *dataManager,
                                                 const PdmSharedWell &well,
                                                 const PdmSharedAttributeGroup &group,
                                                 PdmuUndoCommand *parent, QObject *widget)
    : PdmuMembershipCommand(QObject::tr("Adição de grupo de atributos"), dataManager, well, group,
                            PdmuMembership::Adds, pdmuWellLacksGroup, pdmuInsertGroupInWell,
                            pdmuRemoveGroupFromWell, parent, widget)
{
    CALL_STACK_SCOPE("PdmuAddAttrGroupCommand::PdmuAddAttrGroupCommand");
}

// The test lets any group through and leaves the decision to removeAttributeGroup(), whose answer
// is passed on. The place function keeps the order: with A, B, C in the well, removing B notes
// place 1, and undo inserts it there and not at the end.
PdmuDelAttrGroupCommand::PdmuDelAttrGroupCommand(PdmDataManager *dataManager,
                                                 const PdmSharedWell &well,
                                                 const PdmSharedAttributeGroup &group,
                                                 PdmuUndoCommand *parent, QObject *widget)
    : PdmuMembershipCommand(
          QObject::tr("Remoção de grupo de atributos"), dataManager, well, group, PdmuMembership::Removes,
          [](const PdmSharedWell &, const PdmSharedAttributeGroup &) { return true; }, pdmuInsertGroupInWell,
          pdmuRemoveGroupFromWell, parent, widget, pdmuGroupPlaceInWell)
{
    CALL_STACK_SCOPE("PdmuDelAttrGroupCommand::PdmuDelAttrGroupCommand");
}

PdmuLithologyCatalogue::~PdmuLithologyCatalogue()
{
    CALL_STACK_SCOPE("PdmuLithologyCatalogue::~PdmuLithologyCatalogue");
}

// The catalogue must outlive the step, because undo and redo call it again.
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
    // Removal needs only the id, while a redo inserts the whole lithology kept in the step.
    CALL_STACK_SCOPE("PdmuAddLithologyCommand::undo");
    // A lithology the catalogue refused was there before: it stays.
    if (m_applied)
        m_catalogue->removeLithology(m_lithology.id);
}

void PdmuAddLithologyCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuAddLithologyCommand::doRedo");
    // m_applied is set from the catalogue's answer only when there is a catalogue, so this test
    // also covers a null one.
    if (!firstTime && m_applied)
        m_catalogue->insertLithology(m_lithology);
}
