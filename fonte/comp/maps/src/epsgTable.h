#ifndef EPSGTABLE_H
#define EPSGTABLE_H

#include <QAbstractItemModel>
#include <QList>
#include <QStringList>
#include <QVariant>

// A filter as the proxies keep it: without spaces.
QString epsgFilterText(QString text);
// Whether the source cell in column (UserRole) contains filter, ignoring case; true for no filter.
bool epsgCellContains(const QAbstractItemModel *model, int row, int column, const QModelIndex &parent,
                      const QString &filter);
// Whether the code cell starts with the filter, case-sensitive; true for no filter.
bool epsgCodeStartsWith(const QAbstractItemModel *model, int row, const QModelIndex &parent, const QString &filter);

#endif
