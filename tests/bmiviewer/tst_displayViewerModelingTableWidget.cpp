// The modelling table: its model's edit rules, checks and write-back, its commands, and the viewer's
// actions where they differ from the stratigraphy viewer.
#include "displayViewerModelingStratiTableModel.h"
#include "displayViewerModelingTableModel.h"
#include "displayViewerModelingTableWidget.h"
#include "modalAnswerer.h"
#include "contextTranslator.h"
#include "modelingTableFixture.h"
#include "refusedEdit.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "viewEditorWarnings.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QHeaderView>
#include <QInputDialog>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <cmath>

using Model = DisplayViewerModelingTableModel;
using Viewer = DisplayViewerModelingTableWidget;
using Fixture = ModelingTableFixture;

namespace {

// One stack serves the whole process, so the counts checked below hold only because init() empties
// it before a test starts.
PdmuUndoStack *undoStack()
{
    return PdmuUndoManager::instance()->undoStack();
}

// The viewer gets plain pointers into the fixture, so a test declares its Fixture first: locals
// die in reverse order, and the viewer then goes before the data it shows.
std::unique_ptr<Viewer> makeViewer(Fixture &f)
{
    return std::make_unique<Viewer>(f.project, f.dm.get(), nullptr, QStringLiteral("Paleobatimetria"), f.group);
}

// Pairs are row, then column, counted from zero. The old selection is dropped first, so the viewer
// sees exactly the given cells.
void selectCells(Viewer &viewer, const QList<QPair<int, int>> &cells)
{
    QItemSelectionModel *selection = viewer.tableView()->selectionModel();
    selection->clearSelection();
    for (const auto &cell : cells)
        selection->select(viewer.tableModel()->index(cell.first, cell.second), QItemSelectionModel::Select);
    // The first cell also becomes the current one. NoUpdate moves the current index without
    // touching the selection just built; with an empty list the current index stays where it was.
    if (!cells.isEmpty())
        selection->setCurrentIndex(viewer.tableModel()->index(cells.first().first, cells.first().second),
                                   QItemSelectionModel::NoUpdate);
}

// The Rows flag widens each index to its full row, so column 0 is enough to name it. The current
// index is not moved, and an empty list simply clears the selection.
void selectRows(Viewer &viewer, const QList<int> &rows)
{
    QItemSelectionModel *selection = viewer.tableView()->selectionModel();
    selection->clearSelection();
    for (int row : rows)
        selection->select(viewer.tableModel()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

// The tests work on the model alone where rules and stored values matter, and through a complete
// viewer where selection, keys, popups or status take part. Each test builds its own fixture; the
// undo stack is what they share.
class TstModelingTableWidget : public QObject
{
    Q_OBJECT

private slots:
    // Unit conversions need the unit table, so it is loaded once up front. A failure here makes Qt
    // Test skip the test functions instead of letting them fail one by one on conversions.
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    // Qt Test calls this before each test function and again before each data row, so a row
    // expecting one command does not count those of the row before.
    void init() { PdmuUndoManager::instance()->clear(); }

    void modelPassesTester();
    void cellsKeepExactValues();
    void editRules_data();
    void editRules();
    void checks_data();
    void checks();
    void checkMessagesTranslatedAsQObject_data();
    void checkMessagesTranslatedAsQObject();
    void absentWithoutFlagIsMissing();
    void writeDropsTrailingEmptyRowsAndClearsToAbsent();
    void unitRoundTrip();
    void sortAscending();
    void descendingSortRewritesTheSeries();
    void addEntry_data();
    void addEntry();
    void removeTakesTheLastRow();
    void sortOnlyWhenUnordered();
    void deleteKeyClearsIndexCells();
    void multiValueEdit_data();
    void multiValueEdit();
    void unitChangeThroughHeader();
    void pasteIntoEmptyTable();
    void pasteNamesEachRefusedCell();
    void statusAndTitles();
    void closingRemovesCommands();
    void groupRemovalInvalidates();
    void returnMovesDown();
    void editorLeavesCleanly_data();
    void editorLeavesCleanly();
    void refusedValueTold_data();
    void refusedValueTold();
    void unitPopupOffersTheSemanticDefault_data();
    void unitPopupOffersTheSemanticDefault();
};

// The Qt tester listens to the model's signals while rows are inserted, removed and sorted, and
// turns a broken begin/end pairing or a stale index into a test failure.
void TstModelingTableWidget::modelPassesTester()
{
    Fixture f;
    ModalAnswerer answerer;
    Model model(f.dm.get(), f.group, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 2);
    // Three rows plus two inserted at row 1 make five; removing three from row 0 leaves the two
    // counted at the end.
    model.insertRows(1, 2);
    model.removeRows(0, 3);
    model.sortTableAscending();
    QCOMPARE(model.rowCount(), 2);
}

// Only the display rounds: an untouched value goes back bit-exact (in place of a 6-digit copy).
void TstModelingTableWidget::cellsKeepExactValues()
{
    Fixture f;
    Model model(f.dm.get(), f.group, nullptr);
    // The display role gives six significant digits, 1234.57, while the edit role gives the full
    // text. An editor opened on the display text would lose digits on commit.
    QCOMPARE(model.data(model.index(2, 0)).toString(), QStringLiteral("1234.57"));
    QCOMPARE(model.data(model.index(2, 0), Qt::EditRole).toString(), QStringLiteral("1234.5678"));
    QCOMPARE(model.data(model.index(0, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
    // Another cell is edited so that the write follows a real change while the age in row 2 stays
    // untouched. QCOMPARE allows doubles a relative difference of about 1e-12; a value read back
    // from 1234.57 would be off by about 2e-6 and fail.
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("101")));
    model.pdmWrite();
    QCOMPARE(f.ages->value(2), 1234.5678);
    QCOMPARE(f.pwd->value(0), 101.0);
}

// A row gives the cell, the typed text, whether setData takes it, and the full cell text expected
// afterwards.
void TstModelingTableWidget::editRules_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("after");
    // A decimal comma is read as a point, and the cell keeps the form with the point.
    QTest::newRow("number") << 1 << 1 << "3,5" << true << "3.5";
    QTest::newRow("not a number") << 1 << 1 << "abc" << false << "250.5";
    // The comparison is by number, not by text: 250.50 equals the 250.5 already there, so setData
    // returns false and no undo step is made.
    QTest::newRow("same number") << 1 << 1 << "250.50" << false << "250.5";
    // Empty text is a valid edit even in the index column; the gap is caught later by
    // validateTable, not by setData.
    QTest::newRow("clear a filled cell") << 1 << 0 << "" << true << "";
    QTest::newRow("index takes a number") << 0 << 0 << "5" << true << "5";
}

void TstModelingTableWidget::editRules()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, after);
    Fixture f;
    Model model(f.dm.get(), f.group, nullptr);
    const QString before = model.cell(row, column);
    QCOMPARE(model.setData(model.index(row, column), text), accepted);
    // An accepted edit is exactly one command on the stack, and a refused one leaves the stack
    // empty.
    QCOMPARE(undoStack()->count(), accepted ? 1 : 0);
    QCOMPARE(model.cell(row, column), after);
    // For a refused edit there is nothing to undo, and the last comparison then shows that the
    // call leaves the cell alone.
    undoStack()->undo();
    QCOMPARE(model.cell(row, column), before);
}

// The three messages belong to three separate checks: fit to be saved, complete, consistent. An
// empty message means that the check passes. Messages count lines from 1, the model counts rows
// from 0.
void TstModelingTableWidget::checks_data()
{
    QTest::addColumn<QVector<double>>("index");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("clearRow"); // an index cell emptied before the checks, -1 none
    QTest::addColumn<QString>("saveMessage");
    QTest::addColumn<QString>("completeMessage");
    QTest::addColumn<QString>("consistentMessage");
    QTest::newRow("fine") << QVector<double>{0, 10} << QVector<double>{1, 2} << -1 << "" << "" << "";
    // A table without rows may be saved but is incomplete, so emptiness must not be treated as a
    // save error.
    QTest::newRow("empty group") << QVector<double>{} << QVector<double>{} << -1 << ""
                                 << "Dado faltante: precisa ter pelo menos uma (1) linha cadastrada na tabela!" << "";
    QTest::newRow("descending")
        << QVector<double>{10, 5} << QVector<double>{1, 2} << -1
        << "Erro: ordem crescente não respeitada na coluna 'Age' entre as células das linhas 1 e 2." << "" << "";
    QTest::newRow("empty index cell") << QVector<double>{0, 10, 20} << QVector<double>{1, 2, 3} << 1
                                      << "Erro: célula da linha 2 e coluna 'Age' está vazia!" << "" << "";
    // A gap in the value column is milder than one in the index column: the table can be saved and
    // only counts as incomplete.
    QTest::newRow("absent value") << QVector<double>{0, 10} << QVector<double>{1, Fixture::kAbsent} << -1 << ""
                                  << "Dado faltante: célula da linha 2 e coluna 'PWD' está vazia!" << "";
    QTest::newRow("duplicates") << QVector<double>{0, 10, 10} << QVector<double>{1, 2, 3} << -1 << "" << ""
                                << "Dado inconsistente: valores duplicados na coluna 'Age' (linhas 2 e 3)";
}

void TstModelingTableWidget::checks()
{
    QFETCH(QVector<double>, index);
    QFETCH(QVector<double>, values);
    QFETCH(int, clearRow);
    QFETCH(QString, saveMessage);
    QFETCH(QString, completeMessage);
    QFETCH(QString, consistentMessage);
    // This body also runs from checkMessagesTranslatedAsQObject(), where the test name differs and
    // the messages are expected with "EN " in front. Renaming checks() without changing this
    // string would make the plain run expect translated texts.
    const QString prefix = QTest::currentTestFunction() == QByteArray("checks") ? QString() : QStringLiteral("EN ");
    // Empty stays empty, because it stands for a passing check and not for a text to translate.
    const auto translated = [&](const QString &text) { return text.isEmpty() ? text : prefix + text; };
    saveMessage = translated(saveMessage);
    completeMessage = translated(completeMessage);
    consistentMessage = translated(consistentMessage);
    Fixture f(index, values);
    Model model(f.dm.get(), f.group, nullptr);
    // The cell is emptied in the model after loading, so the gap exists in the table and not in
    // the fixture's curve.
    if (clearRow >= 0)
        model.setCell(clearRow, 0, QString());
    QString message;
    QCOMPARE(model.validateTable(message, true), saveMessage.isEmpty());
    QCOMPARE(message, saveMessage);
    // The text is cleared between checks; otherwise a passing check that leaves its argument alone
    // would show the message of the one before.
    message.clear();
    QCOMPARE(model.checkCompleteness(message, true), completeMessage.isEmpty());
    QCOMPARE(message, completeMessage);
    message.clear();
    QCOMPARE(model.checkConsistency(message, true), consistentMessage.isEmpty());
    QCOMPARE(message, consistentMessage);
}

// The check messages are translated in the context "QObject".
void TstModelingTableWidget::checkMessagesTranslatedAsQObject_data()
{
    checks_data();
}

void TstModelingTableWidget::checkMessagesTranslatedAsQObject()
{
    ContextTranslator translator("QObject");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The guard takes the translator out again on every way out of the function, including the
    // early return of a failing macro. It is declared after the translator, so it runs while the
    // translator still exists.
    const auto guard = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    checks();
}

// An emptied value is stored as the curve's absent value, and counts as missing even where the
// curve does not flag absent values.
void TstModelingTableWidget::absentWithoutFlagIsMissing()
{
    Fixture f;
    // The flag is switched off but the absent value itself is kept, so the curve alone no longer
    // says that a value is missing.
    f.pwd->setNaValue(false, Fixture::kAbsent);
    Model model(f.dm.get(), f.group, nullptr);
    QVERIFY(model.setData(model.index(2, 1), QString()));
    QString message;
    // An emptied value does not stop the save; only the completeness check further down objects.
    QVERIFY(model.validateTable(message, true));
    model.pdmWrite();
    QCOMPARE(f.pwd->value(2), Fixture::kAbsent);
    QVERIFY(!model.checkCompleteness(message, true));
    QCOMPARE(message, QStringLiteral("Dado faltante: célula da linha 3 e coluna 'PWD' está vazia!"));
}

void TstModelingTableWidget::writeDropsTrailingEmptyRowsAndClearsToAbsent()
{
    Fixture f;
    Model model(f.dm.get(), f.group, nullptr);
    // The table has three rows, so inserting at row 3 puts two empty rows at the end. They must
    // not reach the curve, whose size stays 3.
    model.insertRows(3, 2);
    QVERIFY(model.setData(model.index(1, 1), QString()));
    QString message;
    QVERIFY(model.validateTable(message, true));
    model.pdmWrite();
    QCOMPARE(f.ages->size(), 3);
    QVERIFY(f.pwd->isNa(1));
    QVERIFY(!model.checkCompleteness(message, true));
    QCOMPARE(message, QStringLiteral("Dado faltante: célula da linha 2 e coluna 'PWD' está vazia!"));
}

// Converted on doubles: m -> ft -> m gives the value back, and no work unit is set on the shared
// vectors by the write.
void TstModelingTableWidget::unitRoundTrip()
{
    Fixture f;
    Model model(f.dm.get(), f.group, nullptr);
    const Unit metre(QStringLiteral("m"));
    const Unit foot(QStringLiteral("ft"));
    QVERIFY(foot.isKnown());
    // Pushing a command runs it at once, so the cells are in feet from here on: 250.5 / 0.3048 is
    // about 821.85.
    undoStack()->push(new TableUnitCommand(&model, 1, metre, foot));
    double feet = 0;
    QVERIFY(DisplayViewerModelingStratiTableModel::readNumber(model.cell(1, 1), &feet));
    QVERIFY(std::abs(feet - 250.5 / 0.3048) < 1e-9);
    model.pdmWrite();
    // The write converts back to the curve's own unit. Writing the shown number as it stands would
    // store about 821.85 as metres.
    QVERIFY(std::abs(f.pwd->value(1) - 250.5) < 1e-12);
    QCOMPARE(f.pwd->unit().symbol(), QStringLiteral("m"));
    // The text in feet is kept to show that undoing the second change gives back the very same
    // text and the column's unit with it.
    const QString afterFirst = model.cell(1, 1);
    undoStack()->push(new TableUnitCommand(&model, 1, foot, metre));
    double back = 0;
    QVERIFY(DisplayViewerModelingStratiTableModel::readNumber(model.cell(1, 1), &back));
    QVERIFY(std::abs(back - 250.5) < 1e-12);
    undoStack()->undo();
    QCOMPARE(model.cell(1, 1), afterFirst);
    QCOMPARE(model.columnUnit(1).symbol(), QStringLiteral("ft"));
}

// Rows move as a whole, so value 3 stays beside age 30. The empty row appended at the end sorts to
// the top, and undo puts it back at the end with the old order.
void TstModelingTableWidget::sortAscending()
{
    Fixture f({30, 10, 20}, {3, 1, 2});
    Model model(f.dm.get(), f.group, nullptr);
    model.insertRows(3, 1);
    undoStack()->push(new TableSortCommand(&model));
    QCOMPARE(model.cells().value(0), (QStringList{"", "10", "20", "30"}));
    QCOMPARE(model.cells().value(1), (QStringList{"", "1", "2", "3"}));
    undoStack()->undo();
    QCOMPARE(model.cells().value(0), (QStringList{"30", "10", "20", ""}));
}

// Unlike the ascending sort command, this call changes the curves directly: the test makes no
// write of its own, and no undo step is left behind.
void TstModelingTableWidget::descendingSortRewritesTheSeries()
{
    Fixture f({10, 30, 20}, {1, 3, 2});
    Model model(f.dm.get(), f.group, nullptr);
    model.sortTableDescending();
    QCOMPARE(f.ages->data(), (QVector<double>{30, 20, 10}));
    QCOMPARE(f.pwd->data(), (QVector<double>{3, 2, 1}));
    QCOMPARE(undoStack()->count(), 0);
}

// The last two columns are the expected row count and the position of the new empty row; -1 means
// that no row was added, so none is looked for.
void TstModelingTableWidget::addEntry_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("emptyRow");
    QTest::newRow("empty table: one row") << true << QList<int>{} << 1 << 0;
    QTest::newRow("no selection: appended") << false << QList<int>{} << 4 << 3;
    // The new row takes the place of the selected one and pushes it down: with row 1 selected, row
    // 1 is empty afterwards.
    QTest::newRow("one selected: inserted there") << false << QList<int>{1} << 4 << 1;
    // With several rows selected there is no single place to insert, and the table keeps its three
    // rows.
    QTest::newRow("two selected: nothing") << false << QList<int>{0, 1} << 3 << -1;
}

