/*
 * Drives one source model through two sort proxies, the table's own and a QSortFilterProxyModel,
 * and fails where they differ. Each data row is a list of text steps that the test parses, applies
 * and follows with a comparison, so state such as the order of ties carries over from step to
 * step. The first test changes a small in-memory model directly and also compares index maps and
 * persistent indexes. The second goes through the widget's sort, edition and undo calls, and there
 * the Qt proxy copies its sorts from the table's proxy through a signal.
 */
#include "displayViewerTableModel.h"
#include "displayViewerTableSortProxy.h"
#include "displayViewerTableWidget.h"
#include "pdmuUndoManager.h"
#include "tableFixture.h"
#include "tableWidgetHarness.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QTest>

#include <cmath>

namespace {

// A flat source with the values the table's columns hold: an index column, numbers with ties,
// NaN and empty cells (a curve's NA), texts with ties. It resets, inserts and removes rows.
class SortSource : public QAbstractTableModel
{
public:
    explicit SortSource(int rows) { m_rows = makeRows(0, rows, 0); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A valid parent is a cell, and cells have no children, so both counts are 0 below the
        // root.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Display and edit roles give the same raw value, so the order sorted on Qt::EditRole can
        // be checked against the cells read with the default display role.
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return QVariant();
        return m_rows.at(index.row()).at(index.column());
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole)
            return false;
        m_rows[index.row()][index.column()] = value;
        // Both proxies learn of the write only through this signal, including the proxy that did
        // not forward it.
        emit dataChanged(index, index);
        return true;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (section < 0 || role != Qt::DisplayRole)
            return QVariant();
        // Row titles are source row numbers plus one, so a title read through a proxy tells which
        // source row stands there.
        return orientation == Qt::Vertical ? QVariant(section + 1) : QVariant(QStringLiteral("c%1").arg(section));
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? QAbstractTableModel::flags(index) | Qt::ItemIsEditable : Qt::NoItemFlags;
    }

    // A change from outside the proxy (an undo), announced for a block of rows and every column.
    void changeRows(int first, int last, int seed)
    {
        // Only column 1 is rewritten, although the signal covers columns 0 to 2. With "change 2 6
        // 3", rows 2 to 6 get value(5) to value(9): NaN, 30, 10, 40 and an empty cell.
        for (int r = first; r <= last; ++r)
            m_rows[r][1] = value(r + seed);
        emit dataChanged(index(first, 0), index(last, 2));
    }
    void resetTo(int rows, int seed)
    {
        // Persistent indexes do not survive a reset, even one to the same number of rows. A count
        // of 0 leaves an empty model.
        beginResetModel();
        m_rows = makeRows(0, rows, seed);
        endResetModel();
    }
    void insertAt(int row, int count, int seed)
    {
        // Qt wants an inclusive last row and the announcement before the data changes, so count
        // must be at least 1. A row equal to the current size appends.
        beginInsertRows(QModelIndex(), row, row + count - 1);
        // The new rows are generated from their target position. "insert 3 4 2" builds them for 5
        // to 8, giving index values 1002.5 to 1004, which repeat those of the original rows 5 to 8
        // and so add ties to every column.
        const QList<QList<QVariant>> added = makeRows(row, count, seed);
        for (int k = 0; k < count; ++k)
            m_rows.insert(row + k, added.at(k));
        endInsertRows();
    }
    void removeAt(int row, int count)
    {
        // The range must lie within the existing rows and hold at least one. Proxies need this
        // announcement while the old rows are still in place.
        beginRemoveRows(QModelIndex(), row, row + count - 1);
        m_rows.remove(row, count);
        endRemoveRows();
    }

private:
    // Repeats every 35 values of k. For k from 0 to 11 it gives 0, 30, empty, 40, 20, NaN, 30, 10,
    // 40, empty, 0, 30, so twelve rows already hold ties, two empty cells and one NaN.
    static QVariant value(int k)
    {
        switch (k % 7) {
        case 2:
            return QVariant();
        case 5:
            return std::nan("");
        default:
            return double((k * 3) % 5) * 10.0;
        }
    }
    static QList<QList<QVariant>> makeRows(int first, int count, int seed)
    {
        static const char *const texts[] = {"b", "a", "c", "a", "", "b"};
        QList<QList<QVariant>> rows;
        // The seed shifts all three columns together: a row r with seed s holds what row r + s
        // holds with seed 0.
        for (int r = first; r < first + count; ++r)
            rows.append({1000.0 + 0.5 * (r + seed), value(r + seed), QString::fromLatin1(texts[(r + seed) % 6])});
        return rows;
    }

    // One inner list per source row, with its three values in column order.
    QList<QList<QVariant>> m_rows;
};

