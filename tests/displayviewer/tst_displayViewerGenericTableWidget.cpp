/*
 * Drives a generic table widget over a fixture curve group, by method calls and key presses, and
 * checks the cells, the undo stack and the texts the user would see. Messages and questions go to
 * two sink functions that record them in file-level variables, and a question is answered with the
 * value the test has put there beforehand. Those variables and the managers are renewed before
 * each test row. The tests take their widget from makeWidget or, when they need particular curves
 * or none, construct it themselves. Cells are mostly read through the view's model, which is the
 * sorting proxy and not the table model itself.
 */
#include "displayViewerGenericTableModel.h"
#include "displayViewerGenericTableWidget.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "refusedEdit.h"
#include "tableFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerGenericTableSortFilter.h"
#include "pdmWell.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// Kept at file level because the sinks are free functions that have no access to the test object.
QStringList gtabWidgetMessages;
QStringList gtabWidgetQuestions;
// Has to be set before the call that asks, since the question is answered at once.
bool gtabWidgetAnswer = false;

// Only the text is kept; the title is dropped, so the tests can compare messages by text alone.
void gtabWidgetSink(QWidget *, const QString &, const QString &text)
{
    gtabWidgetMessages.append(text);
}

bool gtabWidgetQuestion(QWidget *, const QString &title, const QString &text)
{
    // Title and text are joined with a bar, so one comparison covers both, as in "Atenção|Deseja
    // mostrar as colunas escondidas?".
    gtabWidgetQuestions.append(title + QLatin1Char('|') + text);
    return gtabWidgetAnswer;
}

} // namespace

// Qt Test runs the private slots, with init and cleanup around every data row. makeWidget is not a
// slot, so it is not taken for a test.
class tst_DisplayViewerGenericTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clearSelectedCells();
    void refusedValueInCellEditor_data();
    void refusedValueInCellEditor();
    void addRowAfterSelection();
    void saveAndRefusedSave();
    void cancelRestoresSource();
    void windowAroundTable();
    void noGroupBuildsNothing();
    void sortedTableAsksFirst_data();
    void sortedTableAsksFirst();
    void rowAppendedWithoutSelection();
    void hiddenColumnsShown_data();
    void hiddenColumnsShown();
    void deleteWithoutCurrentCell();
    void deleteSkipsReadOnlyCells();
    void otherKeysDoNothing();
    void validityBox_data();
    void validityBox();
    void configuration_data();
    void configuration();
    void names_data();
    void names();
    void headerUnitMenu();
    void sortPutsEmptyLast_data();
    void sortPutsEmptyLast();
    void sortFilterModelTester();

private:
    // The caller owns the widget and has to destroy it before cleanup() runs; a local unique_ptr
    // in the test does that.
    DisplayViewerGenericTableWidget *makeWidget(int rows);

    // Declared before its users, so it is also destroyed after them if cleanup() has not already
    // done so.
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<LithologyManager> m_litho;
    PdmSharedCurveGroup m_group;
};

void tst_DisplayViewerGenericTableWidget::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    // The sinks are static, so setting them once serves every widget of the run.
    DisplayViewerGenericTableWidget::setMessageSink(gtabWidgetSink);
    DisplayViewerGenericTableWidget::setQuestionSink(gtabWidgetQuestion);
}

void tst_DisplayViewerGenericTableWidget::init()
{
    m_dm.reset(new PdmDataManager());
    m_litho.reset(new LithologyManager(m_dm.get()));
    m_litho->setLithologies(tableFixtureLithologies());
    gtabWidgetMessages.clear();
    gtabWidgetQuestions.clear();
    // Back to "no", so a "yes" set by one row cannot leak into the next.
    gtabWidgetAnswer = false;
}

void tst_DisplayViewerGenericTableWidget::cleanup()
{
    // Same order as the dependencies, from user to used: the group and the undo manager go before
    // the lithology manager, and the data manager both were built with goes last.
    m_group.reset();
    PdmuUndoManager::destroyInstance();
    m_litho.reset();
    m_dm.reset();
}

