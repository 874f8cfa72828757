// The stratigraphy viewer: its status box, its actions and keys as undo commands, and the
// lifetime of those commands.
#include "commandStratiTable.h"
#include "displayViewerModelingStratiTableModel.h"
#include "displayViewerModelingStratiTableWidget.h"
#include "modalAnswerer.h"
#include "refusedEdit.h"
#include "sgStyleEditionDelegate.h"
#include "sgStyleText.h"
#include "contextTranslator.h"
#include "englishSession.h"
#include "stratiTableFixture.h"
#include "zornaTestUnits.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QInputDialog>
#include <QTimer>
#include <QHeaderView>
#include <cmath>
#include <cstring>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QToolBar>

using Model = DisplayViewerModelingStratiTableModel;
using Viewer = DisplayViewerModelingStratiTableWidget;

using CellList = QList<QPair<int, int>>;

namespace {

// The viewer keeps working on the fixture's project and group, so the fixture has to outlive it.
// The tests declare the fixture first and the viewer second, and C++ destroys them in reverse
// order.
std::unique_ptr<Viewer> makeViewer(StratiFixture &f)
{
    return std::make_unique<Viewer>(f.project, f.dm.get(), nullptr, f.catalogue.get(), nullptr, f.group);
}

// Replaces the selection with exactly these cells, given as row and column pairs, by adding each
// one to a cleared selection. An empty list therefore just clears it.
void select(Viewer &viewer, const QList<QPair<int, int>> &cells)
{
    QItemSelectionModel *selection = viewer.tableView()->selectionModel();
    selection->clearSelection();
    for (const auto &cell : cells)
        selection->select(viewer.tableModel()->index(cell.first, cell.second), QItemSelectionModel::Select);
    // The current cell goes to the first of the list. NoUpdate moves it without touching the
    // selection just built.
    if (!cells.isEmpty())
        selection->setCurrentIndex(viewer.tableModel()->index(cells.first().first, cells.first().second),
                                   QItemSelectionModel::NoUpdate);
}

// Selects whole rows, as adding and removing entries need. Unlike select(), it leaves the current
// cell where clearSelection() left it.
void selectRows(Viewer &viewer, const QList<int> &rows)
{
    QItemSelectionModel *selection = viewer.tableView()->selectionModel();
    selection->clearSelection();
    for (int row : rows)
        selection->select(viewer.tableModel()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The group as stored, one line per vector in name order: every double as its raw 64 bits,
// every text as it is (a null text apart from an empty one).
QStringList storedBytes(const StratiFixture &f)
{
    // Hexadecimal words of the raw bits tell apart what a comparison of doubles would not: 0.0
    // gives "0" and -0.0 gives "8000000000000000". Two identical NaNs, which never compare equal
    // as numbers, give the same word here.
    const auto bits = [](const QVector<double> &values) {
        QStringList words;
        for (double value : values) {
            quint64 raw = 0;
            // Copying the bytes is the defined way to read a double as an integer; a pointer cast
            // would break the aliasing rules.
            std::memcpy(&raw, &value, sizeof raw);
            words << QString::number(raw, 16);
        }
        return words.join(QLatin1Char(' '));
    };
    QStringList lines = {QStringLiteral("Top: ") + bits(f.tops->data())};
    QStringList names;
    for (const PdmSharedCurve &curve : f.group->curveList())
        names << curve->name();
    // Sorting makes the result independent of the order in which the group lists its curves, so
    // only names and contents count in a comparison.
    names.sort();
    for (const QString &name : names) {
        // A curve that is neither numeric nor text adds no line, so a change in one would not show
        // in the comparison.
        if (auto *numbers = qobject_cast<PdmNumericCurve *>(f.group->curve(name).data())) {
            lines << name + QStringLiteral(": ") + bits(numbers->data());
        } else if (auto *texts = qobject_cast<PdmTextCurve *>(f.group->curve(name).data())) {
            QStringList values;
            for (qsizetype i = 0; i < texts->size(); ++i)
                values << (texts->value(i).isNull() ? QStringLiteral("<null>") : texts->value(i));
            lines << name + QStringLiteral(": ") + values.join(QLatin1Char('|'));
        }
    }
    return lines;
}

// Twenty edits of every kind through the viewer: cells of each rule, Delete, rows added and
// removed, a sort and unit changes; each is one undo step.
void twentyMixedEdits(Viewer &viewer)
{
    // The edits build on each other: row numbers after the insertion, the sort and the removal
    // refer to the table as those steps leave it. Callers count exactly 20 commands, so an edit
    // added or dropped here changes their expected number.
    Model *model = viewer.tableModel();
    // A failed QVERIFY2 returns from this lambda alone. The test is marked as failed, but the
    // edits after it still run on a table that missed one step.
    const auto set = [model](int row, int column, const QString &value, int role = Qt::EditRole) {
        QVERIFY2(model->setData(model->index(row, column), value, role), qPrintable(value));
    };
    // Pushes the unit command directly, without the header's menu. The column's present unit is
    // read at the time of the push, so that undo has the right unit to return to.
    const auto unit = [&viewer, model](int column, const char *to) {
        PdmuUndoManager::instance()->pushCommand(new CommandStratiTableUnit(
            model, column, model->columnUnit(column), Unit(QString::fromLatin1(to)), nullptr, &viewer, 2));
    };
    set(0, Model::NameColumn, QStringLiteral("Novo"));
    set(1, Model::TopColumn, QStringLiteral("1300"));
    set(1, Model::ErodedColumn, QStringLiteral("0"));
    set(1, Model::ElementColumn, QStringLiteral("Selo"));
    set(2, Model::LithologyColumn, QStringLiteral("7"), Qt::UserRole);
    // With one row selected the new layer takes that row's place, so the two edits that follow
    // fill the inserted row 1 and the former row 1 becomes row 2.
    selectRows(viewer, {1});
    viewer.addEntry();
    set(1, Model::NameColumn, QStringLiteral("Inserida"));
    set(1, Model::TopColumn, QStringLiteral("1250.125"));
    // Two filled cells cleared by one key press count as one undo step, not two.
    select(viewer, {{0, Model::DepositionBeginColumn}, {0, Model::DepositionEndColumn}});
    // The event is sent straight to the viewer and handled before sendEvent returns, so the window
    // needs neither focus nor to be shown.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(&viewer, &del);
    // From here depths are typed in feet. The 5000.5 set next is about 1524 m, deeper than the
    // 1250.125 m and 1300 m set above, which puts the first row out of order and gives the sort
    // something to do. An already ordered table would push no command and the count would stop at
    // 19.
    unit(Model::TopColumn, "ft");
    set(0, Model::TopColumn, QStringLiteral("5000.5"));
    viewer.sortTable();
    // Rows are picked after the sort, so this removes the layer that the sort left in the third
    // place. Enough layers remain above the base for the removal to be accepted.
    selectRows(viewer, {2});
    viewer.removeEntry();
    set(0, Model::DepositionBeginColumn, QStringLiteral("12.5"));
    set(0, Model::StyleColumn, QStringLiteral("return SgStyle:new()"));
    // The ages have a unit of their own, changed apart from the depths.
    unit(Model::DepositionBeginColumn, "a");
    set(0, Model::ElementColumn, QStringLiteral("Rocha Geradora"));
    set(0, Model::KineticsColumn, QStringLiteral("TII"));
    set(0, Model::ErodedColumn, QStringLiteral("20"));
    // Brings the depths back to metres, this time through another depth column than the one that
    // changed them to feet.
    unit(Model::BaseColumn, "m");
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot with a _data partner
// runs once for each row of that partner's table and fetches the row's values by column name, so
// the names and types in QFETCH must match those in addColumn.
class TstModelingStratiTableWidget : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. The unit changes and conversions below rely on the units loaded
    // here; when this fails, Qt Test runs none of the test functions.
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    // The undo manager is one instance shared by all tests. Clearing it before each test, and
    // before each data row, lets every count of commands start from zero.
    void init() { PdmuUndoManager::instance()->clear(); }

    void emptyWithoutModelGroup();
    void statusStates_data();
    void statusStates();
    void statusEscapesMessages();
    void addEntry_data();
    void addEntry();
    void removeNeverTakesTheBase();
    void removingEveryLayerIsRefused_data();
    void removingEveryLayerIsRefused();
    void twentyEditsUndoneAndRedoneExactly();
    void sortOnlyWhenUnordered();
    void deleteKey_data();
    void deleteKey();
    void returnMovesDown();
    void refusedValueInEditor_data();
    void refusedValueInEditor();
    void refusedValuesTold_data();
    void refusedValuesTold();
    void writesAfterEachCommand();
    void closingRemovesItsCommands();
    void groupRemovalInvalidates();
    void unitChangeFromTheHeader();
    void kineticsComboOffersTheLibrary();
    void elementNamesShownTranslated_data();
    void elementNamesShownTranslated();
    void styleCellShowsItsPreview();
    void changeValueActionNeedsOneColumn_data();
    void changeValueActionNeedsOneColumn();
    void changeValueOfSelection_data();
    void changeValueOfSelection();
};

// The attribute is removed before the viewer is built, as the check concerns construction. The
// viewer then has no table model at all, and asking whether it can copy or paste must still answer
// false without one.
void TstModelingStratiTableWidget::emptyWithoutModelGroup()
{
    StratiFixture f;
    f.group->removeObjectAttribute(QStringLiteral("Modeling::ModelName"));
    Viewer viewer(f.project, f.dm.get(), nullptr, f.catalogue.get(), nullptr, f.group);
    QVERIFY(!viewer.tableModel());
    QVERIFY(!viewer.canCopy());
    QVERIFY(!viewer.canPaste());
}

// A row of -1 means that no cell is edited and the fixture's own table is judged. The other two
// cases each spoil one cell: a top of 50 in the third row lies above the tops before it, and an
// emptied age leaves a gap that is reported less severely.
void TstModelingStratiTableWidget::statusStates_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("complete") << -1 << 0 << "" << "background-color:#90ee90; color:#008000;" << "Tabela completa!";
    QTest::newRow("bad top") << 2 << int(Model::TopColumn) << "50" << "background-color:#ffdab9; color:#ff0000;"
                             << "Tabela inválida para o salvamento...";
    QTest::newRow("missing age") << 0 << int(Model::DepositionBeginColumn) << ""
                                 << "background-color:#b0e0e6; color:#0000ff;"
                                 << "Tabela parcialmente incompleta/inconsistente.";
}

void TstModelingStratiTableWidget::statusStates()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QString, colours);
    QFETCH(QString, firstLine);
    StratiFixture f;
    auto viewer = makeViewer(f);
    // The edit goes through the model, so the status read below also proves that the box is
    // refreshed after a change and not just at construction.
    if (row >= 0)
        QVERIFY(viewer->tableModel()->setData(viewer->tableModel()->index(row, column), value));
    QVERIFY2(viewer->statusHtml().contains(colours), qPrintable(viewer->statusHtml()));
    // The opening tag is part of the searched text, so the message has to start a paragraph and
    // not merely occur somewhere in the box.
    QVERIFY2(viewer->statusHtml().contains(QStringLiteral("<p>") + firstLine), qPrintable(viewer->statusHtml()));
    QCOMPARE(viewer->statusTitle(), QStringLiteral("A"));
}

