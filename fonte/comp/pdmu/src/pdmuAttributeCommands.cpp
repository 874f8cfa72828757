/*
 * Undo steps that add an attribute to a group, remove it, or change its name, value, description,
 * semantic or unit. Adding and removing share one insert and one remove function, since the undo
 * of either is the work of the other; each passes its own test of whether the step applies. The
 * property steps hand over a getter and a setter, applied while built, and the setter serves both
 * directions.
 */
#include "pdmuAttributeCommands.h"

#include "callStack.h"
#include "pdmDataManager.h"

#include <QObject>

namespace {

// again tells the return of an attribute from its first insertion. The unnamed int is a place in
// the list, which is not used here: the attribute goes where addAttribute() puts it.
bool pdmuInsertAttributeInGroup(PdmDataManager *dataManager, const PdmSharedAttributeGroup &group,
                                const PdmSharedAttribute &attribute, bool again, int)
{
    CALL_STACK_SCOPE("pdmuInsertAttributeInGroup");
    // Registered before the group gets it back, so the manager knows the attribute again when it
    // is filed.
    if (again && dataManager)
        dataManager->resurrectObject(attribute, false);
    // The group's answer is passed on, so a refused attribute is reported as not inserted.
    return group->addAttribute(attribute);
}

// Hands the group the attribute object itself and not its name, so that an attribute of the same
// name is not mistaken for it.
bool pdmuRemoveAttributeFromGroup(PdmDataManager *dataManager, const PdmSharedAttributeGroup &group,
                                  const PdmSharedAttribute &attribute)
{
    CALL_STACK_SCOPE("pdmuRemoveAttributeFromGroup");
    return group->removeAttributeObject(attribute, dataManager);
}

} // namespace

// The test is by name: if the group already has an attribute called X, adding another X does not
// apply, whether or not it is the same object.
PdmuAddAttributeCommand::PdmuAddAttributeCommand(PdmDataManager *dataManager,
                                                 const PdmSharedAttributeGroup &group,
                                                 const PdmSharedAttribute &attribute,
                                                 PdmuUndoCommand *parent, QObject *widget)
    : PdmuMembershipCommand(
          QObject::tr("Adição de atributo"), dataManager, group, attribute, PdmuMembership::Adds,
          // Undo removes by name: it must never take out an attribute this command did not add.
          [](const PdmSharedAttributeGroup &g, const PdmSharedAttribute &a) { return !g->attribute(a->name()); },
          pdmuInsertAttributeInGroup, pdmuRemoveAttributeFromGroup, parent, widget)
{
    CALL_STACK_SCOPE("PdmuAddAttributeCommand::PdmuAddAttributeCommand");
}

// The test is by identity: the group must hold this very object under its name. Another attribute
// of the same name, or none, makes the step not apply.
PdmuDelAttributeCommand::PdmuDelAttributeCommand(PdmDataManager *dataManager,
                                                 const PdmSharedAttributeGroup &group,
                                                 const PdmSharedAttribute &attribute,
                                                 PdmuUndoCommand *parent, QObject *widget)
    : PdmuMembershipCommand(
          QObject::tr("Remoção de atributo"), dataManager, group, attribute, PdmuMembership::Removes,
          [](const PdmSharedAttributeGroup &g, const PdmSharedAttribute &a) { return g->attribute(a->name()) == a; },
          pdmuInsertAttributeInGroup, pdmuRemoveAttributeFromGroup, parent, widget)
{
    CALL_STACK_SCOPE("PdmuDelAttributeCommand::PdmuDelAttributeCommand");
}

// The step holds the attribute itself and does not look it up by name, so the undo still finds it
// after the renaming.
PdmuUpdAttrPropertiesCommand::SetName::SetName(const PdmSharedAttribute &attribute,
                                               const QString &name, PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QObject::tr("Modificação no nome de um atributo"), attribute, name,
          [](const PdmSharedAttribute &t) { return t->name(); },
          [](const PdmSharedAttribute &t, const QString &v) { t->setName(v); },
          PdmuApplyWhen::OnBuild, parent)
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetName::SetName");
}

// A QVariant carries its type with its value, so an old integer 5 is recorded as an integer and
// not as the text "5".
PdmuUpdAttrPropertiesCommand::SetValue::SetValue(const PdmSharedAttribute &attribute,
                                                 const QVariant &value, PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QObject::tr("Modificação no valor de um atributo"), attribute, value,
          [](const PdmSharedAttribute &t) { return t->value(); },
          [](const PdmSharedAttribute &t, const QVariant &v) { t->setValue(v); },
          PdmuApplyWhen::OnBuild, parent)
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetValue::SetValue");
}

PdmuUpdAttrPropertiesCommand::SetDescription::SetDescription(const PdmSharedAttribute &attribute,
                                                             const QString &description,
                                                             PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QObject::tr("Modificação na descrição de um atributo"), attribute, description,
          [](const PdmSharedAttribute &t) { return t->description(); },
          [](const PdmSharedAttribute &t, const QString &v) { t->setDescription(v); },
          PdmuApplyWhen::OnBuild, parent)
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetDescription::SetDescription");
}

// Old and new semantics are held as shared objects, not as copies of their contents: a change made
// inside a semantic meanwhile is not undone here. The setter gets the same false flag in both
// directions.
PdmuUpdAttrPropertiesCommand::SetSemantic::SetSemantic(const PdmSharedAttribute &attribute,
                                                       const PdmSharedSemantic &semantic,
                                                       PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QObject::tr("Modificação na semântica de um atributo"), attribute, semantic,
          [](const PdmSharedAttribute &t) { return t->semantic(); },
          [](const PdmSharedAttribute &t, const PdmSharedSemantic &v) { t->setSemantic(v, false); },
          PdmuApplyWhen::OnBuild, parent)
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetSemantic::SetSemantic");
}

// Only the unit is recorded, not the attribute's value; the undo is one more setUnit() call with
// the old unit.
PdmuUpdAttrPropertiesCommand::SetUnit::SetUnit(const PdmSharedAttribute &attribute,
                                               const Unit &unit, PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QObject::tr("Modificação na unidade de um atributo"), attribute, unit,
          [](const PdmSharedAttribute &t) { return t->unit(); },
          [](const PdmSharedAttribute &t, const Unit &v) { t->setUnit(v); }, PdmuApplyWhen::OnBuild,
          parent)
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetUnit::SetUnit");
}