DisplayViewerGenericTableWidget *tst_DisplayViewerGenericTableWidget::makeWidget(int rows)
{
    // The group is also kept in m_group, so a test can look at the source data behind the widget.
    // With four rows the index has 1000.5 in row 1 and 1001.5 in row 3, and column 1 runs from 10
    // to 40; several tests rely on these numbers.
    m_group = tableFixtureGroup(m_dm.get(), TableNumeric, rows, tableFixtureLithologySemantic(m_dm.get()));
    auto *widget = new DisplayViewerGenericTableWidget(PdmSharedProject(), m_dm.get(), m_litho.get(), m_group);
    widget->init();
    return widget;
}

void tst_DisplayViewerGenericTableWidget::refusedValueInCellEditor_data()
{
    // The shared helper supplies the rows, one for each way of ending the edition, in the "ending"
    // column read by the test.
    refusedEditEndings();
}

// A refused value typed in a cell, however the edition ends, opens no box and leaves the cell.
void tst_DisplayViewerGenericTableWidget::refusedValueInCellEditor()
{
    QFETCH(int, ending);
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    widget->startEdition();
    QAbstractItemModel *shown = widget->tableView()->model();
    // The displayed text is compared, so a change in the formatting of the cell would be noticed
    // as well as a change of value.
    const QString before = shown->index(1, 1).data().toString();
    const RefusedEditOutcome outcome =
        refusedEdit(widget->tableView(), shown->index(1, 1), QStringLiteral("abc"), EditEnding(ending));
    // Checked first, because without an open editor the checks below would pass without anything
    // having been typed.
    QVERIFY(outcome.editorOpened);
    QCOMPARE(outcome.viewWarnings, QStringList());
    QCOMPARE(outcome.boxesOverEditor, 0);
    QCOMPARE(shown->index(1, 1).data().toString(), before);
}

// Delete on a selection of three editable cells is one undo entry; without an editable cell
// in the selection nothing is pushed.
void tst_DisplayViewerGenericTableWidget::clearSelectedCells()
{
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    QVERIFY(widget->tableModel()->copiedGroup());
    QAbstractItemModel *shown = widget->tableView()->model();
    // Edition has not started, so the current cell is not editable and Delete must leave the stack
    // empty.
    widget->tableView()->setCurrentIndex(shown->index(0, 1));
    QTest::keyClick(widget->tableView(), Qt::Key_Delete);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);

    widget->startEdition();
    widget->tableView()->selectionModel()->select(QItemSelection(shown->index(0, 1), shown->index(2, 1)),
                                     QItemSelectionModel::ClearAndSelect);
    widget->tableView()->setCurrentIndex(shown->index(0, 1));
    // Making a cell current replaces the selection with that single cell, so the range of three is
    // selected again. The current cell is needed too: without one, Delete does nothing.
    widget->tableView()->selectionModel()->select(QItemSelection(shown->index(0, 1), shown->index(2, 1)),
                                     QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(widget->tableView(), Qt::Key_Delete);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->command(0)->text(), QStringLiteral("- Atualização no vetor de dados da curva"));
    // Rows 0 to 2 were selected and become invalid values; row 3 lay outside and keeps its 40.
    for (int row = 0; row < 3; ++row)
        QVERIFY(!shown->data(shown->index(row, 1)).isValid());
    QCOMPARE(shown->data(shown->index(3, 1)).toString(), QStringLiteral("40.0000"));
}