// A message is text, not markup (here a translation holding tags); a title's line break shows
// as one.
void TstModelingStratiTableWidget::statusEscapesMessages()
{
    // Installed before the viewer is built, so that the first status text already passes through
    // the translator and carries its tags.
    ContextTranslator translator("QObject", QStringLiteral("<b>EN</b> "));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // A failed check returns early from the test. The guard removes the translator on that path
    // too, so the tests that follow see untranslated texts.
    const auto guard = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    StratiFixture f({100.0, 200.0, 200.0, 300.0});
    f.setNumbers("Deposition Age End", {15, 20, 40, kNa});
    auto viewer = makeViewer(f);
    QVERIFY2(viewer->statusHtml().contains(QStringLiteral(
                 "&lt;b&gt;EN&lt;/b&gt; Dado inconsistente: na linha 1, 'Início da<br>Deposição' deve ser maior do que "
                 "'Final da<br>Deposição'.")),
             qPrintable(viewer->statusHtml()));
    // The search above finds the escaped tag; this one makes sure that no raw copy stands beside
    // it.
    QVERIFY(!viewer->statusHtml().contains(QStringLiteral("<b>")));
}

// The last top of a list is that of the base, so four tops mean three layers and the base. The
// rows column counts the base too: 4 becomes 5 after one addition.
void TstModelingStratiTableWidget::addEntry_data()
{
    QTest::addColumn<QVector<double>>("tops");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("commands");
    // An empty table gains two rows in one command, so a single undo takes back both the layer and
    // its base.
    QTest::newRow("empty table gets a layer and its base") << QVector<double>{} << QList<int>{} << 2 << 1;
    QTest::newRow("appended without selection") << QVector<double>{0, 10, 20, 30} << QList<int>{} << 5 << 1;
    QTest::newRow("inserted at the selected row") << QVector<double>{0, 10, 20, 30} << QList<int>{1} << 5 << 1;
    QTest::newRow("two selected rows do nothing") << QVector<double>{0, 10, 20, 30} << QList<int>{0, 1} << 4 << 0;
}

