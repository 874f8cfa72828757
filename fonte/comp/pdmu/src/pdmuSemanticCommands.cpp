#include "pdmuSemanticCommands.h"

#include "callStack.h"
#include "pdmDataManager.h"

// PdmuAddSemanticCommand

PdmuAddSemanticCommand::PdmuAddSemanticCommand(PdmDataManager *manager,
                                               const PdmSharedSemantic &semantic,
                                               PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_manager(manager),
      m_semantic(semantic),
      m_father(semantic ? semantic->father() : PdmSharedSemantic())
{
    CALL_STACK_SCOPE("PdmuAddSemanticCommand::PdmuAddSemanticCommand");
}

PdmuAddSemanticCommand::~PdmuAddSemanticCommand()
{
    CALL_STACK_SCOPE("PdmuAddSemanticCommand::~PdmuAddSemanticCommand");
}

void PdmuAddSemanticCommand::undo()
{
    CALL_STACK_SCOPE("PdmuAddSemanticCommand::undo");
    if (m_manager && m_semantic)
        m_removed = m_manager->removeSemantic(m_semantic);
}

void PdmuAddSemanticCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuAddSemanticCommand::doRedo");
    if (firstTime || !m_removed)
        return;
    m_removed = false;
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
    CALL_STACK_SCOPE("PdmuDelSemanticCommand::PdmuDelSemanticCommand");
    if (!m_manager || !m_semantic)
        return;
    m_father = m_semantic->father();
    m_children = m_semantic->children();
    m_applied = m_manager->removeSemantic(m_semantic);
}

PdmuDelSemanticCommand::~PdmuDelSemanticCommand()
{
    CALL_STACK_SCOPE("PdmuDelSemanticCommand::~PdmuDelSemanticCommand");
}

void PdmuDelSemanticCommand::undo()
{
    CALL_STACK_SCOPE("PdmuDelSemanticCommand::undo");
    if (!m_applied)
        return;
    if (!m_manager->resurrectSemantic(m_semantic))
        return;
    // Removal moved the children up to the father and left the semantic on its own.
    for (const PdmSharedSemantic &child : std::as_const(m_children)) {
        if (child)
            child->setFather(m_semantic, child);
    }
    m_semantic->setFather(m_father, m_semantic);
}

void PdmuDelSemanticCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuDelSemanticCommand::doRedo");
    if (firstTime || !m_applied)
        return;
    m_manager->removeSemantic(m_semantic);
}

// Property commands: the refusals of the setters are the semantic's own and leave it as it is.

// SetName

PdmuUpdSemanticPropertiesCommand::SetName::SetName(
    const PdmSharedSemantic &semantic, const QString &name, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_semantic(semantic),
      m_newName(name)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetName::SetName");
    if (!m_semantic)
        return;
    m_oldName = m_semantic->name();
    m_semantic->setName(m_newName);
}

PdmuUpdSemanticPropertiesCommand::SetName::~SetName()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetName::~SetName");
}

void PdmuUpdSemanticPropertiesCommand::SetName::undo()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetName::undo");
    if (!m_semantic)
        return;
    m_semantic->setName(m_oldName);
}

void PdmuUpdSemanticPropertiesCommand::SetName::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetName::doRedo");
    if (firstTime || !m_semantic)
        return;
    m_semantic->setName(m_newName);
}

// SetDescription

PdmuUpdSemanticPropertiesCommand::SetDescription::SetDescription(
    const PdmSharedSemantic &semantic, const QString &description, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_semantic(semantic),
      m_newDescription(description)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetDescription::SetDescription");
    if (!m_semantic)
        return;
    m_oldDescription = m_semantic->description();
    m_semantic->setDescription(m_newDescription);
}

PdmuUpdSemanticPropertiesCommand::SetDescription::~SetDescription()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetDescription::~SetDescription");
}

void PdmuUpdSemanticPropertiesCommand::SetDescription::undo()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetDescription::undo");
    if (!m_semantic)
        return;
    m_semantic->setDescription(m_oldDescription);
}