void TstModelingTableWidget::addEntry()
{
    QFETCH(bool, empty);
    QFETCH(QList<int>, selected);
    QFETCH(int, rows);
    QFETCH(int, emptyRow);
    Fixture f(empty ? QVector<double>{} : QVector<double>{0.0, 10.0, 1234.5678});
    auto viewer = makeViewer(f);
    selectRows(*viewer, selected);
    viewer->addEntry();
    QCOMPARE(viewer->tableModel()->rowCount(), rows);
    if (emptyRow >= 0)
        QVERIFY(viewer->tableModel()->isRowEmpty(emptyRow));
}

void TstModelingTableWidget::removeTakesTheLastRow()
{
    Fixture f;
    auto viewer = makeViewer(f);
    // Rows 0 and 2 are not adjacent, so removing the first shifts the other. Only the row with age
    // 10 may remain.
    selectRows(*viewer, {0, 2});
    viewer->removeEntry();
    QCOMPARE(viewer->tableModel()->rowCount(), 1);
    QCOMPARE(viewer->tableModel()->cell(0, 0), QStringLiteral("10"));
    // The removal reaches the curve at once, without a separate write, and so does its undo. Both
    // rows form one undo step.
    QCOMPARE(f.ages->size(), 1);
    QCOMPARE(undoStack()->count(), 1);
    undoStack()->undo();
    QCOMPARE(viewer->tableModel()->cells().value(0), (QStringList{"0", "10", "1234.5678"}));
    QCOMPARE(f.ages->size(), 3);
}

