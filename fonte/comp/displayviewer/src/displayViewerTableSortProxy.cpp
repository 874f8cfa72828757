/*
 * Shows a flat source table in sorted row order without changing the source. Two inverse lists
 * carry the order: m_toSource holds the source row of each shown row, m_toProxy the shown row of
 * each source row, or -1. Where mapped() is false both stay empty and rows pass one to one. Source
 * signals drive the upkeep: changed or inserted rows are placed again one run at a time, while
 * layout changes and resets rebuild the lists. Between a source's "about to" signal and its
 * closing one, the m_pending fields keep row counts and row numbers in step with what views have
 * been told.
 */
#include "displayViewerTableSortProxy.h"

#include "callStack.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <climits>
#include <numeric>

namespace {

// Qt's order of two sort values (its item models' case-sensitive one, without the locale): a
// value without a type goes after every other.
bool tableSortVariantLess(const QVariant &left, const QVariant &right)
{
    // Two values without a type give false both ways round, so they tie, as std::stable_sort needs
    // of its comparison.
    if (left.userType() == QMetaType::UnknownType)
        return false;
    if (right.userType() == QMetaType::UnknownType)
        return true;
    // The left value's type picks the conversion for both sides. Integers 9 and 10 sort as 9, 10,
    // while the strings "9" and "10" reach the default case and sort as "10", "9".
    switch (left.userType()) {
    case QMetaType::Int:
        return left.toInt() < right.toInt();
    case QMetaType::UInt:
        return left.toUInt() < right.toUInt();
    case QMetaType::LongLong:
        return left.toLongLong() < right.toLongLong();
    case QMetaType::ULongLong:
        return left.toULongLong() < right.toULongLong();
    case QMetaType::Float:
        return left.toFloat() < right.toFloat();
    case QMetaType::Double:
        return left.toDouble() < right.toDouble();
    case QMetaType::QChar:
        return left.toChar() < right.toChar();
    case QMetaType::QDate:
        return left.toDate() < right.toDate();
    case QMetaType::QTime:
        return left.toTime() < right.toTime();
    case QMetaType::QDateTime:
        return left.toDateTime() < right.toDateTime();
    // Types not listed compare by their text: a bool sorts "false" before "true", and upper case
    // "Z" goes before "a".
    default:
        return left.toString().compare(right.toString(), Qt::CaseSensitive) < 0;
    }
}

} // namespace

DisplayViewerTableSortProxy::DisplayViewerTableSortProxy(QObject *parent) : QAbstractProxyModel(parent)
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::DisplayViewerTableSortProxy");
}

void DisplayViewerTableSortProxy::setSourceModel(QAbstractItemModel *source)
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::setSourceModel");
    beginResetModel();
    // Connections to the former source must go first, or its later signals would alter a map that
    // belongs to the new one.
    for (const QMetaObject::Connection &c : m_connections)
        disconnect(c);
    m_connections.clear();
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        using Self = DisplayViewerTableSortProxy;
        using M = QAbstractItemModel;
        // Kept so that the next call can disconnect exactly these. With a null source the list
        // stays empty and the model has no rows or columns.
        m_connections = {
            connect(source, &M::dataChanged, this, &Self::sourceDataChanged),
            connect(source, &M::headerDataChanged, this, &Self::sourceHeaderDataChanged),
            connect(source, &M::rowsAboutToBeInserted, this, &Self::sourceRowsAboutToBeInserted),
            connect(source, &M::rowsInserted, this, &Self::sourceRowsInserted),
            connect(source, &M::rowsAboutToBeRemoved, this, &Self::sourceRowsAboutToBeRemoved),
            connect(source, &M::rowsRemoved, this, &Self::sourceRowsRemoved),
            connect(source, &M::rowsAboutToBeMoved, this, &Self::sourceRowsAboutToBeMoved),
            connect(source, &M::rowsMoved, this, &Self::sourceRowsMoved),
            // Columns are never reordered: their changes pass as they come.
            connect(source, &M::columnsAboutToBeInserted, this,
                    [this](const QModelIndex &, int first, int last) { beginInsertColumns(QModelIndex(), first, last); }),
            connect(source, &M::columnsInserted, this, [this] { endInsertColumns(); }),
            connect(source, &M::columnsAboutToBeRemoved, this,
                    [this](const QModelIndex &, int first, int last) { beginRemoveColumns(QModelIndex(), first, last); }),
            connect(source, &M::columnsRemoved, this, [this] { endRemoveColumns(); }),
            connect(source, &M::columnsAboutToBeMoved, this,
                    [this](const QModelIndex &, int first, int last, const QModelIndex &, int column) {
                        beginMoveColumns(QModelIndex(), first, last, QModelIndex(), column);
                    }),
            connect(source, &M::columnsMoved, this, [this] { endMoveColumns(); }),
            connect(source, &M::layoutAboutToBeChanged, this, &Self::sourceLayoutAboutToBeChanged),
            connect(source, &M::layoutChanged, this, &Self::sourceLayoutChanged),
            connect(source, &M::modelAboutToBeReset, this, &Self::sourceAboutToBeReset),
            connect(source, &M::modelReset, this, &Self::sourceReset),
            connect(source, &QObject::destroyed, this,
                    [this] {
                        // Row numbers of a destroyed source mean nothing; with the lists emptied,
                        // a sorted rowCount() has nothing left to count.
                        m_toSource.clear();
                        m_toProxy.clear();
                    }),
        };
    }
    // Needs the new source already set, since it reads sourceModel(), and must come before
    // endResetModel(), when views start asking again.
    rebuildMap();
    endResetModel();
}

