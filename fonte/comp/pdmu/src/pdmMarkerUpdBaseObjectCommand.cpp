/*
 * Undo steps that edit one entry of a marker or layer catalogue, or open and close an edit of
 * several entries. The type and name steps make their edit in the constructor and keep the
 * manager's answer in m_applied; undo() and later redos pass through revert() and reapply() only
 * when it is true. The steps for description, style and attribute map hand a getter and a setter
 * to a shared property command instead. Those given a key apply while built, while those given a
 * name look the object up at each access and apply on redo.
 */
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
    // The text of a step under a parent would be lost behind the parent's own, so none is passed
    // on.
    if (parent)
        return QString();
    // Without a manager the kind of catalogue is unknown, and the layer text is the fallback.
    return manager && !manager->isLayerManager() ? marker : layer;
}

} // namespace

// ---- RefusableEdit

RefusableEdit::RefusableEdit(const QString &text, PdmMarkerManagerBase *manager, const QString &key,
                             const QString &value, PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(text, parent, widget, 0), m_manager(manager), m_key(key), m_value(value)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::RefusableEdit::RefusableEdit");
}

RefusableEdit::~RefusableEdit()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::RefusableEdit::~RefusableEdit");
}

void RefusableEdit::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::RefusableEdit::doRedo");
    // The derived constructor has already made the edit when the step is first pushed, so the
    // first redo must not repeat it. m_applied is not changed here or in undo(), so the two can
    // alternate any number of times.
    if (!firstTime && m_applied && m_manager)
        reapply();
}

void RefusableEdit::undo()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::RefusableEdit::undo");
    // An edit the manager refused left nothing to take back; reverting it could damage what was
    // there before.
    if (m_applied && m_manager)
        revert();
}

// ---- AddType

AddType::AddType(PdmMarkerManagerBase *manager, const QString &key, const QString &type, PdmuUndoCommand *parent,
                 QObject *widget)
    : RefusableEdit(pdmuMarkerOrLayerText(manager, parent, tr("Adição de tipo em um marcador"),
                                          tr("Adição de tipo em uma camada")),
                    manager, key, type, parent, widget)
{
    // The edit has to run in this body: a virtual call made from the RefusableEdit constructor
    // would not reach AddType. With "A" already present, adding " A " is trimmed for the test,
    // addType() is not called, and the undo leaves the "A" alone.
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::AddType::AddType");
    // Only a type the object lacked is taken away again by the undo.
    if (m_manager && !m_manager->hasType(key, type.trimmed()))
        m_applied = m_manager->addType(key, type);
}

void AddType::reapply()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::AddType::reapply");
    // The text goes in as it was given, exactly as in the constructor.
    m_manager->addType(m_key, m_value);
}

void AddType::revert()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::AddType::revert");
    // Trimmed, to match the form in which the constructor asked whether the object had the type.
    m_manager->removeType(m_key, m_value.trimmed());
}

// ---- RemoveType

RemoveType::RemoveType(PdmMarkerManagerBase *manager, const QString &key, const QString &type,
                       PdmuUndoCommand *parent, QObject *widget)
    : RefusableEdit(pdmuMarkerOrLayerText(manager, parent, tr("Remoção de tipo em um marcador"),
                                          tr("Remoção de tipo em uma camada")),
                    manager, key, type, parent, widget)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::RemoveType::RemoveType");
    if (!m_manager)
        return;
    // Copied before the removal, because the place of the type in the list cannot be found
    // afterwards; revert() needs it.
    m_typesBefore = m_manager->types(key);
    m_applied = m_manager->removeType(key, type);
}

void RemoveType::reapply()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::RemoveType::reapply");
    m_manager->removeType(m_key, m_value);
}

void RemoveType::revert()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::RemoveType::revert");
    // The type comes back at the end of the list, whatever its place was; the loop below then
    // repairs the order.
    m_manager->addType(m_key, m_value);
    // The types that stood after it go to the end again behind it, so the stored list is the
    // one before the command.
    const int at = int(m_typesBefore.indexOf(m_value.trimmed()));
    // With A, B, C, D before and B removed, the line above gives A, C, D, B. The loop starts at
    // index 2: moving C gives A, D, B, C and moving D gives A, B, C, D. A type that stood last
    // needs no turn, and one not found in the old list (at is -1) stays at the end.
    for (int i = at + 1; at >= 0 && i < m_typesBefore.size(); ++i) {
        // Removing first is what moves the type: it leaves its old place and is added again behind
        // the others.
        m_manager->removeType(m_key, m_typesBefore.at(i));
        m_manager->addType(m_key, m_typesBefore.at(i));
    }
}

