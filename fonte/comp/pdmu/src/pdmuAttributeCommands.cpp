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
    : PdmuSetPropertyCommand(
          QObject::tr("Modificação no nome de um atributo"), attribute, name,
          [](const PdmSharedAttribute &t) { return t->name(); },
          [](const PdmSharedAttribute &t, const QString &v) { t->setName(v); },
          PdmuApplyWhen::OnBuild, parent)
{
    CALL_STACK_SCOPE("PdmuUpdAttrPropertiesCommand::SetName::SetName");
}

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
