#include "pdmMarkerUpdBaseObjectCommand.h"

#include "callStack.h"
#include "pdmMarkerBaseObject.h"
#include "pdmStyleTextEvaluator.h"

#include <QCoreApplication>

namespace PdmMarkerUpdBaseObjectCommand {

namespace {

// The marker text for the marker catalogue, the layer text for any other; empty under a parent.
QString pdmuMarkerOrLayerText(const PdmMarkerManagerBase *manager, PdmuUndoCommand *parent, const QString &marker,
                              const QString &layer)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::pdmuMarkerOrLayerText");
    if (parent)
        return QString();
    return manager && !manager->isLayerManager() ? marker : layer;
}

} // namespace

// ---- AddType

AddType::AddType(PdmMarkerManagerBase *manager, const QString &key, const QString &type, PdmuUndoCommand *parent,
                 QObject *widget)
    : PdmuUndoCommand(pdmuMarkerOrLayerText(manager, parent, tr("Adição de tipo em um marcador"),
                                            tr("Adição de tipo em uma camada")),
                      parent, widget, 0),
      m_manager(manager),
      m_key(key),
      m_type(type)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::AddType::AddType");
    // Only a type the object lacked is taken away again by the undo.
    if (m_manager && !m_manager->hasType(key, type.trimmed()))
        m_added = m_manager->addType(key, type);
}

AddType::~AddType()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::AddType::~AddType");
}

void AddType::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::AddType::doRedo");
    if (!firstTime && m_added && m_manager)
        m_manager->addType(m_key, m_type);
}

void AddType::undo()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::AddType::undo");
    if (m_added && m_manager)
        m_manager->removeType(m_key, m_type.trimmed());
}

// ---- RemoveType

RemoveType::RemoveType(PdmMarkerManagerBase *manager, const QString &key, const QString &type,
                       PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(pdmuMarkerOrLayerText(manager, parent, tr("Remoção de tipo em um marcador"),
                                            tr("Remoção de tipo em uma camada")),
                      parent, widget, 0),
      m_manager(manager),
      m_key(key),
      m_type(type)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::RemoveType::RemoveType");
    if (!m_manager)
        return;
    m_typesBefore = m_manager->types(key);
    m_removed = m_manager->removeType(key, type);
}

RemoveType::~RemoveType()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::RemoveType::~RemoveType");
}

void RemoveType::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::RemoveType::doRedo");
    if (!firstTime && m_removed && m_manager)
        m_manager->removeType(m_key, m_type);
}

void RemoveType::undo()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::RemoveType::undo");
    if (!m_removed || !m_manager)
        return;
    m_manager->addType(m_key, m_type);
    // The types that stood after it go to the end again behind it, so the stored list is the
    // one before the command.
    const int at = int(m_typesBefore.indexOf(m_type.trimmed()));
    for (int i = at + 1; at >= 0 && i < m_typesBefore.size(); ++i) {
        m_manager->removeType(m_key, m_typesBefore.at(i));
        m_manager->addType(m_key, m_typesBefore.at(i));
    }
}

// ---- SetName

SetName::SetName(PdmMarkerManagerBase *manager, const QString &key, const QString &name, PdmuUndoCommand *parent,
                 QObject *widget)
    : PdmuUndoCommand(pdmuMarkerOrLayerText(manager, parent, tr("Alteração do nome de um marcador"),
                                            tr("Alteração do nome de uma camada")),
                      parent, widget, 0),
      m_manager(manager),
      m_key(key),
      m_name(name.trimmed())
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetName::SetName");
    if (!m_manager)
        return;
    m_previous = m_manager->name(key);
    m_applied = m_manager->setName(key, m_name);
}

SetName::~SetName()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetName::~SetName");
}

void SetName::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetName::doRedo");
    if (!firstTime && m_applied && m_manager)
        m_manager->restoreName(m_key, m_name);
}

void SetName::undo()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetName::undo");
    if (m_applied && m_manager)
        m_manager->restoreName(m_key, m_previous);
}

// ---- PropertyEdit, SetDescription, SetStyle

PropertyEdit::PropertyEdit(const QString &text, PdmMarkerManagerBase *manager, const QString &key,
                           const QString &value, PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(text, parent, widget, 0), m_manager(manager), m_key(key), m_value(value)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::PropertyEdit::PropertyEdit");
}

PropertyEdit::~PropertyEdit()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::PropertyEdit::~PropertyEdit");
}

void PropertyEdit::apply(const QString &previous)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::PropertyEdit::apply");
    m_previous = previous;
    if (m_manager)
        write(m_value);
}

void PropertyEdit::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::PropertyEdit::doRedo");
    if (!firstTime && m_manager)
        write(m_value);
}

void PropertyEdit::undo()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::PropertyEdit::undo");
    if (m_manager)
        write(m_previous);
}

SetDescription::SetDescription(PdmMarkerManagerBase *manager, const QString &key, const QString &description,
                               PdmuUndoCommand *parent, QObject *widget)
    : PropertyEdit(pdmuMarkerOrLayerText(manager, parent, tr("Alteração da descrição de um marcador"),
                                         tr("Alteração da descrição de uma camada")),
                   manager, key, description, parent, widget)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetDescription::SetDescription");
    apply(manager ? manager->description(key) : QString());
}

void SetDescription::write(const QString &value)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetDescription::write");
    m_manager->setDescription(m_key, value);
}

