/*
 * Checks cut, copy and paste by running QtCopyPaste on real Qt views over two small models, then
 * comparing the clipboard or the model's cells with expected values. Each model inherits a Qt
 * model, which the view reads, and QtBaseModel, through which a paste writes cells and asks for
 * more rows. Text goes from the selection to the clipboard in doCopy, and from the clipboard to
 * the model in doPaste, starting at the view's current cell. The tests share the system clipboard,
 * so a test that depends on its content fills it first. Where a message box is expected, a
 * ModalAnswerer is created before the call that opens it.
 */
#include "modalAnswerer.h"
#include "qtBaseModel.h"
#include "qtCopyPaste.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeView>

namespace {

// Shared by internalDataType and the copy test, so that both name the format identically.
const QString kLithoType = QStringLiteral("application/x-qt-windows-mime;value=\"lithologyId\"");

// A table of texts that takes part in the copy and paste and navigates within itself.
class TextTable : public QAbstractTableModel, public QtBaseModel
{
public:
    TextTable(int rows, int columns)
        : cells(rows, QVector<QString>(columns))
    {
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A table has no children: a valid parent must give 0, otherwise a view or proxy would
        // take a cell for a tree node.
        return parent.isValid() ? 0 : int(cells.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // The first row gives the width, so rows must keep equal lengths; with no rows, first()
        // has nothing to read and the width is 0.
        return parent.isValid() || cells.isEmpty() ? 0 : int(cells.first().size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return QVariant();
        return cells.at(index.row()).at(index.column());
    }

    // Write hook for the paste and for the clearing part of a cut. A refusal leaves cell and
    // counter as they were and returns its reason in error, the text that cutRefusalShownOnce
    // finds in the box.
    bool setDataBaseModel(const QModelIndex &index, const QString &value, const QMap<QString, QByteArray> &,
                          QString &error) override
    {
        // Row and column share one int key: 2000 is row 2, column 0. Keys stay distinct while
        // there are fewer than 1000 columns.
        if (refused.contains(index.row() * 1000 + index.column())) {
            error = QStringLiteral("Célula protegida.");
            return false;
        }
        cells[index.row()][index.column()] = value;
        ++writes;
        return true;
    }
    // Derives an id from the row: row 0 yields @100, row 2 yields @102. The @ serves as separator
    // once the values are joined, and copyGathersInternalValues expects the leading one gone:
    // 100@101@102.
    bool internalDataType(const QModelIndex &index, QString &type, QVariant &value) override
    {
        if (!withIds)
            return false;
        type = kLithoType;
        value = QStringLiteral("@%1").arg(100 + index.row());
        return true;
    }
    // Steps right for the next field of a line. With a model given, the step is left to the base
    // class; without one, the table's own width is the limit. False at the last column leaves
    // index where it was.
    bool nextColumn(QModelIndex &index, QAbstractItemModel *model) override
    {
        if (model)
            return QtBaseModel::nextColumn(index, model);
        if (index.column() + 1 >= columnCount())
            return false;
        // The parameter hides QAbstractItemModel::index(), hence this->.
        index = this->index(index.row(), index.column() + 1);
        return true;
    }
    // Moves to the first cell of the next line. The column is passed in because index may have
    // moved right by then: a block pasted at column 1 must begin its second line at column 1
    // again.
    bool nextRow(QModelIndex &index, int column, QAbstractItemModel *model) override
    {
        if (model)
            return QtBaseModel::nextRow(index, column, model);
        if (index.row() + 1 >= rowCount())
            return false;
        index = this->index(index.row() + 1, column);
        return true;
    }
    // Grows the table at its end and agrees without asking, so a question seen by a test comes
    // from the caller.
    bool canAddRows(QWidget *, const QModelIndex &, int &count, QString &) override
    {
        // The last new row is inclusive: 5 rows and a count of 2 give 5 to 6. The begin and end
        // calls must enclose the change, or views and proxies keep a stale row count.
        beginInsertRows(QModelIndex(), rowCount(), rowCount() + count - 1);
        for (int i = 0; i < count; ++i)
            cells.append(QVector<QString>(columnCount()));
        endInsertRows();
        return true;
    }
    bool supportDataType(const QClipboard *, QString &) override { return true; }

    QVector<QVector<QString>> cells;
    QSet<int> refused;
    bool withIds = false;
    // Counts accepted writes, those of an empty text included, so a stray write shows even when
    // the cell looks the same afterwards.
    int writes = 0;
};

// Adds to the selection instead of replacing it, which is how a test gets a selection with gaps;
// selectBlock clears first.
void selectCell(QAbstractItemView *view, int row, int column)
{
    const QModelIndex index = view->model()->index(row, column);
    view->selectionModel()->select(index, QItemSelectionModel::Select);
}

void selectBlock(QAbstractItemView *view, int top, int left, int bottom, int right)
{
    QAbstractItemModel *model = view->model();
    view->selectionModel()->select(QItemSelection(model->index(top, left), model->index(bottom, right)),
                                   QItemSelectionModel::ClearAndSelect);
}

// Row and column are the view's, while model is the one written to; with a proxy in between they
// differ. The current index has to be set before doPaste, which takes its start from there.
void pasteAt(QAbstractItemView *view, QtBaseModel *model, int row, int column)
{
    const QModelIndex index = view->model()->index(row, column);
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    QtCopyPaste(model).doPaste(view);
}

// A tree of two families whose second level holds the texts; the lithology tree in small.
class LithoTree : public QStandardItemModel, public QtBaseModel
{
public:
    // Gives each family 3 rows of 3 empty items. The top-level rows get 3 items as well, so that
    // cell (0, 1) exists there for the refused paste.
    LithoTree()
    {
        for (int top = 0; top < 2; ++top) {
            QStandardItem *family = new QStandardItem(QStringLiteral("família %1").arg(top));
            for (int r = 0; r < 3; ++r)
                family->appendRow({new QStandardItem(), new QStandardItem(), new QStandardItem()});
            appendRow({family, new QStandardItem(), new QStandardItem()});
        }
    }
    bool setDataBaseModel(const QModelIndex &index, const QString &value, const QMap<QString, QByteArray> &,
                          QString &) override
    {
        return setData(index, value, Qt::EditRole);
    }
    // Appends at the end of one family, so existing rows keep their positions. The index must be
    // on the second level, since a top-level one has parent row -1. The view's parent row can be
    // used on the source because the proxies over this tree are neither sorted nor filtered.
    bool canAddRows(QWidget *, const QModelIndex &index, int &count, QString &) override
    {
        // Rows join the family of the pasted cell (index is the view's, through the proxy).
        QStandardItem *family = item(index.parent().row());
        for (int i = 0; i < count; ++i)
            family->appendRow({new QStandardItem(), new QStandardItem(), new QStandardItem()});
        return true;
    }
    QString cell(int family, int row, int column) const
    {
        return item(family)->child(row, column)->text();
    }
};

} // namespace

// Cut, copy and paste between item views and the system clipboard.
class TestCopyPaste : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs private slots as tests; a slot ending in _data is called first and fills the
    // table that its namesake fetches from.
    void quoting_data();
    void quoting();
    void blockSize_data();
    void blockSize();
    void roundTripThroughClipboard_data();
    void roundTripThroughClipboard();
    void copySkipsUnselectedAndHidden();
    void copyWithoutSelectionKeepsClipboard();
    void copyGathersInternalValues();
    void cutRefusalShownOnce();
    void tablePaste_data();
    void tablePaste();
    void pasteThroughProxyWritesSourceCells();
    void roomCheck_data();
    void roomCheck();
    void declinedRowsStillPasteWhatFits();
    void lithoTreePaste();
    void lithoTreePasteAddsRows();
    void lithoTreePasteAtTopLevelRefused();
    void treePasteDropsCellsOutsideParent();
    void treeCopyTakesTheChildrenOfEveryFamily();
};

// Quotes are expected around a field that holds a tab, line feed, carriage return or quote, or has
// blanks around it; inner quotes are doubled. Other text stays bare. The blanks need protection
// because a paste trims unquoted fields.
void TestCopyPaste::quoting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "abc" << "abc";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("tab") << "a\tb" << "\"a\tb\"";
    QTest::newRow("carriage return only") << "\r" << "\"\r\"";
    QTest::newRow("line feed") << "a\nb" << "\"a\nb\"";
    QTest::newRow("quote doubled") << "5\" pipe" << "\"5\"\" pipe\"";
    QTest::newRow("quote and tab") << "a\"\tb" << "\"a\"\"\tb\"";
    QTest::newRow("surrounding blanks kept") << " x " << "\" x \"";
    QTest::newRow("non-ASCII unchanged") << "Poço d'Água" << "Poço d'Água";
}

