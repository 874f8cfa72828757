/*
 * Undo step for creating a catalogue object that may already exist. The first redo changes
 * nothing, so the creation must be done and passed to record() by then; record() keeps the key and
 * whether an existing object gained the type. From there undo() removes either the whole object or
 * just the added type, and a later redo brings back the same one of the two. If neither happened,
 * both directions leave the manager untouched.
 */
#include "pdmuCreateCatalogueObjectCommand.h"

#include "callStack.h"
#include "pdmMarkerBaseObject.h"

PdmuCreateCatalogueObjectCommand::PdmuCreateCatalogueObjectCommand(const QString &text, PdmMarkerManagerBase *manager,
                                                                   const QString &name, const QString &type,
                                                                   const QMap<QString, QString> &attributes,
                                                                   PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(text, parent, widget, 0), m_manager(manager), m_name(name), m_type(type), m_attributes(attributes)
{
    CALL_STACK_SCOPE("PdmuCreateCatalogueObjectCommand::PdmuCreateCatalogueObjectCommand");
}

PdmuCreateCatalogueObjectCommand::~PdmuCreateCatalogueObjectCommand()
{
    CALL_STACK_SCOPE("PdmuCreateCatalogueObjectCommand::~PdmuCreateCatalogueObjectCommand");
}

// A null object leaves the key as it was, and while the key is empty undo and redo do nothing.
// m_created has to be settled before this call, since the type flag is derived from it: m_created
// false, hadType false and hasType true give true, while m_created true gives false.
void PdmuCreateCatalogueObjectCommand::record(const PdmSharedMarkerBaseObject &object, bool hadType, bool hasType)
{
    CALL_STACK_SCOPE("PdmuCreateCatalogueObjectCommand::record");
    if (!object)
        return;
    m_key = object->key();
    // Only a type the existing object lacked and got is taken back by the undo.
    m_typeAdded = !m_created && !hadType && hasType;
}

void PdmuCreateCatalogueObjectCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuCreateCatalogueObjectCommand::doRedo");
    if (firstTime || !m_manager || m_key.isEmpty())
        return;
    if (m_created)
        recreate();
    else if (m_typeAdded)
        m_manager->addType(m_key, m_type);
}

void PdmuCreateCatalogueObjectCommand::undo()
{
    CALL_STACK_SCOPE("PdmuCreateCatalogueObjectCommand::undo");
    if (!m_manager || m_key.isEmpty())
        return;
    if (m_created)
        m_manager->removeObject(m_key);
    else if (m_typeAdded)
        m_manager->removeType(m_key, m_type.trimmed());
}

QString PdmuCreateCatalogueObjectCommand::key() const
{
    CALL_STACK_SCOPE("PdmuCreateCatalogueObjectCommand::key");
    return m_key;
}

bool PdmuCreateCatalogueObjectCommand::created() const
{
    CALL_STACK_SCOPE("PdmuCreateCatalogueObjectCommand::created");
    return m_created;
}