void TstModelingTableWidget::sortOnlyWhenUnordered()
{
    Fixture two({20, 10}, {2, 1});
    auto viewer = makeViewer(two);
    viewer->sortTable();
    QCOMPARE(undoStack()->count(), 1);
    QCOMPARE(viewer->tableModel()->cell(0, 0), QStringLiteral("10"));
    // The table is in order by now, so a second sort adds no command and the count stays at 1.
    viewer->sortTable();
    QCOMPARE(undoStack()->count(), 1);
    Fixture one({20}, {2});
    auto single = makeViewer(one);
    single->sortTable();
    // The count is still 1 because the first viewer is alive and its command is still on the
    // shared stack; the single row adds none.
    QCOMPARE(undoStack()->count(), 1);
}

void TstModelingTableWidget::deleteKeyClearsIndexCells()
{
    Fixture f;
    auto viewer = makeViewer(f);
    selectCells(*viewer, {{1, 0}, {1, 1}});
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // The key goes straight to the viewer, not to the table view. Both selected cells are cleared
    // in one undo step.
    QApplication::sendEvent(viewer.get(), &del);
    QCOMPARE(undoStack()->count(), 1);
    QCOMPARE(viewer->tableModel()->cell(1, 0), QString());
    QVERIFY(viewer->statusHtml().contains(QStringLiteral("Tabela inválida para o salvamento...")));
    QCOMPARE(f.ages->value(1), 10.0); // not fit to be saved: not written
}

