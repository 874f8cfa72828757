/*
 * Presents the wells, logical files and frames of a DlisFile as a one-column tree with check
 * boxes. setDlisFile copies names and positions into a tree of Items, and the model indexes carry
 * pointers to those Items. Check states are not copied: they are asked of the DlisFile by
 * position, and a toggle is passed on to it before the affected rows are announced. Because Items
 * address the file by position, setDlisFile must be called again when its wells, logical files or
 * frames are added, removed or reordered.
 */
#include "dlisTreeModel.h"

#include "callStack.h"
#include "dlisFile.h"

#include <vector>

// A node owns its children and points back to its parent. row is the position in the DlisFile
// vector of that level, which is what the discard calls expect.
struct DlisTreeModel::Item
{
    // setData tests a range from Well to Frame, so these values must stay consecutive and in this
    // order.
    enum Kind { Root = 0, Well = 1, LogicalFile = 2, Frame = 3 };

    Item(Item *parentItem, int itemKind, int itemRow, const QString &itemName)
        : parent(parentItem), kind(itemKind), row(itemRow), name(itemName)
    {
        CALL_STACK_SCOPE("DlisTreeModel::Item::Item");
    }
    Item *addChild(int itemKind, int itemRow, const QString &itemName)
    {
        CALL_STACK_SCOPE("DlisTreeModel::Item::addChild");
        children.push_back(std::make_unique<Item>(this, itemKind, itemRow, itemName));
        return children.back().get();
    }
    // Finds the node among its siblings by address, at a cost linear in their number. The root,
    // having no parent, gives 0.
    int position() const
    {
        CALL_STACK_SCOPE("DlisTreeModel::Item::position");
        if (!parent)
            return 0;
        for (size_t i = 0; i < parent->children.size(); ++i) {
            if (parent->children[i].get() == this)
                return int(i);
        }
        return 0;
    }

    Item *parent;
    int kind;
    int row;
    QString name;
    std::vector<std::unique_ptr<Item>> children;
};

DlisTreeModel::DlisTreeModel(QObject *parent)
    : QAbstractItemModel(parent), m_root(std::make_unique<Item>(nullptr, Item::Root, -1, QString()))
{
    CALL_STACK_SCOPE("DlisTreeModel::DlisTreeModel");
}

DlisTreeModel::~DlisTreeModel()
{
    CALL_STACK_SCOPE("DlisTreeModel::~DlisTreeModel");
}

// Null is accepted and leaves an empty tree. The file is consulted again on later check-state
// queries, so it must stay valid until another file or null is set.
void DlisTreeModel::setDlisFile(DlisFile *file)
{
    CALL_STACK_SCOPE("DlisTreeModel::setDlisFile");
    beginResetModel();
    m_file = file;
    // Replacing the root destroys the old Items that existing indexes point to, so it has to
    // happen between the begin and end of the reset.
    m_root = std::make_unique<Item>(nullptr, Item::Root, -1, QString());
    if (file) {
        const std::vector<DlisWell> &wells = file->wells();
        for (size_t w = 0; w < wells.size(); ++w) {
            Item *well = m_root->addChild(Item::Well, int(w), wells[w].name());
            const std::vector<DlisStdFile> &files = wells[w].logicalFiles();
            for (size_t f = 0; f < files.size(); ++f) {
                Item *logical = well->addChild(Item::LogicalFile, int(f), files[f].name());
                const std::vector<DlisFrame> &frames = files[f].frames();
                for (size_t r = 0; r < frames.size(); ++r)
                    logical->addChild(Item::Frame, int(r), frames[r].name());
            }
        }
    }
    endResetModel();
}

DlisFile *DlisTreeModel::dlisFile() const
{
    CALL_STACK_SCOPE("DlisTreeModel::dlisFile");
    return m_file;
}

// An invalid index stands for the invisible root, which lets index() and rowCount() treat the top
// level like the others.
DlisTreeModel::Item *DlisTreeModel::itemOf(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DlisTreeModel::itemOf");
    return index.isValid() ? static_cast<Item *>(index.internalPointer()) : m_root.get();
}

QModelIndex DlisTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("DlisTreeModel::index");
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    Item *item = itemOf(parent);
    if (row >= int(item->children.size()))
        return QModelIndex();
    return createIndex(row, column, item->children[size_t(row)].get());
}

// Wells hang from the root, which has no index of its own, so their parent is reported as invalid.
QModelIndex DlisTreeModel::parent(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DlisTreeModel::parent");
    if (!index.isValid())
        return QModelIndex();
    Item *parentItem = itemOf(index)->parent;
    if (!parentItem || parentItem == m_root.get())
        return QModelIndex();
    return createIndex(parentItem->position(), 0, parentItem);
}

int DlisTreeModel::rowCount(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("DlisTreeModel::rowCount");
    // Children belong to column 0 alone. The invalid index has column -1 and so passes through to
    // the root.
    if (parent.column() > 0)
        return 0;
    return int(itemOf(parent)->children.size());
}

int DlisTreeModel::columnCount(const QModelIndex &) const
{
    CALL_STACK_SCOPE("DlisTreeModel::columnCount");
    return 1;
}