void TestCopyPaste::quoting()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(QtCopyPaste::removeSeparators(text), field);
    // What a paste reads back from the field is the text itself.
    const QList<QtCopyPaste::Field> fields = QtCopyPaste::splitFields(field);
    // Empty text is left out: the number of fields that splitFields gives for it is not fixed
    // here.
    if (!text.isEmpty()) {
        QCOMPARE(fields.size(), 1);
        QCOMPARE(fields.first().value, text);
    }
}

// Line feeds outside quotes make the rows, and the widest line gives the columns: "a\tb\nc" has
// lines of 2 and 1 fields, so 2 x 2. A line feed at the very end opens no further row, but a tab
// at the end does open a field.
void TestCopyPaste::blockSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("one character") << "a" << 1 << 1;
    QTest::newRow("two lines") << "a\tb\nc" << 2 << 2;
    QTest::newRow("final line feed ends the block") << "a\n" << 1 << 1;
    QTest::newRow("final tab adds an empty field") << "a\t" << 1 << 2;
    QTest::newRow("quoted tab") << "\"x\ty\"\tz" << 1 << 2;
    QTest::newRow("quoted line feed") << "\"x\ny\"\tz\nw" << 2 << 2;
    QTest::newRow("doubled quote inside") << "\"a\"\"\tb\"\tc" << 1 << 2;
    QTest::newRow("widest line decides") << "a\nb\tc\td\ne" << 3 << 3;
    // With the quote never closed, tab and line feed belong to the field, and the whole text is
    // one cell.
    QTest::newRow("unclosed quote runs to end") << "\"a\tb\nc" << 1 << 1;
    QTest::newRow("only line feeds") << "\n\n\n" << 3 << 1;
    QTest::newRow("empty line inside") << "a\n\nb" << 3 << 1;
    // Characters after the closing quote still belong to the field, but separators count again, so
    // the tab makes 2 columns.
    QTest::newRow("text after the closing quote") << "\"a\"b\tc" << 1 << 2;
    QTest::newRow("blanks before a quote") << "  \"x\ty\"\tz" << 1 << 2;
    QTest::newRow("carriage returns are text") << "a\r\nb\r\n" << 2 << 1;
}