// The column starts as 100, empty, 80. A row gives the text answered in the dialog, the number of
// commands, the column afterwards and the messages shown.
void TstModelingTableWidget::multiValueEdit_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("commands");
    QTest::addColumn<QStringList>("after"); // column 1
    QTest::addColumn<QStringList>("told");
    QTest::newRow("not a number, also on the empty cell")
        << "abc" << 0 << QStringList{"100", "", "80"} << QStringList{QStringLiteral("O valor \"abc\" não é um número.")};
    QTest::newRow("number") << "7" << 1 << QStringList{"7", "7", "7"} << QStringList();
    // One of the cells holds 80 already, but the other two change, so the edit still counts as one
    // command and is not refused as an unchanged value.
    QTest::newRow("same as one cell") << "80" << 1 << QStringList{"80", "80", "80"} << QStringList();
    QTest::newRow("empty clears the filled ones") << "" << 1 << QStringList{"", "", ""} << QStringList();
}

void TstModelingTableWidget::multiValueEdit()
{
    QFETCH(QString, answer);
    QFETCH(int, commands);
    QFETCH(QStringList, after);
    QFETCH(QStringList, told);
    Fixture f({0, 10, 20}, {100, Fixture::kAbsent, 80});
    auto viewer = makeViewer(f);
    selectCells(*viewer, {{0, 1}, {1, 1}, {2, 1}});
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    bool asked = false;
    // The call below blocks inside a modal dialog, so the answer has to be queued beforehand. The
    // timer fires in the dialog's own event loop, fills in the text and accepts.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        asked = true;
        dialog->setTextValue(answer);
        dialog->accept();
    });
    QVERIFY(QMetaObject::invokeMethod(viewer.get(), "setValueAndCopyToSelection", Q_ARG(QString, QStringLiteral("0:1"))));
    // Without this check, a run in which the dialog was never answered could pass for the wrong
    // reason.
    QVERIFY(asked);
    QCOMPARE(undoStack()->count(), commands);
    QCOMPARE(viewer->tableModel()->cells().value(1), after);
    QCOMPARE(answerer.texts, told);
}

