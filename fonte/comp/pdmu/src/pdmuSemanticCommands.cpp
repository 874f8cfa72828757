/*
 * Undoable adding, deleting and editing of semantics, the tree-shaped descriptions that curves and
 * indexes refer to. Adding and deleting work through the data manager, which can remove a semantic
 * and resurrect it later; the commands hold the semantic itself and the links that have to be
 * joined again. The deletion and the property changes take effect during construction, so their
 * first redo does nothing. Most property commands hand a getter and a setter to
 * PdmuSetPropertyCommand, while the unit category needs its own undo because the default unit goes
 * with it.
 */
#include "pdmuSemanticCommands.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"

// PdmuAddSemanticCommand

PdmuAddSemanticCommand::PdmuAddSemanticCommand(PdmDataManager *manager,
                                               const PdmSharedSemantic &semantic,
                                               PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_manager(manager),
      m_semantic(semantic),
      m_father(semantic ? semantic->father() : PdmSharedSemantic())
{
    // Does not add the semantic: it records one that the caller has already added, along with the
    // father it has at this moment. The father must therefore be set before the command is made.
    CALL_STACK_SCOPE("PdmuAddSemanticCommand::PdmuAddSemanticCommand");
}

PdmuAddSemanticCommand::~PdmuAddSemanticCommand()
{
    CALL_STACK_SCOPE("PdmuAddSemanticCommand::~PdmuAddSemanticCommand");
}

void PdmuAddSemanticCommand::undo()
{
    CALL_STACK_SCOPE("PdmuAddSemanticCommand::undo");
    // The result decides whether a redo has anything to bring back. If the manager refuses the
    // removal, m_removed stays false and doRedo leaves the semantic alone.
    if (m_manager && m_semantic)
        m_removed = m_manager->removeSemantic(m_semantic);
}

void PdmuAddSemanticCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuAddSemanticCommand::doRedo");
    // m_removed is true only after undo found both a manager and a semantic, so the calls below
    // need no further null checks.
    if (firstTime || !m_removed)
        return;
    m_removed = false;
    // The father is joined again only once the manager has taken the semantic back. The second
    // argument of setFather is the semantic's own shared pointer.
    if (m_manager->resurrectSemantic(m_semantic))
        m_semantic->setFather(m_father, m_semantic);
}

// PdmuDelSemanticCommand

PdmuDelSemanticCommand::PdmuDelSemanticCommand(PdmDataManager *manager,
                                               const PdmSharedSemantic &semantic,
                                               PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_manager(manager),
      m_semantic(semantic)
{
    // Deletes at once: notes the links, clears the semantic from its bearers, then asks the
    // manager to remove it. If that is refused, the bearers get it back and m_applied stays false,
    // which turns undo and doRedo into no-ops.
    CALL_STACK_SCOPE("PdmuDelSemanticCommand::PdmuDelSemanticCommand");
    if (!m_manager || !m_semantic)
        return;
    // Father and children are read before the removal, since removing the semantic hands its
    // children to the father and cuts its own links.
    m_father = m_semantic->father();
    m_children = m_semantic->children();
    const PdmDataManager::Registry &registry = m_manager->registry();
    for (auto it = registry.cbegin(); it != registry.cend(); ++it) {
        // The registry holds weak references. The strong one taken here keeps the object alive
        // while it is tested, and m_curves and m_indexes then keep the bearers alive for undo.
        const PdmSharedBaseObject object = it.value().toStrongRef();
        if (const PdmSharedCurve curve = pdmCast<PdmCurve>(object)) {
            // The comparison is by pointer, so only bearers of this very semantic are collected,
            // not those of one with the same name.
            if (curve->semantic() == m_semantic)
                m_curves << curve;
        } else if (const PdmSharedIndex index = pdmCast<PdmIndex>(object)) {
            if (index->semantic() == m_semantic)
                m_indexes << index;
        }
    }
    // Done after the loop, so no setter runs while the registry is being walked, and before the
    // removal, so no bearer still refers to the semantic when it goes.
    setBearersSemantic(PdmSharedSemantic());
    m_applied = m_manager->removeSemantic(m_semantic);
    if (!m_applied)
        setBearersSemantic(m_semantic);
}

// Gives the same semantic, or none when null, to the curves and indexes collected by the
// constructor. The lists are not rebuilt, so a redo reaches exactly the bearers found at
// construction.
void PdmuDelSemanticCommand::setBearersSemantic(const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("PdmuDelSemanticCommand::setBearersSemantic");
    for (const PdmSharedCurve &curve : std::as_const(m_curves))
        curve->setSemantic(semantic);
    for (const PdmSharedIndex &index : std::as_const(m_indexes))
        index->setSemantic(semantic);
}

PdmuDelSemanticCommand::~PdmuDelSemanticCommand()
{
    CALL_STACK_SCOPE("PdmuDelSemanticCommand::~PdmuDelSemanticCommand");
}

void PdmuDelSemanticCommand::undo()
{
    CALL_STACK_SCOPE("PdmuDelSemanticCommand::undo");
    // A refused deletion changed nothing that is still in effect, so there is nothing to undo. A
    // true m_applied also guarantees a manager and a semantic.
    if (!m_applied)
        return;
    // If the semantic cannot be brought back, the children and bearers are left as they are and
    // not tied to an unregistered semantic.
    if (!m_manager->resurrectSemantic(m_semantic))
        return;
    // Removal moved the children up to the father and left the semantic on its own.
    for (const PdmSharedSemantic &child : std::as_const(m_children)) {
        // With father A and semantic S over B and C, the deletion left B and C under A. The loop
        // moves them back under S, and the call after it puts S under A again.
        if (child)
            child->setFather(m_semantic, child);
    }
    m_semantic->setFather(m_father, m_semantic);
    setBearersSemantic(m_semantic);
}

void PdmuDelSemanticCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuDelSemanticCommand::doRedo");
    if (firstTime || !m_applied)
        return;
    // Same order as in the constructor: bearers first, then the semantic.
    setBearersSemantic(PdmSharedSemantic());
    m_manager->removeSemantic(m_semantic);
}