void TstModelingStratiTableWidget::addEntry()
{
    QFETCH(QVector<double>, tops);
    QFETCH(QList<int>, selected);
    QFETCH(int, rows);
    QFETCH(int, commands);
    StratiFixture f(tops);
    auto viewer = makeViewer(f);
    // An empty list clears the selection, which is the case where the new layer is appended.
    selectRows(*viewer, selected);
    viewer->addEntry();
    QCOMPARE(viewer->tableModel()->rowCount(), rows);
    QCOMPARE(stack()->count(), commands);
    // The nameless new row must stand at the selected index itself, not below it.
    if (selected.size() == 1)
        QCOMPARE(viewer->tableModel()->cell(selected.first(), Model::NameColumn), QString());
}

// Row 3 is the base of the four-row table. Selected alone, it leaves nothing to remove and no
// command is pushed. Selected with layers 0 and 2, it is passed over while those two go in one
// command, which leaves L2 and the base.
void TstModelingStratiTableWidget::removeNeverTakesTheBase()
{
    StratiFixture f;
    auto viewer = makeViewer(f);
    selectRows(*viewer, {3});
    viewer->removeEntry();
    QCOMPARE(stack()->count(), 0);
    selectRows(*viewer, {0, 2, 3});
    viewer->removeEntry();
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(viewer->tableModel()->columnCells(Model::NameColumn), (QStringList{"L2", "Base"}));
    // One undo must return both layers to their former places, although they were not next to each
    // other.
    stack()->undo();
    QCOMPARE(viewer->tableModel()->columnCells(Model::NameColumn), (QStringList{"L1", "L2", "L3", "Base"}));
}

// The second case selects the base along with the only layer. The base is not removable, so what
// counts is the layer, and the refusal is the same as for the layer alone.
void TstModelingStratiTableWidget::removingEveryLayerIsRefused_data()
{
    QTest::addColumn<QVector<double>>("tops");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("the one layer of two rows") << QVector<double>{0.0, 10.0} << QList<int>{0};
    QTest::newRow("the one layer and the base") << QVector<double>{0.0, 10.0} << QList<int>{0, 1};
    QTest::newRow("all three layers") << QVector<double>{100.0, 1234.5678, 1500.0, 2000.0} << QList<int>{0, 1, 2};
}