QModelIndex DisplayViewerTableSortProxy::index(int row, int column, const QModelIndex &parent) const
{
    // Asked per cell: no scope.
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
    // The index carries only row and column. What source row it stands for is looked up in
    // mapToSource() at each use, so a new map needs no new internal data.
    return createIndex(row, column);
}

QModelIndex DisplayViewerTableSortProxy::parent(const QModelIndex &) const
{
    return QModelIndex();
}

QModelIndex DisplayViewerTableSortProxy::sibling(int row, int column, const QModelIndex &index) const
{
    // Rows are all top level, so no parent has to be found; a place out of range comes back
    // invalid from index().
    return index.isValid() ? this->index(row, column) : QModelIndex();
}

int DisplayViewerTableSortProxy::rowCount(const QModelIndex &parent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (parent.isValid() || !source)
        return 0;
    // The list's length changes only between a begin and an end call or inside a reset, so it
    // always agrees with what was announced.
    if (mapped())
        return int(m_toSource.size());
    // With 5 rows and 2 coming, this stays 5 until sourceRowsInserted() announces them, even if
    // the source already has 7. With 2 of 5 going, it is 3 at once, while the source may still
    // have 5.
    return m_pending == NoChange ? source->rowCount() : m_pendingCount;
}

int DisplayViewerTableSortProxy::columnCount(const QModelIndex &parent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (parent.isValid() || !source)
        return 0;
    return source->columnCount();
}

QModelIndex DisplayViewerTableSortProxy::mapToSource(const QModelIndex &proxyIndex) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!proxyIndex.isValid() || !source)
        return QModelIndex();
    const int row = sourceRow(proxyIndex.row());
    return row < 0 ? QModelIndex() : source->index(row, proxyIndex.column());
}

QModelIndex DisplayViewerTableSortProxy::mapFromSource(const QModelIndex &sourceIndex) const
{
    // An index of another model would have its row number read as one of this source's, so it is
    // turned away.
    if (!sourceIndex.isValid() || sourceIndex.model() != sourceModel())
        return QModelIndex();
    int row = sourceIndex.row();
    if (mapped()) {
        row = row < m_toProxy.size() ? m_toProxy.at(row) : -1;
    } else if (m_pending != NoChange && row >= m_pendingFirst && sourceModel()->rowCount() > m_pendingCount) {
        // The source still holding more rows than announced is what makes the shift right. With
        // source rows 2 and 3 pending, source row 3 gives -1 and source row 5 gives 3; once the
        // counts agree, rows pass unchanged.
        row = row < m_pendingFirst + m_pendingRows ? -1 : row - m_pendingRows;
    }
    return row < 0 ? QModelIndex() : createIndex(row, sourceIndex.column());
}

