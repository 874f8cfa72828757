#ifndef QTCHECKLISTMODEL_H
#define QTCHECKLISTMODEL_H

#include "qtutilExport.h"

#include "qtCheckListItem.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

// A flat list of check-list items; role 33 (Qt::UserRole + 1) reads and sets whether an item
// is checked, so that two proxies can show one list as ticked and not ticked.
class QTUTIL_EXPORT QtCheckListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum { CheckedRole = Qt::UserRole + 1 };

    explicit QtCheckListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    void setItems(const QList<QtCheckListItem> &items);
    QList<QtCheckListItem> items() const { return m_items; }

private:
    QList<QtCheckListItem> m_items;
};

// Shows the checked items of a QtCheckListModel (mode 1) or the unchecked ones (any other mode).
class QTUTIL_EXPORT QtCheckListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit QtCheckListProxyModel(int mode, QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_mode;
};

#endif