void TestCopyPaste::blockSize()
{
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(int, columns);
    // No block has -1 rows or columns, so a value that getNeededSpace left unset would show, also
    // for empty text.
    int r = -1;
    int c = -1;
    QtBaseModel::getNeededSpace(r, c, text);
    QCOMPARE(r, rows);
    QCOMPARE(c, columns);
    // The count walks the text apart from splitFields: both must see the same block.
    int lines = text.isEmpty() ? 0 : 1;
    int widest = 0;
    int running = 0;
    for (const QtCopyPaste::Field &field : QtCopyPaste::splitFields(text)) {
        ++running;
        // A line feed that ends the text must not be reported as LineFeed: "a\n" would then count
        // 2 lines against the expected 1.
        if (field.end == QtCopyPaste::Field::LineFeed) {
            ++lines;
            widest = qMax(widest, running);
            running = 0;
        }
    }
    // The last line has no LineFeed end, so its fields are still in running. For "a\tb\nc" the
    // feed after b sets lines to 2 and widest to 2, c leaves running at 1, and the maximum stays
    // 2.
    if (!text.isEmpty())
        widest = qMax(widest, qMax(running, 1));
    QCOMPARE(lines, rows);
    QCOMPARE(widest, columns);
}

void TestCopyPaste::roundTripThroughClipboard_data()
{
    QTest::addColumn<QStringList>("texts"); // a 2 x 3 block, row by row
    QTest::newRow("plain") << QStringList{"a", "b", "c", "d", "e", "f"};
    QTest::newRow("tabs and line feeds") << QStringList{"a\tb", "x\ny", "1\r\n2", "\t", "\n", "end"};
    QTest::newRow("quotes") << QStringList{"\"", "\"\"", "say \"hi\"", "\"a\tb\"", "5\"", "\"x"};
    QTest::newRow("non-ASCII") << QStringList{"Poço", "ÁGUA", "μm", "日本", "ç\tã", "€ 1,5"};
    QTest::newRow("blanks and empty") << QStringList{" lead", "trail ", "", "  ", "a b", ""};
}