// ---- SetName

SetName::SetName(PdmMarkerManagerBase *manager, const QString &key, const QString &name, PdmuUndoCommand *parent,
                 QObject *widget)
    : RefusableEdit(pdmuMarkerOrLayerText(manager, parent, tr("Alteração do nome de um marcador"),
                                          tr("Alteração do nome de uma camada")),
                    manager, key, name.trimmed(), parent, widget)
{
    // The base already holds the trimmed name, so m_value is the very text the manager is asked to
    // set and a redo restores.
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetName::SetName");
    if (!m_manager)
        return;
    // Must be read before setName() replaces it, or the undo would have only the new name.
    m_previous = m_manager->name(key);
    // The manager may refuse the name; m_applied is then false and neither undo nor redo touches
    // the object.
    m_applied = m_manager->setName(key, m_value);
}

void SetName::reapply()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetName::reapply");
    // The name was accepted once, so redo puts it back with restoreName() and does not ask for
    // acceptance again. Both directions find the object by m_key, so the key must not change with
    // the name.
    m_manager->restoreName(m_key, m_value);
}

void SetName::revert()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetName::revert");
    m_manager->restoreName(m_key, m_previous);
}

// ---- SetDescription, SetStyle, SetStyleByName, SetDescriptionByName

SetDescription::SetDescription(PdmMarkerManagerBase *manager, const QString &key, const QString &description,
                               PdmuUndoCommand *parent, QObject *widget)
    : TextPropertyEdit(
          pdmuMarkerOrLayerText(manager, parent, tr("Alteração da descrição de um marcador"),
                                tr("Alteração da descrição de uma camada")),
          PdmuCatalogueEntry{manager, key}, description,
          [](const PdmuCatalogueEntry &e) { return e.manager->description(e.id); },
          [](const PdmuCatalogueEntry &e, const QString &v) { e.manager->setDescription(e.id, v); },
          PdmuApplyWhen::OnBuild, parent, widget)
{
    // Both lambdas reach the object through the manager and the key, so the step holds no pointer
    // to the object itself.
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetDescription::SetDescription");
}

// The same scheme as SetDescription, with the style held as text: the old value is the text read
// from the manager, and undo hands it to the same setter.
SetStyle::SetStyle(PdmMarkerManagerBase *manager, const QString &key, const QString &styleText,
                   PdmuUndoCommand *parent, QObject *widget)
    : TextPropertyEdit(
          pdmuMarkerOrLayerText(manager, parent, tr("Alteração do estilo de um marcador"),
                                tr("Alteração do estilo de uma camada")),
          PdmuCatalogueEntry{manager, key}, styleText,
          [](const PdmuCatalogueEntry &e) { return e.manager->styleText(e.id); },
          [](const PdmuCatalogueEntry &e, const QString &v) { e.manager->setStyle(e.id, v); },
          PdmuApplyWhen::OnBuild, parent, widget)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetStyle::SetStyle");
}

// Works on whichever object bears the name at the moment of each read or write, so the object may
// be replaced between an undo and a redo. Applying on redo rather than while built also lets the
// step be built before such an object exists.
SetStyleByName::SetStyleByName(PdmMarkerManagerBase *manager, const QString &name, const QString &styleText,
                               PdmuUndoCommand *parent, QObject *widget)
    : TextPropertyEdit(
          pdmuMarkerOrLayerText(manager, parent, tr("Alteração do estilo de um marcador"),
                                tr("Alteração do estilo de uma camada")),
          PdmuCatalogueEntry{manager, name}, styleText,
          [](const PdmuCatalogueEntry &e) {
              const PdmSharedMarkerBaseObject object = e.manager->objectByName(e.id);
              // With no object of that name the old value reads as the default editor style, which
              // keeps the getter from following a null pointer.
              return object ? object->styleText() : defaultEditorStyleText();
          },
          [](const PdmuCatalogueEntry &e, const QString &v) {
              // Writing to a name that no object bears does nothing.
              if (const PdmSharedMarkerBaseObject object = e.manager->objectByName(e.id))
                  object->setStyle(v);
          },
          PdmuApplyWhen::EveryRedo, parent, widget)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetStyleByName::SetStyleByName");
}

