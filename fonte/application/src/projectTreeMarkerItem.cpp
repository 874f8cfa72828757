#include "projectTreeMarkerItem.h"

#include "callStack.h"
#include "pdmMarkerBaseObject.h"
#include "projectTreeModel.h"

ProjectTreeMarkerItem::ProjectTreeMarkerItem(const PdmSharedMarkerBaseObject &object, bool layer,
                                             ProjectTreeModel *model, ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_object(object), m_layer(layer)
{
    CALL_STACK_SCOPE("ProjectTreeMarkerItem::ProjectTreeMarkerItem");
    if (m_object)
        connect(m_object.data(), &PdmMarkerBaseObject::mboObjectNameChanged, this,
                [this]() { m_model->itemChanged(this); });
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
    // Renaming from the tree comes with the catalogue's rename command.
    return baseFlags() & ~Qt::ItemIsEditable;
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