void PdmuUpdSemanticPropertiesCommand::SetDescription::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetDescription::doRedo");
    if (firstTime || !m_semantic)
        return;
    m_semantic->setDescription(m_newDescription);
}

// SetSystemUseOnly

PdmuUpdSemanticPropertiesCommand::SetSystemUseOnly::SetSystemUseOnly(
    const PdmSharedSemantic &semantic, bool flag, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_semantic(semantic),
      m_newFlag(flag)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetSystemUseOnly::SetSystemUseOnly");
    if (!m_semantic)
        return;
    m_oldFlag = m_semantic->systemUseOnly();
    m_semantic->setSystemUseOnly(m_newFlag);
}

PdmuUpdSemanticPropertiesCommand::SetSystemUseOnly::~SetSystemUseOnly()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetSystemUseOnly::~SetSystemUseOnly");
}

void PdmuUpdSemanticPropertiesCommand::SetSystemUseOnly::undo()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetSystemUseOnly::undo");
    if (!m_semantic)
        return;
    m_semantic->setSystemUseOnly(m_oldFlag);
}

void PdmuUpdSemanticPropertiesCommand::SetSystemUseOnly::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetSystemUseOnly::doRedo");
    if (firstTime || !m_semantic)
        return;
    m_semantic->setSystemUseOnly(m_newFlag);
}

// SetCreatedByUser

PdmuUpdSemanticPropertiesCommand::SetCreatedByUser::SetCreatedByUser(
    const PdmSharedSemantic &semantic, bool flag, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_semantic(semantic),
      m_newFlag(flag)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetCreatedByUser::SetCreatedByUser");
    if (!m_semantic)
        return;
    m_oldFlag = m_semantic->createdByUser();
    m_semantic->setCreatedByUser(m_newFlag);
}

PdmuUpdSemanticPropertiesCommand::SetCreatedByUser::~SetCreatedByUser()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetCreatedByUser::~SetCreatedByUser");
}

void PdmuUpdSemanticPropertiesCommand::SetCreatedByUser::undo()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetCreatedByUser::undo");
    if (!m_semantic)
        return;
    m_semantic->setCreatedByUser(m_oldFlag);
}

void PdmuUpdSemanticPropertiesCommand::SetCreatedByUser::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetCreatedByUser::doRedo");
    if (firstTime || !m_semantic)
        return;
    m_semantic->setCreatedByUser(m_newFlag);
}

// SetDataType

PdmuUpdSemanticPropertiesCommand::SetDataType::SetDataType(
    const PdmSharedSemantic &semantic, int dataType, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_semantic(semantic),
      m_newDataType(dataType)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetDataType::SetDataType");
    if (!m_semantic)
        return;
    m_oldDataType = m_semantic->dataType();
    m_semantic->setDataType(m_newDataType);
}

PdmuUpdSemanticPropertiesCommand::SetDataType::~SetDataType()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetDataType::~SetDataType");
}

void PdmuUpdSemanticPropertiesCommand::SetDataType::undo()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetDataType::undo");
    if (!m_semantic)
        return;
    m_semantic->setDataType(m_oldDataType);
}

void PdmuUpdSemanticPropertiesCommand::SetDataType::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetDataType::doRedo");
    if (firstTime || !m_semantic)
        return;
    m_semantic->setDataType(m_newDataType);
}

// SetUnitCategory

PdmuUpdSemanticPropertiesCommand::SetUnitCategory::SetUnitCategory(
    const PdmSharedSemantic &semantic, const QString &category, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_semantic(semantic),
      m_newCategory(category)
{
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
    m_semantic->setUnitCategory(m_oldCategory);
    m_semantic->setDefaultUnit(m_oldDefaultUnit);
}

void PdmuUpdSemanticPropertiesCommand::SetUnitCategory::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetUnitCategory::doRedo");
    if (firstTime || !m_semantic)
        return;
    m_semantic->setUnitCategory(m_newCategory);
}

// SetDefaultUnit