void TestCopyPaste::roundTripThroughClipboard()
{
    QFETCH(QStringList, texts);
    TextTable from(4, 5);
    // i / 3 is the row and i % 3 the column inside the block: i = 4 comes from cells[2][2] and
    // must arrive in cells[3][2], as the paste starts at (2, 1).
    for (int i = 0; i < texts.size(); ++i)
        from.cells[1 + i / 3][1 + i % 3] = texts.at(i);
    QTableView fromView;
    fromView.setModel(&from);
    selectBlock(&fromView, 1, 1, 2, 3);
    QtCopyPaste(&from).doCopy(&fromView, false);

    TextTable to(5, 5);
    QTableView toView;
    toView.setModel(&to);
    pasteAt(&toView, &to, 2, 1);
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(to.cells[2 + i / 3][1 + i % 3], texts.at(i));
    // Nothing outside the block was written.
    QCOMPARE(to.writes, texts.size());
}

// The text covers the rectangle around the selection: x at (0, 0) and y at (1, 1) give 2 x 2
// fields, empty where p and q were not selected. Column 2 has nothing selected and adds no field;
// once hidden it adds none even when selected.
void TestCopyPaste::copySkipsUnselectedAndHidden()
{
    TextTable table(2, 3);
    table.cells = {{"x", "p", "h1"}, {"q", "y", "h2"}};
    QTableView view;
    view.setModel(&table);
    selectCell(&view, 0, 0);
    selectCell(&view, 1, 1);
    QtCopyPaste(&table).doCopy(&view, false);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x\t\n\ty"));

    view.setColumnHidden(2, true);
    selectBlock(&view, 0, 0, 1, 2);
    QtCopyPaste(&table).doCopy(&view, false);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x\tp\nq\ty"));
}

// An empty selection must leave the earlier clipboard content alone instead of replacing it with
// an empty text.
void TestCopyPaste::copyWithoutSelectionKeepsClipboard()
{
    QApplication::clipboard()->setText(QStringLiteral("before"));
    TextTable table(2, 2);
    QTableView view;
    view.setModel(&table);
    QtCopyPaste(&table).doCopy(&view, false);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
}

void TestCopyPaste::copyGathersInternalValues()
{
    TextTable table(3, 1);
    table.withIds = true;
    QTableView view;
    view.setModel(&table);
    selectBlock(&view, 0, 0, 2, 0);
    QtCopyPaste(&table).doCopy(&view, false);
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime->hasFormat(kLithoType));
    QCOMPARE(mime->data(kLithoType), QByteArray("100@101@102"));
}