// Shown in feet, stored in metres; undo gives the metres back.
void TstModelingTableWidget::unitChangeThroughHeader()
{
    Fixture f;
    auto viewer = makeViewer(f);
    viewer->resize(400, 300);
    QHeaderView *header = viewer->tableView()->horizontalHeader();
    // A point five pixels inside the header section of column 1. popupUnit must come first,
    // because changeUnit receives only a unit and relies on the popup to know the column.
    const QPoint at(header->sectionViewportPosition(1) + 5, 5);
    QVERIFY(QMetaObject::invokeMethod(viewer.get(), "popupUnit", Q_ARG(QPoint, at)));
    QVERIFY(QMetaObject::invokeMethod(viewer.get(), "changeUnit", Q_ARG(Unit, Unit(QStringLiteral("m")))));
    // Choosing the unit the column already has is no change and leaves no undo step.
    QCOMPARE(undoStack()->count(), 0);
    QVERIFY(QMetaObject::invokeMethod(viewer.get(), "changeUnit", Q_ARG(Unit, Unit(QStringLiteral("ft")))));
    QCOMPARE(undoStack()->count(), 1);
    QCOMPARE(viewer->tableModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("PWD\n[ft]"));
    QVERIFY(std::abs(f.pwd->value(1) - 250.5) < 1e-12);
    undoStack()->undo();
    QCOMPARE(viewer->tableModel()->cell(1, 1), QStringLiteral("250.5"));
    QCOMPARE(viewer->tableModel()->columnUnit(1).symbol(), QStringLiteral("m"));
}

