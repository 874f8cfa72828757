#include "pdmuSectionCommands.h"

#include "callStack.h"

#include <QCoreApplication>

namespace PdmuUpdSectionPropertiesCommand
{

namespace {
const char *const pdmuSectionCommandsStyleKey = "style";
}

// ---- SetSectionDescription

SetSectionDescription::SetSectionDescription(const PdmSharedSection &section,
                                             const QString &description,
                                             PdmuUndoCommand *parent)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Atualização na descrição"), parent),
      m_section(section),
      m_newText(description)
{
    CALL_STACK_SCOPE("PdmuUpdSectionPropertiesCommand::SetSectionDescription::SetSectionDescription");
    if (!m_section)
        return;
    m_oldText = m_section->description();
    m_section->setDescription(m_newText);
}

SetSectionDescription::~SetSectionDescription()
{
    CALL_STACK_SCOPE("PdmuUpdSectionPropertiesCommand::SetSectionDescription::~SetSectionDescription");
}

void SetSectionDescription::undo()
{
    CALL_STACK_SCOPE("PdmuUpdSectionPropertiesCommand::SetSectionDescription::undo");
    if (m_section)
        m_section->setDescription(m_oldText);
}

void SetSectionDescription::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdSectionPropertiesCommand::SetSectionDescription::doRedo");
    if (!firstTime && m_section)
        m_section->setDescription(m_newText);
}

// ---- SetSectionStyle

SetSectionStyle::SetSectionStyle(const PdmSharedSection &section, const QString &style,
                                 PdmuUndoCommand *parent)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Atualização no estilo"), parent),
      m_section(section),
      m_newStyle(style)
{
    CALL_STACK_SCOPE("PdmuUpdSectionPropertiesCommand::SetSectionStyle::SetSectionStyle");
    if (!m_section)
        return;
    const QString key = QLatin1String(pdmuSectionCommandsStyleKey);
    m_hadStyle = m_section->hasObjectAttribute(key);
    m_oldStyle = m_section->objectAttribute(key).toString();
    m_section->addObjectAttribute(key, m_newStyle);
}

SetSectionStyle::~SetSectionStyle()
{
    CALL_STACK_SCOPE("PdmuUpdSectionPropertiesCommand::SetSectionStyle::~SetSectionStyle");
}

void SetSectionStyle::undo()
{
    CALL_STACK_SCOPE("PdmuUpdSectionPropertiesCommand::SetSectionStyle::undo");
    if (!m_section)
        return;
    const QString key = QLatin1String(pdmuSectionCommandsStyleKey);
    if (m_hadStyle)
        m_section->addObjectAttribute(key, m_oldStyle);
    else
        m_section->removeObjectAttribute(key);
}

void SetSectionStyle::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdSectionPropertiesCommand::SetSectionStyle::doRedo");
    if (!firstTime && m_section)
        m_section->addObjectAttribute(QLatin1String(pdmuSectionCommandsStyleKey), m_newStyle);
}

// ---- SetSectionVertexList

SetSectionVertexList::SetSectionVertexList(const PdmSharedSection &section,
                                           const PdmSectionVertexList &vertices,
                                           PdmuUndoCommand *parent)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Atualização na lista de vértices"),
                      parent),
      m_section(section),
      m_newVertices(vertices)
{
    CALL_STACK_SCOPE("PdmuUpdSectionPropertiesCommand::SetSectionVertexList::SetSectionVertexList");
    if (!m_section)
        return;
    m_oldVertices = m_section->vertices();
    m_section->setVertexList(m_newVertices);
}

SetSectionVertexList::~SetSectionVertexList()
{
    CALL_STACK_SCOPE("PdmuUpdSectionPropertiesCommand::SetSectionVertexList::~SetSectionVertexList");
}

void SetSectionVertexList::undo()
{
    CALL_STACK_SCOPE("PdmuUpdSectionPropertiesCommand::SetSectionVertexList::undo");
    if (m_section)
        m_section->setVertexList(m_oldVertices);
}

void SetSectionVertexList::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdSectionPropertiesCommand::SetSectionVertexList::doRedo");
    if (!firstTime && m_section)
        m_section->setVertexList(m_newVertices);
}

} // namespace PdmuUpdSectionPropertiesCommand