void tst_DisplayViewerGenericTableWidget::addRowAfterSelection()
{
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    // Outside an edition the call is ignored and the count stays at 4.
    widget->rowAdd();
    QCOMPARE(widget->tableView()->model()->rowCount(), 4);
    widget->startEdition();
    widget->tableView()->selectionModel()->select(widget->tableView()->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    widget->rowAdd();
    QCOMPARE(widget->tableView()->model()->rowCount(), 5);
    // The new empty row takes the place of the selected one: with row 1 selected, row 1 is now
    // empty and the old 1000.5 has moved down to row 2.
    QVERIFY(!widget->tableView()->model()->data(widget->tableView()->model()->index(1, 0)).isValid());
    QCOMPARE(widget->tableView()->model()->data(widget->tableView()->model()->index(2, 0)).toString(), QStringLiteral("1000.5000"));
}

// A save that fails its checks keeps the edition open and says why; a good one ends it and
// leaves only the commit on the stack.
void tst_DisplayViewerGenericTableWidget::saveAndRefusedSave()
{
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    QAbstractItemModel *shown = widget->tableView()->model();
    widget->startEdition();
    // 2000 in row 1 is above the 1001.5 in row 3, so the index is no longer in order. The cell
    // itself accepts the value; the check comes only with finishEdition().
    QVERIFY(shown->setData(shown->index(1, 0), QStringLiteral("2000")));
    widget->finishEdition();
    QVERIFY(widget->isEditing());
    QCOMPARE(gtabWidgetMessages, QStringList(QStringLiteral("Índice desordenado.")));
    // The reason reaches the user twice, as a message through the sink and as the text of the
    // validity box.
    QCOMPARE(widget->validityText(), QStringLiteral("Índice desordenado."));
    // 1000.75 lies before the next index value, so the second save can pass.
    QVERIFY(shown->setData(shown->index(1, 0), QStringLiteral("1000.75")));
    widget->finishEdition();
    QVERIFY(!widget->isEditing());
    QCOMPARE(widget->validityText(), QString());
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // Two cells were edited during the edition, yet a single entry remains: the edits are folded
    // into the commit.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(dynamic_cast<const PdmuUndoCommand *>(stack->command(0))->tag(), 0);
    // Read from the source group and not through the table, which shows that the commit wrote back
    // to it.
    QCOMPARE(qobject_cast<PdmNumericIndex *>(m_group->index().data())->dataVector()->value(1), 1000.75);
}

void tst_DisplayViewerGenericTableWidget::cancelRestoresSource()
{
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    widget->startEdition();
    QVERIFY(widget->tableView()->model()->setData(widget->tableView()->model()->index(0, 1), QStringLiteral("77")));
    widget->cancelEdition();
    QVERIFY(!widget->isEditing());
    // The edit of the cell to 77 leaves no entry behind, so there is nothing to undo after a
    // cancel.
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    // The table shows the source value again, and the cell is no longer editable.
    QCOMPARE(widget->tableView()->model()->data(widget->tableView()->model()->index(0, 1)).toString(), QStringLiteral("10.0000"));
    QVERIFY(!(widget->tableView()->model()->flags(widget->tableView()->model()->index(0, 1)) & Qt::ItemIsEditable));
}


void tst_DisplayViewerGenericTableWidget::windowAroundTable()
{
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    QCOMPARE(widget->titleLabel()->text(), QStringLiteral("Perfil"));
    QVERIFY(widget->titleLabel()->font().bold());
    QVERIFY(widget->validityBox()->isReadOnly());
    // The box is exactly three text lines high, computed from its own font so the check does not
    // depend on the platform's font size.
    QCOMPARE(widget->validityBox()->height(), 3 * QFontMetrics(widget->validityBox()->font()).height());
    QCOMPARE(widget->toolBar()->windowTitle(), QStringLiteral("Visualizador de tabelas"));
    QCOMPARE(widget->toolBar()->objectName(), QStringLiteral("GenericTableViewerDisplayToolBar"));
    QStringList texts;
    for (QAction *action : widget->menu()->actions())
        texts << action->text();
    // Only the first four entries and their order are fixed here; whatever follows them in the
    // menu is not checked.
    QCOMPARE(texts.mid(0, 4), (QStringList{QStringLiteral("Iniciar edição da tabela"),
                                           QStringLiteral("Terminar edição da tabela"),
                                           QStringLiteral("Cancelar edição da tabela"), QStringLiteral("Adicionar Linha")}));
    // Browsing shows only the start; editing the three others.
    QVERIFY(widget->startAction()->isVisible() || !widget->finishAction()->isVisible());
    QVERIFY(!widget->finishAction()->isVisible() && !widget->cancelAction()->isVisible()
            && !widget->addRowAction()->isVisible());
    widget->startEdition();
    QVERIFY(!widget->startAction()->isVisible());
    QVERIFY(widget->finishAction()->isVisible() && widget->cancelAction()->isVisible()
            && widget->addRowAction()->isVisible());
    widget->cancelEdition();
    QVERIFY(!widget->addRowAction()->isVisible());
    // The view works on the proxy, so row numbers taken from the view's model are sorted rows and
    // can differ from rows of the table model.
    QVERIFY(qobject_cast<DisplayViewerGenericTableSortFilter *>(widget->tableView()->model()));
    QVERIFY(widget->tableView()->model()->property("dynamicSortFilter").toBool());
    // The first widget after a fresh start gets number 1, and the style tag of its model carries
    // the same number.
    QCOMPARE(widget->displayNumber(), 1);
    QCOMPARE(widget->tableModel()->styleTag(), QStringLiteral("DISPLAY1"));
}

// A viewer without a group (an empty curve list) builds nothing and answers with nothing.
void tst_DisplayViewerGenericTableWidget::noGroupBuildsNothing()
{
    // An empty curve list leaves the viewer without model, view and toolbar, even after init().
    DisplayViewerGenericTableWidget widget(PdmSharedProject(), m_dm.get(), m_litho.get(), QList<PdmSharedCurve>());
    widget.init();
    QVERIFY(!widget.tableModel());
    QVERIFY(!widget.tableView());
    QVERIFY(!widget.toolBar());
    QVERIFY(widget.getTableConfiguration().isEmpty());
    QVERIFY(widget.getVisibleCurves().isEmpty());
    // These calls have no result to compare; what matters is that each one copes with the absent
    // table.
    widget.setTableConfiguration({{QStringLiteral("tagId"), 5}});
    widget.rowAdd();
    widget.updateWidgetStatus();
    widget.updateWidgetName();
    // With no group there is no well to take a name from, so the general name is used.
    QCOMPARE(widget.property("solo").toString(), QStringLiteral("Visualizador tabular"));
}

void tst_DisplayViewerGenericTableWidget::sortedTableAsksFirst_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("rows");
    // A "no" refuses the whole operation and the four rows stay; a "yes" drops the sort and then
    // adds the row, giving five.
    QTest::newRow("no keeps the sort and adds nothing") << false << 4;
    QTest::newRow("yes goes back to the index order") << true << 5;
}

