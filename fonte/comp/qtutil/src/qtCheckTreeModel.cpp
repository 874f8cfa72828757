/*
 * Holds checkable items in a tree of heap nodes under a hidden root, and provides the delegate
 * that toggles them. Each valid index carries its node pointer, so nodeOf and indexOf translate
 * between Qt indexes and nodes for all other methods. Check changes go through setData, from the
 * delegate as well as from checkAll, and setData passes the enabled state on to the whole subtree.
 * The tree grows through the constructor and appendItem, and deleting the root frees it.
 */
#include "qtCheckTreeModel.h"

#include <QEvent>
#include <QKeyEvent>

// One row of the tree with all its columns. A node owns its children, while parent is a plain back
// pointer that is null only for the root.
struct QtCheckTreeModel::Node
{
    QtCheckListItem item;
    Node *parent = nullptr;
    QList<Node *> children;

    // Deletes recursively, since each child's destructor deletes its own children in turn.
    ~Node() { qDeleteAll(children); }
};

QtCheckTreeModel::QtCheckTreeModel(const QList<QtCheckListItem> &items, int columnCount)
    : m_root(new Node)
    , m_columnCount(columnCount)
{
    addColumns(m_root->item, qMax(1, columnCount));
    setItemText(m_root->item, QString());
    setItemEnabled(m_root->item, true);
    setItemCheckState(m_root->item, 0);
    for (const QtCheckListItem &item : items) {
        Node *node = new Node;
        node->item = item;
        node->parent = m_root;
        m_root->children.append(node);
    }
}

QtCheckTreeModel::~QtCheckTreeModel()
{
    delete m_root;
}

QtCheckTreeModel::Node *QtCheckTreeModel::nodeOf(const QModelIndex &index) const
{
    // An invalid index stands for the root, as Qt uses it for the top level. A valid index must
    // come from this model, because its pointer is cast without a check.
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : m_root;
}

QModelIndex QtCheckTreeModel::indexOf(Node *node, int column) const
{
    // The root has no index of its own, so top-level nodes report an invalid parent.
    if (!node || node == m_root || !node->parent)
        return QModelIndex();
    // The row is searched among the siblings on each call, so nodes need not store a position; the
    // cost grows with the number of siblings.
    return createIndex(int(node->parent->children.indexOf(node)), column, node);
}

QModelIndex QtCheckTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex checks the row and column against rowCount and columnCount, which keeps the at()
    // call below in range.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    Node *node = nodeOf(parent);
    return createIndex(row, column, node->children.at(row));
}

QModelIndex QtCheckTreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    Node *node = nodeOf(index);
    // Parents are given in column 0, the Qt convention for the column that carries children.
    return indexOf(node->parent, 0);
}

int QtCheckTreeModel::rowCount(const QModelIndex &parent) const
{
    return int(nodeOf(parent)->children.size());
}

int QtCheckTreeModel::columnCount(const QModelIndex &) const
{
    return m_columnCount;
}

QVariant QtCheckTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // An editor asks for EditRole and gets the displayed text as its starting value.
    return itemValue(nodeOf(index)->item, role == Qt::EditRole ? int(Qt::DisplayRole) : role, index.column());
}

bool QtCheckTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    Node *node = nodeOf(index);
    if (role == Qt::EditRole) {
        const QString text = value.toString().trimmed();
        // Text that is blank after trimming leaves the old text in place, though the call still
        // signals and returns true. For example, "  abc " is stored as "abc" and "   " changes
        // nothing.
        if (!text.isEmpty())
            setItemText(node->item, text, index.column());
    } else if (role == Qt::CheckStateRole) {
        // The check state belongs to the row and is taken from column 0; in other columns the
        // value is ignored.
        if (index.column() == 0) {
            const int state = value.toInt();
            setItemCheckState(node->item, state);
            // Descendants are enabled while the node's state is not 0, so a state of 1 enables
            // them just as 2 does.
            setSubtreeEnabled(node, state != 0);
        }
    } else {
        setRowValue(node->item, value, role, index.column());
    }
    emit dataChanged(index, index);
    return true;
}

