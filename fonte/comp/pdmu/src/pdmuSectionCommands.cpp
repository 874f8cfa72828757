/*
 * Undoable changes to a section's description, style and vertex list. Each change is made while
 * the command is being constructed, so the first redo has nothing left to do. Description and
 * vertices pass a getter and a setter to PdmuSetPropertyCommand. The style is an object attribute
 * that may be absent, so it has its own undo and redo.
 */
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
                                             const QString &description, PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QCoreApplication::translate("QObject", "Atualização na descrição"), section, description,
          [](const PdmSharedSection &t) { return t->description(); },
          [](const PdmSharedSection &t, const QString &v) { t->setDescription(v); },
          PdmuApplyWhen::OnBuild, parent)
{
    // The text is translated in the "QObject" context, so its translation must be filed there and
    // not under the class name.
    CALL_STACK_SCOPE("PdmuUpdSectionPropertiesCommand::SetSectionDescription::SetSectionDescription");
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
    // Tells an absent style from an empty one. Both read as an empty string, and undo must remove
    // the attribute in the first case and write it back in the second. It has to be read before
    // the new style is added below.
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
    // The constructor has already written the style, so only a redo after an undo writes it again.
    if (!firstTime && m_section)
        m_section->addObjectAttribute(QLatin1String(pdmuSectionCommandsStyleKey), m_newStyle);
}

// ---- SetSectionVertexList

SetSectionVertexList::SetSectionVertexList(const PdmSharedSection &section,
                                           const PdmSectionVertexList &vertices,
                                           PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QCoreApplication::translate("QObject", "Atualização na lista de vértices"), section,
          vertices, [](const PdmSharedSection &t) { return t->vertices(); },
          [](const PdmSharedSection &t, const PdmSectionVertexList &v) { t->setVertexList(v); },
          PdmuApplyWhen::OnBuild, parent)
{
    // The whole list is the property: undo puts back the former list as one value, not vertex by
    // vertex.
    CALL_STACK_SCOPE("PdmuUpdSectionPropertiesCommand::SetSectionVertexList::SetSectionVertexList");
}

} // namespace PdmuUpdSectionPropertiesCommand
