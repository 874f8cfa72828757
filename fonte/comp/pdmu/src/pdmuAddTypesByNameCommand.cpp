/*
 * Undo step that adds a list of types to the catalogue object bearing a given name. The first redo
 * that finds the object records which types it really added, and undo and later redos use only
 * that record.
 */
#include "pdmuAddTypesByNameCommand.h"

#include "callStack.h"
#include "pdmMarkerBaseObject.h"

PdmuAddTypesByNameCommand::PdmuAddTypesByNameCommand(const QString &text, PdmMarkerManagerBase *manager,
                                                     const QString &name, const QStringList &types,
                                                     PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(text, parent, widget, 0), m_manager(manager), m_name(name), m_types(types)
{
    CALL_STACK_SCOPE("PdmuAddTypesByNameCommand::PdmuAddTypesByNameCommand");
}

PdmuAddTypesByNameCommand::~PdmuAddTypesByNameCommand()
{
    CALL_STACK_SCOPE("PdmuAddTypesByNameCommand::~PdmuAddTypesByNameCommand");
}

void PdmuAddTypesByNameCommand::redo()
{
    CALL_STACK_SCOPE("PdmuAddTypesByNameCommand::redo");
    // With no manager or no such object nothing is recorded, so a later redo can still make the
    // first pass.
    const PdmSharedMarkerBaseObject object = m_manager ? m_manager->objectByName(m_name) : PdmSharedMarkerBaseObject();
    if (!object)
        return;
    if (m_recorded) {
        for (const QString &type : std::as_const(m_added))
            m_manager->addType(object->key(), type);
        return;
    }
    m_recorded = true;
    for (const QString &type : std::as_const(m_types)) {
        // With A present and A, B asked for, only B is recorded, and the undo leaves A in place.
        if (object->hasType(type))
            continue;
        if (m_manager->addType(object->key(), type))
            m_added.append(type.trimmed());
    }
}

void PdmuAddTypesByNameCommand::undo()
{
    CALL_STACK_SCOPE("PdmuAddTypesByNameCommand::undo");
    const PdmSharedMarkerBaseObject object = m_manager ? m_manager->objectByName(m_name) : PdmSharedMarkerBaseObject();
    if (!object)
        return;
    for (const QString &type : std::as_const(m_added))
        m_manager->removeType(object->key(), type);
}