// The base row needs a layer above it: a removal that would leave it alone is refused.
void TstModelingStratiTableWidget::removingEveryLayerIsRefused()
{
    QFETCH(QVector<double>, tops);
    QFETCH(QList<int>, rows);
    StratiFixture f(tops);
    auto viewer = makeViewer(f);
    // A copy of every cell taken before the attempt, to prove that the refusal changes nothing in
    // the table.
    const QMap<int, QStringList> before = viewer->tableModel()->cells();
    selectRows(*viewer, rows);
    // The answerer has to exist before the removal is asked for: the message box is modal and
    // would otherwise hold up the test. It also keeps the texts shown, which are compared next.
    ModalAnswerer answerer;
    viewer->removeEntry();
    QCOMPARE(answerer.texts,
             QStringList{"A última camada não pode ser removida: a tabela precisa de ao menos uma camada acima da base."});
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(viewer->tableModel()->cells(), before);
}

// Undoing twenty mixed edits gives the stored group back byte for byte; redoing them gives the
// edited table and group back.
void TstModelingStratiTableWidget::twentyEditsUndoneAndRedoneExactly()
{
    StratiFixture f;
    auto viewer = makeViewer(f);
    Model *model = viewer->tableModel();
    // Both the stored group and the displayed cells are recorded, since undo has to restore the
    // two of them and either could be right while the other is not.
    const QStringList stored = storedBytes(f);
    const QMap<int, QStringList> cells = model->cells();
    twentyMixedEdits(*viewer);
    QCOMPARE(stack()->count(), 20);
    // Either of these two colours will do, complete or partially incomplete. The third state marks
    // a table unfit to be saved, which is not written to the group, and the bytes recorded next
    // would then not reflect the edits.
    QVERIFY(viewer->statusHtml().contains(QStringLiteral("#008000")) || viewer->statusHtml().contains(QStringLiteral("#0000ff")));
    const QStringList edited = storedBytes(f);
    const QMap<int, QStringList> editedCells = model->cells();
    // Without a real difference in the group, the comparisons after undo and redo would prove
    // nothing.
    QVERIFY(edited != stored);
    // Undoes all the way down, so each command has to restore the state that the one before it
    // expects. The redo loop below does the same upwards.
    while (stack()->canUndo())
        stack()->undo();
    QCOMPARE(model->cells(), cells);
    QCOMPARE(storedBytes(f), stored);
    while (stack()->canRedo())
        stack()->redo();
    QCOMPARE(model->cells(), editedCells);
    QCOMPARE(storedBytes(f), edited);
}

// The fixture's table is already ordered by top, so the first sort pushes nothing. Moving the
// first top to 1400 puts it below L2 at 1234.5678 and still above L3. The edit and the sort then
// make two commands, and L1 and L2 change places.
void TstModelingStratiTableWidget::sortOnlyWhenUnordered()
{
    StratiFixture f;
    auto viewer = makeViewer(f);
    viewer->sortTable();
    QCOMPARE(stack()->count(), 0);
    QVERIFY(viewer->tableModel()->setData(viewer->tableModel()->index(0, Model::TopColumn), QStringLiteral("1400")));
    viewer->sortTable();
    QCOMPARE(stack()->count(), 2);
    QCOMPARE(viewer->tableModel()->columnCells(Model::NameColumn), (QStringList{"L2", "L1", "L3", "Base"}));
}

// Columns 3 and 4 are derived from other cells and cannot be cleared; columns 8 and 12 of the
// first row hold nothing in the fixture. Neither kind deserves an undo step. The last case mixes
// two filled cells with a derived one, which is skipped without blocking the others.
void TstModelingStratiTableWidget::deleteKey_data()
{
    QTest::addColumn<CellList>("cells");
    QTest::addColumn<int>("commands");
    QTest::newRow("derived cells only") << CellList{{0, 3}, {1, 4}} << 0;
    QTest::newRow("empty cells only") << CellList{{0, 8}, {0, 12}} << 0;
    QTest::newRow("filled cells") << CellList{{0, 6}, {1, 0}, {0, 3}} << 1;
}

void TstModelingStratiTableWidget::deleteKey()
{
    QFETCH(CellList, cells);
    QFETCH(int, commands);
    StratiFixture f;
    auto viewer = makeViewer(f);
    select(*viewer, cells);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // Goes directly to the viewer's key handling and returns once it is done, so the stack can be
    // read at once.
    QCoreApplication::sendEvent(viewer.get(), &del);
    QCOMPARE(stack()->count(), commands);
    if (commands) {
        QCOMPARE(viewer->tableModel()->cell(0, Model::DepositionBeginColumn), QString());
        QCOMPARE(viewer->tableModel()->cell(1, Model::NameColumn), QString());
        stack()->undo();
        QCOMPARE(viewer->tableModel()->cell(1, Model::NameColumn), QStringLiteral("L2"));
    }
}