void TstModelingTableWidget::pasteIntoEmptyTable()
{
    Fixture f({}, {});
    auto viewer = makeViewer(f);
    // Tabs separate columns and line ends separate rows. The line end after the last row must not
    // create a third row.
    QApplication::clipboard()->setText(QStringLiteral("0\t5\n10\t7\n"));
    viewer->pasteHandler();
    QCOMPARE(viewer->tableModel()->rowCount(), 2);
    QCOMPARE(viewer->tableModel()->cells().value(1), (QStringList{"5", "7"}));
    QCOMPARE(undoStack()->count(), 1);
    QCOMPARE(f.ages->data(), (QVector<double>{0, 10}));
    undoStack()->undo();
    // Undo takes away the pasted rows too, not just their values, since rows and values came in as
    // one step.
    QCOMPARE(viewer->tableModel()->rowCount(), 0);
}

// Two pasted texts that are no numbers stay out, and the paste's warning names both cells; the
// value a cell holds already is no refusal; the rest of the paste is one undo step.
void TstModelingTableWidget::pasteNamesEachRefusedCell()
{
    Fixture f;
    auto viewer = makeViewer(f);
    // One column of three lines, pasted from the cell in row 0, column 1. The word falls on row 1,
    // which keeps 250.5 while its neighbours are filled.
    QApplication::clipboard()->setText(QStringLiteral("7\nfundo\n80\n"));
    selectCells(*viewer, {{0, 1}});
    ModalAnswerer answerer;
    viewer->pasteHandler();
    QCOMPARE(viewer->tableModel()->cells().value(1), (QStringList{"7", "250.5", "80"}));
    QCOMPARE(answerer.titles, QStringList{"Aviso..."});
    QCOMPARE(answerer.texts, QStringList{"O valor \"fundo\" não foi colado na célula da linha 2 e coluna 'PWD': não é um "
                                         "número."});
    QCOMPARE(undoStack()->count(), 1);
    // The answerer collects texts over its whole life, so the lists are emptied before the second
    // paste.
    answerer.titles.clear();
    answerer.texts.clear();
    QApplication::clipboard()->setText(QStringLiteral("raso\n5\n2.5.1\n"));
    selectCells(*viewer, {{0, 1}});
    viewer->pasteHandler();
    // Both refusals arrive in a single box, joined by a line break, so the list has one entry.
    // "2.5.1" is refused as a whole, not read as 2.5.
    QCOMPARE(answerer.texts, QStringList{"O valor \"raso\" não foi colado na célula da linha 1 e coluna 'PWD': não é um "
                                         "número.\nO valor \"2.5.1\" não foi colado na célula da linha 3 e coluna 'PWD': não "
                                         "é um número."});
    QCOMPARE(viewer->tableModel()->cells().value(1), (QStringList{"7", "5", "80"}));
}