// A refusal does not stop the cut. Keys 0 and 2000 protect rows 0 and 2, so only b is emptied,
// while the clipboard still gets the three texts. The two refusals have the same text and end in a
// single box.
void TestCopyPaste::cutRefusalShownOnce()
{
    TextTable table(3, 1);
    table.cells = {{"a"}, {"b"}, {"c"}};
    table.refused = {0, 2000};
    QTableView view;
    view.setModel(&table);
    selectBlock(&view, 0, 0, 2, 0);
    ModalAnswerer answerer;
    QtCopyPaste(&table).doCopy(&view, true);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\nb\nc"));
    QCOMPARE(table.cells[0][0], QStringLiteral("a"));
    QCOMPARE(table.cells[1][0], QString());
    QCOMPARE(table.cells[2][0], QStringLiteral("c"));
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Célula protegida.")});
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Aviso...")});
}

// Position n of expected is row n / 3, column n % 3. In the case pasted at (1, 1), a and b fill
// positions 4 and 5, c and d find no column, and e starts again at column 1, position 7.
void TestCopyPaste::tablePaste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("expected"); // the 4 x 3 table after the paste, row by row
    QTest::newRow("a final line feed leaves the row below the block alone")
        << "1\n2\n" << 0 << 1 << QStringList{"-", "1", "-", "-", "2", "-", "-", "-", "-", "-", "-", "-"};
    QTest::newRow("a final tab writes an empty value")
        << "1\t" << 0 << 1 << QStringList{"-", "1", "", "-", "-", "-", "-", "-", "-", "-", "-", "-"};
    QTest::newRow("surplus fields dropped, next line at the start column")
        << "a\tb\tc\td\ne\tf" << 1 << 1 << QStringList{"-", "-", "-", "-", "a", "b", "-", "e", "f", "-", "-", "-"};
    QTest::newRow("quoted tab in one cell") << "\"x\ty\"\tz" << 0 << 0
                                            << QStringList{"x\ty", "z", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"};
    QTest::newRow("rows beyond the table dropped")
        << "1\n2\n3\n4\n5" << 2 << 2 << QStringList{"-", "-", "-", "-", "-", "-", "-", "-", "1", "-", "-", "2"};
    // The empty field between the two tabs is a value too: it overwrites the dash at position 10.
    QTest::newRow("fields trimmed, empty fields written")
        << "  p \t\tq" << 3 << 0 << QStringList{"-", "-", "-", "-", "-", "-", "-", "-", "-", "p", "", "q"};
}

void TestCopyPaste::tablePaste()
{
    QFETCH(QString, clipboard);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QStringList, expected);
    TextTable table(4, 3);
    // The dash tells a cell written as empty from one never touched.
    for (auto &cells : table.cells)
        cells.fill(QStringLiteral("-"));
    QTableView view;
    view.setModel(&table);
    QApplication::clipboard()->setText(clipboard);
    pasteAt(&view, &table, row, column);
    QStringList result;
    for (const auto &cells : table.cells)
        result += QStringList(cells.cbegin(), cells.cend());
    QCOMPARE(result, expected);
}

// Sorting by column 0 shows the rows as a, b, c. The paste goes to column 1, so the sort key stays
// as it is and the rows keep their places meanwhile.
void TestCopyPaste::pasteThroughProxyWritesSourceCells()
{
    TextTable table(3, 2);
    table.cells = {{"c", ""}, {"a", ""}, {"b", ""}};
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&table);
    proxy.sort(0);
    QTableView view;
    view.setModel(&proxy);
    QApplication::clipboard()->setText(QStringLiteral("first\nsecond"));
    pasteAt(&view, &table, 0, 1);
    // The view's rows a and b are the source's rows 1 and 2.
    QCOMPARE(table.cells[1][1], QStringLiteral("first"));
    QCOMPARE(table.cells[2][1], QStringLiteral("second"));
    QCOMPARE(table.cells[0][1], QString());
}

