#include "projectTreeMarkerItem.h"

#include "callStack.h"
#include "pdmMarkerBaseObject.h"
#include "pdmMarkerManagerBase.h"
#include "pdmMarkerUpdBaseObjectCommand.h"
#include "pdmuUndoManager.h"
#include "projectTreeMarkerTypeItem.h"
#include "projectTreeModel.h"

ProjectTreeMarkerItem::ProjectTreeMarkerItem(const PdmSharedMarkerBaseObject &object, bool layer,
                                             ProjectTreeModel *model, ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_object(object), m_layer(layer)
{
    CALL_STACK_SCOPE("ProjectTreeMarkerItem::ProjectTreeMarkerItem");
    if (m_object)
        connect(m_object.data(), &PdmMarkerBaseObject::mboObjectNameChanged, this,
                &ProjectTreeMarkerItem::dataChanged);
}

int ProjectTreeMarkerItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerItem::itemType");
    return m_layer ? LayerItemType : MarkerItemType;
}

QString ProjectTreeMarkerItem::text() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerItem::text");
    return m_object ? m_object->name() : QString();
}

QString ProjectTreeMarkerItem::toolTip() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerItem::toolTip");
    if (!m_object)
        return QString();
    const QString types = m_object->types().join(QLatin1Char('\n'));
    const QString description = m_object->description();
    if (description.isEmpty())
        return tr("Tipos:\n") + types;
    return description + tr("\nTipos:\n") + types;
}

Qt::ItemFlags ProjectTreeMarkerItem::flags() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerItem::flags");
    return baseFlags();
}

bool ProjectTreeMarkerItem::hasChildren()
{
    CALL_STACK_SCOPE("ProjectTreeMarkerItem::hasChildren");
    return false;
}

QSharedPointer<PdmBaseObject> ProjectTreeMarkerItem::pdmObject() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerItem::pdmObject");
    return m_object;
}

bool ProjectTreeMarkerItem::nameLess(const PdmSharedMarkerBaseObject &a, const PdmSharedMarkerBaseObject &b)
{
    CALL_STACK_SCOPE("ProjectTreeMarkerItem::nameLess");
    return a->name().toLower() < b->name().toLower();
}

PdmSharedMarkerBaseObject ProjectTreeMarkerItem::object() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerItem::object");
    return m_object;
}

bool ProjectTreeMarkerItem::setName(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeMarkerItem::setName");
    if (!m_object)
        return false;
    PdmMarkerManagerBase *manager = m_object->manager();
    const QString trimmed = name.trimmed();
    if (!PdmMarkerManagerBase::checkNewName(manager, m_object->key(), trimmed, nullptr))
        return false;
    PdmuUndoManager::instance()->pushCommand(
        new PdmMarkerUpdBaseObjectCommand::SetName(manager, m_object->key(), trimmed));
    // The name signal has moved the item already when the catalogue took the name; this keeps it
    // in place when it did not.
    if (auto *type = qobject_cast<ProjectTreeMarkerTypeItem *>(m_parentItem))
        type->itemNameChanged(this);
    return true;
}

bool ProjectTreeMarkerItem::isNameUnique(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeMarkerItem::isNameUnique");
    if (!m_object || name == m_object->name())
        return true;
    PdmMarkerManagerBase *manager = m_object->manager();
    return !manager || !manager->objectByName(name);
}

void ProjectTreeMarkerItem::dataChanged()
{
    CALL_STACK_SCOPE("ProjectTreeMarkerItem::dataChanged");
    m_model->itemChanged(this);
    // Renames from undo, redo or other editors keep the name order too.
    if (auto *type = qobject_cast<ProjectTreeMarkerTypeItem *>(m_parentItem))
        type->itemNameChanged(this);
}