int DisplayViewerTableSortProxy::sourceRow(int proxyRow) const
{
    // Undoes mapFromSource(). A row past the end of the list gives -1, which mapToSource() turns
    // into an invalid index.
    if (mapped())
        return proxyRow < m_toSource.size() ? m_toSource.at(proxyRow) : -1;
    // Rows the source holds that are not announced yet, or no more, are stepped over.
    if (m_pending != NoChange && proxyRow >= m_pendingFirst && sourceModel()->rowCount() > m_pendingCount)
        return proxyRow + m_pendingRows;
    return proxyRow;
}

QVariant DisplayViewerTableSortProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return QVariant();
    // A row's title is its source row's, as with Qt's proxy.
    if (orientation == Qt::Vertical) {
        // Checked against the announced count, so sourceRow() is asked only about rows that views
        // know of.
        if (section < 0 || section >= rowCount())
            return QVariant();
        return source->headerData(sourceRow(section), orientation, role);
    }
    if (section < 0 || section >= columnCount())
        return QVariant();
    return source->headerData(section, orientation, role);
}

void DisplayViewerTableSortProxy::sort(int column, Qt::SortOrder order)
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::sort");
    // The same request again does nothing and emits nothing: the order is already kept up as data
    // and rows change.
    if (column == m_sortColumn && order == m_sortOrder)
        return;
    emit layoutAboutToBeChanged(QList<QPersistentModelIndex>(), QAbstractItemModel::VerticalSortHint);
    // Reads the source row of each persistent index through the old map, so it must run before the
    // lists change. It follows the signal because listeners may create persistent indexes in
    // answer to it.
    savePersistent();
    // Qt's proxy sorts the order shown: ties keep the previous sort's order.
    QList<int> rows = m_toSource;
    // Coming from the unsorted state there is no list to start from, so ties fall back to the
    // source order.
    if (!mapped()) {
        rows.resize(sourceModel() ? sourceModel()->rowCount() : 0);
        std::iota(rows.begin(), rows.end(), 0);
    }
    // Set only after the shown order was copied, and before sortRows(), which reads both fields.
    m_sortColumn = column;
    m_sortOrder = order;
    if (mapped()) {
        sortRows(rows);
        m_toSource = rows;
        buildInverse();
    } else {
        // Emptied lists go with the one to one state; stale ones would be wrong after the next
        // source change.
        m_toSource.clear();
        m_toProxy.clear();
    }
    // Runs after the new map is complete and before layoutChanged, so listeners find their
    // persistent indexes already moved.
    restorePersistent();
    emit layoutChanged(QList<QPersistentModelIndex>(), QAbstractItemModel::VerticalSortHint);
}

int DisplayViewerTableSortProxy::sourceSortColumn() const
{
    const QAbstractItemModel *source = sourceModel();
    // Checked at each call, because the source may gain or lose columns. Column 5 of a table with
    // 3 columns gives -1, and callers then use the source order.
    return source && m_sortColumn >= 0 && m_sortColumn < source->columnCount() ? m_sortColumn : -1;
}

bool DisplayViewerTableSortProxy::lessThan(int sourceLeft, int sourceRight) const
{
    const QAbstractItemModel *source = sourceModel();
    const int column = sourceSortColumn();
    // Compares the edit values, so the way a cell is formatted for display has no say in the
    // order.
    return tableSortVariantLess(source->index(sourceLeft, column).data(Qt::EditRole),
                                source->index(sourceRight, column).data(Qt::EditRole));
}

bool DisplayViewerTableSortProxy::goesBefore(int sourceNew, int sourceOld) const
{
    // Qt's rule for a row placed among sorted rows; unsorted, the source order.
    if (sourceSortColumn() < 0)
        return sourceNew < sourceOld;
    // Descending swaps the operands instead of negating the result: two equal values must give
    // false in both orders, or ties would count as being before each other.
    return m_sortOrder == Qt::AscendingOrder ? lessThan(sourceNew, sourceOld) : lessThan(sourceOld, sourceNew);
}

