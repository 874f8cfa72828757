/*
 * Leaf of the marker tree that stands for one object. Name, key, icon and style text are read from
 * the object at each call, so no copy can go stale. When the object signals a new name or style,
 * the item calls the model's objectItemChanged with the matching column, and the model emits
 * dataChanged for that cell.
 */
#include "pdmMarkerTreeObjectItem.h"

#include "callStack.h"
#include "markerCatalogueWidgets.h"
#include "pdmMarkerBaseObject.h"
#include "pdmMarkerTreeModel.h"

PdmMarkerTreeObjectItem::PdmMarkerTreeObjectItem(const PdmSharedMarkerBaseObject &object, PdmMarkerTreeModel *model,
                                                 QtTreeItem *parent)
    : QtTreeItem(parent), m_object(object), m_model(model)
{
    CALL_STACK_SCOPE("PdmMarkerTreeObjectItem::PdmMarkerTreeObjectItem");
    // An item without an object is allowed: it follows no signals, and its text and key are empty.
    if (!m_object)
        return;
    connect(m_object.data(), &PdmMarkerBaseObject::mboObjectNameChanged, this,
            &PdmMarkerTreeObjectItem::objectNameChanged);
    connect(m_object.data(), &PdmMarkerBaseObject::mboObjectStyleChanged, this,
            &PdmMarkerTreeObjectItem::objectStyleChanged);
}

PdmMarkerTreeObjectItem::~PdmMarkerTreeObjectItem()
{
    CALL_STACK_SCOPE("PdmMarkerTreeObjectItem::~PdmMarkerTreeObjectItem");
}

QString PdmMarkerTreeObjectItem::text() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeObjectItem::text");
    return m_object ? m_object->name() : QString();
}

PdmSharedMarkerBaseObject PdmMarkerTreeObjectItem::object() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeObjectItem::object");
    return m_object;
}

// The model compares this key with the ids from the manager's signals to find the row to remove.
QString PdmMarkerTreeObjectItem::objectKey() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeObjectItem::objectKey");
    return m_object ? m_object->key() : QString();
}

QIcon PdmMarkerTreeObjectItem::icon() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeObjectItem::icon");
    if (!m_object || !m_model)
        return QIcon();
    // Built again at each request, so a changed style shows as soon as the view asks for the
    // decoration. The model is needed for the icon size.
    return MarkerCatalogueWidgets::styleIcon(m_object->manager(), m_object->key(), m_model->iconSize());
}

QString PdmMarkerTreeObjectItem::styleText() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeObjectItem::styleText");
    // The style text also requires a valid object, whereas text() and objectKey() just need one
    // that is not null.
    return m_object && m_object->isValid() ? m_object->styleText() : QString();
}

void PdmMarkerTreeObjectItem::objectNameChanged()
{
    CALL_STACK_SCOPE("PdmMarkerTreeObjectItem::objectNameChanged");
    if (m_model)
        m_model->objectItemChanged(this, m_model->nameColumn());
}

void PdmMarkerTreeObjectItem::objectStyleChanged()
{
    CALL_STACK_SCOPE("PdmMarkerTreeObjectItem::objectStyleChanged");
    if (m_model)
        m_model->objectItemChanged(this, m_model->styleColumn());
}