// Gives all descendants the same enabled flag, whatever the check states of the nodes in between.
// The node itself is left alone.
void QtCheckTreeModel::setSubtreeEnabled(Node *node, bool enabled)
{
    for (Node *child : node->children) {
        setItemEnabled(child->item, enabled);
        setSubtreeEnabled(child, enabled);
    }
    if (!node->children.isEmpty()) {
        // One signal covers a whole group of siblings across all columns. It is sent after their
        // items have changed, and deeper groups signal first because of the recursion.
        const QModelIndex first = indexOf(node->children.first(), 0);
        const QModelIndex last = indexOf(node->children.last(), m_columnCount - 1);
        emit dataChanged(first, last);
    }
}

QVariant QtCheckTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= headerTexts.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return headerTexts.at(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter);
    return QVariant();
}

Qt::ItemFlags QtCheckTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const QtCheckListItem &item = nodeOf(index)->item;
    // An item may hold fewer cells than the model has columns; the cells it lacks get no flags.
    if (index.column() >= item.size())
        return Qt::NoItemFlags;
    return item.at(index.column()).flags;
}

void QtCheckTreeModel::checkAll(bool checked)
{
    checkAllFrom(m_root, checked ? 2 : 0);
}

// Walks the tree from the top down, and the order matters: setData on a child switches its
// descendants on or off before the recursion tests them. With value 2, newly enabled descendants
// get checked too. With value 0, they are disabled first, so the recursion skips them and they
// keep their own state.
void QtCheckTreeModel::checkAllFrom(Node *node, int value)
{
    for (Node *child : node->children) {
        if (!child->item.isEmpty() && child->item.first().flags.testFlag(Qt::ItemIsEnabled))
            setData(indexOf(child, 0), value, Qt::CheckStateRole);
        checkAllFrom(child, value);
    }
}

QList<QtCheckListItem> QtCheckTreeModel::getItems(int filter, bool recursive, const QModelIndex &parent) const
{
    QList<QtCheckListItem> items;
    collect(nodeOf(parent), filter, recursive, items);
    return items;
}

// Collects in display order, parents before children. A child that does not match is still
// searched when recursive is set, so matches below it are found.
void QtCheckTreeModel::collect(Node *node, int filter, bool recursive, QList<QtCheckListItem> &items) const
{
    for (Node *child : node->children) {
        if (itemMatches(child->item, filter))
            items.append(child->item);
        if (recursive)
            collect(child, filter, recursive, items);
    }
}

QModelIndex QtCheckTreeModel::appendItem(const QtCheckListItem &item, const QModelIndex &parent)
{
    Node *parentNode = nodeOf(parent);
    const int row = int(parentNode->children.size());
    // Views must be told before the child list changes. The new row equals the old child count:
    // with 3 children the new one gets row 3.
    beginInsertRows(parent, row, row);
    Node *node = new Node;
    node->item = item;
    node->parent = parentNode;
    parentNode->children.append(node);
    endInsertRows();
    return indexOf(node, 0);
}

QtCheckTreeEditorEvent::QtCheckTreeEditorEvent(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

bool QtCheckTreeEditorEvent::editorEvent(QEvent *event, QAbstractItemModel *model,
                                         const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const Qt::ItemFlags flags = model->flags(index);
    if (!flags.testFlag(Qt::ItemIsUserCheckable) || !flags.testFlag(Qt::ItemIsEnabled)
        || !option.state.testFlag(QStyle::State_Enabled))
        return false;
    // A cell without a check state is not handled here, nor are cells that are disabled or not
    // user checkable.
    const QVariant state = index.data(Qt::CheckStateRole);
    if (!state.isValid())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Press and double click are consumed without a change; the toggle waits for the release,
        // wherever in the cell it happens.
        return true;
    case QEvent::MouseButtonRelease:
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }
    // State 2 goes to 0, while 0 and 1 both go to 2.
    const int next = state.toInt() == 2 ? 0 : 2;
    return model->setData(index, next, Qt::CheckStateRole);
}