void TstModelingTableWidget::statusAndTitles()
{
    // The second value is absent, which makes the table incomplete but still fit to be saved.
    Fixture f({0, 10}, {1, Fixture::kAbsent});
    auto viewer = makeViewer(f);
    QVERIFY(viewer->statusHtml().contains(QStringLiteral("Tabela partialmente incompleta/inconsistente.")));
    QCOMPARE(viewer->statusTitle(), QStringLiteral("A"));
    // The tip is the composed title until the names are refreshed.
    QCOMPARE(viewer->property("tip").toString(), QStringLiteral("Paleobatimetria - A"));
    QCOMPARE(viewer->viewerActions().size(), 3);
    QCOMPARE(viewer->viewerActions().at(0)->text(), QStringLiteral("Adicionar Linha"));
    QVERIFY(viewer->tableModel()->setData(viewer->tableModel()->index(1, 1), QStringLiteral("4")));
    // Filling the gap through the model is enough to bring the status up to date; the test asks
    // for no refresh.
    QVERIFY(viewer->statusHtml().contains(QStringLiteral("Tabela completa!")));
}

void TstModelingTableWidget::closingRemovesCommands()
{
    Fixture f;
    auto viewer = makeViewer(f);
    // The values run from 1 to 5, since repeating a number would be refused. Edits of the same
    // cell are not merged, hence five commands.
    for (int i = 0; i < 5; ++i)
        QVERIFY(viewer->tableModel()->setData(viewer->tableModel()->index(0, 1), QString::number(i + 1)));
    QCOMPARE(undoStack()->count(), 5);
    // The commands work on the viewer's model, so they must leave the shared stack with it; an
    // undo afterwards would act on a destroyed model.
    viewer.reset();
    QCOMPARE(undoStack()->count(), 0);
}

// Invalidated: no command of the viewer left, nothing to edit, empty display names.
void TstModelingTableWidget::groupRemovalInvalidates()
{
    Fixture f;
    // The group has to be in the project first, or there would be nothing to remove.
    f.project->addCurveGroup(PdmCurveGroupHandle(f.group));
    auto viewer = makeViewer(f);
    QVERIFY(viewer->tableModel()->setData(viewer->tableModel()->index(0, 1), QStringLiteral("5")));
    QCOMPARE(undoStack()->count(), 1);
    QVERIFY(f.project->removeCurveGroup(PdmCurveGroupHandle(f.group)));
    QCOMPARE(undoStack()->count(), 0);
    // The viewer object outlives its table here, so tableView() can return null and callers must
    // allow for that.
    QVERIFY(!viewer->tableView());
    QVERIFY(!viewer->toolBar()->isEnabled());
    QVERIFY(!viewer->canPaste());
    QCOMPARE(viewer->property("solo").toString(), QString());
    QCOMPARE(viewer->property("tip").toString(), QString());
}

void TstModelingTableWidget::returnMovesDown()
{
    Fixture f;
    auto viewer = makeViewer(f);
    DisplayViewerModelingTableView *view = viewer->tableView();
    view->setCurrentIndex(viewer->tableModel()->index(1, 1));
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(view->currentIndex(), viewer->tableModel()->index(2, 1));
    // On the last row Return stays where it is: it neither wraps round nor adds a row.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(view->currentIndex(), viewer->tableModel()->index(2, 1));
    QCOMPARE(undoStack()->count(), 0);
}

void TstModelingTableWidget::editorLeavesCleanly_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    // Key 0 stands for leaving the editor with a mouse click instead of a key.
    QTest::newRow("click on another cell") << 0;
}

// A value typed into a cell is written once, however the editor is left, and the view never
// hears of an editor it has already let go.
void TstModelingTableWidget::editorLeavesCleanly()
{
    QFETCH(int, key);
    Fixture f;
    auto viewer = makeViewer(f);
    viewer->resize(500, 400);
    viewer->show();
    // The window must really be on screen before the editor can take focus and the click can land
    // on a laid-out cell.
    QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
    viewer->activateWindow();
    DisplayViewerModelingTableView *view = viewer->tableView();
    const QModelIndex cell = viewer->tableModel()->index(1, 1);
    view->setCurrentIndex(cell);
    view->edit(cell);
    auto *editor = qobject_cast<QLineEdit *>(view->indexWidget(cell));
    if (!editor)
        editor = view->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setFocus();
    // Selecting the old text makes the typed 55 replace it instead of being added to 250.5.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("55"));
    // The recorder starts only once the editor is open and filled, so it holds just the warnings
    // caused by leaving it.
    ViewEditorWarnings recorder;
    if (key)
        QTest::keyClick(editor, Qt::Key(key));
    else
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(viewer->tableModel()->index(0, 1)).center());
    // Editors are deleted through the event loop, so a late warning would appear only after events
    // have run.
    QTest::qWait(50);
    QCOMPARE(recorder.warnings(), QStringList());
    QCOMPARE(undoStack()->count(), 1);
    QCOMPARE(viewer->tableModel()->cells().value(1).value(1), QStringLiteral("55"));
    // Return still goes down a row once the value is in.
    if (key == Qt::Key_Return)
        QCOMPARE(view->currentIndex(), viewer->tableModel()->index(2, 1));
}