void DisplayViewerTableSortProxy::sortRows(QList<int> &rows) const
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::sortRows");
    // Takes source rows and reorders them in place. Ties keep the order they came in, so the
    // caller decides it: sort() passes the order shown, rebuildMap() the source order.
    const int column = sourceSortColumn();
    if (column < 0) {
        // No column to sort by: the source's order, whichever the order asked (as Qt's).
        std::sort(rows.begin(), rows.end());
        return;
    }
    // Each value read once (Qt's proxy reads two per comparison); the positions are sorted as
    // the rows would be, so the order is the same.
    const QAbstractItemModel *source = sourceModel();
    // Indexed by position in rows, not by source row. Rows {4, 7} with keys {"b", "a"} give
    // positions {1, 0}, and so rows {7, 4}.
    QList<QVariant> keys;
    keys.reserve(rows.size());
    for (const int row : rows)
        keys.append(source->index(row, column).data(Qt::EditRole));
    QList<int> positions(rows.size());
    std::iota(positions.begin(), positions.end(), 0);
    // The descending branch swaps the arguments rather than reversing the result, which would also
    // reverse ties. It puts values without a type first.
    if (m_sortOrder == Qt::AscendingOrder)
        std::stable_sort(positions.begin(), positions.end(),
                         [&keys](int a, int b) { return tableSortVariantLess(keys.at(a), keys.at(b)); });
    else
        std::stable_sort(positions.begin(), positions.end(),
                         [&keys](int a, int b) { return tableSortVariantLess(keys.at(b), keys.at(a)); });
    QList<int> sorted;
    sorted.reserve(rows.size());
    for (const int p : positions)
        sorted.append(rows.at(p));
    rows = sorted;
}

void DisplayViewerTableSortProxy::buildInverse()
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::buildInverse");
    // Sized by the source's present row count, with -1 for rows not shown. For example m_toSource
    // {2, 0, 1} gives m_toProxy {1, 2, 0}.
    m_toProxy.fill(-1, sourceModel() ? sourceModel()->rowCount() : 0);
    for (int p = 0; p < m_toSource.size(); ++p) {
        const int s = m_toSource.at(p);
        // While the source changes, a listed row can lie outside its present count; it is left out
        // instead of written past the end.
        if (s >= 0 && s < m_toProxy.size())
            m_toProxy[s] = p;
    }
}

void DisplayViewerTableSortProxy::rebuildMap()
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::rebuildMap");
    m_toSource.clear();
    m_toProxy.clear();
    // Unmapped or without a source, empty lists are the finished state. This emits no signal:
    // callers enclose it in a reset or a layout change.
    if (!mapped() || !sourceModel())
        return;
    // Starts from the source order, so ties after a rebuild follow the source and not an earlier
    // sort.
    m_toSource.resize(sourceModel()->rowCount());
    std::iota(m_toSource.begin(), m_toSource.end(), 0);
    sortRows(m_toSource);
    buildInverse();
}

void DisplayViewerTableSortProxy::insertSorted(const QList<int> &sourceRows, bool announce)
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::insertSorted");
    // Qt's placing of sorted new rows: each run goes after the shown rows that do not sort after
    // its first row, the search going on from the previous run's place.
    QList<QPair<int, QList<int>>> runs;
    // Expects sourceRows in sortRows() order and none of them in m_toSource yet. As they are
    // sorted, no later run can belong before an earlier one, so low is never set back. New values
    // 15, 17, 25 among 10, 20, 30 give the runs (1, {15, 17}) and (2, {25}).
    int low = 0;
    int i = 0;
    while (i < sourceRows.size()) {
        QList<int> run{sourceRows.at(i)};
        const int first = sourceRows.at(i++);
        int high = int(m_toSource.size()) - 1;
        while (low <= high) {
            // On a tie the search goes right, so the first row of a run lands after shown rows
            // equal to it.
            const int middle = (low + high) / 2;
            if (goesBefore(first, m_toSource.at(middle)))
                high = middle - 1;
            else
                low = middle + 1;
        }
        const int at = low;
        // No shown row is left to stop the run, so all remaining rows go to the end together.
        if (at >= m_toSource.size()) {
            for (; i < sourceRows.size(); ++i)
                run.append(sourceRows.at(i));
        } else {
            const int old = m_toSource.at(at);
            // The run goes on until a new row belongs after the shown row at this place. A tie
            // stays in the run: new 15 and 20 before a shown 20 form one run, and the new 20 lands
            // before the shown one.
            for (; i < sourceRows.size() && !goesBefore(old, sourceRows.at(i)); ++i)
                run.append(sourceRows.at(i));
        }
        runs.append(qMakePair(at, run));
    }
    if (announce) {
        // Places were counted before any insert, so the last run goes in first. Starting from the
        // front would shift the places of the runs behind.
        for (auto it = runs.crbegin(); it != runs.crend(); ++it) {
            beginInsertRows(QModelIndex(), it->first, it->first + int(it->second.size()) - 1);
            for (int k = 0; k < it->second.size(); ++k)
                m_toSource.insert(it->first + k, it->second.at(k));
            // Both lists must agree before endInsertRows(), since its listeners map indexes at
            // once.
            buildInverse();
            endInsertRows();
        }
        return;
    }
    // The places rise run by run: one merge gives what the inserts from the last would.
    QList<int> merged;
    merged.reserve(m_toSource.size() + sourceRows.size());
    // Counts old rows already copied. Run places count old rows only, so the example gives 10,
    // then 15 and 17, then 20, then 25, then 30.
    int next = 0;
    for (const auto &run : runs) {
        for (; next < run.first; ++next)
            merged.append(m_toSource.at(next));
        merged.append(run.second);
    }
    for (; next < m_toSource.size(); ++next)
        merged.append(m_toSource.at(next));
    m_toSource = merged;
    buildInverse();
}