// Row 3 of 5 leaves rows 3 and 4 for the paste. When the last row must stay spare only row 3
// counts, so one line fits and two do not; otherwise two fit and three do not.
void TestCopyPaste::roomCheck_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("spareLastRow");
    QTest::addColumn<bool>("asked");
    QTest::newRow("fits") << "1\n2" << 3 << false << false;
    QTest::newRow("spare last row leaves one row at row 3") << "1" << 3 << true << false;
    QTest::newRow("spare last row, two rows needed") << "1\n2" << 3 << true << true;
    QTest::newRow("too many rows") << "1\n2\n3" << 3 << false << true;
}

void TestCopyPaste::roomCheck()
{
    QFETCH(QString, clipboard);
    QFETCH(int, row);
    QFETCH(bool, spareLastRow);
    QFETCH(bool, asked);
    TextTable table(5, 2);
    QApplication::clipboard()->setText(clipboard);
    ModalAnswerer answerer;
    answerer.answers = {QMessageBox::Yes};
    QString error;
    // The clipboard is filled beforehand because canPasteData takes the needed size from there. It
    // succeeds in each case: either the block fits, or Yes lets the table add rows.
    QVERIFY(table.canPasteData(nullptr, table.index(row, 0), error, false, spareLastRow));
    QCOMPARE(!answerer.titles.isEmpty(), asked);
    if (asked) {
        QCOMPARE(answerer.titles.first(), QStringLiteral("Não há linhas suficientes..."));
        QVERIFY(table.rowCount() > 5);
    }
}

// Declining the new rows is not declining the paste: canPasteData still returns true, 1 and 2 fill
// the two rows, and 3 is dropped.
void TestCopyPaste::declinedRowsStillPasteWhatFits()
{
    TextTable table(2, 1);
    QTableView view;
    view.setModel(&table);
    QApplication::clipboard()->setText(QStringLiteral("1\n2\n3"));
    ModalAnswerer answerer;
    answerer.answers = {QMessageBox::No};
    QString error;
    QVERIFY(table.canPasteData(&view, table.index(0, 0), error));
    QCOMPARE(answerer.texts.size(), 1);
    pasteAt(&view, &table, 0, 0);
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.cells[0][0], QStringLiteral("1"));
    QCOMPARE(table.cells[1][0], QStringLiteral("2"));
}

// The text needs 2 x 2 cells from (1, 1), and a, b, c go to (1, 1), (1, 2), (2, 1). Following the
// lines would have put b at (2, 1) and c at (2, 2). This layout goes with true as second argument
// of doPaste.
void TestCopyPaste::lithoTreePaste()
{
    LithoTree tree;
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&tree);
    QTreeView view;
    view.setModel(&proxy);
    const QModelIndex current = proxy.index(1, 1, proxy.index(0, 0));
    view.selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    QApplication::clipboard()->setText(QStringLiteral("a\nb\tc"));
    QtCopyPaste(&tree).doPaste(&view, true);
    // Values fill the 2 x 2 block in reading order; the line structure is not used.
    QCOMPARE(tree.cell(0, 1, 1), QStringLiteral("a"));
    QCOMPARE(tree.cell(0, 1, 2), QStringLiteral("b"));
    QCOMPARE(tree.cell(0, 2, 1), QStringLiteral("c"));
    QCOMPARE(tree.cell(0, 2, 2), QString());
}

// Three lines from row 2 need rows 2 to 4, but the family ends at row 2. After the Yes two rows
// are added, which makes 5.
void TestCopyPaste::lithoTreePasteAddsRows()
{
    LithoTree tree;
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&tree);
    QTreeView view;
    view.setModel(&proxy);
    view.selectionModel()->setCurrentIndex(proxy.index(2, 1, proxy.index(0, 0)), QItemSelectionModel::ClearAndSelect);
    QApplication::clipboard()->setText(QStringLiteral("a\tb\nc\td\ne\tf"));
    ModalAnswerer answerer;
    answerer.answers = {QMessageBox::Yes};
    QtCopyPaste(&tree).doPaste(&view, true);
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Não há linhas suficientes...")});
    QCOMPARE(tree.item(0)->rowCount(), 5);
    const QStringList expected{"a", "b", "c", "d", "e", "f"};
    QStringList written;
    for (int r = 2; r < 5; ++r)
        written << tree.cell(0, r, 1) << tree.cell(0, r, 2);
    QCOMPARE(written, expected);
}