// The rows come from the shared helper; the test reads their "ending" column as an EditEnding.
void TstModelingTableWidget::refusedValueTold_data()
{
    refusedEditEndings();
}

// A word typed into a number cell is told once the editor has closed, however the edition ends
// (Escape keeps the cell without a word); the cell keeps its value.
void TstModelingTableWidget::refusedValueTold()
{
    QFETCH(int, ending);
    Fixture f;
    auto viewer = makeViewer(f);
    viewer->resize(500, 400);
    const QModelIndex cell = viewer->tableModel()->index(1, 1);
    const QString before = viewer->tableModel()->cell(1, 1);
    const RefusedEditOutcome outcome = refusedEdit(viewer->tableView(), cell, QStringLiteral("abc"), EditEnding(ending));
    QVERIFY(outcome.editorOpened);
    QCOMPARE(outcome.viewWarnings, QStringList());
    // No box may appear while the editor is still open, since a modal box would take the focus
    // from it in the middle of the commit.
    QCOMPARE(outcome.boxesOverEditor, 0);
    const QStringList told{QStringLiteral("O valor \"abc\" não é um número.")};
    // Escape drops the typed word, so there is nothing to report; the other endings try to commit
    // it and give exactly one message.
    QCOMPARE(outcome.boxes, EditEnding(ending) == EditEnding::Escape ? QStringList() : told);
    QCOMPARE(viewer->tableModel()->cell(1, 1), before);
    QCOMPARE(undoStack()->count(), 0);
}

void TstModelingTableWidget::unitPopupOffersTheSemanticDefault_data()
{
    QTest::addColumn<QString>("defaultUnit"); // empty: the curve has no semantic
    QTest::addColumn<QStringList>("first");   // the chooser's first entries, "" for the separator
    // The curve's unit comes first, then the semantic's default, then the separator. Without a
    // semantic, the separator follows the curve's unit directly.
    QTest::newRow("semantic in feet") << "ft" << QStringList{"m", "ft", ""};
    QTest::newRow("no semantic") << "" << QStringList{"m", ""};
}

void TstModelingTableWidget::unitPopupOffersTheSemanticDefault()
{
    QFETCH(QString, defaultUnit);
    QFETCH(QStringList, first);
    Fixture f;
    if (!defaultUnit.isEmpty()) {
        // The semantic is numeric, measured in the category of metres, with a default unit that
        // differs from the curve's own, so the two entries can be told apart.
        const PdmSharedSemantic semantic = f.dm->createShared(new PdmSemantic(
            QStringLiteral("Paleobatimetria"), PdmSemantic::Number, QStringLiteral("PWD"), false, false, 0, PdmId()));
        QVERIFY(semantic->setUnitCategory(QStringLiteral("m")));
        QVERIFY(semantic->setDefaultUnit(Unit(defaultUnit)));
        f.dm->semanticManager()->addSemantic(semantic);
        f.pwd->setSemantic(semantic);
        QVERIFY(f.pwd->semantic());
    }
    // The viewer is built after the semantic has been set, so it sees the curve in its final
    // state.
    auto viewer = makeViewer(f);
    viewer->resize(400, 300);
    QHeaderView *header = viewer->tableView()->horizontalHeader();
    QVERIFY(QMetaObject::invokeMethod(viewer.get(), "popupUnit",
                                      Q_ARG(QPoint, QPoint(header->sectionViewportPosition(1) + 5, 5))));
    QMenu *units = nullptr;
    // The chooser is found by its title among the viewer's child menus. It is still open, as
    // popupUnit returns without waiting for a choice.
    for (QMenu *menu : viewer->findChildren<QMenu *>())
        if (menu->title() == QStringLiteral("Unidade"))
            units = menu;
    QVERIFY(units);
    QStringList texts;
    // Only as many entries as expected are compared, so the units listed after the separator may
    // change freely.
    for (QAction *action : units->actions().mid(0, first.size()))
        texts << (action->isSeparator() ? QString() : action->text());
    QCOMPARE(texts, first);
    units->hide();
}

// The macro supplies main() with a QApplication, which the widgets and the clipboard need. The moc
// output is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TstModelingTableWidget)
#include "tst_displayViewerModelingTableWidget.moc"
