#include "displayViewerGenericTableSortFilter.h"

#include "callStack.h"

DisplayViewerGenericTableSortFilter::DisplayViewerGenericTableSortFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableSortFilter::DisplayViewerGenericTableSortFilter");
}

bool DisplayViewerGenericTableSortFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant a = sourceModel()->data(left, Qt::DisplayRole);
    if (!a.isValid())
        return false;
    const QVariant b = sourceModel()->data(right, Qt::DisplayRole);
    if (!b.isValid())
        return true;
    return QSortFilterProxyModel::lessThan(left, right);
}