// Property commands: the refusals of the setters are the semantic's own and leave it as it is.

// SetName

PdmuUpdSemanticPropertiesCommand::SetName::SetName(const PdmSharedSemantic &semantic,
                                                   const QString &name, PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QString(), semantic, name, [](const PdmSharedSemantic &t) { return t->name(); },
          [](const PdmSharedSemantic &t, const QString &v) { t->setName(v); },
          PdmuApplyWhen::OnBuild, parent)
{
    // The getter supplies the value that undo goes back to and the setter writes both old and new.
    // The other commands based on PdmuSetPropertyCommand in this group follow the same pattern.
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetName::SetName");
}

// SetDescription

PdmuUpdSemanticPropertiesCommand::SetDescription::SetDescription(const PdmSharedSemantic &semantic,
                                                                 const QString &description,
                                                                 PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QString(), semantic, description,
          [](const PdmSharedSemantic &t) { return t->description(); },
          [](const PdmSharedSemantic &t, const QString &v) { t->setDescription(v); },
          PdmuApplyWhen::OnBuild, parent)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetDescription::SetDescription");
}

// SetSystemUseOnly

PdmuUpdSemanticPropertiesCommand::SetSystemUseOnly::SetSystemUseOnly(
    const PdmSharedSemantic &semantic, bool flag, PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QString(), semantic, flag, [](const PdmSharedSemantic &t) { return t->systemUseOnly(); },
          [](const PdmSharedSemantic &t, const bool &v) { t->setSystemUseOnly(v); },
          PdmuApplyWhen::OnBuild, parent)
{
    // The setter takes the flag by const reference although it is a bool, the same form that the
    // other setters use for their value type.
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetSystemUseOnly::SetSystemUseOnly");
}

// SetCreatedByUser

PdmuUpdSemanticPropertiesCommand::SetCreatedByUser::SetCreatedByUser(
    const PdmSharedSemantic &semantic, bool flag, PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QString(), semantic, flag, [](const PdmSharedSemantic &t) { return t->createdByUser(); },
          [](const PdmSharedSemantic &t, const bool &v) { t->setCreatedByUser(v); },
          PdmuApplyWhen::OnBuild, parent)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetCreatedByUser::SetCreatedByUser");
}

// SetDataType