// Return acts as a step down, not as the start of an edit. From row 2 it reaches row 3, the last
// one, and a second press stays there instead of wrapping round to the top.
void TstModelingStratiTableWidget::returnMovesDown()
{
    StratiFixture f;
    auto viewer = makeViewer(f);
    auto *view = viewer->tableView();
    view->setCurrentIndex(viewer->tableModel()->index(2, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(view->currentIndex().row(), 3);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(view->currentIndex().row(), 3);
    // Two ways of looking for an open editor: the widget set on the current cell, and any line
    // edit among the view's children.
    QVERIFY(!view->indexWidget(view->currentIndex()));
    QVERIFY(!view->findChild<QLineEdit *>());
}

void TstModelingStratiTableWidget::refusedValueInEditor_data()
{
    // The endings come from the helper shared with other refused edits, which fills the "ending"
    // column fetched by the test.
    refusedEditEndings();
}

// A refused age typed in a cell, however the edition ends, opens no box and leaves the cell.
void TstModelingStratiTableWidget::refusedValueInEditor()
{
    QFETCH(int, ending);
    StratiFixture f;
    auto viewer = makeViewer(f);
    const QModelIndex cell = viewer->tableView()->model()->index(0, Model::DepositionBeginColumn);
    const QString before = viewer->tableModel()->cell(0, Model::DepositionBeginColumn);
    const RefusedEditOutcome outcome = refusedEdit(viewer->tableView(), cell, QStringLiteral("abc"), EditEnding(ending));
    QVERIFY(outcome.editorOpened);
    QCOMPARE(outcome.viewWarnings, QStringList());
    // A box that opens while the editor is still there could take its focus and end the edit a
    // second time, so the message has to wait until the editor is gone.
    QCOMPARE(outcome.boxesOverEditor, 0);
    // An ending by tab also moves on to a neighbouring cell; the refusal must not keep that cell's
    // editor from opening.
    if (refusedEditTabs(ending))
        QVERIFY(outcome.nextEditorOpened);
    const QStringList told{QStringLiteral("O valor \"abc\" não é um número maior ou igual a zero.")};
    // Escape gives up the typed text, so nothing is refused and nothing is told. Every other
    // ending tells the reason exactly once, since a repeated box would make the list longer.
    QCOMPARE(outcome.boxes, EditEnding(ending) == EditEnding::Escape ? QStringList() : told);
    QCOMPARE(viewer->tableModel()->cell(0, Model::DepositionBeginColumn), before);
}

void TstModelingStratiTableWidget::refusedValuesTold_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");
    // Ages and thicknesses share one message for a word and for a negative number, with the typed
    // text quoted as it was entered, including a decimal comma.
    const QString positive = QStringLiteral("O valor \"%1\" não é um número maior ou igual a zero.");
    QTest::newRow("eroded thickness, a word") << 1 << int(Model::ErodedColumn) << "abc" << positive.arg("abc");
    QTest::newRow("eroded thickness, negative") << 1 << int(Model::ErodedColumn) << "-5" << positive.arg("-5");
    QTest::newRow("eroded thickness of 0, a word") << 0 << int(Model::ErodedColumn) << "abc" << positive.arg("abc");
    QTest::newRow("erosion age, negative") << 1 << int(Model::ErosionEndColumn) << "-1,5" << positive.arg("-1,5");
    // 1e999 looks like a number but exceeds the range of a double, whose largest value is about
    // 1.8e308, so it is refused. The message for a top speaks only of a number and sets no lower
    // limit.
    QTest::newRow("top, a word") << 1 << int(Model::TopColumn) << "1e999" << QStringLiteral("O valor \"1e999\" não é um número.");
    QTest::newRow("another layer's name") << 0 << int(Model::NameColumn) << "L2"
                                          << QStringLiteral("Já existe outra camada estratigráfica com o nome \"L2\".");
}

// A value typed and refused says why once the editor has closed; the cell keeps its value.
void TstModelingStratiTableWidget::refusedValuesTold()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, told);
    StratiFixture f;
    auto viewer = makeViewer(f);
    const QModelIndex cell = viewer->tableView()->model()->index(row, column);
    const QString before = viewer->tableModel()->cell(row, column);
    // The number of commands is taken before the attempt, because a refused value must not leave
    // an undo step that does nothing.
    const int undo = stack()->count();
    const RefusedEditOutcome outcome = refusedEdit(viewer->tableView(), cell, typed, EditEnding::Return);
    QVERIFY(outcome.editorOpened);
    QCOMPARE(outcome.boxes, QStringList{told});
    QCOMPARE(viewer->tableModel()->cell(row, column), before);
    QCOMPARE(stack()->count(), undo);
}

void TstModelingStratiTableWidget::writesAfterEachCommand()
{
    StratiFixture f;
    auto viewer = makeViewer(f);
    QVERIFY(viewer->tableModel()->setData(viewer->tableModel()->index(0, Model::DepositionBeginColumn), QStringLiteral("15")));
    // The group is read directly, not through the model: an accepted edit reaches the stored curve
    // at once, and so does its undo, from 15 back to 10.
    QCOMPARE(f.numbers("Deposition Age Begin")->value(0), 15.0);
    stack()->undo();
    QCOMPARE(f.numbers("Deposition Age Begin")->value(0), 10.0);
    // A table not fit to be saved is not written.
    QVERIFY(viewer->tableModel()->setData(viewer->tableModel()->index(1, Model::TopColumn), QString()));
    // With its second top emptied the table cannot be saved, so the group keeps the last good
    // value although the cell is blank.
    QCOMPARE(f.tops->value(1), 1234.5678);
}

