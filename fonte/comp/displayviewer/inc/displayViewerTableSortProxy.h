#ifndef DISPLAYVIEWERTABLESORTPROXY_H
#define DISPLAYVIEWERTABLESORTPROXY_H

#include "displayviewerExport.h"

#include <QAbstractProxyModel>
#include <QList>
#include <QPersistentModelIndex>

// The sort of the curve-group table: the rows of a flat source model in the order of one column,
// as a QSortFilterProxyModel that keeps every row sorts them (the edit role, Qt's order of
// values, a stable sort from the order shown, rows moved again when their sort value changes).
// Unsorted it is the identity and keeps no map, so a reset or the first count of a large table
// costs nothing; the maps of proxy rows to source rows and back exist only while it sorts.
class DISPLAYVIEWER_EXPORT DisplayViewerTableSortProxy : public QAbstractProxyModel
{
    Q_OBJECT

public:
    explicit DisplayViewerTableSortProxy(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *source) override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A column out of the source's, or -1, keeps the source's order in either order, as Qt's does.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

private:
    enum PendingChange { NoChange, RowsComing, RowsGoing };

    bool mapped() const { return m_sortColumn >= 0; }
    int sourceRow(int proxyRow) const;
    void resetAfterPending();
    int sourceSortColumn() const;
    bool lessThan(int sourceLeft, int sourceRight) const;
    bool goesBefore(int sourceNew, int sourceOld) const;
    void sortRows(QList<int> &rows) const;
    void buildInverse();
    void rebuildMap();
    void insertSorted(const QList<int> &sourceRows, bool announce);
    QList<QPair<int, int>> proxyRuns(QList<int> proxyRows) const;
    void savePersistent();
    void restorePersistent();

    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void sourceHeaderDataChanged(Qt::Orientation orientation, int first, int last);
    void sourceRowsAboutToBeInserted(const QModelIndex &parent, int first, int last);
    void sourceRowsInserted(const QModelIndex &parent, int first, int last);
    void sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void sourceRowsRemoved(const QModelIndex &parent, int first, int last);
    void sourceRowsAboutToBeMoved(const QModelIndex &parent, int first, int last, const QModelIndex &destination,
                                  int row);
    void sourceRowsMoved();
    void sourceLayoutAboutToBeChanged();
    void sourceLayoutChanged();
    void sourceAboutToBeReset();
    void sourceReset();

    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // While mapped: the source row of each proxy row, and the proxy row of each source row.
    QList<int> m_toSource;
    QList<int> m_toProxy;
    bool m_movingRows = false;
    // A source's insertion or removal under way: the rows, and the count announced meanwhile.
    PendingChange m_pending = NoChange;
    int m_pendingFirst = 0;
    int m_pendingRows = 0;
    int m_pendingCount = 0;
    bool m_pendingReset = false;
    QModelIndexList m_savedProxy;
    QList<QPersistentModelIndex> m_savedSource;
    QList<QMetaObject::Connection> m_connections;
};

#endif