void tst_DisplayViewerGenericTableWidget::sortedTableAsksFirst()
{
    QFETCH(bool, answer);
    QFETCH(int, rows);
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    widget->startEdition();
    // Sorted on the proxy directly, as a manual sort would leave it. A row inserted by position
    // has no clear place in a table sorted by another column, hence the question.
    widget->proxyModel()->sort(1, Qt::DescendingOrder);
    gtabWidgetAnswer = answer;
    widget->rowAdd();
    QCOMPARE(gtabWidgetQuestions,
             QStringList(QStringLiteral("Atenção|Para inserir linhas, nenhuma ordenação manual pode estar aplicada à tabela. "
                                        "Deseja retornar agora para a ordenação incial (ordenação pelo índice)?")));
    // Counted on the table model, below the proxy, so the result does not depend on the sort.
    QCOMPARE(widget->tableModel()->rowCount(), rows);
    // Column -1 is how Qt reports a proxy with no sort, that is, the source order.
    QCOMPARE(widget->proxyModel()->sortColumn(), answer ? -1 : 1);
}

void tst_DisplayViewerGenericTableWidget::rowAppendedWithoutSelection()
{
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    widget->startEdition();
    // With nothing selected there is no position to insert at, so the new row goes to the end: row
    // 4 is empty and the former last value, 1001.5, stays in row 3.
    widget->tableView()->clearSelection();
    widget->rowAdd();
    QAbstractItemModel *shown = widget->tableView()->model();
    QCOMPARE(shown->rowCount(), 5);
    QVERIFY(!shown->data(shown->index(4, 0)).isValid());
    QCOMPARE(shown->data(shown->index(3, 0)).toString(), QStringLiteral("1001.5000"));
    // The table is unsorted and shows the whole group, so neither the sort question nor the one
    // about hidden columns applies.
    QVERIFY(gtabWidgetQuestions.isEmpty());
}

void tst_DisplayViewerGenericTableWidget::hiddenColumnsShown_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("shown");
    // GR, LITO and TXT have an NA value; M has dimensions without one; PLAIN has none; S is
    // scripted.
    QTest::newRow("no: the curves with an NA value and the multiple one")
        << false << QStringList{"GR", "LITO", "M", "TXT"};
    QTest::newRow("yes: every curve") << true << QStringList{"GR", "LITO", "M", "PLAIN", "TXT"};
}

