/*
 * The marker tree lives inside its own popup and turns a double click into itemSelected. Rows flow
 * from the marker model through the proxy to this view, and the key stored on a row leads back to
 * the object in the manager. Rows without a key, or that the proxy reports as unavailable, are
 * ignored.
 */
#include "displayViewerMarkerBtnTree.h"

#include "displayViewerMarkerBtnProxy.h"

#include "callStack.h"
#include "pdmMarkerManager.h"
#include "pdmMarkerTreeModel.h"
#include "qtDialogDelegate.h"

#include <QHeaderView>
#include <QVBoxLayout>

DisplayViewerMarkerBtnTree::DisplayViewerMarkerBtnTree(PdmMarkerManager *manager, QWidget *button)
    : QTreeView(nullptr)
    , m_popup(new QtDialogDelegate(button ? button->mapToGlobal(QPoint(button->width(), 0)) : QPoint()))
    , m_model(new PdmMarkerTreeModel(manager, false, this))
    , m_proxy(new DisplayViewerMarkerBtnProxy(manager, this))
    , m_manager(manager)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBtnTree::DisplayViewerMarkerBtnTree");
    // The proxy and model are children of the tree, so they are destroyed with it.
    m_proxy->setSourceModel(m_model);
    setModel(m_proxy);
    header()->hide();
    setIconSize(m_model->iconSize());
    setIndentation(10);
    // Keeps a double click from opening an editor, since here it means picking a marker.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the tree to the layout reparents it to the popup, so deleting the popup deletes the
    // tree too.
    layout->addWidget(this);
    connect(this, &QAbstractItemView::doubleClicked, this, &DisplayViewerMarkerBtnTree::itemDoubleClicked);
}

DisplayViewerMarkerBtnTree::~DisplayViewerMarkerBtnTree()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBtnTree::~DisplayViewerMarkerBtnTree");
}

QtDialogDelegate *DisplayViewerMarkerBtnTree::popup() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBtnTree::popup");
    return m_popup;
}

DisplayViewerMarkerBtnProxy *DisplayViewerMarkerBtnTree::proxy() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBtnTree::proxy");
    return m_proxy;
}

void DisplayViewerMarkerBtnTree::itemDoubleClicked(const QModelIndex &index)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBtnTree::itemDoubleClicked");
    // The index comes from the view, so it already belongs to the proxy and needs no mapping.
    const QString key = m_proxy->data(index, Qt::UserRole + 1).toString();
    if (key.isEmpty() || !m_proxy->data(index, DisplayViewerMarkerBtnProxy::AvailableRole).toBool() || !m_manager)
        return;
    const PdmSharedMarkerBaseObject object = m_manager->object(key);
    // A key the manager can't resolve to an object emits nothing, so receivers of itemSelected get
    // a non-null object.
    if (object)
        emit itemSelected(object);
}