QList<QPair<int, int>> DisplayViewerTableSortProxy::proxyRuns(QList<int> proxyRows) const
{
    // Sorting makes neighbours adjacent: {5, 1, 2} becomes the runs (1, 2) and (5, 5). Row numbers
    // are expected to be distinct; an empty list gives no runs.
    std::sort(proxyRows.begin(), proxyRows.end());
    QList<QPair<int, int>> runs;
    for (const int row : proxyRows) {
        if (!runs.isEmpty() && row == runs.last().second + 1)
            runs.last().second = row;
        else
            runs.append(qMakePair(row, row));
    }
    return runs;
}

void DisplayViewerTableSortProxy::savePersistent()
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::savePersistent");
    // The two lists are paired by position. The source side is held as persistent indexes, so it
    // follows the rows when the source rearranges itself before restorePersistent() runs.
    m_savedProxy = persistentIndexList();
    m_savedSource.clear();
    m_savedSource.reserve(m_savedProxy.size());
    for (const QModelIndex &index : std::as_const(m_savedProxy))
        m_savedSource.append(QPersistentModelIndex(mapToSource(index)));
}

void DisplayViewerTableSortProxy::restorePersistent()
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::restorePersistent");
    QModelIndexList to;
    to.reserve(m_savedSource.size());
    // Exactly one entry per saved index, in the same order, as changePersistentIndexList() pairs
    // them. A row that is gone or not shown yields an invalid index, which ends that persistent
    // index.
    for (const QPersistentModelIndex &source : std::as_const(m_savedSource))
        to.append(mapFromSource(source));
    changePersistentIndexList(m_savedProxy, to);
    m_savedProxy.clear();
    m_savedSource.clear();
}

void DisplayViewerTableSortProxy::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                                    const QList<int> &roles)
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::sourceDataChanged");
    // Only top level cells are shown, so a change below some row concerns no index here.
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent().isValid())
        return;
    if (!mapped()) {
        emit dataChanged(createIndex(topLeft.row(), topLeft.column()),
                         createIndex(bottomRight.row(), bottomRight.column()), roles);
        return;
    }
    QList<int> rows;
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
        // Rows without a shown place, such as those just announced as going, are not reported.
        if (r < m_toProxy.size() && m_toProxy.at(r) >= 0)
            rows.append(r);
    }
    const int column = sourceSortColumn();
    // The order can change only if the sort column is among the changed ones; otherwise the rows
    // stay and just dataChanged is sent.
    if (!rows.isEmpty() && column >= topLeft.column() && column <= bottomRight.column()) {
        // Qt's dynamic sort: the changed rows are taken out and placed again (an undo under a
        // sorted table moves its rows).
        emit layoutAboutToBeChanged(QList<QPersistentModelIndex>(), QAbstractItemModel::VerticalSortHint);
        savePersistent();
        QList<bool> changed(m_toProxy.size(), false);
        for (const int r : std::as_const(rows))
            changed[r] = true;
        // The changed rows leave before the search in insertSorted(), which needs the remaining
        // rows to be in order. A flag per source row makes this one pass over the list.
        m_toSource.removeIf([&changed](int s) { return s >= 0 && s < changed.size() && changed.at(s); });
        QList<int> placed = rows;
        sortRows(placed);
        // No insert is announced: the row count ends as it began, and the enclosing layout signals
        // cover the move.
        insertSorted(placed, false);
        restorePersistent();
        emit layoutChanged(QList<QPersistentModelIndex>(), QAbstractItemModel::VerticalSortHint);
    }
    // Read after the rows were placed again, so the range is in the new order. It is one span:
    // changed rows shown at 2 and 7 report 2 to 7, with the unchanged rows between them.
    int first = INT_MAX;
    int last = -1;
    for (const int r : std::as_const(rows)) {
        first = qMin(first, m_toProxy.at(r));
        last = qMax(last, m_toProxy.at(r));
    }
    if (last >= 0)
        emit dataChanged(createIndex(first, topLeft.column()), createIndex(last, bottomRight.column()), roles);
}