// Turns a cell into text that can be compared. NaN never equals itself, and an empty QVariant and
// an empty string both convert to "", so the first two get their own marks.
QString sortProxyCell(const QVariant &v)
{
    if (!v.isValid())
        return QStringLiteral("<none>");
    if (v.userType() == QMetaType::Double && std::isnan(v.toDouble()))
        return QStringLiteral("nan");
    return v.toString();
}

} // namespace

// The table's sort proxy against Qt's: the same rows in the same order, the same maps both
// ways and the same persistent indexes after each step.
class tst_DisplayViewerTableSortProxy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init and cleanup around each data row, so no row inherits the harness state of
    // the one before.
    void init() { h.setUp(); }
    void cleanup() { h.tearDown(); }
    void sameAsQtProxy_data();
    void sameAsQtProxy();
    void windowSameAsQtProxy_data();
    void windowSameAsQtProxy();

private:
    TableWidgetHarness h;
};

void tst_DisplayViewerTableSortProxy::initTestCase()
{
    QString error;
    // A failure here keeps Qt Test from running the test functions at all.
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void tst_DisplayViewerTableSortProxy::sameAsQtProxy_data()
{
    QTest::addColumn<QStringList>("steps");
    // Steps: "sort C asc|desc" on both proxies, "set R C V" through the table's proxy (proxy row R),
    // "change F L S" and "reset N S" of the source, "insert R N S" and "remove R N" source rows.
    QTest::newRow("unsorted") << QStringList{};
    QTest::newRow("numbers ascending") << QStringList{"sort 1 asc"};
    QTest::newRow("numbers descending") << QStringList{"sort 1 desc"};
    QTest::newRow("index column, both ways") << QStringList{"sort 0 desc", "sort 0 asc"};
    // Source rows 1, 3, 7 and 9 all hold "a", so their order after the text sort depends on the
    // numeric sort before it.
    QTest::newRow("texts, ties keep the previous sort") << QStringList{"sort 1 desc", "sort 2 asc", "sort 2 desc"};
    QTest::newRow("back to the source order") << QStringList{"sort 1 desc", "sort -1 asc"};
    QTest::newRow("source order reversed") << QStringList{"sort -1 desc", "sort 1 asc", "sort -1 asc"};
    QTest::newRow("column out of the source") << QStringList{"sort 7 asc"};
    // Each R is a proxy row in the order left by the earlier steps, since a write to the sorted
    // column can move its row.
    QTest::newRow("set through the proxy, sorted")
        << QStringList{"sort 1 asc", "set 0 1 25", "set 5 1 -3", "set 11 1 none", "set 3 2 z", "set 4 0 1"};
    QTest::newRow("set through the proxy, unsorted") << QStringList{"set 2 1 25", "sort 1 desc"};
    QTest::newRow("change from the source, sorted") << QStringList{"sort 1 desc", "change 2 6 3", "change 0 11 1"};
    // Covers a sort asked before a reset, one asked after it, and a sorted model that becomes
    // empty and is filled again.
    QTest::newRow("reset, sorted") << QStringList{"sort 1 desc", "reset 17 2", "sort 2 asc", "reset 0 0", "reset 5 1"};
    QTest::newRow("reset, unsorted") << QStringList{"reset 9 4", "sort 1 asc"};
    // After 4 and 1 added rows the source has 17, so the insertion at 17 appends.
    QTest::newRow("rows inserted, sorted")
        << QStringList{"sort 1 asc", "insert 3 4 2", "insert 0 1 5", "insert 17 3 1", "sort -1 asc"};
    QTest::newRow("rows inserted, unsorted") << QStringList{"insert 5 3 1", "insert 0 2 4", "sort 1 desc"};
    // Removing 3 and then 1 leaves 8 rows, so the last step takes the final row.
    QTest::newRow("rows removed, sorted") << QStringList{"sort 1 desc", "remove 2 3", "remove 0 1", "remove 7 1"};
    QTest::newRow("rows removed, unsorted") << QStringList{"remove 4 5", "sort 2 asc", "remove 0 3"};
    QTest::newRow("every row removed and some back, sorted") << QStringList{"sort 1 asc", "remove 0 12", "insert 0 4 3"};
}

void tst_DisplayViewerTableSortProxy::sameAsQtProxy()
{
    QFETCH(QStringList, steps);
    // Declared before the proxies so that it is destroyed after them.
    SortSource source(12);
    QSortFilterProxyModel qt;
    qt.setSortRole(Qt::EditRole);
    qt.setSourceModel(&source);
    DisplayViewerTableSortProxy ours;
    // Attached before the source is set, so the tester also checks the signals of that change. It
    // reports problems as test failures.
    QAbstractItemModelTester tester(&ours, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ours.setSourceModel(&source);
    // Kept cells (as a selection keeps them) on source rows 3, 8 and 10.
    const QList<int> keptRows{3, 8, 10};
    // A persistent index belongs to one model, so each proxy needs its own list. Rows 3 and 8 both
    // hold 40 and row 10 shares 0 with row 0, which makes the kept cells sensitive to the order of
    // ties.
    QList<QPersistentModelIndex> keptOurs;
    QList<QPersistentModelIndex> keptQt;
    for (const int r : keptRows) {
        keptOurs.append(ours.mapFromSource(source.index(r, 1)));
        keptQt.append(qt.mapFromSource(source.index(r, 1)));
    }

    // QVERIFY2 returns from the lambda only, so the caller has to ask whether the test has failed.
    auto compare = [&](const QString &after) {
        const QByteArray where = after.toUtf8();
        QVERIFY2(ours.rowCount() == qt.rowCount(), where.constData());
        QVERIFY2(ours.columnCount() == qt.columnCount(), where.constData());
        QVERIFY2(ours.sortColumn() == qt.sortColumn() && ours.sortOrder() == qt.sortOrder(), where.constData());
        for (int r = 0; r < qt.rowCount(); ++r) {
            const QByteArray at = where + " row " + QByteArray::number(r);
            QVERIFY2(ours.headerData(r, Qt::Vertical) == qt.headerData(r, Qt::Vertical), at.constData());
            // Both results are indexes of the same source and can be compared whole. Proxy indexes
            // belong to different models, so below only their rows and columns are compared.
            QVERIFY2(ours.mapToSource(ours.index(r, 2)) == qt.mapToSource(qt.index(r, 2)), at.constData());
            for (int c = 0; c < qt.columnCount(); ++c) {
                QVERIFY2(sortProxyCell(ours.index(r, c).data()) == sortProxyCell(qt.index(r, c).data()),
                         qPrintable(QStringLiteral("%1 column %2: %3 against %4")
                                        .arg(QString::fromUtf8(at))
                                        .arg(c)
                                        .arg(sortProxyCell(ours.index(r, c).data()),
                                             sortProxyCell(qt.index(r, c).data()))));
            }
        }
        // Checks the opposite map over all source rows, in source order.
        for (int s = 0; s < source.rowCount(); ++s) {
            const QModelIndex cell = source.index(s, 1);
            QVERIFY2(ours.mapFromSource(cell).row() == qt.mapFromSource(cell).row(), where.constData());
        }
        for (int c = 0; c < qt.columnCount(); ++c)
            QVERIFY2(ours.headerData(c, Qt::Horizontal) == qt.headerData(c, Qt::Horizontal), where.constData());
        QVERIFY2(!ours.index(qt.rowCount(), 0).isValid(), where.constData());
        // After a reset or the removal of its row, a kept index of the Qt proxy is invalid with
        // row -1, and the table's proxy must agree.
        for (int k = 0; k < keptRows.size(); ++k) {
            QVERIFY2(keptOurs.at(k).row() == keptQt.at(k).row() && keptOurs.at(k).column() == keptQt.at(k).column(),
                     where.constData());
            QVERIFY2(ours.mapToSource(keptOurs.at(k)) == qt.mapToSource(keptQt.at(k)), where.constData());
        }
    };

    compare(QStringLiteral("start"));
    for (const QString &step : steps) {
        const QStringList w = step.split(QLatin1Char(' '));
        const auto n = [&w](int i) { return w.at(i).toInt(); };
        if (w.first() == QLatin1String("sort")) {
            const Qt::SortOrder order = w.at(2) == QLatin1String("asc") ? Qt::AscendingOrder : Qt::DescendingOrder;
            ours.sort(n(1), order);
            qt.sort(n(1), order);
        } else if (w.first() == QLatin1String("set")) {
            bool number = false;
            const double v = w.at(3).toDouble(&number);
            // "none" becomes an empty cell, text that parses as a number becomes a double, and the
            // rest stays a string: "25" is stored as 25.0 and "z" as text.
            const QVariant value = w.at(3) == QLatin1String("none") ? QVariant() : number ? QVariant(v) : QVariant(w.at(3));
            // Only the table's proxy gets the write. The previous comparison showed that row R is
            // the same source row in both, and the Qt proxy follows through the source's
            // dataChanged.
            QVERIFY(ours.setData(ours.index(n(1), n(2)), value, Qt::EditRole));
        } else if (w.first() == QLatin1String("change")) {
            source.changeRows(n(1), n(2), n(3));
        } else if (w.first() == QLatin1String("reset")) {
            source.resetTo(n(1), n(2));
        } else if (w.first() == QLatin1String("insert")) {
            source.insertAt(n(1), n(2), n(3));
        } else if (w.first() == QLatin1String("remove")) {
            source.removeAt(n(1), n(2));
        } else {
            QFAIL(qPrintable(step));
        }
        compare(step);
        // Stops at the first differing step, since later ones start from its result.
        if (QTest::currentTestFailed())
            return;
    }
}

void tst_DisplayViewerTableSortProxy::windowSameAsQtProxy_data()
{
    QTest::addColumn<QStringList>("steps");
    // Steps through the window: "down C" and "up C" (the column menu's sorts), "index" (back to
    // the index order), "edit R C V" (an edition writing one cell and committed), "undo", "redo".
    QTest::newRow("numbers descending, edited and undone") << QStringList{"down 1", "edit 0 1 40", "undo", "redo"};
    // Edits column 1 while column 2 is the sorted one, then sorts that column the other way.
    QTest::newRow("lithology names with ties, numbers edited")
        << QStringList{"up 2", "edit 1 1 5", "down 2", "edit 4 1 -7", "undo"};
    QTest::newRow("index order and back") << QStringList{"down 1", "index", "up 1", "down 6"};
    QTest::newRow("an unsorted edit undone under a sort") << QStringList{"edit 2 1 35", "up 1", "undo", "redo"};
}

// The window's own paths (menus, edition, undo) with the table's proxy: every shown cell and
// row title as a QSortFilterProxyModel over the same model shows them, asked the same sorts.
void tst_DisplayViewerTableSortProxy::windowSameAsQtProxy()
{
    QFETCH(QStringList, steps);
    h.show(tableFixtureGroup(h.dm.get(), TableNumeric, 8, h.lithoSemantic));
    DisplayViewerTableSortProxy *ours = h.widget->proxyModel();
    QAbstractItemModelTester tester(ours, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSortFilterProxyModel qt;
    qt.setSortRole(Qt::EditRole);
    qt.setSourceModel(h.widget->tableModel());
    // The widget's calls sort only its own proxy, so the reference repeats each sort announced
    // with the vertical hint. Repeating them one by one matters because ties keep the order of
    // earlier sorts. Having qt as context object ends the connection when qt is destroyed.
    connect(ours, &QAbstractItemModel::layoutChanged, &qt,
            [ours, &qt](const QList<QPersistentModelIndex> &, QAbstractItemModel::LayoutChangeHint hint) {
                if (hint == QAbstractItemModel::VerticalSortHint)
                    qt.sort(ours->sortColumn(), ours->sortOrder());
            });
    auto *stack = PdmuUndoManager::instance()->undoStack();
    for (const QString &step : steps) {
        const QStringList w = step.split(QLatin1Char(' '));
        const auto n = [&w](int i) { return w.at(i).toInt(); };
        if (w.first() == QLatin1String("down") || w.first() == QLatin1String("up")) {
            // The order calls take no column, so the popup has to come first. The point lies 2
            // pixels inside the column's left edge.
            h.widget->popupColumn(QPoint(h.widget->columnViewportPosition(n(1)) + 2, 2));
            if (w.first() == QLatin1String("down"))
                h.widget->columnOrderDown();
            else
                h.widget->columnOrderUp();
        } else if (w.first() == QLatin1String("index")) {
            h.widget->columnOrderByIndex();
        } else if (w.first() == QLatin1String("edit")) {
            h.widget->startEdition();
            // The row is a shown row under the current sort, and the value is passed as text. The
            // write sits between starting and finishing the edition, so a later "undo" has a
            // committed edit to act on.
            QVERIFY(ours->setData(ours->index(n(1), n(2)), w.at(3), Qt::EditRole));
            h.widget->finishEdition();
        } else if (w.first() == QLatin1String("undo")) {
            stack->undo();
        } else if (w.first() == QLatin1String("redo")) {
            stack->redo();
        } else {
            QFAIL(qPrintable(step));
        }
        // These checks sit in the test function itself, so a mismatch ends the test at once.
        QCOMPARE(ours->rowCount(), qt.rowCount());
        QCOMPARE(ours->sortColumn(), qt.sortColumn());
        for (int r = 0; r < qt.rowCount(); ++r) {
            QCOMPARE(ours->headerData(r, Qt::Vertical), qt.headerData(r, Qt::Vertical));
            for (int c = 0; c < qt.columnCount(); ++c)
                QCOMPARE(ours->index(r, c).data().toString(), qt.index(r, c).data().toString());
        }
    }
    // Steps with an "edit" must have left something on the undo stack. Otherwise "undo" and "redo"
    // could do nothing while both proxies still agreed.
    QVERIFY(stack->count() > 0 || !steps.join(QLatin1Char(' ')).contains(QLatin1String("edit")));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file, not
// in a header.
QTEST_MAIN(tst_DisplayViewerTableSortProxy)
#include "tst_displayViewerTableSortProxy.moc"
