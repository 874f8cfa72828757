/*
 * Presents a list of checkable items as a one-column table and filters it by check state. Reads go
 * through the shared item helpers, while setData accepts nothing but CheckedRole, so texts change
 * only when setItems replaces the whole list. The proxy reads the same role to show either the
 * checked or the unchecked rows.
 */
#include "qtCheckListModel.h"

QtCheckListModel::QtCheckListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int QtCheckListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int QtCheckListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant QtCheckListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return QVariant();
    const QtCheckListItem &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return itemText(item);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::UserRole:
        return itemValue(item, Qt::UserRole);
    // The stored state is a number and only 2 counts as checked, so a state of 1 reads as false.
    case CheckedRole:
        return itemCheckState(item) == 2;
    default:
        return QVariant();
    }
}

bool QtCheckListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_items.size() || role != CheckedRole)
        return false;
    const bool checked = value.toBool();
    // An unchanged value stops here, so no dataChanged goes out and attached proxies need not
    // filter the row again.
    if (checked == data(index, CheckedRole).toBool())
        return false;
    setItemCheckState(m_items[index.row()], checked ? 2 : 0);
    emit dataChanged(index, index);
    return true;
}

void QtCheckListModel::setItems(const QList<QtCheckListItem> &items)
{
    beginResetModel();
    m_items = items;
    endResetModel();
}

QtCheckListProxyModel::QtCheckListProxyModel(int mode, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_mode(mode)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

bool QtCheckListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const bool checked = index.data(QtCheckListModel::CheckedRole).toBool();
    // Mode 1 keeps checked rows and every other mode keeps unchecked ones; the base class then
    // applies its text filter as well.
    return checked == (m_mode == 1) && QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}