void tst_DisplayViewerGenericTableWidget::hiddenColumnsShown()
{
    QFETCH(bool, answer);
    QFETCH(QStringList, shown);
    m_group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, PdmSharedSemantic());
    auto *plain = new PdmNumericCurve(QStringLiteral("PLAIN"), m_dm.get());
    const PdmSharedCurve plainCurve = m_dm->createShared<PdmCurve>(plain);
    plainCurve->loadData(nullptr);
    QVERIFY(m_group->addCurve(plainCurve, m_group));
    // Three values for the group's three rows.
    plain->setData({1, 2, 3});
    // A scripted curve never joins as a hidden column.
    auto *scripted = new PdmScriptedNumericCurve(QStringLiteral("S"), PdmId());
    scripted->setScript(QStringLiteral("return 1"));
    QVERIFY(m_group->addCurve(m_dm->createShared<PdmCurve>(scripted), m_group));
    // Only GR is passed, so the other curves of the group are the hidden columns that rowAdd()
    // asks about.
    DisplayViewerGenericTableWidget widget(PdmSharedProject(), m_dm.get(), m_litho.get(),
                                           QList<PdmSharedCurve>{m_group->curve(QStringLiteral("GR"))});
    widget.init();
    QCOMPARE(widget.tableModel()->sourceCurves().size(), 1);
    widget.startEdition();
    gtabWidgetAnswer = answer;
    widget.rowAdd();
    QCOMPARE(gtabWidgetQuestions, QStringList(QStringLiteral("Atenção|Deseja mostrar as colunas escondidas?")));
    QStringList names;
    for (const PdmSharedCurve &curve : widget.tableModel()->sourceCurves())
        names << curve->name();
    // A multiple curve gives one column per dimension.
    names.removeDuplicates();
    // Sorted by name, so the comparison checks which curves are shown and not the order of their
    // columns.
    names.sort();
    QCOMPARE(names, shown);
    // The row is added with either answer, 3 + 1 = 4. The answer decides only which columns
    // appear, unlike the sort question, where a "no" stops the insertion.
    QCOMPARE(widget.tableModel()->rowCount(), 4);
    QVERIFY(gtabWidgetMessages.isEmpty());
}

void tst_DisplayViewerGenericTableWidget::deleteWithoutCurrentCell()
{
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    widget->startEdition();
    QAbstractItemModel *shown = widget->tableView()->model();
    widget->tableView()->selectionModel()->select(QItemSelection(shown->index(0, 1), shown->index(2, 1)),
                                                  QItemSelectionModel::ClearAndSelect);
    // NoUpdate takes away the current cell but leaves the three cells selected. That separates the
    // two conditions: the selection alone is not enough for the key to clear anything.
    widget->tableView()->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    QTest::keyClick(widget->tableView(), Qt::Key_Backspace);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    QCOMPARE(shown->data(shown->index(0, 1)).toString(), QStringLiteral("10.0000"));
}

// A selection over a scripted column clears only the editable cells, as one command.
void tst_DisplayViewerGenericTableWidget::deleteSkipsReadOnlyCells()
{
    m_group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, PdmSharedSemantic());
    auto *scripted = new PdmScriptedNumericCurve(QStringLiteral("S"), PdmId());
    scripted->setScript(QStringLiteral("return 1"));
    QVERIFY(m_group->addCurve(m_dm->createShared<PdmCurve>(scripted), m_group));
    DisplayViewerGenericTableWidget widget(PdmSharedProject(), m_dm.get(), m_litho.get(), m_group);
    widget.init();
    widget.startEdition();
    QAbstractItemModel *shown = widget.tableView()->model();
    // The index is column 0, GR 1, LITO 2, the three columns of M 3 to 5, so S is 6 and TXT 7. The
    // header check below guards this count against a change in the fixture.
    const int s = 1 + 5; // DEPT, GR, LITO, M x3, then S before TXT
    QCOMPARE(shown->headerData(s, Qt::Horizontal).toString(), QStringLiteral("S"));
    const QVariant scriptedValue = shown->data(shown->index(0, s));
    // Set before the selection, because changing the current cell would replace it. The range then
    // covers columns 5 to 7 in rows 0 and 1: six cells, of which the two of S are read-only.
    widget.tableView()->setCurrentIndex(shown->index(0, s - 1));
    widget.tableView()->selectionModel()->select(QItemSelection(shown->index(0, s - 1), shown->index(1, s + 1)),
                                                 QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(widget.tableView(), Qt::Key_Delete);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // Cells of two different curves are cleared, yet one undo step brings them back together.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->command(0)->text(), QStringLiteral("- Atualização no vetor de dados da curva"));
    for (int row = 0; row < 2; ++row) {
        QVERIFY(!shown->data(shown->index(row, s - 1)).isValid());
        // A cleared text cell may come back as an invalid value or as an empty string; both count
        // as cleared.
        QVERIFY(!shown->data(shown->index(row, s + 1)).isValid() || shown->data(shown->index(row, s + 1)).toString().isEmpty());
    }
    // The scripted cell in the middle of the selection keeps its value, and row 2, outside the
    // selection, keeps its 302.
    QCOMPARE(shown->data(shown->index(0, s)), scriptedValue);
    QCOMPARE(shown->data(shown->index(2, s - 1)).toString(), QStringLiteral("302.0000"));
}