void DisplayViewerTableSortProxy::sourceHeaderDataChanged(Qt::Orientation orientation, int first, int last)
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::sourceHeaderDataChanged");
    // Columns are not reordered, so horizontal sections pass as they are.
    if (orientation == Qt::Horizontal || !mapped()) {
        emit headerDataChanged(orientation, first, last);
        return;
    }
    QList<int> rows;
    for (int s = qMax(0, first); s <= last && s < m_toProxy.size(); ++s) {
        if (m_toProxy.at(s) >= 0)
            rows.append(m_toProxy.at(s));
    }
    // Neighbouring source rows can be scattered in the sorted table, so one source range may
    // become several signals.
    for (const auto &run : proxyRuns(rows))
        emit headerDataChanged(orientation, run.first, run.second);
}

void DisplayViewerTableSortProxy::sourceRowsAboutToBeInserted(const QModelIndex &parent, int first, int last)
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::sourceRowsAboutToBeInserted");
    if (parent.isValid())
        return;
    // Announced once the source has them, as Qt's proxy does: the table's model resets itself
    // while it inserts (the group's change), and a reset must not fall inside our insertion.
    m_pending = RowsComing;
    m_pendingFirst = first;
    m_pendingRows = last - first + 1;
    // Taken before the source adds its rows; rowCount() hands out this number until the insertion
    // is announced.
    m_pendingCount = sourceModel()->rowCount();
    // Cleared here so that only a reset during this very change can set it.
    m_pendingReset = false;
}

void DisplayViewerTableSortProxy::sourceRowsInserted(const QModelIndex &parent, int first, int last)
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::sourceRowsInserted");
    if (parent.isValid() || m_pending != RowsComing)
        return;
    // Holds even if a reset came in between, because the unsorted count stayed at m_pendingCount:
    // 5 announced rows and 2 new ones make 7.
    if (!mapped()) {
        beginInsertRows(QModelIndex(), first, last);
        // Cleared between the two calls: listeners of the first signal must still see the old
        // count, those of the second the new one.
        m_pending = NoChange;
        endInsertRows();
        return;
    }
    m_pending = NoChange;
    if (m_pendingReset) {
        resetAfterPending();
        return;
    }
    // Sorted, Qt's way: the rows after the new ones shift, and the new rows are sorted and placed.
    const int count = last - first + 1;
    // With 2 rows inserted at 2, the list {3, 0, 2, 1} becomes {5, 0, 4, 1}; the source rows 2 and
    // 3 are then free for the new rows.
    for (int &s : m_toSource) {
        if (s >= first)
            s += count;
    }
    // Needed before insertSorted(), whose first announcement lets listeners map indexes; the new
    // rows stand at -1 until placed.
    buildInverse();
    QList<int> rows(count);
    std::iota(rows.begin(), rows.end(), first);
    sortRows(rows);
    insertSorted(rows, true);
}

