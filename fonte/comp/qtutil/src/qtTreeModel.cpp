/*
 * Presents a tree of QtTreeItem nodes as a model with one column. Each index carries the pointer
 * of its node, while the root stands for the invalid index and is not shown as a row. The model
 * owns the root and each item owns its children. No method here sends model signals, so announcing
 * a change to attached views is up to the code that makes it.
 */
#include "qtTreeModel.h"

QtTreeItem::QtTreeItem(QtTreeItem *parent)
    : m_parent(parent)
{
}

QtTreeItem::~QtTreeItem()
{
    qDeleteAll(m_children);
}

// Takes ownership but does not set the item's parent: the item must have been created with this
// one as parent, or row() looks in the wrong list.
void QtTreeItem::appendChild(QtTreeItem *item)
{
    m_children.append(item);
}

void QtTreeItem::removeChild(int row)
{
    if (row < 0 || row >= m_children.size())
        return;
    delete m_children.takeAt(row);
}

QtTreeItem *QtTreeItem::child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

int QtTreeItem::childCount() const
{
    return int(m_children.size());
}

int QtTreeItem::row() const
{
    if (!m_parent)
        return 0;
    return int(m_parent->m_children.indexOf(const_cast<QtTreeItem *>(this)));
}

QtTreeModel::QtTreeModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

QtTreeModel::~QtTreeModel()
{
    delete m_root;
}

void QtTreeModel::setRootItem(QtTreeItem *root)
{
    // Setting the same root again must not delete it.
    if (root == m_root)
        return;
    delete m_root;
    m_root = root;
}

QtTreeItem *QtTreeModel::itemOf(const QModelIndex &index) const
{
    // May be null as long as no root has been set, so callers check for it.
    return index.isValid() ? static_cast<QtTreeItem *>(index.internalPointer()) : m_root;
}

QModelIndex QtTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    QtTreeItem *parentItem = itemOf(parent);
    QtTreeItem *child = parentItem ? parentItem->child(row) : nullptr;
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex QtTreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    QtTreeItem *parentItem = itemOf(index)->parentItem();
    // Children of the root are top-level rows, whose parent is the invalid index.
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int QtTreeModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention only column 0 has children. The invalid index has column -1 and passes on
    // to the root.
    if (parent.column() > 0)
        return 0;
    QtTreeItem *item = itemOf(parent);
    return item ? item->childCount() : 0;
}

int QtTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}