PdmuUpdSemanticPropertiesCommand::SetDataType::SetDataType(const PdmSharedSemantic &semantic,
                                                           int dataType, PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QString(), semantic, dataType, [](const PdmSharedSemantic &t) { return t->dataType(); },
          [](const PdmSharedSemantic &t, const int &v) { t->setDataType(v); },
          PdmuApplyWhen::OnBuild, parent)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetDataType::SetDataType");
}

// SetUnitCategory

PdmuUpdSemanticPropertiesCommand::SetUnitCategory::SetUnitCategory(
    const PdmSharedSemantic &semantic, const QString &category, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_semantic(semantic),
      m_newCategory(category)
{
    // Reads category and default unit before changing the category. Reading the unit afterwards
    // could save a value that already belongs to the new category.
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetUnitCategory::SetUnitCategory");
    if (!m_semantic)
        return;
    m_oldCategory = m_semantic->unitCategory();
    m_oldDefaultUnit = m_semantic->defaultUnit();
    m_semantic->setUnitCategory(m_newCategory);
}

PdmuUpdSemanticPropertiesCommand::SetUnitCategory::~SetUnitCategory()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetUnitCategory::~SetUnitCategory");
}

void PdmuUpdSemanticPropertiesCommand::SetUnitCategory::undo()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetUnitCategory::undo");
    if (!m_semantic)
        return;
    // Category first, unit second: whatever setting the category does to the default unit is then
    // overwritten by the saved one. In the other order the unit could be lost again.
    m_semantic->setUnitCategory(m_oldCategory);
    m_semantic->setDefaultUnit(m_oldDefaultUnit);
}

void PdmuUpdSemanticPropertiesCommand::SetUnitCategory::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetUnitCategory::doRedo");
    if (firstTime || !m_semantic)
        return;
    // Only the category is set, as in the constructor, so the default unit ends up as the
    // semantic's own setter leaves it, on the first run and on a redo alike.
    m_semantic->setUnitCategory(m_newCategory);
}

// SetDefaultUnit

PdmuUpdSemanticPropertiesCommand::SetDefaultUnit::SetDefaultUnit(const PdmSharedSemantic &semantic,
                                                                 const Unit &unit,
                                                                 PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QString(), semantic, unit, [](const PdmSharedSemantic &t) { return t->defaultUnit(); },
          [](const PdmSharedSemantic &t, const Unit &v) { t->setDefaultUnit(v); },
          PdmuApplyWhen::OnBuild, parent)
{
    // Changes the unit alone and leaves the category as it is. SetUnitCategory is the command that
    // restores both.
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetDefaultUnit::SetDefaultUnit");
}

// SetMnemOptions

PdmuUpdSemanticPropertiesCommand::SetMnemOptions::SetMnemOptions(const PdmSharedSemantic &semantic,
                                                                 const QStringList &mnemonics,
                                                                 PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QString(), semantic, mnemonics,
          [](const PdmSharedSemantic &t) { return t->mnemOptions(); },
          [](const PdmSharedSemantic &t, const QStringList &v) { t->setMnemOptions(v); },
          PdmuApplyWhen::OnBuild, parent)
{
    // The list of mnemonics is replaced as a whole; to add one, a caller passes the full new list.
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetMnemOptions::SetMnemOptions");
}

// SetUnitAdjustScript

PdmuUpdSemanticPropertiesCommand::SetUnitAdjustScript::SetUnitAdjustScript(
    const PdmSharedSemantic &semantic, const QString &script, PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QString(), semantic, script,
          [](const PdmSharedSemantic &t) { return t->unitAdjustScript(); },
          [](const PdmSharedSemantic &t, const QString &v) { t->setUnitAdjustScript(v); },
          PdmuApplyWhen::OnBuild, parent)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetUnitAdjustScript::SetUnitAdjustScript");
}

// SetFather

PdmuUpdSemanticPropertiesCommand::SetFather::SetFather(const PdmSharedSemantic &semantic,
                                                       const PdmSharedSemantic &father,
                                                       PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QString(), semantic, father, [](const PdmSharedSemantic &t) { return t->father(); },
          [](const PdmSharedSemantic &t, const PdmSharedSemantic &v) { t->setFather(v, t); },
          PdmuApplyWhen::OnBuild, parent)
{
    // The setter swaps its arguments: setFather expects the new father first and then the
    // semantic's own shared pointer. Undo uses the same call with the former father.
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetFather::SetFather");
}