// Backspace clears like Delete; other keys reaching the viewer change nothing.
void tst_DisplayViewerGenericTableWidget::otherKeysDoNothing()
{
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    widget->startEdition();
    QAbstractItemModel *shown = widget->tableView()->model();
    widget->tableView()->setCurrentIndex(shown->index(1, 1));
    // Sent to the viewer and not to the table view, so that its own key handling is exercised and
    // no cell editor gets in the way.
    QTest::keyClick(widget.get(), Qt::Key_X);
    QTest::keyClick(widget.get(), Qt::Key_Return);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    // The same cell is still current, so this shows that the earlier keys did nothing because of
    // which key they were, not for lack of a cell to clear.
    QTest::keyClick(widget->tableView(), Qt::Key_Backspace);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
    QVERIFY(!shown->data(shown->index(1, 1)).isValid());
}

void tst_DisplayViewerGenericTableWidget::validityBox_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QString>("shown");
    // An empty error means a valid table: the box then shows its own sentence, while
    // validityText() stays empty.
    QTest::newRow("valid") << QString() << "background-color:#90ee90; color:#008000;" << "Tabela válida";
    QTest::newRow("error") << "Índice desordenado." << "background-color:#ffdab9; color:#ff0000;"
                           << "Índice desordenado.";
    // A curve name with markup is shown as typed, never as markup (nor a picture to load).
    QTest::newRow("markup in a name") << "Curva <img src=\"/etc/x.png\"><b>GR</b> inválida."
                                      << "background-color:#ffdab9; color:#ff0000;"
                                      << "Curva <img src=\"/etc/x.png\"><b>GR</b> inválida.";
}

void tst_DisplayViewerGenericTableWidget::validityBox()
{
    QFETCH(QString, error);
    QFETCH(QString, colours);
    QFETCH(QString, shown);
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    widget->updateValidity(error);
    QCOMPARE(widget->validityBox()->toPlainText().trimmed(), shown);
    QCOMPARE(widget->validityText(), error);
    // The plain text above already equals what was typed; here the HTML must hold no image tag,
    // since an escaped one is written with an entity in place of the angle bracket.
    QVERIFY(!widget->validityBox()->toHtml().contains(QLatin1String("<img")));
    // Qt rewrites the style when it exports HTML, so the expected colours are passed through a
    // second text edit and the two exports are compared, not the literal style string.
    QTextEdit probe;
    probe.setHtml(QStringLiteral("<html><head></style></head><body style=\"%1\"><p>x</p></body></html>").arg(colours));
    const QString html = widget->validityBox()->toHtml();
    const QString expected = probe.toHtml();
    // Cuts the opening body tag, from "<body" up to its first closing bracket, so the differing
    // paragraphs do not take part in the comparison.
    const auto bodyStyle = [](const QString &text) {
        const int at = text.indexOf(QLatin1String("<body"));
        return text.mid(at, text.indexOf(QLatin1Char('>'), at) - at);
    };
    QCOMPARE(bodyStyle(html), bodyStyle(expected));
}