PdmuUpdSemanticPropertiesCommand::SetDefaultUnit::SetDefaultUnit(
    const PdmSharedSemantic &semantic, const Unit &unit, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_semantic(semantic),
      m_newUnit(unit)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetDefaultUnit::SetDefaultUnit");
    if (!m_semantic)
        return;
    m_oldUnit = m_semantic->defaultUnit();
    m_semantic->setDefaultUnit(m_newUnit);
}

PdmuUpdSemanticPropertiesCommand::SetDefaultUnit::~SetDefaultUnit()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetDefaultUnit::~SetDefaultUnit");
}

void PdmuUpdSemanticPropertiesCommand::SetDefaultUnit::undo()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetDefaultUnit::undo");
    if (!m_semantic)
        return;
    m_semantic->setDefaultUnit(m_oldUnit);
}

void PdmuUpdSemanticPropertiesCommand::SetDefaultUnit::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetDefaultUnit::doRedo");
    if (firstTime || !m_semantic)
        return;
    m_semantic->setDefaultUnit(m_newUnit);
}

// SetMnemOptions

PdmuUpdSemanticPropertiesCommand::SetMnemOptions::SetMnemOptions(
    const PdmSharedSemantic &semantic, const QStringList &mnemonics, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_semantic(semantic),
      m_newMnemonics(mnemonics)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetMnemOptions::SetMnemOptions");
    if (!m_semantic)
        return;
    m_oldMnemonics = m_semantic->mnemOptions();
    m_semantic->setMnemOptions(m_newMnemonics);
}

PdmuUpdSemanticPropertiesCommand::SetMnemOptions::~SetMnemOptions()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetMnemOptions::~SetMnemOptions");
}

void PdmuUpdSemanticPropertiesCommand::SetMnemOptions::undo()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetMnemOptions::undo");
    if (!m_semantic)
        return;
    m_semantic->setMnemOptions(m_oldMnemonics);
}

void PdmuUpdSemanticPropertiesCommand::SetMnemOptions::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetMnemOptions::doRedo");
    if (firstTime || !m_semantic)
        return;
    m_semantic->setMnemOptions(m_newMnemonics);
}

// SetUnitAdjustScript

PdmuUpdSemanticPropertiesCommand::SetUnitAdjustScript::SetUnitAdjustScript(
    const PdmSharedSemantic &semantic, const QString &script, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_semantic(semantic),
      m_newScript(script)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetUnitAdjustScript::SetUnitAdjustScript");
    if (!m_semantic)
        return;
    m_oldScript = m_semantic->unitAdjustScript();
    m_semantic->setUnitAdjustScript(m_newScript);
}

PdmuUpdSemanticPropertiesCommand::SetUnitAdjustScript::~SetUnitAdjustScript()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetUnitAdjustScript::~SetUnitAdjustScript");
}

void PdmuUpdSemanticPropertiesCommand::SetUnitAdjustScript::undo()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetUnitAdjustScript::undo");
    if (!m_semantic)
        return;
    m_semantic->setUnitAdjustScript(m_oldScript);
}

void PdmuUpdSemanticPropertiesCommand::SetUnitAdjustScript::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetUnitAdjustScript::doRedo");
    if (firstTime || !m_semantic)
        return;
    m_semantic->setUnitAdjustScript(m_newScript);
}

// SetFather

PdmuUpdSemanticPropertiesCommand::SetFather::SetFather(
    const PdmSharedSemantic &semantic, const PdmSharedSemantic &father, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_semantic(semantic),
      m_newFather(father)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetFather::SetFather");
    if (!m_semantic)
        return;
    m_oldFather = m_semantic->father();
    m_semantic->setFather(m_newFather, m_semantic);
}

PdmuUpdSemanticPropertiesCommand::SetFather::~SetFather()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetFather::~SetFather");
}

void PdmuUpdSemanticPropertiesCommand::SetFather::undo()
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetFather::undo");
    if (!m_semantic)
        return;
    m_semantic->setFather(m_oldFather, m_semantic);
}

void PdmuUpdSemanticPropertiesCommand::SetFather::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdSemanticPropertiesCommand::SetFather::doRedo");
    if (firstTime || !m_semantic)
        return;
    m_semantic->setFather(m_newFather, m_semantic);
}
