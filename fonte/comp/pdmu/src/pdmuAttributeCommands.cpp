#include "pdmuAttributeCommands.h"

#include "callStack.h"
#include "pdmDataManager.h"

#include <QObject>

PdmuAddAttributeCommand::PdmuAddAttributeCommand(PdmDataManager *dataManager,
                                                 const PdmSharedAttributeGroup &group,
                                                 const PdmSharedAttribute &attribute,
                                                 PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QObject::tr("Adição de atributo"), parent, widget, 0),
      m_dataManager(dataManager),
      m_group(group),
      m_attribute(attribute)
{
    CALL_STACK_SCOPE("PdmuAddAttributeCommand::PdmuAddAttributeCommand");
    if (!m_group || !m_attribute)
        return;
    // Undo removes by name: it must never take out an attribute this command did not add.
    if (m_group->attribute(m_attribute->name()))
        return;
    m_applied = m_group->addAttribute(m_attribute);
}

PdmuAddAttributeCommand::~PdmuAddAttributeCommand()
{
    CALL_STACK_SCOPE("PdmuAddAttributeCommand::~PdmuAddAttributeCommand");
}

void PdmuAddAttributeCommand::undo()
{
    CALL_STACK_SCOPE("PdmuAddAttributeCommand::undo");
    if (m_applied)
        m_group->removeAttributeObject(m_attribute, m_dataManager);
}

void PdmuAddAttributeCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuAddAttributeCommand::doRedo");
    if (firstTime || !m_applied)
        return;
    if (m_dataManager)
        m_dataManager->resurrectObject(m_attribute, false);
    m_group->addAttribute(m_attribute);
}

PdmuDelAttributeCommand::PdmuDelAttributeCommand(PdmDataManager *dataManager,
                                                 const PdmSharedAttributeGroup &group,
                                                 const PdmSharedAttribute &attribute,
                                                 PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QObject::tr("Remoção de atributo"), parent, widget, 0),
      m_dataManager(dataManager),
      m_group(group),
      m_attribute(attribute)
{
    CALL_STACK_SCOPE("PdmuDelAttributeCommand::PdmuDelAttributeCommand");
    if (!m_group || !m_attribute || m_group->attribute(m_attribute->name()) != m_attribute)
        return;
    m_applied = m_group->removeAttributeObject(m_attribute, m_dataManager);
}

PdmuDelAttributeCommand::~PdmuDelAttributeCommand()
{
    CALL_STACK_SCOPE("PdmuDelAttributeCommand::~PdmuDelAttributeCommand");
}

void PdmuDelAttributeCommand::undo()
{
    CALL_STACK_SCOPE("PdmuDelAttributeCommand::undo");
    if (!m_applied)
        return;
    if (m_dataManager)
        m_dataManager->resurrectObject(m_attribute, false);
    m_group->addAttribute(m_attribute);
}

void PdmuDelAttributeCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuDelAttributeCommand::doRedo");
    if (firstTime || !m_applied)
        return;
    m_group->removeAttributeObject(m_attribute, m_dataManager);
}

PdmuUpdAttrPropertiesCommand::SetName::SetName(const PdmSharedAttribute &attribute,
                                               const QString &name, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QObject::tr("Modificação no nome de um atributo"), parent, nullptr, 0),
      m_attribute(attribute),
      m_oldName(attribute->name()),
      m_newName(name)
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetName::SetName");
    m_attribute->setName(m_newName);
}

PdmuUpdAttrPropertiesCommand::SetName::~SetName()
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetName::~SetName");
}

void PdmuUpdAttrPropertiesCommand::SetName::undo()
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetName::undo");
    m_attribute->setName(m_oldName);
}

void PdmuUpdAttrPropertiesCommand::SetName::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetName::doRedo");
    if (!firstTime)
        m_attribute->setName(m_newName);
}

PdmuUpdAttrPropertiesCommand::SetValue::SetValue(const PdmSharedAttribute &attribute,
                                                 const QVariant &value, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QObject::tr("Modificação no valor de um atributo"), parent, nullptr, 0),
      m_attribute(attribute),
      m_oldValue(attribute->value()),
      m_newValue(value)
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetValue::SetValue");
    m_attribute->setValue(m_newValue);
}

PdmuUpdAttrPropertiesCommand::SetValue::~SetValue()
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetValue::~SetValue");
}

void PdmuUpdAttrPropertiesCommand::SetValue::undo()
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetValue::undo");
    m_attribute->setValue(m_oldValue);
}

void PdmuUpdAttrPropertiesCommand::SetValue::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetValue::doRedo");
    if (!firstTime)
        m_attribute->setValue(m_newValue);
}

PdmuUpdAttrPropertiesCommand::SetDescription::SetDescription(
    const PdmSharedAttribute &attribute, const QString &description, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QObject::tr("Modificação na descrição de um atributo"), parent, nullptr,
                      0),
      m_attribute(attribute),
      m_oldDescription(attribute->description()),
      m_newDescription(description)
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetDescription::SetDescription");
    m_attribute->setDescription(m_newDescription);
}

PdmuUpdAttrPropertiesCommand::SetDescription::~SetDescription()
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetDescription::~SetDescription");
}

void PdmuUpdAttrPropertiesCommand::SetDescription::undo()
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetDescription::undo");
    m_attribute->setDescription(m_oldDescription);
}

void PdmuUpdAttrPropertiesCommand::SetDescription::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetDescription::doRedo");
    if (!firstTime)
        m_attribute->setDescription(m_newDescription);
}

PdmuUpdAttrPropertiesCommand::SetSemantic::SetSemantic(const PdmSharedAttribute &attribute,
                                                       const PdmSharedSemantic &semantic,
                                                       PdmuUndoCommand *parent)
    : PdmuUndoCommand(QObject::tr("Modificação na semântica de um atributo"), parent, nullptr,
                      0),
      m_attribute(attribute),
      m_oldSemantic(attribute->semantic()),
      m_newSemantic(semantic)
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetSemantic::SetSemantic");
    m_attribute->setSemantic(m_newSemantic, false);
}

PdmuUpdAttrPropertiesCommand::SetSemantic::~SetSemantic()
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetSemantic::~SetSemantic");
}

void PdmuUpdAttrPropertiesCommand::SetSemantic::undo()
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetSemantic::undo");
    m_attribute->setSemantic(m_oldSemantic, false);
}

void PdmuUpdAttrPropertiesCommand::SetSemantic::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetSemantic::doRedo");
    if (!firstTime)
        m_attribute->setSemantic(m_newSemantic, false);
}

PdmuUpdAttrPropertiesCommand::SetUnit::SetUnit(const PdmSharedAttribute &attribute,
                                               const Unit &unit, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QObject::tr("Modificação na unidade de um atributo"), parent, nullptr, 0),
      m_attribute(attribute),
      m_oldUnit(attribute->unit()),
      m_newUnit(unit)
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetUnit::SetUnit");
    m_attribute->setUnit(m_newUnit);
}

PdmuUpdAttrPropertiesCommand::SetUnit::~SetUnit()
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetUnit::~SetUnit");
}

void PdmuUpdAttrPropertiesCommand::SetUnit::undo()
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetUnit::undo");
    m_attribute->setUnit(m_oldUnit);
}

void PdmuUpdAttrPropertiesCommand::SetUnit::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetUnit::doRedo");
    if (!firstTime)
        m_attribute->setUnit(m_newUnit);
}