// A current cell with an invalid parent belongs to no family, so the paste stops with a message
// and the cell keeps its text.
void TestCopyPaste::lithoTreePasteAtTopLevelRefused()
{
    LithoTree tree;
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&tree);
    QTreeView view;
    view.setModel(&proxy);
    view.selectionModel()->setCurrentIndex(proxy.index(0, 1), QItemSelectionModel::ClearAndSelect);
    QApplication::clipboard()->setText(QStringLiteral("a"));
    ModalAnswerer answerer;
    QtCopyPaste(&tree).doPaste(&view, true);
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("A célula selecionada não pode ser alvo desse tipo de "
                                                        "operação. Por favor, selecione outra célula.")});
    QCOMPARE(tree.item(0, 1)->text(), QString());
}

// From (1, 2) the first family offers one column and two rows. The second field of a line finds no
// column and c would need row 3, so they are dropped. LithoTree has no nextColumn or nextRow of
// its own, so the base class does the stepping.
void TestCopyPaste::treePasteDropsCellsOutsideParent()
{
    LithoTree tree;
    QTreeView view;
    view.setModel(&tree);
    view.selectionModel()->setCurrentIndex(tree.index(1, 2, tree.index(0, 0)), QItemSelectionModel::ClearAndSelect);
    QApplication::clipboard()->setText(QStringLiteral("a\tlost\nb\tlost\nc\nlost"));
    QtCopyPaste(&tree).doPaste(&view);
    QCOMPARE(tree.cell(0, 1, 2), QStringLiteral("a"));
    QCOMPARE(tree.cell(0, 2, 2), QStringLiteral("b"));
    // The second family is out of reach of a paste into the first.
    QCOMPARE(tree.cell(1, 0, 2), QString());
    QCOMPARE(tree.cell(1, 0, 0), QString());
}

// Each child row with a selected cell becomes a line over columns 1 and 2, the ones in use: 011
// and 012, then g1 with an empty second field, then an empty first field before 122.
void TestCopyPaste::treeCopyTakesTheChildrenOfEveryFamily()
{
    LithoTree tree;
    for (int family = 0; family < 2; ++family) {
        for (int r = 0; r < 3; ++r) {
            // The digits are family, row and column: 122 is row 2, column 2 of the second family.
            for (int c = 0; c < 3; ++c)
                tree.item(family)->child(r, c)->setText(QStringLiteral("%1%2%3").arg(family).arg(r).arg(c));
        }
    }
    // A grandchild under the first family's second row is copied right after its parent row.
    tree.item(0)->child(1, 0)->appendRow({new QStandardItem("g0"), new QStandardItem("g1"), new QStandardItem("g2")});
    QTreeView view;
    view.setModel(&tree);
    QItemSelectionModel *selection = view.selectionModel();
    const QModelIndex first = tree.index(0, 0);
    const QModelIndex second = tree.index(1, 0);
    selection->select(QItemSelection(tree.index(1, 1, first), tree.index(1, 2, first)), QItemSelectionModel::Select);
    selection->select(tree.index(0, 1, tree.index(1, 0, first)), QItemSelectionModel::Select);
    selection->select(tree.index(2, 2, second), QItemSelectionModel::Select);
    // Top-level items themselves are never copied, even when selected.
    selection->select(tree.index(1, 1), QItemSelectionModel::Select);
    QtCopyPaste(&tree).doCopy(&view, false);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("011\t012\ng1\t\n\t122"));

    // The selection stays as it was. With column 2 hidden, the row of 122 has no cell left and
    // yields no line at all, not an empty one.
    view.setColumnHidden(2, true);
    QtCopyPaste(&tree).doCopy(&view, false);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("011\ng1"));
}

// Creates the QApplication that views and clipboard need. The moc file is included after it
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestCopyPaste)
#include "tst_copyPaste.moc"