SetStyle::SetStyle(PdmMarkerManagerBase *manager, const QString &key, const QString &styleText,
                   PdmuUndoCommand *parent, QObject *widget)
    : PropertyEdit(pdmuMarkerOrLayerText(manager, parent, tr("Alteração do estilo de um marcador"),
                                         tr("Alteração do estilo de uma camada")),
                   manager, key, styleText, parent, widget)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetStyle::SetStyle");
    apply(manager ? manager->styleText(key) : QString());
}

void SetStyle::write(const QString &value)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetStyle::write");
    m_manager->setStyle(m_key, value);
}

// ---- PropertyEditByName, SetStyleByName, SetDescriptionByName

PropertyEditByName::PropertyEditByName(const QString &text, PdmMarkerManagerBase *manager, const QString &name,
                                       const QString &value, PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(text, parent, widget, 0), m_manager(manager), m_name(name), m_value(value)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::PropertyEditByName::PropertyEditByName");
}

PropertyEditByName::~PropertyEditByName()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::PropertyEditByName::~PropertyEditByName");
}

void PropertyEditByName::redo()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::PropertyEditByName::redo");
    if (m_manager) {
        if (const PdmSharedMarkerBaseObject object = m_manager->objectByName(m_name))
            write(object, m_value);
    }
}

void PropertyEditByName::undo()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::PropertyEditByName::undo");
    if (m_manager) {
        if (const PdmSharedMarkerBaseObject object = m_manager->objectByName(m_name))
            write(object, m_previous);
    }
}

SetStyleByName::SetStyleByName(PdmMarkerManagerBase *manager, const QString &name, const QString &styleText,
                               PdmuUndoCommand *parent, QObject *widget)
    : PropertyEditByName(pdmuMarkerOrLayerText(manager, parent, tr("Alteração do estilo de um marcador"),
                                               tr("Alteração do estilo de uma camada")),
                         manager, name, styleText, parent, widget)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetStyleByName::SetStyleByName");
    const PdmSharedMarkerBaseObject object = manager ? manager->objectByName(name) : PdmSharedMarkerBaseObject();
    m_previous = object ? object->styleText() : defaultEditorStyleText();
}

void SetStyleByName::write(const PdmSharedMarkerBaseObject &object, const QString &value)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetStyleByName::write");
    object->setStyle(value);
}

SetDescriptionByName::SetDescriptionByName(PdmMarkerManagerBase *manager, const QString &name,
                                           const QString &description, PdmuUndoCommand *parent, QObject *widget)
    : PropertyEditByName(pdmuMarkerOrLayerText(manager, parent, tr("Alteração da descrição de um marcador"),
                                               tr("Alteração da descrição de uma camada")),
                         manager, name, description, parent, widget)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetDescriptionByName::SetDescriptionByName");
    const PdmSharedMarkerBaseObject object = manager ? manager->objectByName(name) : PdmSharedMarkerBaseObject();
    if (object)
        m_previous = object->description();
}

void SetDescriptionByName::write(const PdmSharedMarkerBaseObject &object, const QString &value)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetDescriptionByName::write");
    object->setDescription(value);
}

// ---- BeginObjectsEdition, EndObjectsEdition

BeginObjectsEdition::BeginObjectsEdition(PdmMarkerManagerBase *manager, PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Começo de uma edição de vários objetos"), parent,
                      widget, 0),
      m_manager(manager)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::BeginObjectsEdition::BeginObjectsEdition");
    if (m_manager)
        m_manager->beginObjectsEdition();
}

BeginObjectsEdition::~BeginObjectsEdition()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::BeginObjectsEdition::~BeginObjectsEdition");
}

void BeginObjectsEdition::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::BeginObjectsEdition::doRedo");
    if (!firstTime && m_manager)
        m_manager->beginObjectsEdition();
}

void BeginObjectsEdition::undo()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::BeginObjectsEdition::undo");
    if (m_manager)
        m_manager->endObjectsEdition();
}

EndObjectsEdition::EndObjectsEdition(PdmMarkerManagerBase *manager, PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Término de uma ediçao de vários objetos"), parent,
                      widget, 0),
      m_manager(manager)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::EndObjectsEdition::EndObjectsEdition");
    if (m_manager)
        m_manager->endObjectsEdition();
}

EndObjectsEdition::~EndObjectsEdition()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::EndObjectsEdition::~EndObjectsEdition");
}

void EndObjectsEdition::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::EndObjectsEdition::doRedo");
    if (!firstTime && m_manager)
        m_manager->endObjectsEdition();
}

void EndObjectsEdition::undo()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::EndObjectsEdition::undo");
    if (m_manager)
        m_manager->beginObjectsEdition();
}

// ---- DefineDataMap

DefineDataMap::DefineDataMap(PdmSharedMarkerBaseObject object, const QMap<QString, QString> &attributes,
                             PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0), m_object(object), m_attributes(attributes)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::DefineDataMap::DefineDataMap");
    if (!m_object)
        return;
    m_previous = m_object->attributeMap();
    m_object->setAttributeMap(m_attributes);
}

DefineDataMap::~DefineDataMap()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::DefineDataMap::~DefineDataMap");
}

void DefineDataMap::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::DefineDataMap::doRedo");
    if (!firstTime && m_object)
        m_object->setAttributeMap(m_attributes);
}

void DefineDataMap::undo()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::DefineDataMap::undo");
    if (m_object)
        m_object->setAttributeMap(m_previous);
}

} // namespace PdmMarkerUpdBaseObjectCommand
