/*
 * Removes an object from a marker manager by key and keeps its values for undo. Neither redo nor
 * undo acts until record has been given an object.
 */
#include "pdmuRemoveCatalogueObjectCommand.h"

#include "callStack.h"
#include "pdmMarkerBaseObject.h"

PdmuRemoveCatalogueObjectCommand::PdmuRemoveCatalogueObjectCommand(const QString &text, PdmMarkerManagerBase *manager,
                                                                   const QString &key, PdmuUndoCommand *parent,
                                                                   QObject *widget)
    : PdmuUndoCommand(text, parent, widget, 0), m_manager(manager), m_key(key)
{
    CALL_STACK_SCOPE("PdmuRemoveCatalogueObjectCommand::PdmuRemoveCatalogueObjectCommand");
}

PdmuRemoveCatalogueObjectCommand::~PdmuRemoveCatalogueObjectCommand()
{
    CALL_STACK_SCOPE("PdmuRemoveCatalogueObjectCommand::~PdmuRemoveCatalogueObjectCommand");
}

// Must be called while the object is still available, before the first redo. A null object returns
// false and leaves what was recorded earlier unchanged.
bool PdmuRemoveCatalogueObjectCommand::record(const PdmSharedMarkerBaseObject &object)
{
    CALL_STACK_SCOPE("PdmuRemoveCatalogueObjectCommand::record");
    if (!object)
        return false;
    m_found = true;
    m_name = object->name();
    m_types = object->types();
    m_styleText = object->styleText();
    m_description = object->description();
    m_attributes = object->attributeMap();
    return true;
}

void PdmuRemoveCatalogueObjectCommand::redo()
{
    CALL_STACK_SCOPE("PdmuRemoveCatalogueObjectCommand::redo");
    // Without a recorded object nothing is removed, because undo would have no values to restore
    // from.
    if (m_found && m_manager)
        m_manager->removeObject(m_key);
}

void PdmuRemoveCatalogueObjectCommand::undo()
{
    CALL_STACK_SCOPE("PdmuRemoveCatalogueObjectCommand::undo");
    if (m_found && m_manager)
        restore();
}