void tst_DisplayViewerGenericTableWidget::configuration_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("datum");
    // An empty map is ignored, so the number given at creation stays 1. A map that has content but
    // no usable tagId takes the next number, 2, and a valid one is taken over as it is, here 77.
    QTest::newRow("empty keeps everything") << QVariantMap() << 1 << int(PdmDepthVisualizationMode::MeasuredData);
    QTest::newRow("tag kept") << QVariantMap{{QStringLiteral("tagId"), 77}} << 77
                              << int(PdmDepthVisualizationMode::MeasuredData);
    QTest::newRow("no tag: a new number") << QVariantMap{{QStringLiteral("other"), 1}} << 2
                                          << int(PdmDepthVisualizationMode::MeasuredData);
    QTest::newRow("invalid tag: a new number") << QVariantMap{{QStringLiteral("tagId"), QStringLiteral("x")}} << 2
                                               << int(PdmDepthVisualizationMode::MeasuredData);
}

void tst_DisplayViewerGenericTableWidget::configuration()
{
    QFETCH(QVariantMap, map);
    QFETCH(int, number);
    QFETCH(int, datum);
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    QCOMPARE(widget->displayNumber(), 1);
    widget->setTableConfiguration(map);
    QCOMPARE(widget->displayNumber(), number);
    const QVariantMap saved = widget->getTableConfiguration();
    QCOMPARE(saved.value(QStringLiteral("tagId")).toInt(), number);
    // The datum is saved as a block of five bytes even when the loaded map had none.
    QCOMPARE(saved.value(QStringLiteral("workDatum")).toByteArray().size(), 5);
    // None of the maps carries a workDatum entry, so the datum stays at its initial measured value
    // in every row.
    QCOMPARE(widget->depthReference().datum(), datum);
    QCOMPARE(widget->property("currentDatum").isValid(), true);
}

void tst_DisplayViewerGenericTableWidget::names_data()
{
    QTest::addColumn<bool>("inWell");
    QTest::addColumn<QString>("solo");
    QTest::addColumn<QString>("tip");
    // The well supplies both name and tooltip; the tooltip lists each curve once, although M takes
    // several columns.
    QTest::newRow("group of a well") << true << "Poço 1" << "Tabela de valores das curvas: GR, LITO, M, TXT.";
    QTest::newRow("group without a well") << false << "Visualizador tabular" << "";
}

void tst_DisplayViewerGenericTableWidget::names()
{
    QFETCH(bool, inWell);
    QFETCH(QString, solo);
    QFETCH(QString, tip);
    m_group = tableFixtureGroup(m_dm.get(), TableNumeric, 2, PdmSharedSemantic());
    PdmSharedWell well;
    if (inWell) {
        // The well is held by the local variable for the whole test, so the group's link to it
        // stays valid while the widget asks for the name.
        well = m_dm->createShared(new PdmWell(QStringLiteral("Poço 1")));
        well->addCurveGroup(PdmCurveGroupHandle(m_group), well);
    }
    DisplayViewerGenericTableWidget widget(PdmSharedProject(), m_dm.get(), m_litho.get(), m_group);
    widget.init();
    QSignalSpy named(&widget, &DisplayViewerWidget::updateDisplayName);
    widget.updateWidgetName();
    QCOMPARE(named.count(), 1);
    QCOMPARE(widget.property("className").toString(), QStringLiteral("DisplayViewerGenericTableWidget"));
    QCOMPARE(widget.property("solo").toString(), solo);
    QCOMPARE(widget.property("shared").toString(), solo);
    QCOMPARE(widget.property("tip").toString(), tip);
    // Entering the viewer checks its status again: the well's missing datum is an error.
    QSignalSpy status(&widget, &DisplayViewerWidget::updateDisplayStatus);
    // The well was created without a datum, so a depth from sea level cannot be referred to it.
    // Without a well the same change gives no error.
    widget.changeWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel));
    // Drops the signals caused by the change of datum, so the one counted below belongs to
    // enterEventSlot().
    status.clear();
    widget.enterEventSlot();
    QCOMPARE(status.count(), 1);
    QCOMPARE(widget.property("displayError").toString().isEmpty(), !inWell);
}

