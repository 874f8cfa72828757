#include "pdmuObjectAttributeCommands.h"

#include "callStack.h"
#include "pdmObject.h"

namespace {

int pdmuObjectAttributeCommandsTag(const PdmSharedBaseObject &object)
{
    return object ? pdmuWorkingCopyTag(object->id().value()) : 0;
}

} // namespace

PdmuAddObjectAttributeCommand::PdmuAddObjectAttributeCommand(const PdmSharedBaseObject &object,
                                                             const QString &name,
                                                             const QVariant &value,
                                                             PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, pdmuObjectAttributeCommandsTag(object)),
      m_object(object),
      m_name(name),
      m_newValue(value)
{
    CALL_STACK_SCOPE("PdmuAddObjectAttributeCommand::PdmuAddObjectAttributeCommand");
    if (!m_object)
        return;
    m_existed = m_object->hasObjectAttribute(m_name);
    if (m_existed)
        m_oldValue = m_object->objectAttribute(m_name);
    m_object->addObjectAttribute(m_name, m_newValue);
}

PdmuAddObjectAttributeCommand::~PdmuAddObjectAttributeCommand()
{
    CALL_STACK_SCOPE("PdmuAddObjectAttributeCommand::~PdmuAddObjectAttributeCommand");
}

void PdmuAddObjectAttributeCommand::undo()
{
    CALL_STACK_SCOPE("PdmuAddObjectAttributeCommand::undo");
    if (!m_object)
        return;
    if (m_existed)
        m_object->addObjectAttribute(m_name, m_oldValue);
    else
        m_object->removeObjectAttribute(m_name);
}

void PdmuAddObjectAttributeCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuAddObjectAttributeCommand::doRedo");
    if (firstTime || !m_object)
        return;
    m_object->addObjectAttribute(m_name, m_newValue);
}

PdmuDelObjectAttributeCommand::PdmuDelObjectAttributeCommand(const PdmSharedBaseObject &object,
                                                             const QString &name,
                                                             PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, pdmuObjectAttributeCommandsTag(object)),
      m_object(object),
      m_name(name)
{
    CALL_STACK_SCOPE("PdmuDelObjectAttributeCommand::PdmuDelObjectAttributeCommand");
    if (!m_object)
        return;
    m_existed = m_object->hasObjectAttribute(m_name);
    m_oldValue = m_object->objectAttribute(m_name);
    m_object->removeObjectAttribute(m_name);
}

PdmuDelObjectAttributeCommand::~PdmuDelObjectAttributeCommand()
{
    CALL_STACK_SCOPE("PdmuDelObjectAttributeCommand::~PdmuDelObjectAttributeCommand");
}

void PdmuDelObjectAttributeCommand::undo()
{
    CALL_STACK_SCOPE("PdmuDelObjectAttributeCommand::undo");
    // An attribute that was absent stays absent, rather than coming back with no value.
    if (m_object && m_existed)
        m_object->addObjectAttribute(m_name, m_oldValue);
}

void PdmuDelObjectAttributeCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuDelObjectAttributeCommand::doRedo");
    if (firstTime || !m_object)
        return;
    m_object->removeObjectAttribute(m_name);
}
