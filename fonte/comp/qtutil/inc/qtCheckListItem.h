#ifndef QTCHECKLISTITEM_H
#define QTCHECKLISTITEM_H

#include "qtutilExport.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <Qt>

// One cell of a check-list item: its data by role and its flags.
struct QTUTIL_EXPORT QtCheckListColumn
{
    QMap<int, QVariant> roles;
    Qt::ItemFlags flags = Qt::ItemIsUserCheckable;

    bool operator==(const QtCheckListColumn &other) const
    {
        return roles == other.roles && flags == other.flags;
    }
    bool operator!=(const QtCheckListColumn &other) const { return !(*this == other); }
};

// One row of a check list or check tree; column 0 carries the text, the check state and the
// enabled flag.
typedef QList<QtCheckListColumn> QtCheckListItem;

// Filter bits of filterItems and its users (0: every item passes).
enum QtCheckListFilter {
    QtCheckListEnabled = 1,
    QtCheckListChecked = 2,
    QtCheckListDisabled = 4,
    QtCheckListUnchecked = 8,
    QtCheckListPartial = 16
};

QTUTIL_EXPORT void insertColumn(QtCheckListItem &item, int position);
QTUTIL_EXPORT void addColumns(QtCheckListItem &item, int count);

QTUTIL_EXPORT QVariant itemValue(const QtCheckListItem &item, int role, int column = 0);
QTUTIL_EXPORT QString itemText(const QtCheckListItem &item, int column = 0);
QTUTIL_EXPORT int itemCheckState(const QtCheckListItem &item);

QTUTIL_EXPORT void setRowValue(QtCheckListItem &item, const QVariant &value, int role, int column = 0);
QTUTIL_EXPORT void setItemText(QtCheckListItem &item, const QString &text, int column = 0);
QTUTIL_EXPORT void setItemCheckState(QtCheckListItem &item, int state);
QTUTIL_EXPORT void setColumnFlags(QtCheckListItem &item, Qt::ItemFlags flags, int column = 0);
QTUTIL_EXPORT void setItemEnabled(QtCheckListItem &item, bool enabled, int column = 0);

QTUTIL_EXPORT bool itemMatches(const QtCheckListItem &item, int filter);
QTUTIL_EXPORT QList<QtCheckListItem> filterItems(const QList<QtCheckListItem> &items, int filter);
// The first item at or after from whose column-0 value under role equals value; -1 when none.
// A negative from counts from the end.
QTUTIL_EXPORT int indexOfItem(const QList<QtCheckListItem> &items, const QVariant &value, int role, int from = 0);

#endif