void DisplayViewerTableSortProxy::sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::sourceRowsAboutToBeRemoved");
    if (parent.isValid())
        return;
    // Announced at once, as Qt's proxy does; the rows are stepped over until the source drops them.
    m_pendingReset = false;
    if (!mapped()) {
        beginRemoveRows(QModelIndex(), first, last);
        // Set after beginRemoveRows(), whose listeners still need the old count and rows, and
        // before endRemoveRows(), whose listeners need the reduced ones.
        m_pending = RowsGoing;
        m_pendingFirst = first;
        m_pendingRows = last - first + 1;
        m_pendingCount = sourceModel()->rowCount() - m_pendingRows;
        endRemoveRows();
        return;
    }
    m_pending = RowsGoing;
    QList<int> rows;
    for (int s = first; s <= last && s < m_toProxy.size(); ++s) {
        if (m_toProxy.at(s) >= 0)
            rows.append(m_toProxy.at(s));
    }
    const QList<QPair<int, int>> runs = proxyRuns(rows);
    // Last run first, so that taking rows out does not shift the runs still to be removed. The
    // remaining entries keep their old source numbers, as the source still holds the rows;
    // sourceRowsRemoved() shifts them.
    for (auto it = runs.crbegin(); it != runs.crend(); ++it) {
        beginRemoveRows(QModelIndex(), it->first, it->second);
        m_toSource.remove(it->first, it->second - it->first + 1);
        buildInverse();
        endRemoveRows();
    }
}

void DisplayViewerTableSortProxy::sourceRowsRemoved(const QModelIndex &parent, int first, int last)
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::sourceRowsRemoved");
    if (parent.isValid() || m_pending != RowsGoing)
        return;
    m_pending = NoChange;
    if (mapped() && m_pendingReset) {
        resetAfterPending();
        return;
    }
    // Unsorted, clearing m_pending was enough: the source's own count now equals the one
    // announced.
    if (!mapped())
        return;
    const int count = last - first + 1;
    // The removed rows are no longer listed, so only those behind them shift: with rows 2 and 3
    // gone, source row 5 becomes 3.
    for (int &s : m_toSource) {
        if (s > last)
            s -= count;
    }
    buildInverse();
}

void DisplayViewerTableSortProxy::sourceRowsAboutToBeMoved(const QModelIndex &parent, int first, int last,
                                                           const QModelIndex &destination, int row)
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::sourceRowsAboutToBeMoved");
    // Sorted, a move changes no place a sort gives: it is a change of layout, as for Qt's proxy.
    m_movingRows = !mapped() && !parent.isValid() && !destination.isValid();
    if (m_movingRows)
        beginMoveRows(QModelIndex(), first, last, QModelIndex(), row);
    else
        sourceLayoutAboutToBeChanged();
}

void DisplayViewerTableSortProxy::sourceRowsMoved()
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::sourceRowsMoved");
    if (m_movingRows)
        endMoveRows();
    else
        sourceLayoutChanged();
    m_movingRows = false;
}

void DisplayViewerTableSortProxy::sourceLayoutAboutToBeChanged()
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::sourceLayoutAboutToBeChanged");
    emit layoutAboutToBeChanged();
    savePersistent();
}

void DisplayViewerTableSortProxy::sourceLayoutChanged()
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::sourceLayoutChanged");
    // Sorted, Qt's proxy maps the rows again from the source's order.
    rebuildMap();
    // The saved source indexes have followed their rows by now, so looking them up in the rebuilt
    // map finds each row's new place.
    restorePersistent();
    emit layoutChanged();
}

void DisplayViewerTableSortProxy::sourceAboutToBeReset()
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::sourceAboutToBeReset");
    // Left open on purpose: sourceReset() ends it once the source has its new content.
    beginResetModel();
}

void DisplayViewerTableSortProxy::sourceReset()
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::sourceReset");
    // Sorted, the new rows are sorted as Qt's proxy sorts them again after a reset. Unsorted,
    // rows still to come or to go keep the count announced.
    m_pendingReset = m_pending != NoChange;
    rebuildMap();
    endResetModel();
}

void DisplayViewerTableSortProxy::resetAfterPending()
{
    CALL_STACK_SCOPE("DisplayViewerTableSortProxy::resetAfterPending");
    // Sorted, a map made by a reset amid the source's change cannot be shifted: made again.
    beginResetModel();
    // Both callers have set m_pending back to NoChange, so the source's change is over and its row
    // count is final.
    rebuildMap();
    endResetModel();
}