// Closing the viewer takes its commands off the stack; undo and redo then touch nothing.
void TstModelingStratiTableWidget::closingRemovesItsCommands()
{
    StratiFixture f;
    auto viewer = makeViewer(f);
    twentyMixedEdits(*viewer);
    QCOMPARE(stack()->count(), 20);
    // The commands hold pointers to the viewer and its model. Any command left on the stack after
    // this would act on destroyed objects at the next undo.
    viewer.reset();
    QCOMPARE(stack()->count(), 0);
    while (stack()->canUndo())
        stack()->undo();
    while (stack()->canRedo())
        stack()->redo();
}

// Removing the model's group leaves an empty, disabled window and none of its commands.
void TstModelingStratiTableWidget::groupRemovalInvalidates()
{
    StratiFixture f;
    // The group has to belong to the project first, as it is the project's removal of it that the
    // viewer reacts to.
    f.project->addCurveGroup(PdmCurveGroupHandle(f.group));
    auto viewer = makeViewer(f);
    // Gives the three layers the end ages 1, 2 and 3, one command each, so that there is something
    // to be taken off the stack.
    for (int i = 0; i < 3; ++i)
        QVERIFY(viewer->tableModel()->setData(viewer->tableModel()->index(i, Model::DepositionEndColumn),
                                              QString::number(i + 1)));
    QCOMPARE(stack()->count(), 3);
    QVERIFY(f.project->removeCurveGroup(PdmCurveGroupHandle(f.group)));
    QCOMPARE(stack()->count(), 0);
    // The viewer itself lives on without its table. Code that asks for the table view has to
    // expect null from here on, while the toolbar still exists but is disabled.
    QVERIFY(!viewer->tableView());
    QVERIFY(!viewer->toolBar()->isEnabled());
    QCOMPARE(viewer->property("solo").toString(), QStringLiteral("?"));
    QVERIFY(!viewer->canCopy());
    QVERIFY(!viewer->canPaste());
}

void TstModelingStratiTableWidget::unitChangeFromTheHeader()
{
    StratiFixture f;
    auto viewer = makeViewer(f);
    // The header needs a laid-out window, wide enough for the column, before a position in one of
    // its sections means anything.
    viewer->resize(1200, 400);
    viewer->show();
    QHeaderView *header = viewer->tableView()->horizontalHeader();
    // A point 5 pixels inside the eroded thickness section, so that the menu is asked for on that
    // column and not on its border.
    const QPoint at(header->sectionViewportPosition(Model::ErodedColumn) + 5, 5);
    // The two slots are called by name through the meta-object, and a missing slot or wrong
    // argument type makes invokeMethod return false. The order matters: popupUnit selects the
    // column under the point, and changeUnit then works on it.
    QVERIFY(QMetaObject::invokeMethod(viewer.get(), "popupUnit", Q_ARG(QPoint, at)));
    QVERIFY(viewer->tableView()->selectionModel()->isColumnSelected(Model::ErodedColumn, QModelIndex()));
    QVERIFY(QMetaObject::invokeMethod(viewer.get(), "changeUnit", Q_ARG(Unit, Unit(QStringLiteral("m")))));
    // Choosing the unit already in use is no change and adds no undo step.
    QCOMPARE(stack()->count(), 0);
    QVERIFY(QMetaObject::invokeMethod(viewer.get(), "changeUnit", Q_ARG(Unit, Unit(QStringLiteral("ft")))));
    QCOMPARE(stack()->count(), 1);
    // The unit was changed on the eroded thickness, yet the top follows: the depths and
    // thicknesses of the table share one length unit.
    QCOMPARE(viewer->tableModel()->columnUnit(Model::TopColumn).symbol(), QStringLiteral("ft"));
    // Shown in feet, stored in metres.
    QVERIFY(std::fabs(f.numbers("Eroded Thickness")->value(1) - 50.0) < 1e-9);
    stack()->undo();
    QCOMPARE(viewer->tableModel()->columnUnit(Model::ErodedColumn).symbol(), QStringLiteral("m"));
}


void TstModelingStratiTableWidget::kineticsComboOffersTheLibrary()
{
    StratiFixture f;
    // The names offered come from this project attribute, separated by semicolons. It is set
    // before the viewer is built, so the cell's list has exactly these two entries.
    f.project->addObjectAttribute(QStringLiteral("Kinetics::NameList"), QStringLiteral("Alpha;Beta"));
    auto viewer = makeViewer(f);
    QAbstractItemDelegate *delegate = viewer->tableView()->itemDelegateForColumn(Model::KineticsColumn);
    QVERIFY(delegate);
    const QModelIndex cell = viewer->tableModel()->index(0, Model::KineticsColumn);
    // The host must be declared before the editor. The editor is then destroyed first and leaves
    // its parent; in the other order the host would delete its child and the unique_ptr would
    // delete it again.
    QWidget host;
    std::unique_ptr<QWidget> editor(delegate->createEditor(&host, QStyleOptionViewItem(), cell));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("Alpha"));
    combo->setCurrentIndex(1);
    // Does what the view does when an editor is closed with a choice, without opening the view or
    // its editor.
    delegate->setModelData(combo, viewer->tableModel(), cell);
    QCOMPARE(viewer->tableModel()->cell(0, Model::KineticsColumn), QStringLiteral("Beta"));
}