// Climbs the parents to collect the positions the file needs: frame 2 of logical file 0 in well 1
// asks getDiscardFrame(1, 0, 2). Without a file, or for the root, the answer is discarded.
bool DlisTreeModel::itemDiscarded(const Item *item) const
{
    CALL_STACK_SCOPE("DlisTreeModel::itemDiscarded");
    if (!m_file)
        return true;
    switch (item->kind) {
    case Item::Well:
        return m_file->getDiscardWell(item->row);
    case Item::LogicalFile:
        return m_file->getDiscardFile(item->parent->row, item->row);
    case Item::Frame:
        return m_file->getDiscardFrame(item->parent->parent->row, item->parent->row, item->row);
    default:
        return true;
    }
}

QVariant DlisTreeModel::data(const QModelIndex &index, int role) const
{
    CALL_STACK_SCOPE("DlisTreeModel::data");
    if (!index.isValid())
        return QVariant();
    const Item *item = itemOf(index);
    switch (role) {
    case Qt::DisplayRole:
        return item->name;
    case Qt::ToolTipRole:
        if (item->kind == Item::Well)
            return tr("Poço encontrado no arquivo.");
        if (item->kind == Item::LogicalFile)
            return tr("\"File\" DLIS encontrado no arquivo.");
        return tr("\"Frame\" DLIS encontrado no arquivo. É importado para o projeto Zorna como um "
                  "grupo de curvas.");
    case Qt::CheckStateRole:
        return itemDiscarded(item) ? Qt::Unchecked : Qt::Checked;
    default:
        return QVariant();
    }
}

// Wells and logical files can be checked but not selected, so a view's selection lands on frames.
Qt::ItemFlags DlisTreeModel::flags(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DlisTreeModel::flags");
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    if (itemOf(index)->kind == Item::Frame)
        flags |= Qt::ItemIsSelectable;
    return flags;
}

// Walks the whole subtree with one range per parent, since dataChanged covers siblings under a
// single parent.
void DlisTreeModel::announceChildren(const QModelIndex &index)
{
    CALL_STACK_SCOPE("DlisTreeModel::announceChildren");
    const int rows = rowCount(index);
    if (rows == 0)
        return;
    emit dataChanged(this->index(0, 0, index), this->index(rows - 1, 0, index),
                     {Qt::CheckStateRole});
    for (int r = 0; r < rows; ++r)
        announceChildren(this->index(r, 0, index));
}

bool DlisTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("DlisTreeModel::setData");
    if (!index.isValid() || role != Qt::CheckStateRole || !m_file)
        return false;
    const Item *item = itemOf(index);
    if (item->kind < Item::Well || item->kind > Item::Frame)
        return false;
    // A value other than Checked, a partial state included, counts as a request to discard.
    const bool wantIncluded = value.toInt() == Qt::Checked;
    // The change calls below take positions and no target state, so a request that already matches
    // is accepted here without calling them or emitting signals.
    if (wantIncluded == !itemDiscarded(item))
        return true;
    if (item->kind == Item::Well)
        m_file->changeWellDiscardValue(item->row);
    else if (item->kind == Item::LogicalFile)
        m_file->changeFileDiscardValue(item->parent->row, item->row);
    else
        m_file->changeFrameDiscardValue(item->parent->parent->row, item->parent->row, item->row);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    announceChildren(index);
    // Up to two ancestors are announced as well, so views read their state again in case the file
    // changed it along with the child.
    const QModelIndex parentIndex = parent(index);
    if (parentIndex.isValid()) {
        emit dataChanged(parentIndex, parentIndex, {Qt::CheckStateRole});
        const QModelIndex grandParent = parent(parentIndex);
        if (grandParent.isValid())
            emit dataChanged(grandParent, grandParent, {Qt::CheckStateRole});
    }
    return true;
}

// Writes the name just on success; a false return leaves the caller's string untouched.
bool DlisTreeModel::getFrameName(const QModelIndex &index, QString *name) const
{
    CALL_STACK_SCOPE("DlisTreeModel::getFrameName");
    if (!index.isValid())
        return false;
    const Item *item = itemOf(index);
    if (item->kind != Item::Frame || !item->parent || item->parent->kind != Item::LogicalFile
        || !item->parent->parent || item->parent->parent->kind != Item::Well)
        return false;
    *name = item->name;
    return true;
}

// Makes the frame's well and logical file current in the DlisFile. The frame itself is handed back
// by name, not stored there.
bool DlisTreeModel::selectFrame(const QModelIndex &index, QString *name)
{
    CALL_STACK_SCOPE("DlisTreeModel::selectFrame");
    if (!index.isValid() || !m_file || !getFrameName(index, name))
        return false;
    const Item *item = itemOf(index);
    m_file->setCurrent(item->parent->parent->row, item->parent->row);
    return true;
}

// Depth-first search that returns the index itself when it is a frame. Branches without frames are
// passed over: if file 0 is empty and file 1 has frames, the result is frame 0 of file 1.
QModelIndex DlisTreeModel::firstFrameIndex(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DlisTreeModel::firstFrameIndex");
    if (index.isValid() && itemOf(index)->kind == Item::Frame)
        return index;
    for (int r = 0; r < rowCount(index); ++r) {
        const QModelIndex found = firstFrameIndex(this->index(r, 0, index));
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

QModelIndex DlisTreeModel::firstFrame() const
{
    CALL_STACK_SCOPE("DlisTreeModel::firstFrame");
    for (int r = 0; r < rowCount(); ++r) {
        const QModelIndex found = firstFrameIndex(index(r, 0));
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}
