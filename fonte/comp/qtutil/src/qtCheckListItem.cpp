/*
 * Reads, writes and filters check list items, each a list of columns that hold values by role and
 * item flags. Reads outside the existing columns give an empty value, while writes add the columns
 * they need and ignore negative ones. The check state lives in column 0, and that column's enabled
 * flag stands for the whole item when filtering.
 */
#include "qtCheckListItem.h"

namespace {

// Missing columns are made on write, so that a short item never indexes out of range.
QtCheckListColumn &checkListItemColumn(QtCheckListItem &item, int column)
{
    while (item.size() <= column)
        item.append(QtCheckListColumn());
    return item[column];
}

} // namespace

// The position is clamped to the item: with 2 columns, 9 appends and -1 inserts at the front.
void insertColumn(QtCheckListItem &item, int position)
{
    item.insert(qBound(0, position, int(item.size())), QtCheckListColumn());
}

void addColumns(QtCheckListItem &item, int count)
{
    for (int i = 0; i < count; ++i)
        item.append(QtCheckListColumn());
}

QVariant itemValue(const QtCheckListItem &item, int role, int column)
{
    if (column < 0 || column >= item.size())
        return QVariant();
    return item.at(column).roles.value(role);
}

QString itemText(const QtCheckListItem &item, int column)
{
    return itemValue(item, Qt::DisplayRole, column).toString();
}

// An item with no stored state reads as 0, which is Qt::Unchecked.
int itemCheckState(const QtCheckListItem &item)
{
    return itemValue(item, Qt::CheckStateRole, 0).toInt();
}

void setRowValue(QtCheckListItem &item, const QVariant &value, int role, int column)
{
    if (column < 0)
        return;
    // Writing to column 3 of an empty item leaves it with 4 columns, the first three holding
    // defaults.
    checkListItemColumn(item, column).roles[role] = value;
}

void setItemText(QtCheckListItem &item, const QString &text, int column)
{
    setRowValue(item, text, Qt::DisplayRole, column);
}

void setItemCheckState(QtCheckListItem &item, int state)
{
    setRowValue(item, state, Qt::CheckStateRole, 0);
}

void setColumnFlags(QtCheckListItem &item, Qt::ItemFlags flags, int column)
{
    if (column < 0)
        return;
    checkListItemColumn(item, column).flags = flags;
}

void setItemEnabled(QtCheckListItem &item, bool enabled, int column)
{
    if (column < 0)
        return;
    QtCheckListColumn &cell = checkListItemColumn(item, column);
    cell.flags.setFlag(Qt::ItemIsEnabled, enabled);
}

// The filter bits add up as conditions that must all hold: enabled with checked asks for both, and
// enabled with disabled matches nothing. A filter of 0 matches every item. The states compared are
// the Qt::CheckState values, 2 checked, 1 partial and 0 unchecked. An item without columns counts
// as disabled.
bool itemMatches(const QtCheckListItem &item, int filter)
{
    const bool enabled = !item.isEmpty() && item.first().flags.testFlag(Qt::ItemIsEnabled);
    const int state = itemCheckState(item);
    if ((filter & QtCheckListEnabled) && !enabled)
        return false;
    if ((filter & QtCheckListChecked) && state != 2)
        return false;
    if ((filter & QtCheckListDisabled) && enabled)
        return false;
    if ((filter & QtCheckListUnchecked) && state != 0)
        return false;
    if ((filter & QtCheckListPartial) && state != 1)
        return false;
    return true;
}

QList<QtCheckListItem> filterItems(const QList<QtCheckListItem> &items, int filter)
{
    if (filter == 0)
        return items;
    QList<QtCheckListItem> result;
    for (const QtCheckListItem &item : items) {
        if (itemMatches(item, filter))
            result.append(item);
    }
    return result;
}

int indexOfItem(const QList<QtCheckListItem> &items, const QVariant &value, int role, int from)
{
    const int count = int(items.size());
    // A negative start counts from the end and stops at the first item: among 5 items, -2 starts
    // at 3 and -9 at 0. A start past the end finds nothing and gives -1.
    if (from < 0)
        from = qMax(0, count + from);
    for (int i = from; i < count; ++i) {
        if (itemValue(items.at(i), role, 0) == value)
            return i;
    }
    return -1;
}