void TstModelingStratiTableWidget::elementNamesShownTranslated_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("seal");
    QTest::addColumn<QString>("undefined");
    QTest::newRow("Portuguese") << false << "Rocha Geradora" << "Rocha Selante" << "Indefinido";
    QTest::newRow("English") << true << "Source rock" << "Seal rock" << "Undefined";
}

// The petroleum-system elements are stored in Portuguese and shown in the interface language; a
// choice in the cell's list, in the change of a selection or a paste of a copied cell stores the
// Portuguese element. The layer names pass through the same translation: a layer is refused a name
// another one shows.
void TstModelingStratiTableWidget::elementNamesShownTranslated()
{
    QFETCH(bool, english);
    QFETCH(QString, source);
    QFETCH(QString, seal);
    QFETCH(QString, undefined);
    // The session is opened before the viewer and lives until the end of the test, so every text
    // is produced in one language. In the Portuguese case the pointer stays null.
    std::unique_ptr<EnglishSession> session(english ? new EnglishSession : nullptr);
    StratiFixture f;
    auto viewer = makeViewer(f);
    Model *model = viewer->tableModel();
    // Two readings are kept apart throughout: data() gives the text as shown, in the interface
    // language, and cell() gives the text as stored.
    QCOMPARE(model->index(1, Model::ElementColumn).data().toString(), source);
    QAbstractItemDelegate *delegate = viewer->tableView()->itemDelegateForColumn(Model::ElementColumn);
    QVERIFY(delegate);
    const QModelIndex cell = model->index(0, Model::ElementColumn);
    QWidget host;
    std::unique_ptr<QWidget> editor(delegate->createEditor(&host, QStyleOptionViewItem(), cell));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    QVERIFY(combo);
    QCOMPARE(combo->itemText(0), source);
    combo->setCurrentIndex(combo->findText(seal));
    // findText returns -1 for a missing name and entry 0 is the source rock, so an index above 0
    // proves that the seal rock was found and that the choice differs from the first entry.
    QVERIFY(combo->currentIndex() > 0);
    delegate->setModelData(combo, model, cell);
    QCOMPARE(model->cell(0, Model::ElementColumn), QStringLiteral("Rocha Selante"));
    QCOMPARE(model->index(0, Model::ElementColumn).data().toString(), seal);

    select(*viewer, {{2, Model::ElementColumn}});
    // The call below blocks in a modal dialog. The timer fires inside that dialog's own event loop
    // and answers it with the shown name, as a user would.
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            dialog->setTextValue(source);
            dialog->accept();
        }
    });
    // The argument is the clicked cell as "row:column", here the third layer and column 11, the
    // element.
    QVERIFY(QMetaObject::invokeMethod(viewer.get(), "setValueAndCopyToSelection", Q_ARG(QString, QStringLiteral("2:11"))));
    QCOMPARE(model->cell(2, Model::ElementColumn), QStringLiteral("Rocha Geradora"));

    // A copied element (its text as shown) pasted into another layer.
    const QString copied = model->index(1, Model::ElementColumn).data(Qt::EditRole).toString();
    QCOMPARE(copied, source);
    QString error;
    // Takes the path of a paste, which receives the shown text and has to turn it back into the
    // stored element. In English "Source rock" must come out as "Rocha Geradora".
    QVERIFY2(model->setDataBaseModel(model->index(0, Model::ElementColumn), copied, {}, error), qPrintable(error));
    QCOMPARE(model->cell(0, Model::ElementColumn), QStringLiteral("Rocha Geradora"));

    QVERIFY(model->setData(model->index(0, Model::NameColumn), QStringLiteral("Indefinido"), Qt::EditRole));
    QCOMPARE(model->index(0, Model::NameColumn).data().toString(), undefined);
    // The second layer is refused both the shown name and the stored one. In English these are
    // "Undefined" and "Indefinido", two texts for one displayed name; in Portuguese they coincide.
    QVERIFY(!model->setData(model->index(1, Model::NameColumn), undefined, Qt::EditRole));
    QVERIFY(!model->setData(model->index(1, Model::NameColumn), QStringLiteral("Indefinido"), Qt::EditRole));
}

// Expected holds one text for each cell, after the change or, when the answer is refused, as it
// was before. An answer of "10.0" for a cell holding 10 is the same number and pushes nothing,
// although the text differs.
void TstModelingStratiTableWidget::changeValueOfSelection_data()
{
    QTest::addColumn<CellList>("cells");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("commands");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("told");
    QTest::newRow("number to two cells") << CellList{{0, 6}, {1, 6}} << "12.5" << 1 << QStringList{"12.5", "12.5"} << QString();
    QTest::newRow("not a number") << CellList{{0, 6}, {1, 6}} << "abc" << 0 << QStringList{"10", "30"}
                                  << QStringLiteral("O valor \"abc\" não é um número maior ou igual a zero.");
    QTest::newRow("negative") << CellList{{0, 5}, {1, 5}} << "-3" << 0 << QStringList{"0", "50"}
                              << QStringLiteral("O valor \"-3\" não é um número maior ou igual a zero.");
    QTest::newRow("the same number") << CellList{{0, 6}} << "10.0" << 0 << QStringList{"10"} << QString();
    QTest::newRow("kinetic model chosen") << CellList{{0, 12}, {1, 12}} << "Beta" << 1 << QStringList{"Beta", "Beta"} << QString();
    QTest::newRow("element chosen") << CellList{{2, 11}} << "Rocha Selante" << 1 << QStringList{"Rocha Selante"} << QString();
}