SetDescriptionByName::SetDescriptionByName(PdmMarkerManagerBase *manager, const QString &name,
                                           const QString &description, PdmuUndoCommand *parent, QObject *widget)
    : TextPropertyEdit(
          pdmuMarkerOrLayerText(manager, parent, tr("Alteração da descrição de um marcador"),
                                tr("Alteração da descrição de uma camada")),
          PdmuCatalogueEntry{manager, name}, description,
          [](const PdmuCatalogueEntry &e) {
              const PdmSharedMarkerBaseObject object = e.manager->objectByName(e.id);
              // A missing object reads as an empty description; the setter below likewise skips
              // it.
              return object ? object->description() : QString();
          },
          [](const PdmuCatalogueEntry &e, const QString &v) {
              if (const PdmSharedMarkerBaseObject object = e.manager->objectByName(e.id))
                  object->setDescription(v);
          },
          PdmuApplyWhen::EveryRedo, parent, widget)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::SetDescriptionByName::SetDescriptionByName");
}

// ---- ObjectsEditionBracket, BeginObjectsEdition, EndObjectsEdition

ObjectsEditionBracket::ObjectsEditionBracket(const QString &text, PdmMarkerManagerBase *manager, bool opens,
                                             PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(text, parent, widget, 0), m_manager(manager), m_opens(opens)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::ObjectsEditionBracket::ObjectsEditionBracket");
    // Runs while the step is built, so edits built after a Begin step already lie inside the open
    // edition.
    bracket(m_opens);
}

ObjectsEditionBracket::~ObjectsEditionBracket()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::ObjectsEditionBracket::~ObjectsEditionBracket");
}

void ObjectsEditionBracket::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::ObjectsEditionBracket::doRedo");
    // The constructor made this call once; repeating it on the first redo would begin or end the
    // edition twice for one step.
    if (!firstTime)
        bracket(m_opens);
}

void ObjectsEditionBracket::undo()
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::ObjectsEditionBracket::undo");
    // Undo runs backwards through the stack, so it meets the End step first: that reopens the
    // edition, the edits between are undone inside it, and the Begin step then closes it.
    bracket(!m_opens);
}

void ObjectsEditionBracket::bracket(bool open)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::ObjectsEditionBracket::bracket");
    if (!m_manager)
        return;
    if (open)
        m_manager->beginObjectsEdition();
    else
        m_manager->endObjectsEdition();
}

BeginObjectsEdition::BeginObjectsEdition(PdmMarkerManagerBase *manager, PdmuUndoCommand *parent, QObject *widget)
    : ObjectsEditionBracket(QCoreApplication::translate("QObject", "Começo de uma edição de vários objetos"),
                            manager, true, parent, widget)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::BeginObjectsEdition::BeginObjectsEdition");
}

// Belongs after a BeginObjectsEdition on the same manager, with the edits between them; a lone
// step would leave the begin and end calls unbalanced.
EndObjectsEdition::EndObjectsEdition(PdmMarkerManagerBase *manager, PdmuUndoCommand *parent, QObject *widget)
    : ObjectsEditionBracket(QCoreApplication::translate("QObject", "Término de uma ediçao de vários objetos"),
                            manager, false, parent, widget)
{
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::EndObjectsEdition::EndObjectsEdition");
}

// ---- DefineDataMap

DefineDataMap::DefineDataMap(PdmSharedMarkerBaseObject object, const QMap<QString, QString> &attributes,
                             PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QString(), object, attributes,
          [](const PdmSharedMarkerBaseObject &o) { return o->attributeMap(); },
          [](const PdmSharedMarkerBaseObject &o, const QMap<QString, QString> &v) { o->setAttributeMap(v); },
          PdmuApplyWhen::OnBuild, parent)
{
    // Takes the object itself, with no manager or key, so it need not be found in a catalogue. Old
    // and new values are whole maps, not single entries.
    CALL_STACK_SCOPE("PdmMarkerUpdBaseObjectCommand::DefineDataMap::DefineDataMap");
}

} // namespace PdmMarkerUpdBaseObjectCommand