// The header menu "Coluna" selects the column it was opened on and offers the column's units.
void tst_DisplayViewerGenericTableWidget::headerUnitMenu()
{
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    // The widget needs a size and must be shown, because the section positions used below are
    // measured in the header's viewport and the menu's visibility is checked.
    widget->resize(600, 300);
    widget->show();
    QHeaderView *header = widget->tableView()->horizontalHeader();
    // Five pixels inside the section, to stay clear of its border.
    const QPoint onIndex(header->sectionViewportPosition(0) + 5, 5);
    // Returns while the menu is still open, which lets the test inspect it and then hide it
    // itself.
    widget->popUpHeader(onIndex);
    QMenu *menu = widget->headerMenu();
    QCOMPARE(menu->title(), QStringLiteral("Coluna"));
    QVERIFY(menu->isVisible());
    QVERIFY(widget->tableView()->selectionModel()->isColumnSelected(0, QModelIndex()));
    QAction *units = menu->actions().value(0);
    QCOMPARE(units->text(), QStringLiteral("Unidade"));
    QVERIFY(units->isEnabled());
    menu->hide();
    // A second column joins an already selected one: two columns, no unit choice.
    const QPoint onGr(header->sectionViewportPosition(1) + 5, 5);
    // Select without Clear adds column 1 to column 0, which the first menu had left selected.
    widget->tableView()->selectionModel()->select(widget->tableView()->model()->index(0, 1),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Columns);
    // Opened on a column that is already selected, so the selection of two is kept. Their units
    // could differ, and the choice is disabled.
    widget->popUpHeader(onGr);
    QCOMPARE(widget->tableView()->selectionModel()->selectedColumns().size(), 2);
    QVERIFY(!units->isEnabled());
    menu->hide();
    // A column not selected clears the others first.
    const QPoint onLito(header->sectionViewportPosition(2) + 5, 5);
    widget->popUpHeader(onLito);
    // Two columns were selected before; only the one under the menu remains.
    QCOMPARE(widget->tableView()->selectionModel()->selectedColumns().size(), 1);
    menu->hide();
}

void tst_DisplayViewerGenericTableWidget::sortPutsEmptyLast_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("sorted");
    // An empty value is ordered after any text. Ascending therefore puts the two empties at the
    // end, and descending, being the exact reverse, puts them at the start.
    QTest::newRow("ascending") << int(Qt::AscendingOrder) << QStringList{"a", "b", "c", "", ""};
    QTest::newRow("descending") << int(Qt::DescendingOrder) << QStringList{"", "", "c", "b", "a"};
}

void tst_DisplayViewerGenericTableWidget::sortPutsEmptyLast()
{
    QFETCH(int, order);
    QFETCH(QStringList, sorted);
    QStandardItemModel source(5, 1);
    // The gaps are invalid variants and not empty strings; they turn into "" only when the result
    // is read as text.
    const QVariant values[] = {QStringLiteral("b"), QVariant(), QStringLiteral("a"), QVariant(), QStringLiteral("c")};
    for (int row = 0; row < 5; ++row)
        source.setData(source.index(row, 0), values[row], Qt::DisplayRole);
    // The proxy is tested on a plain one-column model, without widget or curve group, so only its
    // comparison decides the order.
    DisplayViewerGenericTableSortFilter filter;
    filter.setSourceModel(&source);
    filter.sort(0, Qt::SortOrder(order));
    QStringList got;
    for (int row = 0; row < 5; ++row)
        got << filter.index(row, 0).data().toString();
    QCOMPARE(got, sorted);
}

void tst_DisplayViewerGenericTableWidget::sortFilterModelTester()
{
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(6));
    // Attached before the first sort, so it checks the proxy's signals and indexes through all the
    // changes below. Declared after the widget, it is destroyed before the proxy it watches.
    QAbstractItemModelTester tester(widget->proxyModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    widget->proxyModel()->sort(1, Qt::AscendingOrder);
    widget->proxyModel()->sort(2, Qt::DescendingOrder);
    widget->startEdition();
    // The sort has to go first: with one applied, rowAdd() would ask, get the default "no" and add
    // nothing.
    widget->proxyModel()->sort(-1);
    widget->rowAdd();
    QAbstractItemModel *shown = widget->tableView()->model();
    widget->tableView()->setCurrentIndex(shown->index(0, 1));
    widget->tableView()->selectionModel()->select(shown->index(0, 1), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(widget->tableView(), Qt::Key_Delete);
    widget->cancelEdition();
    // The added row made seven; cancelling takes it away again together with the cleared cell.
    QCOMPARE(shown->rowCount(), 6);
}

QTEST_MAIN(tst_DisplayViewerGenericTableWidget)
#include "tst_displayViewerGenericTableWidget.moc"