void TstModelingStratiTableWidget::changeValueOfSelection()
{
    QFETCH(CellList, cells);
    QFETCH(QString, answer);
    QFETCH(int, commands);
    QFETCH(QStringList, expected);
    QFETCH(QString, told);
    StratiFixture f;
    f.project->addObjectAttribute(QStringLiteral("Kinetics::NameList"), QStringLiteral("Alpha;Beta"));
    auto viewer = makeViewer(f);
    select(*viewer, cells);
    // The input dialog is left for the timer below to fill in, while the answerer still deals with
    // the message box that a refused value brings up.
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Records that the dialog really appeared. Without it, the cases that expect no command
        // and unchanged cells would pass even if nothing had been asked.
        asked = true;
        dialog->setTextValue(answer);
        dialog->accept();
    });
    const QString clicked = QStringLiteral("%1:%2").arg(cells.first().first).arg(cells.first().second);
    QVERIFY(QMetaObject::invokeMethod(viewer.get(), "setValueAndCopyToSelection", Q_ARG(QString, clicked)));
    QVERIFY(asked);
    QCOMPARE(stack()->count(), commands);
    for (int i = 0; i < cells.size(); ++i) {
        const QString text = viewer->tableModel()->cell(cells.at(i).first, cells.at(i).second);
        double want = 0;
        double got = 0;
        // Numbers are compared by value, since the cell may write the same number differently from
        // the table of cases. Names, which do not parse as numbers, are compared as text.
        if (Model::readNumber(expected.at(i), &want) && Model::readNumber(text, &got))
            QCOMPARE(got, want);
        else
            QCOMPARE(text, expected.at(i));
    }
    // An accepted value shows no message, and a refused one shows it once for the whole selection,
    // not once for each cell.
    QCOMPARE(answerer.texts, told.isEmpty() ? QStringList() : QStringList{told});
}

void TstModelingStratiTableWidget::styleCellShowsItsPreview()
{
    StratiFixture f;
    // The first layer gets a real style text to draw, and the base row an empty one.
    f.setTexts("Style", {defaultSgStyleText(0), "s2", "s3", ""});
    auto viewer = makeViewer(f);
    auto *delegate = qobject_cast<SgStyleEditionDelegate *>(viewer->tableView()->itemDelegateForColumn(Model::StyleColumn));
    QVERIFY(delegate);
    QCOMPARE(delegate->role(), int(Qt::UserRole));
    // The preview of a style text; the base row keeps no style and shows only its background.
    const auto paintCell = [&](int row) {
        QImage image(60, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(viewer->tableView());
        option.rect = image.rect();
        delegate->paint(&painter, option, viewer->tableModel()->index(row, Model::StyleColumn));
        // The painter is ended before the pixels are read, so that everything it was given has
        // reached the image.
        painter.end();
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        return colours.size();
    };
    QVERIFY(paintCell(0) > 1);
    QCOMPARE(paintCell(3), 1);
}

// One typed value can only suit one kind of column, so a selection across columns 6 and 7 disables
// the action even within one row. Column 3 is derived and has no value to change.
void TstModelingStratiTableWidget::changeValueActionNeedsOneColumn_data()
{
    QTest::addColumn<CellList>("cells");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("one column") << CellList{{0, 6}, {1, 6}} << true;
    QTest::newRow("two columns") << CellList{{0, 6}, {0, 7}} << false;
    QTest::newRow("derived column") << CellList{{0, 3}} << false;
}

void TstModelingStratiTableWidget::changeValueActionNeedsOneColumn()
{
    QFETCH(CellList, cells);
    QFETCH(bool, enabled);
    StratiFixture f;
    auto viewer = makeViewer(f);
    viewer->resize(1000, 400);
    viewer->show();
    // The position of a cell and a popup menu both need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
    select(*viewer, cells);
    QAction *change = nullptr;
    // The action is found by its visible Portuguese text, as no translator is installed in this
    // test.
    for (QAction *action : viewer->findChildren<QAction *>())
        if (action->text() == QStringLiteral("Alterar o valor"))
            change = action;
    QVERIFY(change);
    const QPoint at = viewer->tableView()->visualRect(viewer->tableModel()->index(cells.first().first, cells.first().second)).center();
    // The enabled state is read after this call, because it is the opening of the context menu
    // that has to bring it in line with the selection.
    QVERIFY(QMetaObject::invokeMethod(viewer.get(), "showContextMenu", Q_ARG(QPoint, at)));
    QCOMPARE(change->isEnabled(), enabled);
    // The menu stays open after the call, so it is hidden before the viewer is destroyed.
    for (QMenu *menu : viewer->findChildren<QMenu *>())
        menu->hide();
}

// Provides the main function with a QApplication, which the widgets need. The moc output is
// included after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TstModelingStratiTableWidget)
#include "tst_displayViewerModelingStratiTableWidget.moc"
